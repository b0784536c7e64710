'use strict';
// 缩进对齐 on the stand-in: the scripts its sub-panel sends (composed by the plug-in's own code
// through quellin_compose) aligning the selected paragraphs in five modes, clearing what was
// added and restoring the style's indents, and the test document.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const path = require('path');
const { open, value } = require('./helpers');

const TOOL = path.join(process.env.KX_BUILD || path.join(__dirname, '..', '..', 'build'), 'native', 'tests', 'native', 'quellin_compose');
const compose = (command, settings = {}) =>
  execFileSync(TOOL, [command].concat(Object.entries(settings).map(([k, v]) => k + '=' + v)), { encoding: 'utf8' });

// One frame [50, 60, 550, 340]: 28 characters of 10 pt a line; paragraphs in 正文 (indents 5).
const doc = (paragraphs, selection = [{ frame: 'F' }]) => ({
  pageWidth: 400,
  pageHeight: 600,
  margins: { top: 50, bottom: 50, left: 60, right: 60 },
  grid: { em: 10, lineHeight: 20 },
  paragraphStyles: [{ name: '正文', pointSize: 10, leftIndent: 5, rightIndent: 5 }],
  stories: [{ frames: [{ page: 0, name: 'F' }], paragraphs: paragraphs.map((text) => ({ style: '正文', text })) }],
  selection,
});

// Per paragraph: its text (indent-here as "⇥", added characters in [ ]), left and right indent
// and justification.
function state(s) {
  return JSON.parse(value(s, 'var p = app.activeDocument.stories[0].paragraphs, out = [];' +
    'for (var i = 0; i < p.length; i++) { var c = p[i].characters, t = "";' +
    ' for (var j = 0; j < c.length; j++) { var x = c[j].contents; if (x == "\\r") continue;' +
    '  x = x == SpecialCharacters.INDENT_HERE_TAB ? "⇥" : x;' +
    '  t += c[j].appliedCharacterStyle.name == "Kestrix_缩进对齐" ? "[" + x + "]" : x; }' +
    ' out.push(\'["\' + t + \'",\' + p[i].leftIndent + "," + p[i].rightIndent + \',"\' +' +
    ' { 1818584692: "L", 1667591796: "C", 1919379572: "R" }[p[i].justification] + \'"]\'); }' +
    '"[" + out.join(",") + "]"')).map(([t, l, r, j]) => t + ' ' + l + '/' + r + ' ' + j);
}

test('modes 0-3 insert indent-here (and numbers or bullets) in the style, 0 and 1 indent by t1 characters; a second run replaces the first', () => {
  const s = open(doc(['（一）标题', '1. 第一', '', '① 带圈', '作者：  某人', '无标号']));
  try {
    const cases = [
      [{ mode: 0, indent: 2 }, ['（一）[⇥]标题 20/5 L', '1. [⇥]第一 20/5 L', ' 5/5 L', '① [⇥]带圈 20/5 L', '作者：  某人 5/5 L', '无标号 5/5 L']],
      [{ mode: 1, list: 0, start: 3, indent: 9 }, ['[(][3][)][⇥]（一）标题 60/5 L', '[(][4][)][⇥]1. 第一 60/5 L', ' 5/5 L',
        '[(][5][)][⇥]① 带圈 60/5 L', '[(][6][)][⇥]作者：  某人 60/5 L', '[(][7][)][⇥]无标号 60/5 L']],
      [{ mode: 2, list: 9, indent: -2 }, ['[※][⇥]（一）标题 5/5 L', '[※][⇥]1. 第一 5/5 L', ' 5/5 L', '[※][⇥]① 带圈 5/5 L',
        '[※][⇥]作者：  某人 5/5 L', '[※][⇥]无标号 5/5 L']],
      [{ mode: 3, indent: 1 }, ['（一）标题 5/5 L', '1. 第一 5/5 L', ' 5/5 L', '① 带圈 5/5 L', '作者：  [⇥]某人 5/5 L', '无标号 5/5 L']],
    ];
    for (const [settings, expected] of cases) {
      value(s, compose('indent_align', settings));
      assert.deepEqual(state(s), expected, JSON.stringify(settings));
    }
  } finally {
    s.close();
  }
});

test('mode 4 places the block t2 % across the free width, lines aligned in it; 清除序号 and 恢复', () => {
  // Free width 280 - 5 - 5 = 270; widest line 40 (四个字): room 230.
  const s = open(doc(['四个字啊', '两字', '三个字']));
  try {
    value(s, compose('indent_align', { mode: 4, list: 1, track: 100 }));
    assert.deepEqual(state(s), ['四个字啊 5/235 C', '两字 5/235 C', '三个字 5/235 C']);
    value(s, compose('indent_align', { mode: 4, list: 2, track: 50 }));
    assert.deepEqual(state(s), ['四个字啊 120/120 R', '两字 120/120 R', '三个字 120/120 R']);
    value(s, compose('indent_align', { mode: 4, list: 0, track: 0 }));
    assert.deepEqual(state(s), ['四个字啊 235/5 L', '两字 235/5 L', '三个字 235/5 L']);
    // Numbers: 清除序号 takes them with their indent-here; 恢复 takes indent-here and the indents.
    value(s, compose('indent_align', { mode: 1, list: 3, indent: 1 }));
    assert.deepEqual(state(s), ['[1][.][⇥]四个字啊 10/5 L', '[2][.][⇥]两字 10/5 L', '[3][.][⇥]三个字 10/5 L']);
    value(s, compose('indent_restore'));
    assert.deepEqual(state(s), ['[1][.]四个字啊 5/5 L', '[2][.]两字 5/5 L', '[3][.]三个字 5/5 L']);
    value(s, compose('indent_align', { mode: 2, list: 0 }));
    value(s, compose('indent_clear'));
    assert.deepEqual(state(s), ['四个字啊 5/5 L', '两字 5/5 L', '三个字 5/5 L']);
  } finally {
    s.close();
  }
});

test('selected text aligned again: what the first run added goes from its paragraphs only, the next paragraph stays', () => {
  const s = open(doc(['一', '二', '三']));
  try {
    const select = 'var st = app.activeDocument.stories[0]; app.selection = [st.paragraphs.itemByRange(0, 1)]; ""';
    value(s, select);
    value(s, compose('indent_align', { mode: 1, list: 0, indent: 1 }));
    value(s, select);
    assert.equal(value(s, compose('indent_align', { mode: 1, list: 1, start: 7, indent: 2 })), '2');
    assert.deepEqual(state(s), ['[[][7][]][⇥]一 20/5 L', '[[][8][]][⇥]二 20/5 L', '三 5/5 L']);
    value(s, select);
    assert.equal(value(s, compose('indent_restore')), '2');
    assert.deepEqual(state(s), ['[[][7][]]一 5/5 L', '[[][8][]]二 5/5 L', '三 5/5 L']);
  } finally {
    s.close();
  }
});

test('only the selected paragraphs; the test document selects its samples', () => {
  const s = open(doc(['（一）甲', '（二）乙', '（三）丙'], [{ story: 0, from: 6, to: 9 }]));
  try {
    value(s, compose('indent_align', { mode: 0, indent: 1 }));
    assert.deepEqual(state(s), ['（一）甲 5/5 L', '（二）[⇥]乙 10/5 L', '（三）丙 5/5 L']);
    assert.equal(value(s, compose('indent_testdoc', { mode: 3 })), '3');
    assert.equal(value(s, 'app.documents.length + "|" + app.selection[0].paragraphs.length + "|" + app.selection[0].paragraphs[0].contents.split("：")[0]'), '2|3|作者');
  } finally {
    s.close();
  }
  const none = open(null);
  try {
    for (const command of ['indent_align', 'indent_restore', 'indent_clear']) assert.equal(value(none, compose(command)), '', command);
  } finally {
    none.close();
  }
});
