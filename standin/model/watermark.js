'use strict';
// A document's watermark (InDesign CS6 and later): one text drawn on every page, shown, printed
// and exported as its switches say, never a page item, so nothing can select it.
const E = require('./enums');

function defaultWatermark() {
  return {
    visibility: false,
    doPrint: true,
    drawInBack: true,
    text: '',
    fontFamily: 'Minion Pro',
    fontStyle: 'Regular',
    fontPointSize: 72,
    fontColor: E.UIColors.RED,
    opacity: 50,
    rotation: 0,
    horizontalPosition: E.WatermarkHorizontalPositionEnum.WATERMARK_H_CENTER,
    horizontalOffset: 0,
    verticalPosition: E.WatermarkVerticalPositionEnum.WATERMARK_V_CENTER,
    verticalOffset: 0,
  };
}

function watermarkOf(doc) {
  if (!doc.watermark) doc.watermark = defaultWatermark();
  return doc.watermark;
}

// The watermark when it differs from InDesign's defaults (reading the settings makes none).
function changedWatermark(doc) {
  const w = doc.watermark;
  return w && JSON.stringify(w) !== JSON.stringify(defaultWatermark()) ? w : null;
}

module.exports = { watermarkOf, changedWatermark };
