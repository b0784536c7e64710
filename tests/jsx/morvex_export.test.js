'use strict';
// 批量导出 on the stand-in: the open-document and file runs of the five formats.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { open, value, sample, exportRecord } = require('./helpers');
const { compose } = require('./morvex_export_compose');

const PDF = 0, JPG = 1, HTML = 2, EPS = 3, TXT = 4;
const OUT = 'E:\\导出';
const BOOK = { ...require(sample('empty')), path: 'D:\\in\\a.indd', pages: 2,
  stories: [{ frames: [{ page: 0 }], paragraphs: [{ text: '第一段' }, { text: 'second' }] }] };

function session(doc = BOOK, options = {}) {
  const s = open(doc, options);
  fs.mkdirSync(path.join(s.stateDir, 'e', '导出'), { recursive: true });
  return s;
}

const out = (s) => fs.readdirSync(path.join(s.stateDir, 'e', '导出')).sort();
const outFile = (s, f) => path.join(s.stateDir, 'e', '导出', f);
const runOpen = (s, format, all, param = 0) => value(s, compose('open', { format, param, folder: OUT, all: all ? 1 : 0 }));
const runFile = (s, format, file, param = 0) => value(s, compose('file', { format, param, file, folder: OUT }));
// A second document named a.indd, saved in another folder, open behind the first.
const secondA = (s) => value(s, 'var d=app.documents.add();d.save(File("D:/other/a.indd"));app.activeDocument=app.documents[1];""');

test('no document open: every open-document run answers 0 and writes nothing', () => {
  const s = session(null);
  for (const format of [PDF, JPG, HTML, EPS, TXT]) {
    for (const all of [true, false]) assert.strictEqual(runOpen(s, format, all), '0', `${format} ${all}`);
  }
  assert.deepStrictEqual(out(s), []);
});

test('open documents: each exported once, a later one of the same name gets -2, a file from before is replaced', () => {
  const s = session();
  fs.mkdirSync(path.join(s.stateDir, 'd', 'other'), { recursive: true });
  fs.writeFileSync(outFile(s, 'a.pdf'), 'from an earlier run');
  secondA(s);
  assert.strictEqual(runOpen(s, PDF, false), '1');
  assert.deepStrictEqual(out(s), ['a.pdf']);
  assert.strictEqual(exportRecord(outFile(s, 'a.pdf')).pages.length, 2, 'the current document, all pages');
  assert.strictEqual(runOpen(s, PDF, true), '2');
  assert.deepStrictEqual(out(s), ['a-2.pdf', 'a.pdf']);
  assert.strictEqual(runOpen(s, JPG, true), '2');
  assert.deepStrictEqual(out(s).filter((f) => f.endsWith('.jpg')), ['a-2_1.jpg', 'a_1.jpg', 'a_2.jpg']);
  assert.deepStrictEqual(exportRecord(outFile(s, 'a_2.jpg')).pages, ['2']);
  assert.strictEqual(runOpen(s, EPS, false), '1');
  assert.deepStrictEqual(out(s).filter((f) => f.endsWith('.eps')), ['a_1.eps', 'a_2.eps']);
  assert.strictEqual(runOpen(s, HTML, true), '2');
  assert.ok(fs.readFileSync(outFile(s, 'a.html'), 'utf8').includes('<p>第一段</p>'));
  assert.strictEqual(runOpen(s, TXT, false), '1');
  assert.strictEqual(fs.readFileSync(outFile(s, 'a.txt'), 'utf8'), '\uFEFF第一段\r\nsecond');
});

test('PDF settings: colour spaces and presets by param, and every setting put back', () => {
  const presets = ['[High Quality Print]', { name: '书刊印刷', pdfColorSpace: 'REPURPOSE_CMYK', cropMarks: true }];
  const s = session({ ...BOOK, application: { pdfExportPresets: presets } });
  const settings = 'var p=app.pdfExportPreferences,j=app.jpegExportPreferences;' +
    '[p.pdfColorSpace,p.pageRange,j.jpegExportRange,j.pageString,app.epsExportPreferences.pageRange].join("|")';
  value(s, 'app.pdfExportPreferences.pageRange="+2";app.jpegExportPreferences.pageString="1";app.epsExportPreferences.pageRange="1";""');
  const before = value(s, settings);
  for (const [param, space, preset] of [[0, 'UNCHANGED_COLOR_SPACE', null], [1, 'CMYK', null], [2, 'RGB', null],
    [3, 'GRAY', null], [5, 'REPURPOSE_CMYK', '书刊印刷']]) {
    assert.strictEqual(runOpen(s, PDF, false, param), '1');
    const r = exportRecord(outFile(s, 'a.pdf'));
    assert.deepStrictEqual([r.pdfColorSpace, r.preset, r.pages.length], [space, preset, 2], `param ${param}`);
  }
  assert.strictEqual(runOpen(s, PDF, false, 9), '0', 'no such preset');
  runOpen(s, JPG, false);
  runOpen(s, EPS, false);
  assert.strictEqual(value(s, settings), before);
});

test('document files: opened unseen and closed, or exported as they are open; one run numbers same names', () => {
  const s = session();
  fs.mkdirSync(path.join(s.stateDir, 'd', 'other'), { recursive: true });
  value(s, 'var d=app.documents.add();d.save(File("D:/other/a.indd"));d.close();""');
  value(s, 'app.documents[0].textFrames.add();""');
  fs.writeFileSync(path.join(s.stateDir, 'd', 'in', 'broken.indd'), 'not a document');
  const state = () => value(s, 'var d=app.documents;d.length+" "+d[0].name+" "+d[0].modified+" "+app.scriptPreferences.userInteractionLevel');
  const before = state();
  assert.strictEqual(value(s, compose('body', 'export_begin')), '1');
  assert.strictEqual(runFile(s, PDF, 'D:\\other\\a.indd', 3), '1');
  assert.strictEqual(runFile(s, PDF, 'D:\\in\\a.indd', 3), '1');
  assert.strictEqual(runFile(s, PDF, 'D:\\in\\broken.indd'), '0');
  assert.strictEqual(runFile(s, PDF, 'D:\\in\\missing.indd'), '0');
  assert.deepStrictEqual(out(s), ['a-2.pdf', 'a.pdf']);
  assert.strictEqual(exportRecord(outFile(s, 'a.pdf')).pdfColorSpace, 'GRAY');
  assert.strictEqual(state(), before, 'the open file stays open and modified; the other closed; interaction put back');
  // Every run starts afresh: its first a.indd takes the plain name.
  for (const [format, files] of [[JPG, ['a_1.jpg']], [EPS, ['a_1.eps']], [HTML, ['a.html']], [TXT, ['a.txt']]]) {
    value(s, compose('body', 'export_begin'));
    assert.strictEqual(runFile(s, format, 'D:\\other\\a.indd'), '1', String(format));
    for (const f of files) assert.ok(out(s).includes(f), f);
  }
  assert.ok(!out(s).some((f) => /^a-2[._]/.test(f) && !f.endsWith('.pdf')));
});

// Document files and a destination named as typesetters name them: each document is exported under
// its own name into that very folder, from a file (opened unseen) or open; a second one of that name
// gets "-2".
test('documents and destinations named in Chinese, with spaces, %, #, & or apostrophes; -2 for a second of a name', () => {
  const folder = 'E:\\导出 %41';
  for (const stem of ['文本', 'a b', '折扣%41', '第#1号', 'R&D', "O'Brien"]) {
    const s = open(null);
    try {
      const dest = path.join(s.stateDir, 'e', '导出 %41');
      fs.mkdirSync(dest, { recursive: true });
      const files = ['D:\\书稿 %41\\', 'D:\\other\\'].map((dir) => dir + stem + '.indd');
      const made = files.map((f) => `File(${JSON.stringify(f.replace(/%/g, '%25'))})`);
      value(s, made.map((f) => `var d=app.documents.add();Folder(${f}.path).create();d.save(${f});d.close();`).join('') + '""');
      value(s, compose('body', 'export_begin'));
      for (const file of files) assert.strictEqual(value(s, compose('file', { format: PDF, param: 0, file, folder })), '1', file);
      value(s, made.map((f) => `app.open(${f});`).join('') + '""');
      assert.strictEqual(value(s, compose('open', { format: TXT, param: 0, folder, all: 1 })), '2', stem);
      assert.deepStrictEqual(fs.readdirSync(dest).sort(), [stem + '-2.pdf', stem + '-2.txt', stem + '.pdf', stem + '.txt'].sort(), stem);
      assert.strictEqual(exportRecord(path.join(dest, stem + '.pdf')).document, stem + '.indd');
    } finally {
      s.close();
    }
  }
});
