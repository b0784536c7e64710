'use strict';
// 导入书版 as the panel sends it: a book file decoded and cleaned by the plug-in's C++, cut into
// runs of the engine KestrixBook, and placed by the body on the stand-in.
const test = require('node:test');
const assert = require('node:assert/strict');
const { open, value } = require('./helpers');
const { tool, withFile, transferRuns } = require('./quellin_tool');

function place(session, bytes) {
  const runs = transferRuns(bytes);
  let out;
  for (const r of runs) {
    out = session.run(r.script, r.undo);
    assert.equal(out.error, undefined);
  }
  assert.equal(out.kind, 'string');
  return { runs, result: out.value };
}

const page = { pageWidth: 200, pageHeight: 200, margins: { top: 20, bottom: 20, left: 20, right: 20 }, grid: { em: 10, lineHeight: 16 } };

test('an insertion point takes the clean text as a paste would', () => {
  const s = open({ ...page, stories: [{ frames: [{ page: 0 }], paragraphs: [{ text: '前后' }] }] });
  try {
    value(s, 'app.selection = [app.activeDocument.stories[0].insertionPoints[1]]; ""');
    const { runs, result } = place(s, '[BT1]第一章\r\n〖HT5"〗正文ＡＢ１２〓"引号"\\[x\\]\r\n');
    assert.deepEqual(runs.map((r) => r.undo), ['', '', '导入书版']);
    assert.equal(result, '19');
    assert.equal(value(s, 'app.activeDocument.stories[0].contents'), '前第一章\r正文AB12\u3000"引号"[x]\r后');
    assert.equal(value(s, '#targetengine "KestrixBook"\nString(sd.length)'), '0');  // the engine's array is emptied
  } finally {
    s.close();
  }
});

test('without a selection the text flows from the active page into added pages until nothing overflows', () => {
  const s = open({ ...page, pages: 2, activePage: 1 });
  try {
    const line = '一二三四五六七八九十一二三四五六\n';
    const { runs, result } = place(s, line.repeat(40));
    assert.equal(runs.length, 3);
    assert.equal(result, String(17 * 40));
    const layout = JSON.parse(value(s, '(function () { var d = app.activeDocument, f = d.stories[0].textContainers, out = [];' +
      'for (var i = 0; i < f.length; i++) out.push(\'"\' + f[i].parentPage.name + \'"\');' +
      'return "[" + out.join(",") + "," + d.pages.length + "," + d.stories[0].textContainers[f.length - 1].overflows + "]"; })()'));
    assert.deepEqual(layout.slice(0, 2), ['2', '3']);
    assert.equal(layout[layout.length - 1], false);
  } finally {
    s.close();
  }
});

// A book of 25,000 characters placed into a story on the first of three pages: whether it goes in
// at the cursor or replaces selected text, the story flows on through margin frames on pages
// added after its own until nothing overflows; the page that followed it comes after them.
test('a book placed into a story flows on into pages added after the story\'s page until nothing overflows', () => {
  const book = ('一二三四五六七八九十'.repeat(5) + '\n').repeat(490);
  const placed = book.replace(/\n/g, '\r');
  const cases = [
    ['at the cursor', { story: 0, at: 1 }, '前' + placed + '后'],
    ['over selected text', { story: 0, from: 1, to: 2 }, '前' + placed],
  ];
  const pagesOfStories = '(function () { var d = app.activeDocument, out = [];' +
    'for (var s = 0; s < d.stories.length; s++) { var f = d.stories[s].textContainers, pages = [];' +
    '  for (var i = 0; i < f.length; i++) pages.push(f[i].parentPage.documentOffset);' +
    '  out.push("[" + pages + "]"); }' +
    'return "[" + out.join(",") + "," + d.pages.length + "," + d.stories[0].overflows + "]"; })()';
  for (const [name, selection, want] of cases) {
    const s = open({
      pageWidth: 420, pageHeight: 595, margins: { top: 50, bottom: 50, left: 45, right: 45 }, grid: { em: 10.5, lineHeight: 18 },
      pages: 3,
      stories: [{ frames: [{ page: 0 }], paragraphs: [{ text: '前后' }] }, { frames: [{ page: 1 }], paragraphs: [{ text: '第二页' }] }],
      selection: [selection],
    });
    try {
      assert.equal(place(s, book).result, String(book.length), name);
      assert.equal(value(s, 'app.activeDocument.stories[0].contents'), want, name);
      const [bookPages, other, count, overflows] = JSON.parse(value(s, pagesOfStories));
      assert.ok(bookPages.length > 20, name + ': ' + bookPages.length + ' frames');
      assert.deepEqual(bookPages, bookPages.map((p, i) => i), name);
      assert.deepEqual([other, count, overflows], [[bookPages.length], bookPages.length + 2, false], name);
    } finally {
      s.close();
    }
  }
});

test('a new document when none is open; an empty file sends nothing', () => {
  const s = open(undefined);
  try {
    const { result } = place(s, Buffer.from([0xd5, 0xfd, 0xce, 0xc4]));  // 正文 in GBK
    assert.equal(result, '3');
    assert.equal(value(s, 'app.documents.length + ":" + app.activeDocument.stories[0].contents'), '1:正文\r');
  } finally {
    s.close();
  }
  withFile('', (file, dir) => assert.equal(tool(['transfer', file, dir]).status, 3));
});

test('a long text travels in runs of a hundred chunks and arrives whole', () => {
  const s = open({ ...page, stories: [{ frames: [{ page: 0 }], paragraphs: [{ text: '' }] }] });
  try {
    value(s, 'app.selection = [app.activeDocument.stories[0].insertionPoints[0]]; ""');
    const text = ('甲乙"\\丙\u{20000}').repeat(5000);
    const { runs } = place(s, text);
    assert.equal(runs.length, 2 + Math.ceil(Math.ceil((text.length + 1) / 256) / 100));
    assert.equal(value(s, 'app.activeDocument.stories[0].contents'), text + '\r');
  } finally {
    s.close();
  }
});

test('the tool tells a file it cannot open from one with invalid bytes, and prints nothing then', () => {
  const missing = tool(['book', '/nonexistent/book.fbd']);
  assert.equal(missing.status, 1);
  assert.equal(missing.stdout, '');
  withFile(Buffer.from([0x61, 0x62, 0xd5, 0xfd, 0xce]), (file) => {  // GBK cut after 正
    const cut = tool(['book', file]);
    assert.equal(cut.status, 2);
    assert.equal(cut.stdout, '');
    assert.match(cut.stderr, /offset 4/);
  });
});
