'use strict';
// Conversions between contents and index as the panel sends them, on the text or text frame
// selected in the stand-in: what the new index or contents holds, and that nothing happens
// without lines of the expected form.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { sample, open, value } = require('./helpers');
const { composeContents } = require('./contents_compose');
const { composeConversion, loadTable, doc, indexRows, lastStory, LABEL, HEADERS } = require('./index_helpers');

const [SYMBOLS, ENGLISH, CHINESE] = HEADERS;
const RIGHT_INDENT_TAB = '\u0008';
const CONTENTS_LABEL = '-----------[目录]-----------';

// Selects, in the front document, story `story`'s first frame, or the text of its paragraphs
// from..to.
function select(session, story, from, to) {
  const target = from === undefined ? `s.textContainers[0]` : `s.paragraphs.itemByRange(${from}, ${to})`;
  value(session, `var s = app.documents.item(0).stories.item(${story}); app.selection = [${target}]; ""`);
}

function convert(session, mode, settings = {}) {
  const r = session.run(composeConversion(mode, settings), '目录索引转换');
  assert.equal(r.error, undefined, 'the script fails: ' + r.error);
  return r.value;
}

// A session on `fixture` with the table loaded; `act(session)` selects and converts.
function withSession(fixture, act) {
  const session = open(fixture);
  try {
    loadTable(session);
    return act(session);
  } finally {
    session.close();
  }
}

// Contents lines [entry, page] of a contents story, after its heading and empty line.
function contentsLines(story) {
  const texts = story.paragraphs.map((p) => p.text.replace(/\r$/, ''));
  assert.deepEqual(texts.slice(0, 2), [CONTENTS_LABEL, '']);
  return texts.slice(2).map((t) => t.split(RIGHT_INDENT_TAB));
}

const plain = (lines) => lines.map((text) => ({ style: '正文', text }));

const CONTENTS = [CONTENTS_LABEL, '', '上海' + RIGHT_INDENT_TAB + '12', 'Apple' + RIGHT_INDENT_TAB + '5',
  '北京' + RIGHT_INDENT_TAB + '3', '上海' + RIGHT_INDENT_TAB + '7', '序言' + RIGHT_INDENT_TAB + 'ii'];
const INDEX = [LABEL, '', SYMBOLS + '\t', ENGLISH + '\t', '[A]\t', 'Apple\t5, 9a', CHINESE + '\t', '[B]\t', '北京\t3',
  '[S]\t', '上海\t7, 12'];

test('contents to index: entries merge their pages into the chosen order under the headers', () => {
  withSession(doc(2, [[0, ...plain(CONTENTS)]]), (session) => {
    value(session, 'app.scriptPreferences.enableRedraw = false; ""');
    select(session, 0);
    assert.equal(convert(session, 0, { sort: 2 }), '1');
    const dump = session.dump();
    assert.deepEqual(indexRows(lastStory(dump)), [[SYMBOLS, ''], [ENGLISH, ''], ['[A]', ''], ['Apple', '5'], [CHINESE, ''],
      ['[3画]', ''], ['上海', '7, 12'], ['[5画]', ''], ['北京', '3'], ['[7画]', ''], ['序言', '']]);
    assert.equal(dump.documents[0].pages.length, 3);
    assert.deepEqual(dump.undoNames.slice(-1), ['目录索引转换']);
    assert.equal(dump.scriptPreferences.enableRedraw, false);
  });
  // A text selection converts the lines it holds.
  withSession(doc(2, [[0, ...plain(CONTENTS)]]), (session) => {
    select(session, 0, 2, 3);
    assert.equal(convert(session, 0, { sort: 1 }), '1');
    assert.deepEqual(indexRows(lastStory(session.dump())).slice(2),
      [['[A]', ''], ['Apple', '5'], [CHINESE, ''], ['[S]', ''], ['上海', '12']]);
  });
});

test('index to contents: a line per entry and page, by page, headers and column letters left out', () => {
  // The index as the index body writes it: heading, empty line and first row in one paragraph.
  const fixture = doc(2, [[0, { style: '正文', text: INDEX.slice(0, 3).join('\n') }, ...plain(INDEX.slice(3))]]);
  withSession(fixture, (session) => {
    select(session, 0);
    assert.equal(convert(session, 1), '1');
    assert.deepEqual(contentsLines(lastStory(session.dump())),
      [['北京', '3'], ['Apple', '5'], ['上海', '7'], ['Apple', '9'], ['上海', '12']]);
  });
});

test('nothing selected, or nothing in the expected form: "0" and the document unchanged', () => {
  const fixture = doc(2, [[0, ...plain(CONTENTS)], [1, ...plain(['正文里没有页码。', '第二段'])], [1, ...plain(INDEX.slice(2))]]);
  const cases = [
    ['nothing selected', () => {}, 0],
    ['prose, to index', (s) => select(s, 1), 0],
    ['prose, to contents', (s) => select(s, 1), 1],
    ['the heading alone', (s) => select(s, 0, 0, 1), 0],
    ['contents, to contents', (s) => select(s, 0), 1],
    ['index headers only', (s) => select(s, 2, 0, 2), 1],
  ];
  for (const [what, act, mode] of cases) {
    withSession(fixture, (session) => {
      const before = session.dump().documents;
      act(session);
      assert.equal(convert(session, mode), '0', what);
      assert.deepEqual(session.dump().documents, before, what);
    });
  }
});

test('the sample book: contents to index and back keeps every entry on every page', () => {
  withSession(sample('book'), (session) => {
    // Sections and subsections: the subsection titles recur in every chapter.
    assert.equal(session.run(composeContents({}, [['pstyle', '3:节标题'], ['pstyle', '4:小节标题']]), '目录').error, undefined);
    const stories = () => session.dump().documents[0].stories;
    const contentsStory = stories().length - 1;
    const before = contentsLines(stories()[contentsStory]);
    assert.ok(before.length > 30 && before.every(([, page]) => /^\d+$/.test(page)));
    assert.ok(new Set(before.map(([entry]) => entry)).size < before.length, 'some entries recur');

    select(session, contentsStory);
    assert.equal(convert(session, 0, { sort: 1 }), '1');
    const index = indexRows(stories()[contentsStory + 1]);
    assert.ok(index.some(([, pages]) => pages.includes(', ')), 'recurring entries are merged');

    select(session, contentsStory + 1);
    assert.equal(convert(session, 1), '1');
    const after = contentsLines(stories()[contentsStory + 2]);
    const key = ([entry, page]) => page.padStart(4, '0') + '\t' + entry;
    assert.deepEqual(after.map(key).sort(), before.map(key).sort());
    const pages = after.map(([, page]) => Number(page));
    assert.deepEqual(pages, pages.slice().sort((a, b) => a - b));
  });
});

// A heading with a forced line break leaves its entry holding U+2028 or U+2029: such entries are
// converted like the others, both ways, on the page and into a file.
test('entries holding a line or paragraph separator convert like any other', () => {
  const [shanghai, apple] = ['上海\u2028浦东', 'Apple\u2029Pie'];
  const contents = [CONTENTS_LABEL, '', shanghai + RIGHT_INDENT_TAB + '12', apple + RIGHT_INDENT_TAB + '5',
    shanghai + RIGHT_INDENT_TAB + '7'];
  const index = [[SYMBOLS, ''], [ENGLISH, ''], ['[A]', ''], [apple, '5'], [CHINESE, ''], ['[S]', ''], [shanghai, '7, 12']];
  withSession(doc(2, [[0, ...plain(contents)]]), (session) => {
    select(session, 0);
    assert.equal(convert(session, 0, { sort: 1 }), '1');
    assert.deepEqual(indexRows(lastStory(session.dump())), index);
    select(session, 1);
    assert.equal(convert(session, 1), '1');
    assert.deepEqual(contentsLines(lastStory(session.dump())), [[apple, '5'], [shanghai, '7'], [shanghai, '12']]);
  });
  const answers = [{ dialog: 'saveDialog', value: '~/Documents/索引.txt' }];
  const session = open(doc(2, [[0, ...plain(contents)]]), { answers });
  try {
    loadTable(session);
    select(session, 0);
    assert.equal(convert(session, 0, { sort: 1, file: 1 }), '1');
    const written = fs.readFileSync(path.join(session.stateDir, 'c', 'Users', 'kestrix', 'Documents', '索引.txt'), 'utf8');
    assert.equal(written, '\uFEFF' + [LABEL, '', ...index.map((row) => row.join('\t')), '', ''].join('\r\n'));
  } finally {
    session.close();
  }
});
