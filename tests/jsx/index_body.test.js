'use strict';
// The index run as the panel sends it, on stand-in documents with the collation table loaded:
// which rows the index gets (groups, headers, orders, page lists, column letters) and how the new
// page or the text file looks.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { sample, open, value } = require('./helpers');
const { checkScript, tableValues } = require('./collation_files');
const { composeIndex, composeConversion, loadTable, doc, indexRows, lastStory, LABEL, HEADERS } = require('./index_helpers');

const [SYMBOLS, ENGLISH, CHINESE] = HEADERS;

// Runs the composed index in a fresh session with the table loaded; `inspect(session, dump)`
// looks at the outcome.
function run(fixture, settings, conditions, inspect, options = {}) {
  const session = open(fixture, options);
  try {
    loadTable(session);
    const result = session.run(composeIndex(settings, conditions), '索引');
    assert.equal(result.error, undefined, 'the script fails: ' + result.error);
    return inspect(session, session.dump());
  } finally {
    session.close();
  }
}

const rowsOf = (fixture, settings, conditions = [['size', '14']]) =>
  run(fixture, settings, conditions, (s, dump) => indexRows(lastStory(dump)));

// Front matter on pages i and ii, then pages 1, 2, ...
const ROMAN_FRONT = { sections: [{ page: 0, pageNumberStyle: 'LOWER_ROMAN' }, { page: 2, continueNumbering: false, pageNumberStart: 1 }] };

test('page lists: each page once, by number; page names that are no number are left out', () => {
  // Page index 13 is named 12, index 4 is 3, indices 0 and 1 are i and ii.
  const fixture = doc(14, [[13, '文字'], [4, '文字'], [13, '文字'], [0, '序言'], [1, '序言'], [4, '序言'], [1, '前言']], ROMAN_FRONT);
  assert.deepEqual(rowsOf(fixture, { sort: 0 }), [
    [SYMBOLS, ''], [ENGLISH, ''], [CHINESE, ''], ['文字', '3, 12'], ['序言', '3'], ['前言', '']]);
});

test('groups and orders: symbols, English under letters, Chinese as found, by reading or by strokes', () => {
  const fixture = doc(1, [[0, '北京', 'Apple', '2024年', '安徽', 'Android', '上海', 'banana', '1998年', 'Index']]);
  const english = [ENGLISH, '[A]', 'Android', 'Apple', '[B]', 'banana', '[I]', 'Index'];
  const cases = [
    [{ sort: 0 }, [SYMBOLS, '1998年', '2024年', ...english, CHINESE, '北京', '安徽', '上海']],
    [{ sort: 1 }, [SYMBOLS, '1998年', '2024年', ...english, CHINESE, '[A]', '安徽', '[B]', '北京', '[S]', '上海']],
    [{ sort: 2 }, [SYMBOLS, '1998年', '2024年', ...english, CHINESE, '[3画]', '上海', '[5画]', '北京', '[6画]', '安徽']],
    // Keys of Chinese characters only: the English entries have empty keys and keep the order
    // they were found in among the symbols; both 年 keys tie and keep theirs too.
    [{ sort: 1, excsymbol: 1 }, [SYMBOLS, 'Apple', 'Android', 'banana', 'Index', ENGLISH, CHINESE,
      '[A]', '安徽', '[B]', '北京', '[N]', '2024年', '1998年', '[S]', '上海']],
    // 年 and 安 both have 6 strokes: the code decides (安 U+5B89 before 年 U+5E74), so the two 年
    // keys stay together, tied, in the order they were found.
    [{ sort: 2, excsymbol: 1 }, [SYMBOLS, 'Apple', 'Android', 'banana', 'Index', ENGLISH, CHINESE,
      '[3画]', '上海', '[5画]', '北京', '[6画]', '安徽', '2024年', '1998年']],
  ];
  for (const [settings, left] of cases) {
    const rows = rowsOf(fixture, settings);
    assert.deepEqual(rows.map((r) => r[0]), left, JSON.stringify(settings));
    // Headers have no page list; every entry was found on page 1.
    assert.deepEqual(rows.map((r) => r[1]), left.map((l) => (HEADERS.includes(l) || /^\[/.test(l) ? '' : '1')));
  }
});

// On page 7 a two-column frame (甲 乙 | 丙 甲); on page 2 two threaded single-column frames, the
// first on the right (丁 | 戊), continuing on page 3 (己).
function columnsFixture(rightColumnSpans) {
  const fixture = doc(8, []);
  fixture.stories = [
    { frames: [{ page: 6, columns: 2, gutter: 12, charsPerLine: 10, linesPerColumn: 2 }],
      paragraphs: [{ style: '条目', text: '甲' }, { style: '条目', text: '乙' },
        { style: '条目', text: '丙', ...(rightColumnSpans ? { spanColumnType: 'SPAN_COLUMNS' } : {}) },
        { style: '条目', text: '甲' }] },
    { frames: [{ page: 1, bounds: [50, 220, 545, 375], charsPerLine: 8, linesPerColumn: 1 },
      { page: 1, bounds: [50, 45, 545, 200], charsPerLine: 8, linesPerColumn: 1 },
      { page: 2, charsPerLine: 8, linesPerColumn: 1 }],
      paragraphs: ['丁', '戊', '己'].map((text) => ({ style: '条目', text })) },
  ];
  return fixture;
}

test('column letters: a frame\'s own columns from the left, threaded frames on a page, 0 outside the map', () => {
  const chinese = (rows) => rows.slice(rows.findIndex((r) => r[0] === CHINESE) + 1);
  assert.deepEqual(chinese(rowsOf(columnsFixture(false), { sort: 0, column: 1 })),
    [['甲', '7a, 7b'], ['乙', '7a'], ['丙', '7b'], ['丁', '2b'], ['戊', '2a'], ['己', '3a']]);
  // The right column starts with a spanning paragraph: it is not among the frame's single columns.
  assert.deepEqual(chinese(rowsOf(columnsFixture(true), { sort: 0, column: 1 })).slice(0, 3),
    [['甲', '7a, 70'], ['乙', '7a'], ['丙', '70']]);
  assert.deepEqual(chinese(rowsOf(columnsFixture(false), { sort: 0 })).slice(0, 3), [['甲', '7'], ['乙', '7'], ['丙', '7']]);
});

test('output on a new last page: own styles, page lists in the character style, preferences put back', () => {
  const session = open(columnsFixture(false));
  try {
    loadTable(session);
    value(session, 'app.scriptPreferences.userInteractionLevel = UserInteractionLevels.INTERACT_WITH_ALERTS; ""');
    session.run(composeIndex({ sort: 1, column: 1, pid: 0, cid: 0 }, [['size', '14']]), '索引');
    const dump = session.dump();
    assert.deepEqual(dump.scriptPreferences, { enableRedraw: true, userInteractionLevel: 'INTERACT_WITH_ALERTS' });
    assert.deepEqual(dump.undoNames.slice(-1), ['索引']);
    const d = dump.documents[0];
    const story = lastStory(dump);
    assert.equal(d.pages.length, 9);
    const last = d.pages[8];
    assert.deepEqual(last.frames.map((f) => f.story), [d.stories.length - 1]);
    const [top, left, bottom, right] = last.bounds;
    assert.deepEqual(last.frames[0].bounds, [top + 50, left + 45, bottom - 50, right - 45]);
    assert.ok(story.paragraphs.every((p) => p.style === 'kestrix_pstyle' && p.justification === 'LEFT_ALIGN'));
    // Only the page lists carry the character style: not the entries, headers, tabs or returns.
    const styled = [];
    for (const p of story.paragraphs) for (const r of p.runs) if (r.characterStyle !== '[None]') styled.push([r.text, r.characterStyle]);
    // 丙 丁 己 甲 戊 乙 by reading.
    assert.deepEqual(styled, ['7b', '2b', '3a', '7a, 7b', '2a', '7a'].map((t) => [t, 'kestrix_cstyle']));
    assert.equal(value(session, 'String(app.documents.item(0).stories.lastItem().tabStops.length)'), '0');
  } finally {
    session.close();
  }
});

test('output to a file: UTF-8 lines "entry<TAB>pages" under the heading, no page added', () => {
  const fixture = doc(3, [[2, '上海', 'Apple'], [0, '上海']]);
  const answers = [{ dialog: 'saveDialog', value: '~/Documents/索引.txt' }];
  run(fixture, { file: 1, sort: 1 }, [['size', '14']], (session, dump) => {
    const written = fs.readFileSync(path.join(session.stateDir, 'c', 'Users', 'kestrix', 'Documents', '索引.txt'), 'utf8');
    const lines = [LABEL, '', SYMBOLS + '\t', ENGLISH + '\t', '[A]\t', 'Apple\t3', CHINESE + '\t', '[S]\t', '上海\t1, 3', '', ''];
    assert.equal(written, '\uFEFF' + lines.join('\r\n'));
    assert.deepEqual(dump.dialogs.map((x) => [x.dialog, x.prompt, x.filter]), [['saveDialog', 'Save a TXT file', '*.txt']]);
    assert.equal(dump.documents[0].pages.length, 3);
    assert.equal(dump.scriptPreferences.enableRedraw, true);
  }, { answers });
});

test('the sample dictionary: headwords by reading under their letters, in columns a and b', () => {
  run(sample('dictionary'), { sort: 1, column: 1 }, [['cstyle', '0:词目']], (s, dump) => {
    const rows = indexRows(lastStory(dump));
    const at = (text) => rows.findIndex((r) => r[0] === text);
    // The Korean headword is no Chinese and no English.
    assert.deepEqual(rows.slice(0, 3), [[SYMBOLS, ''], ['수정', rows[1][1]], [ENGLISH, '']]);
    const headers = rows.slice(at(CHINESE)).filter((r) => /^\[/.test(r[0])).map((r) => r[0]);
    assert.deepEqual(headers, ['[A]', '[B]', '[C]', '[D]', '[S]', '[Z]']);
    assert.ok(at('[A]') < at('安徽') && at('安徽') < at('[B]') && at('[B]') < at('北京') && at('北京') < at('[C]'));
    assert.ok(at('[S]') < at('上海') && at('上海') < at('[Z]'));
    assert.equal(rows.length, 3 + 6 + 30);
    const marks = rows.filter((r) => r[1] !== '').map((r) => r[1]);
    assert.equal(marks.length, 30);
    assert.ok(marks.every((m) => /^[1-4][ab]$/.test(m)), marks.join(' '));
    assert.ok(marks.includes('1a') && marks.includes('1b'));
  });
});

test('without a document nothing happens and the preferences are put back', () => {
  const session = open(undefined);
  try {
    loadTable(session);
    assert.deepEqual(session.run(composeIndex({}, [['size', '14']]), '索引'), { kind: 'other' });
    const dump = session.dump();
    assert.deepEqual(dump.documents, []);
    assert.deepEqual(dump.scriptPreferences, { enableRedraw: true, userInteractionLevel: 'INTERACT_WITH_ALL' });
  } finally {
    session.close();
  }
});

// The panel sends the table's check before every run and the twelve chunks only when it does not
// answer "1" (that decision has its native test); here the check's answers around real runs.
test('the table check: "0" in a new InDesign, so the chunks go first; "1" after them and after every run', () => {
  const session = open(doc(1, [[0, '北京', '安徽', '上海']]));
  const check = () => value(session, checkScript());
  const chinese = () => {
    const rows = indexRows(lastStory(session.dump())).map((r) => r[0]);
    return rows.slice(rows.indexOf(CHINESE) + 1);
  };
  try {
    assert.equal(check(), '0');
    loadTable(session);
    assert.equal(check(), '1');
    const runs = [[composeIndex({ sort: 1 }, [['size', '14']]), ['[A]', '安徽', '[B]', '北京', '[S]', '上海']],
      [composeIndex({ sort: 2 }, [['size', '14']]), ['[3画]', '上海', '[5画]', '北京', '[6画]', '安徽']],
      [composeConversion(0, { sort: 1 }), null]];   // nothing selected: no index
    for (const [script, rows] of runs) {
      assert.equal(session.run(script).error, undefined);
      if (rows) assert.deepEqual(chinese(), rows);
      assert.equal(check(), '1');
    }
  } finally {
    session.close();
  }
});

// ---- the comparisons

// Keys whose characters all read as the table files them (no word or first-character reading
// applies), so that reading order is the table's; stroke order is the count, then the code.
test('reading and stroke comparisons order keys consistently and keep every order the rule defines', () => {
  const keys = ['北京', '北京市', '北', '', 'a', '北a', '北b', '北京a', '上海', '安徽', '一', '作', '阿姨', '鼻', '年',
    '2024年', '〇', '\u3400', '錒', '锕', '畫', '画', '中国', '中', '国', '王', '天', '五', '天文', '王平'];
  const session = open(undefined);
  let results;
  try {
    loadTable(session);
    session.run(composeIndex({}, []), '索引');
    results = value(session, '#targetengine "kestrixindex"\n' +
      `var keys = ${JSON.stringify(keys)}, out = [];` +
      'for (var i = 0; i < keys.length; i++) for (var j = 0; j < keys.length; j++)' +
      '  out.push(procompar(keys[i], keys[j]) + ":" + strcompar(keys[i], keys[j]));' +
      'out.join(",")').split(',').map((pair) => pair.split(':').map(Number));
  } finally {
    session.close();
  }
  const dd = tableValues();
  const sign = Math.sign;
  // The rule as written: a character without value sorts its key first, even when both lack one;
  // a character's stroke value is its count, then its code.
  const valueOf = (ch, field) => (!dd.has(ch) ? -1 : field ? dd.get(ch)[1] * 0x10000 + ch.charCodeAt(0) : dd.get(ch)[0]);
  const written = (a, b, field) => {
    for (let i = 0; ; i++) {
      const x = valueOf(a.charAt(i), field);
      const y = valueOf(b.charAt(i), field);
      if (x === -1) return -1;
      if (y === -1) return 1;
      if (x !== y) return x < y ? -1 : 1;
    }
  };
  const n = keys.length;
  for (const field of [0, 1]) {
    const cmp = (i, j) => sign(results[i * n + j][field]);
    for (let i = 0; i < n; i++) {
      assert.equal(cmp(i, i), 0, keys[i]);
      for (let j = 0; j < n; j++) {
        const [a, b] = [keys[i], keys[j]];
        assert.ok(cmp(i, j) === -cmp(j, i), `${a} ${b}`);
        const w = written(a, b, field);
        // Where the written rule answers both ways alike it names no order: those keys are equal.
        assert.equal(cmp(i, j), w === -written(b, a, field) ? w : 0, `${field ? 'strokes' : 'reading'} ${a} ${b}`);
        for (let k = 0; k < n; k++) {
          if (cmp(i, j) <= 0 && cmp(j, k) <= 0) assert.ok(cmp(i, k) <= 0, `${a} ${b} ${keys[k]}`);
        }
      }
    }
  }
});
