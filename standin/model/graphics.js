'use strict';
// Where a placed PDF page is drawn. Its model object { frame, id, pageNumber, pdfCrop, width,
// height, hScale, vScale, top, left, file } is its rectangle's `graphic` (dom/graphics.js places
// it), with its top-left corner in spread points; it moves with its frame but neither turns nor
// scales with it.

// [top, left, bottom, right] of the graphic at its scales, in spread points.
function graphicBounds(g) {
  return [g.top, g.left, g.top + g.height * g.vScale / 100, g.left + g.width * g.hScale / 100];
}

function moveGraphic(g, dx, dy) {
  g.top += dy;
  g.left += dx;
}

module.exports = { graphicBounds, moveGraphic };
