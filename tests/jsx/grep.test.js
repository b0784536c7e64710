'use strict';
// InDesign GREP expressions, as the model translates and runs them.
const test = require('node:test');
const assert = require('node:assert/strict');
const { find, emptyPreferences } = require('../../standin/model/search');
const { translateReplacement } = require('../../standin/grep');
const { open, value } = require('./helpers');

// Matches of expr in one flow of text: the matched texts, or 'throws' when the expression is refused.
function matches(expr, text) {
  const prefs = { ...emptyPreferences('findWhat'), findWhat: expr };
  try {
    return find([{ flow: { text }, start: 0, end: text.length }], prefs).map((h) => text.slice(h.start, h.end));
  } catch (e) {
    return 'throws';
  }
}

// Expressions of the GREP catalogue that stand for one character, with that character.
const ONE_CHARACTER = {
  '\\t': '\t', '\\n': '\n', '\\r': '\r', '~8': '\u2022', '\\\\': '\\', '\\^': '^', '~2': '\u00a9', '~e': '\u2026',
  '~7': '\u00b6', '~r': '\u00ae', '~6': '\u00a7', '~d': '\u2122', '\\(': '(', '\\)': ')', '\\{': '{', '\\}': '}',
  '\\[': '[', '\\]': ']', '~_': '\u2014', '~=': '\u2013', '~-': '\u00ad', '~~': '\u2011',
  '~N': '\u0018', '~x': '\u0019', '~a': '\ufffc', '~F': '\u0004', '~I': '\ufeff', '~#': '\u0018',
  '~m': '\u2003', '~>': '\u2002', '~(': '\u3000', '~3': '\u2004', '~4': '\u2005', '~%': '\u2006', '~f': '\u2001',
  '~|': '\u200a', '~S': '\u00a0', '~s': '\u202f', '~<': '\u2009', '~/': '\u2007', '~.': '\u2008',
  '~"': '"', '~b': '\r', '~k': '\u200b', '~y': '\u0008', '~i': '\u0007', '~h': '\u0003', '~j': '\u200c',
};

test('catalogue: one-character metacharacters find exactly their character', () => {
  const all = [...new Set(Object.values(ONE_CHARACTER))].join('x');
  for (const [expr, ch] of Object.entries(ONE_CHARACTER)) {
    assert.deepEqual(matches(expr, all), [ch], expr);
  }
});

test('catalogue: what the model does not hold (variables, breaks, next/previous page) never matches', () => {
  const text = 'text\r\u0018\u0019 with markers\tand breaks\r';
  for (const expr of ['~X', '~V', '~M', '~R', '~P', '~L', '~E', '~v', '~Y', '~Z', '~u', '~T', '~H', '~O', '~o', '~D', '~l']) {
    assert.deepEqual(matches(expr, text), [], expr);
  }
});

const SAMPLE = '第一章 总论\r1.1 概述：abc XYZ 12345 0012 -3.14 +7 2.50 x2 a_b\r\rかなカナ العربية';

// [expression, text, expected matches | count of (empty) matches | 'throws']
const TABLE = [
  // Numbers
  ['\\d+', SAMPLE, ['1', '1', '12345', '0012', '3', '14', '7', '2', '50', '2']],
  ['\\d{5}', SAMPLE, ['12345']],
  ['\\d{5,}', 'a 1234 123456 b', ['123456']],
  ['\\d{4,6}', '123 1234567', ['123456']],
  ['(?<!\\d)0\\d+', SAMPLE, ['0012']],
  ['-?(?<!0)[1-9]\\d*(\\.\\d+)?', '0012 -3.14 7', ['2', '-3.14', '7']],
  ['-?\\d+(\\.\\d+)?', '-3.14 and 2', ['-3.14', '2']],
  ['\\d+\\.\\d{2}(?!\\d)', '2.50 3.145 9.99', ['2.50', '9.99']],
  ['\\-[1-9]\\d*(?![\\d.])', '-12 -3.5 -07', ['-12']],
  ['(?<![\\d.-])[1-9]\\d*(?![\\d.])', '12 -3 4.5 x9', ['12', '9']],
  ['[\\l\\u\\d~K_]+', 'a_1 汉字！B', ['a_1', '汉字', 'B']],
  // Characters and wildcards
  ['[\\l\\u]+', SAMPLE, ['abc', 'XYZ', 'x', 'a', 'b']],
  ['[\\l]+', 'abC', ['ab']],
  ['[\\u]', 'abC', ['C']],
  ['\\l', 'aB', ['a']],
  ['\\u', 'aB', ['B']],
  ['[\\l\\u\\d]+', 'ab12 汉', ['ab12']],
  ['~K+', SAMPLE, ['第一章', '总论', '概述']],
  ['[\\x{3040}-\\x{309f}]+', SAMPLE, ['かな']],
  ['[\\x{30A0}-\\x{30ff}]+', SAMPLE, ['カナ']],
  ['[\\x{600}-\\x{6ff}]+', SAMPLE, ['العربية']],
  ['\\d', 'a1２', ['1', '２']],
  ['[\\l\\u]', 'a汉B', ['a', 'B']],
  ['~K', 'a汉', ['汉']],
  ['.', 'a\rb', ['a', 'b']],
  ['\\s', 'a b', [' ']],
  ['\\w', '汉,', ['汉']],
  ['.+', 'ab\rcd', ['ab', 'cd']],
  ['\\s+', 'a \t\u3000b\rc', [' \t\u3000', '\r']],
  ['\\w+', '汉字 abc_1 ！', ['汉字', 'abc_1']],
  ['(?!\\w).', 'a，b', ['，']],
  ['"', 'a"b“c”d', ['"', '“', '”']],
  ["'", "a'b‘c’d", ["'", '‘', '’']],
  ['~5', 'a~5b5', []],  // unknown in InDesign: matches nothing here
  ['~q', 'a~qb', ['~q']],  // no metacharacter: the tilde stands for itself
  // Positions
  ['\\<\\w', 'ab cd', ['a', 'c']],
  ['\\w\\>', 'ab cd', ['b', 'd']],
  ['\\b\\w', 'ab cd', ['a', 'c']],
  ['^\\w', 'ab\rcd\nef', ['a', 'c']],
  ['\\w$', 'ab\rcd', ['b', 'd']],
  ['\\z', 'ab\rcd', 1],
  ['^$', 'a\r\rb\r', 2],
  ['(?<=[\\l\\u])\\d+', SAMPLE, ['2']],
  // Repeats and groups: a repeat needs something to repeat; [] is not a complete class
  ['?', 'a', 'throws'], ['*', 'a', 'throws'], ['+', 'a', 'throws'],
  ['??', 'a', 'throws'], ['*?', 'a', 'throws'], ['+?', 'a', 'throws'], ['[]', 'a', 'throws'],
  ['a+?', 'aaa', ['a', 'a', 'a']],
  ['()', 'ab', 3], ['(?:)', 'ab', 3], ['|', 'ab', 3], ['(?<=)', 'ab', 3], ['(?<!)', 'ab', 0], ['(?=)', 'ab', 3], ['(?!)', 'ab', 0],
  // Modifiers
  ['(?-i)a', 'aA', ['a']],
  ['(?i)a', 'aA', ['a', 'A']],
  ['b(?i)a', 'bA ba BA', ['bA', 'ba']],
  ['(?i:x)y', 'XY Xy', ['Xy']],
  ['(?-m)^\\w', 'ab\rcd', ['a']],
  ['(?m)^\\w', 'ab\rcd', ['a', 'c']],
  ['(?-s).+', 'ab\rcd', ['ab', 'cd']],
  ['(?s).+', 'ab\rcd', ['ab\rcd']],
  // POSIX classes
  ['[[:alnum:]]+', 'a1 汉，', ['a1', '汉']],
  ['[[:alpha:]]+', 'a1汉', ['a', '汉']],
  ['[[:digit:]]+', 'a12', ['12']],
  ['[[:lower:]]+', 'aB', ['a']],
  ['[[:upper:]]+', 'aB', ['B']],
  ['[[:punct:]]+', 'a,。b', [',。']],
  ['[[:space:]]+', 'a \tb', [' \t']],
  ['[[:word:]]+', 'a_b c', ['a_b', 'c']],
  ['[[:xdigit:]]+', 'fg 1A', ['f', '1A']],
  ['[[=a=]]+', 'bàÁa', ['àÁa']],
  // Practical matching
  ['[\\l\\u\\d]+[-.]*[\\l\\u\\d]+@[\\l\\u\\d]+[-.]*[\\l\\u\\d]+\\.[\\l\\u\\d]+', '写信给 li.ming@mail-box.com 吧', ['li.ming@mail-box.com']],
  ['[\\l\\u]+\\.[\\l\\u]+\\.[\\l\\u]+', '访问 www.example.com 。', ['www.example.com']],
  ['(http|ftp|https):\\/\\/[\\w\\-_]+(\\.[\\w\\-_]+)+([\\w\\-\\.,@?^=%&amp;:/~\\+#]*[\\w\\-\\@?^=%&amp;/~\\+#])?', '见 https://www.x.cn/a?b=1 。', ['https://www.x.cn/a?b=1']],
  ['1[3-9]\\d{9}', '电话13912345678，', ['13912345678']],
  ['[1-9]\\d{5}(19|20)\\d{2}((0[1-9])|(1[0-2]))(([0-2][1-9])|10|20|30|31)\\d{3}[Xx\\d]', '号码11010119900101123X。', ['11010119900101123X']],
  ['[12]\\d{3}\\-((0[1-9]|(1[0-2])))\\-(([0-2][1-9])|10|20|30|31)', '2024-06-01 2024-13-01', ['2024-06-01']],
  ['[1-9]\\d{5}', '邮编100080', ['100080']],
  ['(\\d{1,3}\\.){3}\\d{1,3}', 'IP 192.168.0.1', ['192.168.0.1']],
  ['[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüêɑńňɡａ-ｚＡ-ＺA-Za-z]+', '汉语 hànyǔ Ｐｉｎ', ['hànyǔ', 'Ｐｉｎ']],
  // Refused forms: lookbehind without a fixed length, bad back references, unbalanced groups
  ['(?<=a+)b', 'aab', 'throws'],
  ['(a)\\2', 'aa', 'throws'],
  ['(ab', 'ab', 'throws'],
  ['ab)', 'ab', 'throws'],
  ['[[:nosuch:]]', 'a', 'throws'],
  ['a{2', 'aa', 'throws'],
  ['(?<name>a)', 'a', 'throws'],
];

test('GREP expressions behave as in InDesign on sample text', () => {
  for (const [expr, text, want] of TABLE) {
    const got = matches(expr, text);
    if (typeof want === 'number') assert.equal(got.length, want, expr);
    else assert.deepEqual(got, want, expr);
  }
});

test('change-to strings: $0..$9, ~ metacharacters and escapes', () => {
  const m = ['第12章', '第', '12'];
  const cases = [
    ['$2页', '12页'], ['$0~y$2', '第12章\u000812'], ['~=\\t\\\\$$', '\u2013\t\\$'], ['$9', ''], ['~m~_', '\u2003\u2014'],
  ];
  for (const [source, want] of cases) assert.equal(translateReplacement(source)(m), want, source);
});

test('findGrep and changeGrep on a document: formats, replacement, deletion, refused expressions', () => {
  const s = open({
    pages: 1,
    paragraphStyles: [{ name: '标题', pointSize: 14 }],
    characterStyles: [{ name: '页码' }],
    stories: [{
      frames: [{ page: 0 }],
      paragraphs: [
        { style: '标题', text: '第一章　总论' }, { text: '正文12页' }, { style: '标题', text: '第二章　方法', pointSize: 16 },
      ],
    }],
  });
  try {
    const base = 'var d = app.documents.item(0); app.findGrepPreferences = NothingEnum.NOTHING; app.changeGrepPreferences = NothingEnum.NOTHING;';
    // Format-only search: each paragraph in the style with size 14 (the second heading has 16).
    assert.equal(value(s, base + 'app.findGrepPreferences.pointSize = 14; var f = d.findGrep(); f.length + ":" + f[0].contents'),
      '1:第一章　总论\r');
    assert.equal(value(s, base + 'app.findGrepPreferences.appliedParagraphStyle = "标题"; String(d.findGrep().length)'), '2');
    // Expression plus format: only matches whose characters all carry it.
    assert.equal(value(s, base + 'app.findGrepPreferences.findWhat = "第.章"; app.findGrepPreferences.pointSize = 16;' +
      'var f = d.findGrep(); f.length + f[0].contents'), '1第二章');
    // Replacement with groups, then a format-only change, then deletion with an empty change-to.
    assert.equal(value(s, base + 'app.findGrepPreferences.findWhat = "(\\\\d+)页"; app.changeGrepPreferences.changeTo = "$1~y";' +
      'var c = d.changeGrep(); c.length + ":" + d.stories[0].paragraphs[1].contents'), '1:正文12\u0008\r');
    assert.equal(value(s, base + 'app.findGrepPreferences.findWhat = "(?<=~y)\\\\d+|\\\\d+(?=~y)";' +
      'app.changeGrepPreferences.appliedCharacterStyle = d.characterStyles.itemByName("页码"); d.changeGrep();' +
      'var p = d.stories[0].paragraphs[1]; p.characters[2].appliedCharacterStyle.name + "," + p.characters[0].appliedCharacterStyle.name + "," + p.contents'),
    '页码,[None],正文12\u0008\r');
    assert.equal(value(s, base + 'app.findGrepPreferences.findWhat = "　"; d.changeGrep(); d.stories[0].paragraphs[0].contents'), '第一章总论\r');
    // A refused expression makes the search throw, as InDesign does.
    assert.equal(value(s, base + 'app.findGrepPreferences.findWhat = "(?<=a+)b"; try { d.findGrep(); "no error" } catch (e) { "refused" }'), 'refused');
  } finally {
    s.close();
  }
});

test('width- and kana-blind searches take both forms, in the text and in the expression', () => {
  const blind = (expr, text, options) => {
    const prefs = { ...emptyPreferences('findWhat'), findWhat: expr };
    return find([{ flow: { text }, start: 0, end: text.length }], prefs, options).map((h) => text.slice(h.start, h.end));
  };
  const text = 'A１ Ａ1　カか';
  assert.deepEqual(blind('[A1]', text, { widthSensitive: true, kanaSensitive: true }), ['A', '1']);
  assert.deepEqual(blind('[A1]', text, { widthSensitive: false }), ['A', '１', 'Ａ', '1']);
  assert.deepEqual(blind('[\\x{FF01}-\\x{FF5E}]', text, { widthSensitive: false }), ['A', '１', 'Ａ', '1']);
  assert.deepEqual(blind(' +', text, { widthSensitive: false }), [' ', '　']);
  assert.deepEqual(blind('か', text, { kanaSensitive: false }), ['カ', 'か']);
  assert.deepEqual(blind('か', text, { widthSensitive: false }), ['か']);
});
