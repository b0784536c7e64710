'use strict';
// Document.watermarkPreferences: the document's watermark (model/watermark.js). Offsets are
// lengths in the ruler units; the point size is in points.
const { dom, declare, make, applyProperties, fail, number, fromArray, toArray } = require('./base');
const units = require('./units');
const E = require('../model/enums');
const { watermarkOf } = require('../model/watermark');

function changed(d) {
  d.changed();
}

function plain(key, convert) {
  return {
    get: (d) => watermarkOf(d)[key],
    set(d, v) {
      watermarkOf(d)[key] = convert(v);
      changed(d);
    },
  };
}

function enumValue(table, what) {
  return (v) => {
    if (!Object.values(table).includes(v)) fail('Invalid enumeration value for ' + what + '.', 30477);
    return v;
  };
}

function ranged(what, low, high) {
  return (v) => {
    const n = number(v, what);
    if (n < low || n > high) fail('Invalid value for set property "' + what + '". Expected number (' + low + ' to ' + high + ').', 30477);
    return n;
  };
}

// A UIColors value or an [r, g, b] array (0..255 each).
function colourArg(v) {
  if (typeof v === 'number') return enumValue(E.UIColors, 'watermarkFontColor')(v);
  const rgb = fromArray(v, 'watermarkFontColor').map((x) => number(x, 'watermarkFontColor'));
  if (rgb.length !== 3 || rgb.some((x) => x < 0 || x > 255)) fail('Invalid value for set property "watermarkFontColor".', 30477);
  return rgb;
}

function offset(key, axis) {
  return {
    get: (d) => units.fromPoints(d, axis, watermarkOf(d)[key]),
    set(d, v) {
      watermarkOf(d)[key] = units.toPoints(d, axis, number(v, 'watermark' + key));
      changed(d);
    },
  };
}

dom.WatermarkPreference = declare('WatermarkPreference', {
  props: {
    watermarkVisibility: plain('visibility', Boolean),
    watermarkDoPrint: plain('doPrint', Boolean),
    watermarkDrawInBack: plain('drawInBack', Boolean),
    watermarkText: plain('text', String),
    watermarkFontFamily: plain('fontFamily', String),
    watermarkFontStyle: plain('fontStyle', String),
    watermarkFontPointSize: plain('fontPointSize', ranged('watermarkFontPointSize', 0.1, 1296)),
    watermarkFontColor: {
      get: (d) => (Array.isArray(watermarkOf(d).fontColor) ? toArray(watermarkOf(d).fontColor) : watermarkOf(d).fontColor),
      set(d, v) {
        watermarkOf(d).fontColor = colourArg(v);
        changed(d);
      },
    },
    watermarkOpacity: plain('opacity', ranged('watermarkOpacity', 0, 100)),
    watermarkRotation: plain('rotation', ranged('watermarkRotation', -180, 180)),
    watermarkHorizontalPosition: plain('horizontalPosition', enumValue(E.WatermarkHorizontalPositionEnum, 'watermarkHorizontalPosition')),
    watermarkVerticalPosition: plain('verticalPosition', enumValue(E.WatermarkVerticalPositionEnum, 'watermarkVerticalPosition')),
    watermarkHorizontalOffset: offset('horizontalOffset', 'horizontal'),
    watermarkVerticalOffset: offset('verticalOffset', 'vertical'),
    properties: { set: (d, v, self) => applyProperties(self, v) },
  },
});

const watermarkPreferences = { get: (d) => make(dom.WatermarkPreference, d) };

module.exports = { watermarkPreferences };
