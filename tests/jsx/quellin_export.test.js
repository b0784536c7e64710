'use strict';
// 导出文本 on the stand-in: the script 确定 sends (composed by the plug-in's own code through
// quellin_compose) and the exact bytes of the file it writes.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { open, value } = require('./helpers');

const TOOL = path.join(process.env.KX_BUILD || path.join(__dirname, '..', '..', 'build'), 'native', 'tests', 'native', 'quellin_compose');
const TARGET = 'C:\\导出\\output.txt';
const compose = (settings) => execFileSync(TOOL, ['export_text']
  .concat(Object.entries({ path: TARGET, ...settings }).map(([k, v]) => k + '=' + v)), { encoding: 'utf8' });

// Two pages of 200 × 200 pt, lines of 10 characters, 8 lines a frame. Story 0 runs from a frame
// low on page 1 into one on page 2 and on into overset text; story 1 is a single frame at the
// top of page 1; story 2 a single frame on page 2, left of story 0's second frame.
const fixture = () => ({
  pages: 2, pageWidth: 200, pageHeight: 200, margins: { top: 20, bottom: 20, left: 20, right: 20 },
  grid: { em: 10, lineHeight: 20 },
  stories: [
    { frames: [{ page: 0, bounds: [100, 20, 180, 180], charsPerLine: 10, linesPerColumn: 4 },
      { page: 1, bounds: [20, 100, 100, 180], charsPerLine: 10, linesPerColumn: 2 }],
    paragraphs: [
      { runs: [{ text: '正文有' }, { text: '注', rubyFlag: true, rubyString: 'zhù' }, { text: '释' }, { footnote: '脚注文字' }] },
      { text: '表格：', table: [['甲', '乙'], ['丙', '']] },
      { text: '第三段' },
      { text: '第四段' },
      { text: '溢流的第五段' },
    ] },
    { frames: [{ page: 0, bounds: [20, 20, 60, 180] }], paragraphs: [{ text: '页眉独立框' }] },
    { frames: [{ page: 1, bounds: [20, 20, 100, 90] }], paragraphs: [{ text: '左边' }, { text: '两段' }] },
  ],
});

const BOM = '\ufeff';
const lines = (...l) => BOM + l.map((x) => x + '\r\n').join('');

function exported(settings, setup) {
  const s = open(fixture());
  try {
    if (setup) value(s, setup + '; ""');
    const result = value(s, compose(settings));
    const file = path.join(s.stateDir, 'c', '导出', 'output.txt');
    return { result, bytes: fs.existsSync(file) ? fs.readFileSync(file) : null, folder: fs.readdirSync(path.dirname(file)) };
  } finally {
    s.close();
  }
}

const FOLDER = (s) => path.join(s.stateDir, 'c', '导出');

// Runs 确定 with `settings` after `setup` (script text) with the target's folder made (unless
// `noFolder`) and `old` bytes at the target; returns the result, the file's bytes and what the
// folder holds.
function exportRun(settings, { setup, old, noFolder } = {}) {
  const s = open(fixture());
  try {
    if (!noFolder) fs.mkdirSync(FOLDER(s), { recursive: true });
    if (old) fs.writeFileSync(path.join(FOLDER(s), 'output.txt'), old);
    if (setup) value(s, setup + '; ""');
    const result = value(s, compose(settings));
    const there = fs.existsSync(FOLDER(s));
    const file = path.join(FOLDER(s), 'output.txt');
    return { result, text: fs.existsSync(file) ? fs.readFileSync(file).toString('utf8') : null,
      bytes: fs.existsSync(file) ? fs.readFileSync(file) : null, folder: there ? fs.readdirSync(FOLDER(s)) : null };
  } finally {
    s.close();
  }
}

const STORY_0 = ['正文有注(zhù)释', '脚注文字', '表格：', '甲\t乙', '丙\t', '第三段', '第四段', '溢流的第五段'];

test('page order: pages marked, frames top to bottom then left to right, overset text after the story\'s last frame', () => {
  const r = exportRun({});
  assert.equal(r.text, lines('==== 1 ====', '页眉独立框', '正文有注(zhù)释', '脚注文字', '表格：',
    '==== 2 ====', '左边', '两段', '甲\t乙', '丙\t', '第三段', '第四段', '溢流的第五段'));
  // The count of characters written, the byte-order mark not counted.
  assert.equal(r.result, String(r.text.length - 1));
  assert.deepEqual([...r.bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  assert.deepEqual(r.folder, ['output.txt']);
  // Without marks, ruby or single-frame stories.
  assert.equal(exportRun({ marks: 0, ruby: 0, skip: 1 }).text,
    lines('正文有注释', '脚注文字', '表格：', '甲\t乙', '丙\t', '第三段', '第四段', '溢流的第五段'));
});

test('story order: each story whole in document order, numbered among those exported', () => {
  assert.equal(exportRun({ mode: 1 }).text, lines('==== 1 ====', ...STORY_0, '==== 2 ====', '页眉独立框', '==== 3 ====', '左边', '两段'));
  assert.equal(exportRun({ mode: 1, skip: 1 }).text, lines('==== 1 ====', ...STORY_0));
});

test('the selection: its text, or selected frames\' stories; no marks, no skipping; nothing selected writes nothing', () => {
  const story = 'app.activeDocument.stories[0]';
  assert.equal(exportRun({ mode: 2, skip: 1 }, { setup: 'app.selection = [' + story + '.paragraphs[2]]' }).text, lines('第三段'));
  assert.equal(exportRun({ mode: 2 }, { setup: 'app.selection = [app.activeDocument.stories[1].textContainers[0]]' }).text,
    lines('页眉独立框'));
  const none = exportRun({ mode: 2 }, { old: 'kept' });
  assert.equal(none.result, '!nothing selected');
  assert.equal(none.text, 'kept');
  assert.deepEqual(none.folder, ['output.txt']);
});

test('an older, longer file is replaced exactly; a missing folder is reported and not made', () => {
  const r = exportRun({ mode: 1, skip: 1, marks: 0, ruby: 0 }, { old: Buffer.alloc(5000, 0x41) });
  assert.equal(r.bytes.toString('utf8'), lines('正文有注释', '脚注文字', '表格：', '甲\t乙', '丙\t', '第三段', '第四段', '溢流的第五段'));
  assert.deepEqual(r.folder, ['output.txt']);
  const gone = exportRun({}, { noFolder: true });
  assert.match(gone.result, /^!/);
  assert.equal(gone.folder, null);
});

test('a special character alone in its formatting keeps its character; markers are left out', () => {
  const s = open({ stories: [{ frames: [{ page: 0 }], paragraphs: [
    { runs: [{ text: '他说' }, { text: '"', pointSize: 20 }, { text: '好\u2014', pointSize: 9 }, { text: '\u2014' }, { text: '第\u0018页\u0007' }] }] }] });
  try {
    fs.mkdirSync(FOLDER(s), { recursive: true });
    for (const ruby of [1, 0]) {
      value(s, compose({ marks: 0, ruby }));
      assert.equal(fs.readFileSync(path.join(FOLDER(s), 'output.txt'), 'utf8'), lines('他说"好\u2014\u2014第页'), 'ruby ' + ruby);
    }
  } finally {
    s.close();
  }
});

test('包含定位对象: an anchored frame\'s text at its anchor, on lines of its own, and nowhere else', () => {
  const s = open({ stories: [{ frames: [{ page: 0 }], paragraphs: [
    { runs: [{ text: '正文' }, { anchored: { text: '旁注', size: [40, 20] } }, { text: '接续' }] }, { text: '下一段' }] }] });
  try {
    fs.mkdirSync(FOLDER(s), { recursive: true });
    const file = path.join(FOLDER(s), 'output.txt');
    for (const [settings, expected] of [
      [{ mode: 1, anchored: 1 }, lines('==== 1 ====', '正文', '旁注', '接续', '下一段')],
      [{ mode: 1, anchored: 0 }, lines('==== 1 ====', '正文接续', '下一段')],
      [{ mode: 0, anchored: 1, marks: 0 }, lines('正文', '旁注', '接续', '下一段')],
    ]) {
      value(s, compose(settings));
      assert.equal(fs.readFileSync(file, 'utf8'), expected, JSON.stringify(settings));
    }
  } finally {
    s.close();
  }
});

// The file names typesetters give, each exported over an old file of that name: the new text takes
// the name and the old file's place, and nothing else is left. Windows drops a trailing dot, so
// "notes." is the file notes; a folder may hold "%" before two hex digits too.
test('file names in Chinese, with spaces, %, #, &, apostrophes or a trailing dot replace exactly that file', () => {
  const cases = [['文本.txt'], ['a b.txt'], ['折扣%41.txt'], ['第#1号.txt'], ['R&D.txt'], ["O'Brien.txt"], ['notes.', 'notes'],
    ['折扣%41\\文本 #1.txt', '折扣%41/文本 #1.txt']];
  for (const [typed, stored = typed] of cases) {
    const s = open(fixture());
    try {
      const file = path.join(FOLDER(s), ...stored.split('/'));
      fs.mkdirSync(path.dirname(file), { recursive: true });
      fs.writeFileSync(file, 'old text');
      const result = value(s, compose({ path: 'C:\\导出\\' + typed, mode: 1, marks: 0 }));
      assert.match(result, /^\d+$/, typed);
      assert.ok(fs.readFileSync(file, 'utf8').startsWith(BOM + '正文有注(zhù)释\r\n'), typed);
      assert.deepEqual(fs.readdirSync(path.dirname(file)), [path.basename(file)], typed);
    } finally {
      s.close();
    }
  }
});

// A step of the replacement refused (the new file not written whole, the old one not moved aside,
// the new one not given the name): the old file stays as it was and nothing else is left.
test('a replacement that fails on the way leaves the old file as it was', () => {
  const faults = [
    ['write', () => false, /^!cannot write/],
    ['rename', (name, rename) => (/kestrix-old/.test(name) ? false : rename()), /^!file is locked/],
    ['rename', (name, rename, file) => (/kestrix-export/.test(file.fsName) ? false : rename()), /^!cannot replace/],
  ];
  for (const [method, fault, reason] of faults) {
    const s = open(fixture());
    const proto = s.app.files.File.prototype, real = proto[method];
    proto[method] = function (name) {
      return fault(name, () => real.apply(this, arguments), this);
    };
    try {
      fs.mkdirSync(FOLDER(s), { recursive: true });
      fs.writeFileSync(path.join(FOLDER(s), '文本.txt'), 'old text');
      assert.match(value(s, compose({ path: 'C:\\导出\\文本.txt' })), reason);
      assert.deepEqual(fs.readdirSync(FOLDER(s)), ['文本.txt'], String(reason));
      assert.equal(fs.readFileSync(path.join(FOLDER(s), '文本.txt'), 'utf8'), 'old text', String(reason));
    } finally {
      proto[method] = real;
      s.close();
    }
  }
});
