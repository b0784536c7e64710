'use strict';
// The GREP catalogue as the panel sends it: every entry reaches Find/Change's find field as it
// stands, and the complete expressions find what their descriptions promise.
const test = require('node:test');
const assert = require('node:assert/strict');
const { open, value } = require('./helpers');
const { grepList, grepSendScript, tool } = require('./quellin_tool');

const catalogue = grepList();
const entry = (category, i) => catalogue.find((e) => e.category === category && e.entry === i);

test('every entry reaches the find field verbatim, the result is ""', () => {
  const s = open({});
  try {
    for (const e of catalogue) {
      assert.equal(value(s, grepSendScript(e.id)), '', e.id);
      assert.equal(value(s, 'app.findGrepPreferences.findWhat'), e.id);
    }
  } finally {
    s.close();
  }
  assert.equal(tool(['grep-send', '']).status, 3);
});

// Matches of an expression, sent as the panel sends it, in a one-paragraph document.
function matches(expression, text) {
  const s = open({ stories: [{ frames: [{ page: 0 }], paragraphs: [{ text }] }] });
  try {
    value(s, grepSendScript(expression));
    // Read off the story's text: a lone quote's contents is a SpecialCharacters value.
    return value(s, 'var f = app.activeDocument.findGrep(), t = app.activeDocument.stories[0].contents, out = [];' +
      'for (var i = 0; i < f.length; i++) out.push(t.substr(f[i].index, f[i].length)); out.join("|");');
  } finally {
    s.close();
  }
}

test('the complete expressions find what they describe', () => {
  const cases = [
    [0, 0, '共 12 人，007 与 3.14', '12|007|3|14'],
    [0, 8, '-7 与 -0.5、-3.2 和 x-12', '-7|-12'],
    [0, 9, '12 与 -7、3.5 和 42', '12|42'],
    [14, 3, '电话13912345678，12345678901', '13912345678'],
    [14, 4, '身份证11010519491231002X号', '11010519491231002X'],
    [14, 5, '日期2023-01-31与2023-13-01', '2023-01-31'],
    [14, 6, '邮编100871', '100871'],
    [14, 7, 'IP 192.168.0.1。', '192.168.0.1'],
    [14, 0, 'mail a.b@ex-ample.com；', 'a.b@ex-ample.com'],
    [14, 2, '网址 https://www.example.com/a?b=1&c=2; 下文', 'https://www.example.com/a?b=1&c=2'],
    [14, 8, '拼音 Zhōngguó 中国', 'Zhōngguó'],
    [3, 2, '甲\u3000乙 丙', '\u3000'],
    [4, 0, '双"引"号 “弯”', '"|"|“|”'],
    [4, 2, '双"引"号 “弯”', '"|"'],
    [1, 5, 'a\\b', '\\'],
  ];
  for (const [c, i, text, want] of cases) {
    const e = catalogue.find((x) => x.category === c && x.entry === i);
    assert.equal(matches(e.id, text), want, e.id);
  }
});

test('standard forms find what the ID forms find, in JavaScript', () => {
  const text = '-12 3.5 -0.7 42 x-9.';
  for (const [c, i] of [[0, 8], [0, 9]]) {
    const e = entry(c, i);
    assert.equal((text.match(new RegExp(e.standard, 'g')) || []).join('|'), matches(e.id, text), e.standard);
  }
});
