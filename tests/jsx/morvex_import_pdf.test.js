'use strict';
// 导入PDF on the stand-in, composed as the panel composes it: a generated 3-page PDF of three page
// sizes into a new document and into the current one, scaled and offset, in points or millimetres.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { open, value } = require('./helpers');
const { morvexCompose } = require('./morvex_compose');
const { makePdf } = require('../../standin/model/pdf');

const MM = 72 / 25.4;
const SIZES = [[420, 595], [500, 300], [300, 400]];
const PDF_PATH = 'C:\\样书\\three.pdf';

// A session whose C:\样书\three.pdf is the generated PDF.
function session(doc = null) {
  const s = open(doc);
  const dir = path.join(s.stateDir, 'c', '样书');
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'three.pdf'), makePdf(SIZES));
  return s;
}

function placed(d) {
  return d.items.filter((x) => x.pdf).map((x) => ({ page: x.pdf.pageNumber, bounds: x.bounds.map((v) => Math.round(v * 100) / 100) }));
}

test('a new document: one page per PDF page, the first page\'s size, the margins, facing pages', () => {
  const s = session();
  const script = morvexCompose('import-pdf', { path: PDF_PATH, unit: 1, facing: 1, top: '12', bottom: '-5', left: '60', right: '8' });
  assert.match(script, /var nmb=0\.0;\nvar nml=50\.0;/);
  assert.equal(value(s, script), '3');
  const d = s.dump().documents[0];
  assert.equal(d.pages.length, 3);
  assert.deepEqual([d.pageWidth, d.pageHeight], [420, 595]);
  assert.equal(d.facingPages, true);
  for (const p of d.pages) {
    assert.deepEqual([p.margins.top, p.margins.bottom, p.margins.left, p.margins.right].map((v) => Math.round(v * 100) / 100),
      [34.02, 0, 141.73, 22.68]);
  }
  // Facing pages: page 1 alone, pages 2 and 3 side by side (page 3 starts at x 420).
  assert.deepEqual(placed(d), [
    { page: 1, bounds: [0, 0, 595, 420] },
    { page: 2, bounds: [0, 0, 300, 500] },
    { page: 3, bounds: [0, 420, 400, 720] },
  ]);
  assert.deepEqual(d.items.filter((x) => x.pdf).map((x) => x.pdf.file), [PDF_PATH, PDF_PATH, PDF_PATH]);
  // The place preferences and the units are as they were.
  assert.equal(value(s, 'app.pdfPlacePreferences.pageNumber + "|" + (app.pdfPlacePreferences.pdfCrop == PDFCrop.CROP_PDF) + "|" +' +
    '(app.scriptPreferences.measurementUnit == AutoEnum.AUTO_VALUE)'), '1|true|true');
});

test('the current document from a page on, pages added as needed, scaled and offset', () => {
  const s = session({ name: 'book.indd', pageWidth: 400, pageHeight: 600, pages: 3 });
  const script = morvexCompose('import-pdf', { path: PDF_PATH, sp: 2, unit: 0, scalex: '50', scaley: '500', h: '10', v: '-20' });
  assert.equal(value(s, script), '3');
  const d = s.dump().documents[0];
  assert.equal(d.pages.length, 5);  // PDF pages on pages 3, 4 and 5
  assert.deepEqual([d.pageWidth, d.pageHeight], [400, 600]);
  assert.deepEqual(placed(d), [
    { page: 1, bounds: [-20, 10, 1765, 220] },
    { page: 2, bounds: [-20, 10, 880, 260] },
    { page: 3, bounds: [-20, 10, 1180, 160] },
  ]);
  assert.deepEqual(d.items.filter((x) => x.pdf).map((x) => x.pdf.scale), [[50, 300], [50, 300], [50, 300]]);
  const pagesOfItems = value(s, 'var d = app.activeDocument, out = []; for (var i = 0; i < d.pages.length; i++) out.push(d.pages[i].rectangles.length); out.join(",")');
  assert.equal(pagesOfItems, '0,0,1,1,1');
});

test('millimetre offsets whatever the rulers; a missing file or no document places nothing', () => {
  const s = session({ name: 'book.indd', pageWidth: 400, pageHeight: 600, pages: 1 });
  value(s, 'app.activeDocument.viewPreferences.horizontalMeasurementUnits = MeasurementUnits.PICAS; ""');
  assert.equal(value(s, morvexCompose('import-pdf', { path: PDF_PATH, sp: 0, unit: 1, h: '10', v: '5' })), '3');
  assert.deepEqual(placed(s.dump().documents[0])[0].bounds, [Math.round(5 * MM * 100) / 100, Math.round(10 * MM * 100) / 100,
    Math.round((5 * MM + 595) * 100) / 100, Math.round((10 * MM + 420) * 100) / 100]);
  assert.equal(value(s, morvexCompose('import-pdf', { path: 'C:\\样书\\none.pdf', sp: 0 })), '0');
  assert.equal(value(session(), morvexCompose('import-pdf', { path: PDF_PATH, sp: 0 })), '0');
});

test('the stand-in reads page counts and media boxes from the file and wraps past the last page', () => {
  const s = session({ pages: 1 });
  assert.equal(value(s, 'var p = app.pdfPlacePreferences, out = []; for (var n = 1; n <= 4; n++) {' +
    ' p.pageNumber = n; var g = app.activeDocument.pages[0].place(File("C:/样书/three.pdf"))[0];' +
    ' out.push(g.pdfAttributes.pageNumber + ":" + g.geometricBounds.join(" ")); } out.join("|")'),
  '1:0 0 595 420|2:0 0 300 500|3:0 0 400 300|1:0 0 595 420');
  fs.writeFileSync(path.join(s.stateDir, 'c', '样书', 'bad.pdf'), 'not a pdf');
  assert.match(s.run('app.activeDocument.pages[0].place("C:\\\\样书\\\\bad.pdf");').error, /cannot be placed/);
});

// PDF files named as typesetters name them, in a folder whose name holds "%41": each is found and
// its pages placed, linked to that very file.
test('PDF files named in Chinese, with spaces, %, #, & or apostrophes are found and placed', () => {
  for (const name of ['样书.pdf', 'a b.pdf', '折扣%41.pdf', '第#1号.pdf', 'R&D.pdf', "O'Brien.pdf"]) {
    const s = open(null);
    try {
      fs.mkdirSync(path.join(s.stateDir, 'c', '样书 %41'), { recursive: true });
      fs.writeFileSync(path.join(s.stateDir, 'c', '样书 %41', name), makePdf(SIZES));
      const file = 'C:\\样书 %41\\' + name;
      assert.equal(value(s, morvexCompose('import-pdf', { path: file })), '3', name);
      assert.deepEqual(s.dump().documents[0].items.filter((x) => x.pdf).map((x) => x.pdf.file), [file, file, file], name);
    } finally {
      s.close();
    }
  }
});
