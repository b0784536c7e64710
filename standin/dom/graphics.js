'use strict';
// Placing PDF pages: app.pdfPlacePreferences (which page, which box), Page.place of a PDF file,
// the placed PDF (pdfAttributes, scales, bounds, its page and link) inside its rectangle,
// Rectangle.fit, and allGraphics of documents, spreads, pages and page items. The page count and media boxes come from the file (model/pdf.js); asking for a
// page past the last places page 1, as InDesign does. Each placed page sits in a new rectangle of
// its size at the page's top-left corner; only the media box is modelled, whatever pdfCrop says.
const { dom, declare, make, wrapOnce, toArray, fail, number, applyProperties } = require('./base');
const units = require('./units');
const E = require('../model/enums');
const items = require('../model/page_items');
const { readPdfPages } = require('../model/pdf');
const { graphicBounds } = require('../model/graphics');
const { changeable } = require('../model/layers');
const { fsNameOf } = require('../files');

function placePreferencesOf(app) {
  if (!app.pdfPlace) app.pdfPlace = { pageNumber: 1, pdfCrop: E.PDFCrop.CROP_PDF };
  return app.pdfPlace;
}

dom.PDFPlacePreference = declare('PDFPlacePreference', {
  props: {
    pageNumber: {
      get: (app) => placePreferencesOf(app).pageNumber,
      set(app, v) {
        const n = number(v, 'pageNumber');
        if (n < 1 || n !== Math.floor(n)) fail('Invalid value for set property "pageNumber".', 30477);
        placePreferencesOf(app).pageNumber = n;
      },
    },
    pdfCrop: {
      get: (app) => placePreferencesOf(app).pdfCrop,
      set(app, v) {
        if (!Object.values(E.PDFCrop).includes(v)) fail('Invalid enumeration value for pdfCrop.', 30477);
        placePreferencesOf(app).pdfCrop = v;
      },
    },
    properties: { set: (app, v, self) => applyProperties(self, v) },
  },
});

const pdfPlacePreferences = { get: (app) => make(dom.PDFPlacePreference, app) };

dom.PDFAttribute = declare('PDFAttribute', {
  props: {
    pageNumber: { get: (g) => g.pageNumber },
    pdfCrop: { get: (g) => g.pdfCrop },
  },
});

// A placed PDF's target is its model object (model/graphics.js); it goes with its frame.
function scaleProp(key, what) {
  return {
    get: (g) => g[key],
    set(g, v) {
      const n = number(v, what);
      if (n < 0.1 || n > 1000) fail('Invalid value for set property "' + what + '".', 30477);
      changeable(g.frame);
      g[key] = n;
      g.frame.doc.changed();
    },
  };
}

// The placed file's link: its name and full path.
dom.Link = declare('Link', {
  valid: (g) => g != null && !g.frame.removed && g.frame.graphic === g,
  props: {
    name: { get: (g) => g.file.split('\\').pop() },
    filePath: { get: (g) => g.file },
  },
});

dom.PDF = declare('PDF', {
  valid: (g) => g != null && !g.frame.removed && g.frame.graphic === g,
  props: {
    pdfAttributes: { get: (g) => make(dom.PDFAttribute, g) },
    horizontalScale: scaleProp('hScale', 'horizontalScale'),
    verticalScale: scaleProp('vScale', 'verticalScale'),
    geometricBounds: { get: (g) => toArray(units.boundsFromPoints(g.frame.doc, graphicBounds(g))) },
    parent: { get: (g) => wrapOnce(dom.Rectangle, g.frame) },  // placed graphics sit in rectangles
    parentPage: { get: (g) => wrapOnce(dom.Page, g.frame.parentPage()) },
    itemLink: { get: (g) => make(dom.Link, g) },
    id: { get: (g) => g.id },
  },
});

// Page.place(fileName, placePoint, destinationLayer, ...): a PDF page, as the place preferences
// ask, in a new rectangle at the page's top-left corner. Returns [the placed PDF].
function place(page, [fileName, placePoint, layer]) {
  const doc = page.doc;
  const v = doc.app.files ? doc.app.files.pathOf(fileName) : null;
  if (!v) fail('Invalid value for parameter "fileName".', 30477);
  const name = v.segments.join('\\');
  if (!/\.pdf$/i.test(name)) fail('Only PDF files can be placed here.', 30477);
  const bytes = doc.app.files.box.read(v);
  if (!bytes) fail('Cannot open the file "' + name + '".', 30476);
  let pages;
  try {
    pages = readPdfPages(bytes);
  } catch (e) {
    fail('The file "' + name + '" cannot be placed: ' + e.message, 30476);
  }
  if (placePoint != null) fail('Placing at a point is not modelled.', 30477);
  const prefs = placePreferencesOf(doc.app);
  const pageNumber = prefs.pageNumber <= pages.length ? prefs.pageNumber : 1;
  const size = pages[pageNumber - 1];
  const [top, left] = page.bounds;
  const frame = items.addItem(doc, 'Rectangle', page, [top, left, top + size.height, left + size.width]);
  if (layer != null) frame.layer = layer;
  frame.graphic = { frame, id: frame.id + 1e6, pageNumber, pdfCrop: prefs.pdfCrop, width: size.width, height: size.height,
    hScale: 100, vScale: 100, top, left, file: fsNameOf(v) };
  return toArray([wrapOnce(dom.PDF, frame.graphic)]);
}

// Rectangle.fit: only FRAME_TO_CONTENT, which takes the bounds of the graphic inside.
function fit(frame, [option]) {
  if (option !== E.FitOptions.FRAME_TO_CONTENT) fail('Only FitOptions.FRAME_TO_CONTENT is modelled.', 30477);
  changeable(frame);
  if (frame.graphic) frame.bounds = graphicBounds(frame.graphic);
}

// The graphics placed in a list of items, in the order allPageItems gives them (groups' members
// and frames anchored in text too).
function graphicsIn(list) {
  return toArray(items.allItems(list).filter((x) => x.graphic).map((x) => wrapOnce(dom.PDF, x.graphic)));
}

module.exports = { pdfPlacePreferences, place, fit, graphicsIn };
