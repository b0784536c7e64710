'use strict';
// How a page item is drawn: fill, stroke (weight in points) and the four corners (radius in
// points). A new frame has no fill, no stroke colour, InDesign's default weight and radius.
const E = require('./enums');

const CORNERS = ['topLeft', 'topRight', 'bottomLeft', 'bottomRight'];

function defaultAppearance(doc) {
  return {
    fillColor: doc.swatch('None'),
    strokeColor: doc.swatch('None'),
    strokeWeight: 1,
    corners: Object.fromEntries(CORNERS.map((c) => [c, { option: E.CornerOptions.NONE, radius: 12 }])),
  };
}

module.exports = { CORNERS, defaultAppearance };
