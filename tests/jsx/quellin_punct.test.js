'use strict';
// 标点偏移 and 标点悬挂 on the stand-in: the scripts their sub-panels send (composed by the
// plug-in's own code through quellin_compose) shifting, scaling, colouring and restoring marks.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const path = require('path');
const { open, value } = require('./helpers');

const TOOL = path.join(process.env.KX_BUILD || path.join(__dirname, '..', '..', 'build'), 'native', 'tests', 'native', 'quellin_compose');
const compose = (command, settings = {}) =>
  execFileSync(TOOL, [command].concat(Object.entries(settings).map(([k, v]) => k + '=' + v)), { encoding: 'utf8' });

// One page; each story a frame of its own, its text one paragraph of 10 pt unless given.
const doc = (stories, extra = {}) => ({
  pages: 1,
  grid: { em: 10, lineHeight: 14 },
  stories: stories.map((st) => ({ frames: [{ page: 0, name: st.name }], vertical: st.vertical,
    paragraphs: st.paragraphs || [{ pointSize: 10, text: st.text }] })),
  ...extra,
});

// Story i's characters: [character, baseline shift, horizontal scale, vertical scale, kerning at
// the point before it (null where there is none), fill].
function marks(s, i) {
  return JSON.parse(value(s, '(function () { var st = app.activeDocument.stories[' + i + '], c = st.characters, out = [];' +
    'for (var k = 0; k < c.length; k++) { var kern; try { kern = st.insertionPoints[k].kerningValue; } catch (e) { kern = null; }' +
    ' out.push(\'["\' + String(c[k].contents).replace("\\r", "¶") + \'",\' + c[k].baselineShift + \',\' + c[k].horizontalScale + \',\' + c[k].verticalScale +' +
    ' \',\' + kern + \',"\' + c[k].fillColor.name + \'"]\'); }' +
    'return "[" + out.join(",") + "]"; })()'));
}

const plain = (ch) => [ch, 0, 100, 100, 0, 'Black'];
// The first character: a story's first point has no kerning of its own.
const first = (ch) => [ch, 0, 100, 100, null, 'Black'];
const shaped = (ch, shift, h, v, kern, fill = 'Black') => [ch, shift, h, v, kern, fill];

test('标点偏移 shifts and scales the listed marks of vertical stories, kerning before and back after a run; set, not added', () => {
  const s = open(doc([{ text: '甲。，乙,丙。', vertical: true }, { text: '横。排' }]));
  try {
    // Width-blind searching would take "," for "，": the body searches width-sensitive.
    value(s, 'app.findChangeGrepOptions.widthSensitive = false; ""');
    const script = compose('punct_offset', { x: '-30', y: '20', h: '90', v: '80' });
    assert.equal(value(s, script), '3');
    const run = (ch, kern) => shaped(ch, -3, 90, 80, kern);
    const want = [first('甲'), run('。', 200), run('，', 0), shaped('乙', 0, 100, 100, -200), plain(','), plain('丙'),
      run('。', 200)];
    assert.deepEqual(marks(s, 0), want);
    // The horizontal story is not in scope; a second run gives the same marks.
    assert.deepEqual(marks(s, 1)[1], plain('。'));
    value(s, script);
    assert.deepEqual(marks(s, 0), want);
    assert.equal(value(s, 'String(app.scriptPreferences.measurementUnit == AutoEnum.AUTO_VALUE) + app.findChangeGrepOptions.widthSensitive'), 'truefalse');  // as they were
  } finally {
    s.close();
  }
});

test('标点偏移 matches its marks literally: ( ) and . are themselves, nothing else', () => {
  const s = open(doc([{ text: '(甲).乙a', vertical: true }]));
  try {
    assert.equal(value(s, compose('punct_offset', { list: '( )', y: '0', x: '50' })), '2');
    assert.deepEqual(marks(s, 0).map((m) => m[1]), [5, 0, 5, 0, 0, 0]);
    assert.equal(value(s, compose('punct_offset', { list: '.', y: '0', x: '10' })), '1');
    assert.deepEqual(marks(s, 0).map((m) => m[1]), [5, 0, 5, 1, 0, 0]);
  } finally {
    s.close();
  }
});

test('the selection decides the scope: selected text its paragraphs, a selected frame its story, horizontal or not', () => {
  const twoParagraphs = [{ pointSize: 10, text: '一。' }, { pointSize: 10, text: '二。' }];
  const s = open(doc([{ paragraphs: twoParagraphs, name: 'f' }, { text: '三。', vertical: true }],
    { selection: [{ story: 0, from: 0, to: 1 }] }));
  try {
    assert.equal(value(s, compose('punct_offset', { y: '0' })), '1');
    assert.deepEqual(marks(s, 0).map((m) => m[1]), [0, -3, 0, 0, 0]);
    assert.deepEqual(marks(s, 1)[1], plain('。'));
    value(s, 'app.selection = [app.activeDocument.textFrames.itemByName("f")]; ""');
    assert.equal(value(s, compose('punct_offset', { y: '0', x: '10' })), '2');
    assert.deepEqual(marks(s, 0).map((m) => m[1]), [0, 1, 0, 0, 1]);
  } finally {
    s.close();
  }
});

test('标点偏移 恢复 resets every mark applied since the last 恢复, and only those', () => {
  const s = open(doc([{ vertical: true, paragraphs: [{ pointSize: 10, text: '甲。、；' }, { pointSize: 10, runs: [{ text: '乙' }, { text: '：', baselineShift: 2 }] }] }]));
  try {
    value(s, compose('punct_offset', { list: '。' }));
    value(s, compose('punct_offset', { list: '、' }));
    assert.equal(value(s, 'app.activeDocument.extractLabel("kestrix:punctoffset")'), '。、');
    assert.equal(value(s, compose('punct_offset', { ntype: 1 })), '2');
    const after = marks(s, 0);
    assert.deepEqual(after.slice(0, 4), [first('甲'), plain('。'), plain('、'), plain('；')]);
    assert.deepEqual(after[6], ['：', 2, 100, 100, 0, 'Black']);  // never applied: as it was
    assert.equal(value(s, 'app.activeDocument.extractLabel("kestrix:punctoffset")'), '');
    assert.equal(value(s, compose('punct_offset', { ntype: 1 })), '0');
  } finally {
    s.close();
  }
});

test('标点悬挂 sends the scales crosswise, colours with a process colour of the values, unifies to 。; 恢复 gives the styles back', () => {
  const fixture = doc([{ vertical: true, paragraphs: [{ style: '正文', text: '甲，乙！' }, { style: '正文', runs: [{ text: '丙' }, { text: '、', characterStyle: '红' }] }] }], {
    swatches: [{ name: '蓝', colorValue: [100, 60, 0, 0] }, { name: '朱', colorValue: [0, 90, 90, 0] }],
    paragraphStyles: [{ name: '正文', pointSize: 20, fillColor: '蓝' }],
    characterStyles: [{ name: '红', fillColor: '朱' }],
  });
  const s = open(fixture);
  try {
    assert.equal(value(s, compose('punct_hang', { h: '80', v: '60', x: '10', y: '-50', colour: '0,90,90,0' })), '3');
    assert.deepEqual(marks(s, 0)[1], shaped('，', 2, 60, 80, -500, '朱'));
    assert.equal(value(s, compose('punct_hang', { colour: '10,20,30,40', unify: 1 })), '3');
    const unified = marks(s, 0);
    assert.deepEqual([unified[1][0], unified[3][0], unified[6][0]], ['。', '。', '。']);
    assert.equal(unified[1][5], 'C=10 M=20 Y=30 K=40');
    // The colour is made once.
    value(s, compose('punct_hang', { colour: '10,20,30,40' }));
    assert.equal(value(s, 'var n = 0, c = app.activeDocument.colors; for (var i = 0; i < c.length; i++) if (c[i].name == "C=10 M=20 Y=30 K=40") n++; String(n)'), '1');

    assert.equal(value(s, compose('punct_hang_restore')), '3');
    const back = marks(s, 0);
    assert.deepEqual(back[1], ['。', 0, 100, 100, 0, '蓝']);
    assert.deepEqual(back[6], ['。', 0, 100, 100, 0, '朱']);  // its character style's fill
    assert.deepEqual(back[2], ['乙', 0, 100, 100, 0, '蓝']);
  } finally {
    s.close();
  }
});

test('each mark shifts by its own size: sizes of the text, of a footnote and of a table cell; a selection spans its paragraphs', () => {
  const s = open(doc([{ vertical: true, paragraphs: [
    { pointSize: 10, runs: [{ text: '甲。' }, { text: '乙，', pointSize: 20 }, { footnote: '注。' }] },
    { pointSize: 10, text: '丙。' },
    { pointSize: 10, text: '丁。' },
    { pointSize: 10, text: '', table: [['格。']] },
  ] }]));
  // [mark, baseline shift / its point size] of every mark of the story, its footnote and its cell.
  const shifts = () => JSON.parse(value(s, '(function () { var st = app.activeDocument.stories[0], out = [];' +
    'var all = [st.characters, st.footnotes[0].characters, st.tables[0].cells[0].characters];' +
    'for (var a = 0; a < all.length; a++) for (var k = 0; k < all[a].length; k++) { var c = all[a][k];' +
    ' if (c.contents == "。" || c.contents == "，") out.push(\'["\' + c.contents + \'",\' + c.baselineShift / c.pointSize + "]"); }' +
    'return "[" + out.join(",") + "]"; })()'));
  try {
    value(s, 'app.activeDocument.stories[0].tables[0].cells[0].texts[0].pointSize = 7; ""');
    assert.equal(value(s, compose('punct_offset', { x: '50', y: '0' })), '6');
    assert.deepEqual(shifts(), [['。', 0.5], ['，', 0.5], ['。', 0.5], ['。', 0.5], ['。', 0.5], ['。', 0.5]]);
    // Selected text from the second paragraph into the third: both paragraphs, not the others.
    value(s, 'app.selection = [app.activeDocument.stories[0].characters.itemByRange(7, 9)]; ""');
    assert.equal(value(s, compose('punct_offset', { x: '-20', y: '0' })), '2');
    assert.deepEqual(shifts().map((m) => m[1]), [0.5, 0.5, -0.2, -0.2, 0.5, 0.5]);
  } finally {
    s.close();
  }
});

test('标点悬挂 without a colour leaves the fill; no document gives "" for every command', () => {
  const s = open(doc([{ text: '甲，', vertical: true }]));
  try {
    value(s, compose('punct_hang', { colour: 'none', lock: 1, h: '70', v: '150' }));
    assert.deepEqual(marks(s, 0)[1], shaped('，', 1, 70, 70, -500));
  } finally {
    s.close();
  }
  const none = open(null);
  try {
    for (const script of [compose('punct_offset'), compose('punct_offset', { ntype: 1 }), compose('punct_hang'), compose('punct_hang_restore')])
      assert.equal(value(none, script), '');
  } finally {
    none.close();
  }
});
