'use strict';
// Layout: frames hold lines of characters as wide as their size (or a fixture's fixed grid), text
// threads from frame to frame, what does not fit is overset, columns and positions follow the
// frame geometry.
const test = require('node:test');
const assert = require('node:assert/strict');
const { sample, open, value } = require('./helpers');

function inSession(doc, fn) {
  const s = open(doc);
  try {
    fn((script) => value(s, 'var d = app.documents.item(0);' + script));
  } finally {
    s.close();
  }
}

// Two frames of 2 lines x 4 characters; paragraphs of 6, 3 and 5 characters.
const THREAD = {
  pages: 3,
  stories: [{
    frames: [{ page: 0, charsPerLine: 4, linesPerColumn: 2 }, { page: 1, charsPerLine: 4, linesPerColumn: 2 }],
    paragraphs: [{ text: '一二三四五六' }, { text: '七八九' }, { text: '甲乙丙丁戊' }],
  }],
};

test('threading: text flows line by line through the frames; the last frame overflows', () => {
  inSession(THREAD, (v) => {
    assert.equal(v('var f = d.textFrames; [f[0].contents, f[1].contents, f[0].overflows, f[1].overflows, d.stories[0].overflows].join("|")'),
      '一二三四五六\r|七八九\r甲乙丙丁|false|true|true');
    // Overset text has no frame; the overset paragraph's first part does.
    assert.equal(v('var p = d.stories[0].paragraphs[2]; p.parentTextFrames.length + "," + p.characters[-1].parentTextFrames.length'), '1,0');
    // Threading a third frame takes the rest; breaking the thread after the first frame leaves the
    // text in the first frame's story and the others empty.
    assert.equal(v('var f3 = d.pages[2].textFrames.add({geometricBounds: [36, 36, 100, 200]}); d.textFrames[1].nextTextFrame = f3;' +
      '[f3.contents, f3.overflows, d.textFrames[1].overflows, f3.previousTextFrame == d.textFrames[1]].join("|")'), '戊|false|false|true');
    assert.equal(v('d.textFrames[0].nextTextFrame = NothingEnum.NOTHING; [d.textFrames[0].overflows, d.stories.length, d.textFrames[1].contents, d.textFrames[2].parentStory == d.textFrames[1].parentStory].join()'),
      'true,2,,true');
  });
});

test('threading a frame that holds text appends its story; frames on the pasteboard have no page', () => {
  inSession({
    pages: 2,
    stories: [
      { frames: [{ page: 0, charsPerLine: 10, linesPerColumn: 5 }], paragraphs: [{ text: '第一篇' }] },
      { frames: [{ page: 1, charsPerLine: 10, linesPerColumn: 5 }], paragraphs: [{ text: '第二篇' }] },
    ],
  }, (v) => {
    assert.equal(v('d.textFrames[0].nextTextFrame = d.textFrames[1]; d.stories.length + d.stories[0].contents + "|" + d.textFrames[1].contents'), '1第一篇第二篇|');
    assert.equal(v('try { d.textFrames[1].nextTextFrame = d.textFrames[0]; "threaded" } catch (e) { "refused" }'), 'refused');
    assert.equal(v('var f = d.textFrames[1]; f.geometricBounds = [10, 700, 50, 800]; String(f.parentPage)'), 'null');
  });
});

test('columns: text fills column by column; horizontal offsets and column letters come from the geometry', () => {
  inSession(sample('dictionary'), (v) => {
    // Facing pages: page 1 alone on the right of its spread, pages 2 and 3 share one.
    assert.equal(v('[d.spreads.length, d.pages[1].bounds.join(","), d.pages[2].bounds.join(","), d.pages[2].parent == d.pages[1].parent].join("|")'),
      '3|0,0,595,420|0,420,595,840|true');
    assert.equal(v('var f = d.textFrames[2]; var c = f.textColumns; [c.length, c[0].horizontalOffset, c[1].horizontalOffset, f.geometricBounds[1]].join()'),
      '2,456,636,456');
    assert.equal(v('var f = d.textFrames[0]; var c = f.textColumns; [c[0].spanColumnType == SpanColumnTypeOptions.SINGLE_COLUMN,' +
      'c[0].contents.indexOf("A\\r") == 0, c[0].contents + c[1].contents == f.contents, c[1].characters.length > 0].join()'), 'true,true,true,true');
    // A hit in the right column: its first text column is the frame's second one.
    assert.equal(v('app.findGrepPreferences = NothingEnum.NOTHING; app.findGrepPreferences.findWhat = "北京"; var t = d.findGrep()[0];' +
      't.textColumns[0].horizontalOffset + "," + t.parentTextFrames[0].textColumns[1].horizontalOffset + "," + t.parentTextFrames[0].parentPage.name'), '216,216,1');
  });
});

test('tables take a line per row and move whole; footnotes take lines in the column of their reference', () => {
  inSession({
    pages: 2,
    stories: [{
      frames: [{ page: 0, charsPerLine: 10, linesPerColumn: 4 }, { page: 1, charsPerLine: 10, linesPerColumn: 6 }],
      paragraphs: [{ text: '前文一' }, { text: '前文二', table: [['a'], ['b'], ['c']] }, { runs: [{ text: '注' }, { footnote: '一条很长的脚注文字超过一行' }] }],
    }],
  }, (v) => {
    assert.equal(v('d.textFrames[0].contents + "|" + d.textFrames[1].contents'), '前文一\r前文二|\u0016\r注\u0004');
    assert.equal(v('d.stories[0].tables[0].parent.id == d.textFrames[1].id ? "second" : "first"'), 'second');
    // In a smaller frame the footnote's lines no longer fit beside its reference.
    assert.equal(v('d.textFrames[1].geometricBounds = [0, 0, 100, 100]; d.textFrames[1].contents + "|" + d.textFrames[1].overflows'),
      '\u0016\r|true');
  });
});

test('the book sample fills its 40 pages without overset text', () => {
  inSession(sample('book'), (v) => {
    assert.equal(v('var n = 0; for (var i = 0; i < d.textFrames.length; i++) if (d.textFrames[i].overflows) n++;' +
      'var last = d.pages[39].textFrames[0]; [n, last.characters[-1].index == d.stories[1].length - 1, d.stories[1].textContainers.length].join()'),
    '0,true,38');
  });
});

test('a full line ends before no-break text that would run past it, unless that text fills the whole line', () => {
  const doc = (runs) => ({ stories: [{ frames: [{ page: 0, charsPerLine: 4, linesPerColumn: 6 }], paragraphs: [{ runs }] }] });
  const lines = 'var l = d.stories[0].lines, o = []; for (var i = 0; i < l.length; i++) o.push(l[i].contents); o.join("|")';
  inSession(doc([{ text: 'abcdefghij' }]), (run) => assert.equal(run(lines), 'abcd|efgh|ij'));
  inSession(doc([{ text: 'abcde' }, { text: 'fghi', noBreak: true }, { text: 'j' }]), (run) => assert.equal(run(lines), 'abcd|e|fghi|j'));
  inSession(doc([{ text: 'ab' }, { text: 'cdefgh', noBreak: true }]), (run) => assert.equal(run(lines), 'ab|cdef|gh'));
});

// A frame 100 pt wide without a fixed grid, lines 20 pt apart: a character is as wide as its size.
test('widths: a line holds characters as wide as their point size; one wider than the column is overset', () => {
  const frame = (paragraphs, bounds = [0, 0, 200, 100]) => ({
    grid: { em: 12, lineHeight: 20 },
    stories: [{ frames: [{ page: 0, bounds }], paragraphs }],
  });
  const lines = 'var l = d.stories[0].lines, o = []; for (var i = 0; i < l.length; i++) o.push(l[i].contents); o.join("/")';
  inSession(frame([{ text: '一二三四五六七八九十一二', pointSize: 10 }, { text: 'ab一二三四五六七八', pointSize: 12 },
    { runs: [{ text: '大', pointSize: 50 }, { text: '小小小小', pointSize: 10 }, { text: '尾' }] }]), (v) => {
    assert.equal(v(lines), '一二三四五六七八九十/一二\r/ab一二三四五六/七八\r/大小小小小/尾');
    // Offsets along the line add up the widths before.
    assert.equal(v('var p = d.stories[0].paragraphs[2]; [p.characters[1].horizontalOffset, p.characters[5].horizontalOffset,' +
      ' p.characters[4].endHorizontalOffset].join()'), '50,0,90');
  });
  inSession(frame([{ text: '宽字', pointSize: 120 }]), (v) => {
    assert.equal(v('[d.textFrames[0].lines.length, d.textFrames[0].overflows].join()'), '0,true');
  });
});
