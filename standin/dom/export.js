'use strict';
// Document.exportFile and the application's export preferences (PDF, JPEG, EPS, HTML). A PDF export
// takes its colour space, crop marks, mark weight and bleed from the preset it is given, else from
// app.pdfExportPreferences; the page range always comes from the preferences. HTML preferences
// are the document's. A JPG or EPS export
// writes one file here: a range of several pages is refused (scripts export them page by page).
const { dom, declare, fail, expect, applyProperties } = require('./base');
const E = require('../model/enums');
const { pagesOfRange, record, exportBytes, enumName } = require('../model/export');

function enumSetter(key, en) {
  return (p, v) => {
    if (!Object.values(en).includes(v)) fail('Invalid enumeration value for ' + key + '.', 30477);
    p[key] = v;
  };
}

function boolProp(key) {
  return { get: (p) => p[key], set: (p, v) => { p[key] = !!v; } };
}

// A page range: PageRange.ALL_PAGES or a text.
function rangeProp(key) {
  return {
    get: (p) => p[key],
    set(p, v) {
      if (typeof v === 'number' && v !== E.PageRange.ALL_PAGES) fail('Invalid enumeration value for ' + key + '.', 30477);
      p[key] = typeof v === 'number' ? v : String(v);
    },
  };
}

const properties = { set: (p, v, self) => applyProperties(self, v) };

dom.PDFExportPreference = declare('PDFExportPreference', {
  props: {
    pageRange: rangeProp('pageRange'),
    pdfColorSpace: { get: (p) => p.pdfColorSpace, set: enumSetter('pdfColorSpace', E.PDFColorSpace) },
    printerMarkWeight: { get: (p) => p.printerMarkWeight, set: enumSetter('printerMarkWeight', E.PDFMarkWeight) },
    cropMarks: boolProp('cropMarks'),
    useDocumentBleedWithPDF: boolProp('useDocumentBleedWithPDF'),
    exportReaderSpreads: boolProp('exportReaderSpreads'),
    properties,
  },
});

dom.JPEGExportPreference = declare('JPEGExportPreference', {
  props: {
    jpegExportRange: { get: (p) => p.jpegExportRange, set: enumSetter('jpegExportRange', E.ExportRangeOrAllPages) },
    pageString: { get: (p) => p.pageString, set: (p, v) => { p.pageString = String(v); } },
    exportResolution: {
      get: (p) => p.exportResolution,
      set(p, v) {
        const n = Number(v);
        if (!(n >= 1 && n <= 2400)) fail('Invalid value for set property "exportResolution".', 30477);
        p.exportResolution = n;
      },
    },
    properties,
  },
});

dom.EPSExportPreference = declare('EPSExportPreference', { props: { pageRange: rangeProp('pageRange'), properties } });

dom.HTMLExportPreference = declare('HTMLExportPreference', { props: { exportSelection: boolProp('exportSelection'), properties } });

const FORMAT_NAMES = new Map([
  [E.ExportFormat.PDF_TYPE, 'PDF'], ['Adobe PDF (Print)', 'PDF'], ['Adobe PDF', 'PDF'],
  [E.ExportFormat.JPG, 'JPG'], ['JPEG', 'JPG'],
  [E.ExportFormat.EPS_TYPE, 'EPS'], ['EPS', 'EPS'],
  [E.ExportFormat.HTML, 'HTML'], ['HTML', 'HTML'],
]);

function pagesOf(doc, range) {
  if (range === E.PageRange.ALL_PAGES) return doc.pages.slice();
  const pages = pagesOfRange(doc, range);
  if (!pages) fail('Invalid page range "' + range + '".', 30477);
  return pages;
}

function onePage(pages, format) {
  if (pages.length !== 1) fail('This stand-in writes one page per ' + format + ' file: set a range of one page.', 30477);
  return pages;
}

// exportFile(format, to, showingOptions, using): showingOptions is not modelled (no dialog).
function exportFile(doc, [format, to, , using]) {
  const kind = FORMAT_NAMES.get(format);
  if (!kind) fail('Invalid value for parameter "format" of method "exportFile".', 30477);
  const v = to == null ? null : doc.app.files.pathOf(to);
  if (!v) fail('Invalid value for parameter "to" of method "exportFile".', 30477);
  const prefs = doc.app.exportPreferences;
  let rec;
  if (kind === 'PDF') {
    const preset = using == null ? null : expect(using, dom.PDFExportPreset, 'using');
    const s = preset ? preset.settings : prefs.pdf;
    rec = record(doc, kind, pagesOf(doc, prefs.pdf.pageRange), {
      preset: preset ? preset.name : null,
      pdfColorSpace: enumName(E.PDFColorSpace, s.pdfColorSpace),
      cropMarks: s.cropMarks,
      printerMarkWeight: enumName(E.PDFMarkWeight, s.printerMarkWeight),
      useDocumentBleedWithPDF: s.useDocumentBleedWithPDF,
    });
  } else if (kind === 'JPG') {
    const all = prefs.jpeg.jpegExportRange === E.ExportRangeOrAllPages.EXPORT_ALL;
    const pages = onePage(all ? doc.pages.slice() : pagesOf(doc, prefs.jpeg.pageString), kind);
    rec = record(doc, kind, pages, { exportResolution: prefs.jpeg.exportResolution });
  } else if (kind === 'EPS') {
    rec = record(doc, kind, onePage(pagesOf(doc, prefs.eps.pageRange), kind), {});
  } else {
    rec = record(doc, kind, doc.pages.slice(), { exportSelection: doc.htmlExport.exportSelection });
  }
  if (!doc.app.files.box.write(v, exportBytes(doc, rec))) {
    fail('Cannot export to "' + v.segments.join('\\') + '": the folder does not exist or the file is in use.', 30614);
  }
}

module.exports = { exportFile };
