'use strict';
// 转曲导出 on the stand-in: the script its sub-panel sends (composed by the plug-in's own code
// through quellin_compose) exporting an outlined copy while the document stays as it was.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { open, value, exportRecord } = require('./helpers');

const TOOL = path.join(process.env.KX_BUILD || path.join(__dirname, '..', '..', 'build'), 'native', 'tests', 'native', 'quellin_compose');
const compose = (command, settings = {}) =>
  execFileSync(TOOL, [command].concat(Object.entries(settings).map(([k, v]) => k + '=' + v)), { encoding: 'utf8' });

// Three pages named i, ii, 1 (a section from page 3); a frame on each, one anchoring a frame, one
// locked; a master-spread frame; and the preset "印刷".
function session() {
  const state = fs.mkdtempSync(path.join(os.tmpdir(), 'kx-outline-'));
  const s = open({
    name: 'book.indd',
    pages: 3,
    sections: [{ page: 0, pageNumberStyle: 'LOWER_ROMAN' }, { page: 2, continueNumbering: false, pageNumberStart: 1 }],
    masterSpreads: ['A-Master'],
    stories: [
      { frames: [{ page: 0 }], paragraphs: [{ runs: [{ text: '一' }, { anchored: { text: '注' } }] }] },
      { frames: [{ page: 1, locked: true }], paragraphs: [{ text: '二' }] },
      { frames: [{ page: 2 }], paragraphs: [{ text: '三' }] },
      { master: 'A-Master', frames: [{ page: 0, bounds: [10, 40, 30, 300] }], paragraphs: [{ text: '书眉' }] },
    ],
    application: { pdfExportPresets: ['印刷'] },
  }, { state });
  return { s, state };
}

const file = (state, name) => path.join(state, 'c', 'out', name);
const frames = (s) => value(s, 'var d = app.activeDocument, t = []; for (var i = 0; i < d.stories.length; i++) t.push(d.stories[i].contents); t.join("|") + "|" + d.allPageItems.length + "|" + app.documents.length');

test('one outlined PDF of all pages; the document and the export settings stay as they were', () => {
  const { s, state } = session();
  try {
    fs.mkdirSync(path.join(state, 'c', 'out'), { recursive: true });
    const before = frames(s);
    const prefs = 'var p = app.pdfExportPreferences; [p.pdfColorSpace, p.cropMarks, p.printerMarkWeight, p.useDocumentBleedWithPDF, p.pageRange].join("|")';
    const settings = value(s, prefs);
    assert.equal(value(s, compose('outline_export', { preset: '印刷', cmode: 1, mweight: 5, cmarks: 1, dbleed: 1, pdfpath: 'C:\\out\\书.pdf' })), '1');
    const rec = exportRecord(file(state, '书.pdf'));
    assert.deepEqual(rec.pages, ['i', 'ii', '1']);
    assert.deepEqual(rec.textFrames, []);  // every one outlined, locked and anchored ones too
    assert.deepEqual([rec.pdfColorSpace, rec.cropMarks, rec.printerMarkWeight, rec.useDocumentBleedWithPDF], ['RGB', true, 'P25PT', true]);
    assert.equal(frames(s), before);
    assert.equal(value(s, prefs), settings);
    assert.deepEqual(fs.readdirSync(path.join(state, 'c', 'out')), ['书.pdf']);
    // The temporary copy is gone.
    const all = fs.readdirSync(state, { recursive: true }).map(String);
    assert.deepEqual(all.filter((f) => f.endsWith('.indd')), []);
    assert.ok(all.some((f) => f.endsWith('Temp')), 'the copy was saved in the temporary folder');
  } finally {
    s.close();
  }
});

test('one file per page of the range, named after the page; the mark weights map to the nearest', () => {
  const { s, state } = session();
  try {
    fs.mkdirSync(path.join(state, 'c', 'out'), { recursive: true });
    assert.equal(value(s, compose('outline_export', { allpages: 0, prange: 'ii-1', single: 1, mweight: 3, cmarks: 0, pdfpath: 'C:\\out\\书.pdf' })), '2');
    assert.deepEqual(fs.readdirSync(path.join(state, 'c', 'out')).sort(), ['书_1.pdf', '书_ii.pdf']);
    const rec = exportRecord(file(state, '书_ii.pdf'));
    assert.deepEqual([rec.pages, rec.printerMarkWeight, rec.cropMarks, rec.pdfColorSpace], [['ii'], 'P125PT', false, 'CMYK']);
    for (const [mweight, weight] of [[0, 'P125PT'], [1, 'P25PT'], [2, 'P50PT'], [4, 'P25PT'], [6, 'P50PT'], [8, 'P50PT']]) {
      value(s, compose('outline_export', { allpages: 0, prange: '+1', mweight, pdfpath: 'C:\\out\\w.pdf' }));
      assert.equal(exportRecord(file(state, 'w.pdf')).printerMarkWeight, weight, String(mweight));
    }
    assert.equal(value(s, compose('outline_export', { allpages: 0, prange: 'x', single: 1, pdfpath: 'C:\\out\\n.pdf' })), '0');
  } finally {
    s.close();
  }
  const none = open(null);
  try {
    assert.equal(value(none, compose('outline_export', { pdfpath: 'C:\\out\\x.pdf' })), '');
  } finally {
    none.close();
  }
});

// PDF names as typesetters give them, in a folder whose name holds "%41": the PDF lands in that very
// folder under that name, and one file a page under the name and the page's.
test('PDF names in Chinese, with spaces, %, #, & or apostrophes: one file, or one a page, in that very folder', () => {
  for (const stem of ['书', 'a b', '折扣%41', '第#1号', 'R&D', "O'Brien"]) {
    const { s, state } = session();
    try {
      const dir = path.join(state, 'c', '出 %41');
      fs.mkdirSync(dir, { recursive: true });
      const pdfpath = 'C:\\出 %41\\' + stem + '.pdf';
      assert.equal(value(s, compose('outline_export', { pdfpath })), '1', stem);
      assert.equal(value(s, compose('outline_export', { allpages: 0, prange: 'ii-1', single: 1, pdfpath })), '2', stem);
      assert.deepEqual(fs.readdirSync(dir).sort(), [stem + '.pdf', stem + '_1.pdf', stem + '_ii.pdf'].sort(), stem);
      assert.deepEqual(exportRecord(path.join(dir, stem + '_ii.pdf')).pages, ['ii']);
    } finally {
      s.close();
      fs.rmSync(state, { recursive: true, force: true });
    }
  }
});
