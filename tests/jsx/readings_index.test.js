'use strict';
// Word readings in the index run as the panel sends it (index_compose, after dd's and the
// readings' chunks): which reading decides an entry's header and place, name mode, the user's
// reading list, stroke order's ties, and what the conversion and 段落排序 take from them.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { open, value, sample } = require('./helpers');
const { composeIndex, composeConversion, loadTable, doc, indexRows, lastStory, HEADERS } = require('./index_helpers');

const CHINESE = HEADERS[2];
const RIGHT_INDENT_TAB = '\u0008';
const TOOLS = path.join(process.env.KX_BUILD || path.join(__dirname, '..', '..', 'build'), 'native', 'tests', 'native');

const LISTS = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-reading-lists-'));
test.after(() => fs.rmSync(LISTS, { recursive: true, force: true }));
let listCount = 0;
// A reading list file of `lines`; its path.
function readingList(lines) {
  const file = path.join(LISTS, `list${++listCount}.txt`);
  fs.writeFileSync(file, lines.join('\n'));
  return file;
}

const chineseRows = (session) => {
  const rows = indexRows(lastStory(session.dump())).map((r) => r[0]);
  return rows.slice(rows.indexOf(CHINESE) + 1);
};

// The Chinese rows of an index of `entries` (all on page 1); `extra` goes before the entry call.
function indexOf(entries, settings, extra = '') {
  const session = open(doc(1, [[0, ...entries]]));
  try {
    loadTable(session);
    const script = composeIndex(settings, [['size', '14']]).replace(/getIndex\(\);$/, extra + 'getIndex();');
    const r = session.run(script, '索引');
    assert.equal(r.error, undefined, r.error);
    return chineseRows(session);
  } finally {
    session.close();
  }
}

test('a word decides its characters: the longest one, tones in order, Traditional read as Simplified', () => {
  // 乐 is filed under lè, 行 under xíng, 好 under hǎo, 校 under xiào; 乐队, 银行, 行长, 行距 and
  // 校对 read them otherwise. 银行行长 is 银行 and 行长; 好人 (hǎo) comes before 好客 (hào). 樂 is
  // 乐 in Simplified, and goes after it (15 strokes against 5).
  const entries = ['乐队', '乐趣', '银行行长', '银行', '行长', '好客', '好人', '樂隊', '行距', '校对', '行动'];
  assert.deepEqual(indexOf(entries, { sort: 1 }),
    ['[H]', '行距', '行长', '好人', '好客', '[J]', '校对', '[L]', '乐趣', '[X]', '行动', '[Y]', '银行', '银行行长', '乐队', '樂隊']);
});

test('the run command\'s demo index of the sample book: 行距 under H and 校对 under J, by their words', () => {
  const session = open(sample('book'));
  try {
    loadTable(session);
    const r = session.run(composeIndex({ sort: 1 }, [['keywords', '活字,雕版,排版,校对,行距']]), '索引');
    assert.equal(r.error, undefined, r.error);
    assert.deepEqual(chineseRows(session), ['[D]', '雕版', '[H]', '行距', '活字', '[J]', '校对', '[P]', '排版']);
  } finally {
    session.close();
  }
});

test('name mode reads an entry\'s start as a surname, compound first; without it the words and the table decide', () => {
  const entries = ['单田芳', '曾国藩', '解缙', '仇英', '区寄', '尉迟恭', '单位', '查看'];
  // céng, chá, chóu; 尉 is filed under wèi.
  assert.deepEqual(indexOf(entries, { sort: 1 }),
    ['[C]', '曾国藩', '查看', '仇英', '[D]', '单田芳', '单位', '[J]', '解缙', '[Q]', '区寄', '[W]', '尉迟恭']);
  // 单 shàn, 曾 zēng, 解 xiè, 仇 qiú, 区 ōu, 尉迟 yùchí; 查 is a surname read zhā.
  assert.deepEqual(indexOf(entries, { sort: 1, names: 1 }),
    ['[O]', '区寄', '[Q]', '仇英', '[S]', '单田芳', '单位', '[X]', '解缙', '[Y]', '尉迟恭', '[Z]', '曾国藩', '查看']);
});

test('the reading list beats words and table, Traditional lines included; a syllable and tone the table lacks keeps its place', () => {
  const list = readingList(['# 自己的读法', '乐隊\tLE4 dui4', '校对\txiao4 dui4', '卡片\tka4 pian4', '行距\thang2']);
  const entries = ['乐队', '樂隊', '乐趣', '校对', '行距', '卡车', '卡片', '开车', '咖啡'];
  // Without the list: 乐队 yuè, 校对 jiào, 卡 kǎ; 咖 kā.
  assert.deepEqual(indexOf(entries, { sort: 1 }),
    ['[H]', '行距', '[J]', '校对', '[K]', '咖啡', '卡车', '卡片', '开车', '[L]', '乐趣', '[Y]', '乐队', '樂隊']);
  // With it: lè duì before lè qù, and 樂 read lè after 乐 (15 strokes against 5); xiào; kà has no
  // character in the table and goes after kǎ, before kāi; the malformed line (one syllable for two
  // characters) is left out.
  assert.deepEqual(indexOf(entries, { sort: 1, readings: list }),
    ['[H]', '行距', '[K]', '咖啡', '卡车', '卡片', '开车', '[L]', '乐队', '乐趣', '樂隊', '[X]', '校对']);
});

test('the body leaves out elements that do not fit: counts that differ, unknown syllables, bad tones', () => {
  const bad = ['校对|xiao4', '校对|xioa4 dui4', '校对|xiao9 dui4', '校对|xiao dui4', '校对|xiao4 dui4 le5', 'ab|a1 b1',
    '校对', '|', '校对|xiao4 dui4|x'];
  const pushes = bad.map((element) => `rarr.push(${JSON.stringify(element)});`).join('');
  assert.deepEqual(indexOf(['校对', '学校'], { sort: 1 }, pushes), ['[J]', '校对', '[X]', '学校']);
  // A good element after them still counts.
  assert.deepEqual(indexOf(['校对', '学校'], { sort: 1 }, pushes + 'rarr.push("校对|xiao4 dui4");'),
    ['[X]', '校对', '学校']);
});

test('stroke order: the count, then the code, so that each character\'s entries stay together', () => {
  // 天, 王 and 五 have 4 strokes each: by code 五 (U+4E94), 天 (U+5929), 王 (U+738B).
  const entries = ['天才', '天文', '王平', '王刚', '天空', '王明', '五金', '人'];
  assert.deepEqual(indexOf(entries, { sort: 2 }),
    ['[2画]', '人', '[4画]', '五金', '天才', '天文', '天空', '王平', '王刚', '王明']);
});

test('the conversion reads as the index run does, with name mode and the reading list', () => {
  const list = readingList(['乐队\tle4 dui4']);
  const lines = ['-----------[目录]-----------', '', '乐队' + RIGHT_INDENT_TAB + '3', '单田芳' + RIGHT_INDENT_TAB + '5',
    '快乐' + RIGHT_INDENT_TAB + '7'];
  const converted = (settings) => {
    const session = open(doc(2, [[0, ...lines.map((text) => ({ style: '正文', text }))]]));
    try {
      loadTable(session);
      value(session, 'app.selection = [app.documents.item(0).stories.item(0).textContainers[0]]; ""');
      const r = session.run(composeConversion(0, { sort: 1, ...settings }), '目录索引转换');
      assert.equal(r.value, '1', r.error);
      return chineseRows(session);
    } finally {
      session.close();
    }
  };
  assert.deepEqual(converted({}), ['[D]', '单田芳', '[K]', '快乐', '[Y]', '乐队']);
  assert.deepEqual(converted({ names: 1, readings: list }), ['[K]', '快乐', '[L]', '乐队', '[S]', '单田芳']);
});

test('段落排序 after an index run with name mode and a reading list reads as always: no names, no list', () => {
  const session = open({ stories: [{ frames: [{ page: 0 }], paragraphs: ['音乐', '单位', '乐队', '快乐'].map((text) => ({ text })) }] });
  try {
    loadTable(session);
    const list = readingList(['乐队\tle4 dui4']);
    assert.equal(session.run(composeIndex({ sort: 1, names: 1, readings: list }, [['size', '14']]), '索引').error, undefined);
    value(session, 'app.selection = [app.activeDocument.stories[0].textContainers[0]]; ""');
    const sort = execFileSync(path.join(TOOLS, 'quellin_compose'), ['sort_paragraphs', 'key=0'], { encoding: 'utf8' });
    assert.equal(value(session, sort), '4');
    const texts = value(session, 'var p = app.activeDocument.stories[0].paragraphs, o = [];' +
      'for (var i = 0; i < p.length; i++) o.push(String(p[i].contents).replace(/\\r$/, "")); o.join(",")');
    // dān, kuài, yīn, yuè; with the index run's settings it would be kuài, lè, shàn, yīn.
    assert.equal(texts, '单位,快乐,音乐,乐队');
  } finally {
    session.close();
  }
});
