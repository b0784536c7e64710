'use strict';
// The contents run as the panel sends it, on stand-in documents: which entries the table of
// contents gets, in what order, and how the new pages (or the text file) look.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { sample, open, entryDoc } = require('./helpers');
const { composeContents } = require('./contents_compose');

const RIGHT_INDENT_TAB = '\u0008';
const LABEL = '-----------[目录]-----------';

// Entry documents with entries in style 标题 (helpers.entryDoc).
const doc = (pages, placements, extra) => entryDoc('标题', pages, placements, extra);

// Runs the composed script in a fresh session; `inspect(session, dump)` looks at the outcome.
function run(fixture, settings, conditions, inspect, options = {}) {
  const session = open(fixture, options);
  try {
    const result = session.run(composeContents(settings, conditions), '目录');
    assert.equal(result.error, undefined, 'the script fails: ' + result.error);
    return inspect(session, session.dump());
  } finally {
    session.close();
  }
}

// The story the run added (the last one) and its entry lines without the heading and the empty
// line after it; every line ends with a paragraph return.
function contents(dump) {
  const d = dump.documents[0];
  const story = d.stories[d.stories.length - 1];
  assert.ok(story.paragraphs.every((p) => p.text.endsWith('\r')));
  const texts = story.paragraphs.map((p) => p.text.slice(0, -1));
  assert.deepEqual(texts.slice(0, 2), [LABEL, '']);
  return { story, lines: texts.slice(2), doc: d };
}

function entries(fixture, settings, conditions) {
  return run(fixture, settings, conditions, (s, dump) => contents(dump).lines);
}

const line = (text, page) => text + RIGHT_INDENT_TAB + page;

test('headings of 14 pt on pages 5, 2 and 9 are listed in page order on a new last page', () => {
  const fixture = doc(10, [[4, '第三章'], [1, '第一章'], [8, '第五章'], [1, { style: '正文', text: '正文不取' }]]);
  run(fixture, { cid: 0 }, [['size', '14']], (session, dump) => {
    const { story, lines, doc: d } = contents(dump);
    assert.deepEqual(lines, [line('第一章', 2), line('第三章', 5), line('第五章', 9)]);
    assert.equal(d.pages.length, 11);
    const last = d.pages[10];
    assert.deepEqual(last.frames.map((f) => f.story), [d.stories.length - 1]);
    // The frame fills the page inside its margins.
    const [top, left, bottom, right] = last.bounds;
    assert.deepEqual(last.frames[0].bounds, [top + 50, left + 45, bottom - 50, right - 45]);
    assert.ok(story.paragraphs.every((p) => p.justification === 'LEFT_ALIGN'));
    // The page number in kestrix_cstyle, the right indent tab in kestrix_sep, the entry untouched.
    assert.deepEqual(story.paragraphs[2].runs.map((r) => [r.text, r.characterStyle]),
      [['第一章', '[None]'], [RIGHT_INDENT_TAB, 'kestrix_sep'], ['2', 'kestrix_cstyle'], ['\r', '[None]']]);
    // One tab stop with the "…" leader.
    const leader = session.run('var t = app.documents.item(0).stories.lastItem().tabStops; t.length + ":" + t.item(0).leader');
    assert.deepEqual(leader, { kind: 'string', value: '1:\u2026' });
  });
});

test('repeated headings: once per page with duplicate removal, every time without it', () => {
  const fixture = doc(4, [[2, '重复标题', '重复标题', '另一个'], [0, '重复标题'], [3, '重复标题']]);
  assert.deepEqual(entries(fixture, { deldup: 1 }, [['size', '14']]),
    [line('重复标题', 1), line('重复标题', 3), line('另一个', 3), line('重复标题', 4)]);
  assert.deepEqual(entries(fixture, { deldup: 0 }, [['size', '14']]),
    [line('重复标题', 1), line('重复标题', 3), line('重复标题', 3), line('另一个', 3), line('重复标题', 4)]);
  // The same text found by two conditions counts once as well.
  assert.deepEqual(entries(doc(1, [[0, '第一章']]), { deldup: 1 }, [['size', '14'], ['keywords', '第一章']]),
    [line('第一章', 1)]);
});

test('entries are cleaned, cut to the word limit and stripped of punctuation on request', () => {
  const fixture = doc(1, [[0, '第一章总论', '1.1 概述：', '第\u3000二\uFEFF章']]);
  assert.deepEqual(entries(fixture, { limit: 4 }, [['size', '14']]),
    [line('第一章总', 1), line('1.1 ', 1), line('第二章', 1)]);
  assert.deepEqual(entries(fixture, { delsym: 1 }, [['size', '14']]),
    [line('第一章总论', 1), line('11概述', 1), line('第二章', 1)]);
  assert.deepEqual(entries(doc(1, [[0, 'A-1，b, c！？']]), { delsym: 1 }, [['size', '14']]), [line('A1，b,c', 1)]);
});

test('text that starts a table cell sorts by the table\'s place in its story', () => {
  const fixture = doc(1, [[0,
    { style: '正文', text: '开头的段落' },
    { style: '正文', text: '乙项说明' },
    { style: '正文', text: '', table: [['甲项表格', '其他']] },
    { style: '正文', text: '丙项结尾' }]]);
  assert.deepEqual(entries(fixture, {}, [['regex', '[甲乙丙]项']]), [line('乙项', 1), line('甲项', 1), line('丙项', 1)]);
});

test('colour conditions: 0,0,0,100 is the swatch Black, other values a named process colour', () => {
  const fixture = doc(2, [[0, { style: '标题', text: '红色标题', fillColor: 'C=10 M=20 Y=30 K=40' }], [1, '黑色标题']], {
    swatches: [{ name: 'C=10 M=20 Y=30 K=40', colorValue: [10, 20, 30, 40] }],
  });
  run(fixture, {}, [['colour', '10,20,30,40']], (s, dump) => {
    assert.deepEqual(contents(dump).lines, [line('红色标题', 1)]);
    assert.equal(dump.documents[0].swatches.filter((w) => w.name === 'C=10 M=20 Y=30 K=40').length, 1);
  });
  // Black is the swatch the text has by default; no colour is added for it.
  const black = doc(2, [[1, '黑色标题']]);
  const swatchesBefore = run(black, {}, [], (s, dump) => dump.documents[0].swatches);
  run(black, {}, [['colour', '0，0，0，100']], (s, dump) => {
    assert.deepEqual(contents(dump).lines, [line('黑色标题', 2)]);
    assert.deepEqual(dump.documents[0].swatches, swatchesBefore);
  });
  // A colour the document lacks is created even though nothing carries it.
  run(doc(1, [[0, '标题']]), {}, [['colour', '10,20,30,40']], (s, dump) => {
    assert.deepEqual(contents(dump).lines, []);
    assert.deepEqual(dump.documents[0].swatches.find((w) => w.name === 'C=10 M=20 Y=30 K=40'),
      { name: 'C=10 M=20 Y=30 K=40', colorValue: [10, 20, 30, 40] });
  });
});

test('contents at the front: a new first page, the former first page numbered 1', () => {
  const fixture = doc(3, [[1, '第一章'], [2, '第二章']]);
  run(fixture, { confirst: 1 }, [['size', '14']], (s, dump) => {
    const { lines, doc: d } = contents(dump);
    // Entries are collected before the page is added: they keep the numbers the body pages keep.
    assert.deepEqual(lines, [line('第一章', 2), line('第二章', 3)]);
    assert.equal(d.pages.length, 4);
    assert.deepEqual(d.pages[0].frames.map((f) => f.story), [d.stories.length - 1]);
    assert.deepEqual(d.pages.slice(1).map((p) => p.name), ['1', '2', '3']);
  });
});

test('the sample book: chapter headings by paragraph style, front matter first, roman numbers left plain', () => {
  run(sample('book'), { cid: 0 }, [['pstyle', '2:章标题']], (s, dump) => {
    const { story, lines } = contents(dump);
    assert.equal(lines[0], line('序言', 'i'));
    assert.deepEqual(lines.slice(1).map((l) => l.split(RIGHT_INDENT_TAB)[0]),
      ['第一章文字的起源', '第二章印刷术的发明', '第三章书籍的形制', '第四章排版的规范', '第五章照排与数字化', '第六章编辑与校对']);
    const numbers = lines.slice(1).map((l) => Number(l.split(RIGHT_INDENT_TAB)[1]));
    assert.deepEqual(numbers, numbers.slice().sort((a, b) => a - b));
    assert.equal(numbers[0], 1);
    // "i" is no decimal page number: only the separator gets a style.
    assert.deepEqual(story.paragraphs[2].runs.map((r) => [r.text, r.characterStyle]),
      [['序言', '[None]'], [RIGHT_INDENT_TAB, 'kestrix_sep'], ['i\r', '[None]']]);
    assert.equal(story.paragraphs[3].runs[2].characterStyle, 'kestrix_cstyle');
  });
});

test('own styles are created once and used again by later runs', () => {
  const session = open(doc(2, [[0, '第一章']]));
  try {
    const script = composeContents({ pid: 0, cid: 0 }, [['size', '14']]);
    session.run(script, '目录');
    session.run(script, '目录');
    const d = session.dump().documents[0];
    assert.deepEqual(d.paragraphStyles.filter((n) => n.startsWith('kestrix')), ['kestrix_pstyle']);
    assert.deepEqual(d.characterStyles.filter((n) => n.startsWith('kestrix')), ['kestrix_cstyle', 'kestrix_sep']);
    const added = d.stories.slice(-2);
    assert.ok(added.every((st) => st.paragraphs.every((p) => p.style === 'kestrix_pstyle')));
  } finally {
    session.close();
  }
});

test('a long table of contents threads onto as many new pages as it needs', () => {
  const headings = [];
  for (let i = 1; i <= 100; i++) headings.push([i % 5, '标题' + i]);
  run(doc(5, headings), {}, [['size', '14']], (s, dump) => {
    const { story, lines, doc: d } = contents(dump);
    assert.equal(lines.length, 100);
    assert.ok(story.frames.length >= 3, 'frames: ' + story.frames.length);
    assert.equal(story.overset, -1);
    // The new pages follow each other at the end of the document, one frame each.
    assert.equal(d.pages.length, 5 + story.frames.length);
    assert.deepEqual(d.pages.slice(5).map((p) => p.frames.map((f) => f.id)), story.frames.map((id) => [id]));
  });
});

test('footnote text is searched only when asked', () => {
  assert.deepEqual(entries(sample('tables'), { foot: 0 }, [['keywords', '参见']]), []);
  assert.deepEqual(entries(sample('tables'), { foot: 1 }, [['keywords', '参见']]), [line('参见', 1)]);
});

test('an invalid expression drops only its own search; unknown style indices are skipped', () => {
  const fixture = doc(2, [[0, '第一章'], [1, '第二节']]);
  assert.deepEqual(entries(fixture, {}, [['regex', '(第'], ['regex', '第.节'], ['size', '14'], ['pstyle', '40:x']]),
    [line('第一章', 1), line('第二节', 2)]);
});

test('output to a file: UTF-8 text with the heading and one line per entry, no page added', () => {
  const fixture = doc(3, [[2, '第二章'], [0, '第一章']]);
  const answers = [{ dialog: 'saveDialog', value: '~/Documents/目录.txt' }];
  run(fixture, { file: 1 }, [['size', '14']], (session, dump) => {
    const written = fs.readFileSync(path.join(session.stateDir, 'c', 'Users', 'kestrix', 'Documents', '目录.txt'));
    const expected = '\uFEFF' + LABEL + '\r\n\r\n第一章\t1\r\n第二章\t3\r\n\r\n';
    assert.equal(written.toString('utf8'), expected);
    assert.deepEqual(dump.dialogs.map((x) => [x.dialog, x.prompt, x.filter]), [['saveDialog', 'Save a TXT file', '*.txt']]);
    assert.equal(dump.documents[0].pages.length, 3);
  }, { answers });
  // Cancelling the dialog writes nothing and adds nothing.
  run(fixture, { file: 1 }, [['size', '14']], (session, dump) => {
    assert.deepEqual(fs.readdirSync(path.join(session.stateDir, 'c', 'Users', 'kestrix', 'Documents')), []);
    assert.equal(dump.documents[0].pages.length, 3);
    assert.equal(dump.documents[0].stories.length, 2);
  });
});

test('without a document nothing happens; without entries the heading stands alone', () => {
  const session = open(undefined);
  try {
    assert.deepEqual(session.run(composeContents({}, [['size', '14']]), '目录'), { kind: 'other' });
    assert.deepEqual(session.dump().documents, []);
  } finally {
    session.close();
  }
  assert.deepEqual(entries(doc(1, [[0, '第一章']]), {}, [['size', '30']]), []);
});
