'use strict';
// 格式文本 on the stand-in: the runs its sub-panel sends (composed by the plug-in's own code through
// quellin_compose) changing text in place, with its formatting, on the document or the selection.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { open, value, sample } = require('./helpers');

const BUILD = process.env.KX_BUILD || path.join(__dirname, '..', '..', 'build');
const TOOL = path.join(BUILD, 'native', 'tests', 'native', 'quellin_compose');
const JSX = path.join(__dirname, '..', '..', 'plugins', 'quellin', 'jsx');

// FormatCommand numbers.
const C = { continue: 0, addSpaces: 1, clearSpaces: 2, indent: 3, clearIndent: 4, join: 5, kanji: 6, digits: 7,
  toDigits: 8, chineseNumber: 9, amount: 10, reverse: 11, crossRefs: 12 };

const compose = (cmd, settings = {}) => execFileSync(TOOL, ['format', 'cmd=' + C[cmd]]
  .concat(Object.entries(settings).map(([k, v]) => k + '=' + v)), { encoding: 'utf8' });

// Runs every run of a command as the panel does; returns the last result.
function run(s, cmd, settings = {}) {
  let result;
  for (let k = 0; ; k++) {
    const r = spawnSync(TOOL, ['format', 'cmd=' + C[cmd], 'run=' + k]
      .concat(Object.entries(settings).map(([key, v]) => key + '=' + v)), { encoding: 'utf8' });
    if (r.status === 3) return result;
    if (r.status !== 0) throw new Error('quellin_compose: ' + r.status + ' ' + r.stderr);
    result = value(s, r.stdout);
  }
}

const story = (paragraphs, extra = {}) => ({ stories: [{ frames: [{ page: 0 }], paragraphs }], ...extra });

function contents(s, i = 0) {
  return value(s, 'app.activeDocument.stories[' + i + '].contents');
}

// The character style of each character of story i, as one letter each ("-" none, else its first).
function styles(s, i = 0) {
  return value(s, 'var c = app.activeDocument.stories[' + i + '].characters, o = "";' +
    'for (var k = 0; k < c.length; k++) { var n = c[k].appliedCharacterStyle.name; o += n == "[None]" ? "-" : n.charAt(0); } o');
}

const SEARCH_OPTIONS = 'var o = app.findChangeGrepOptions; [o.widthSensitive, o.kanaSensitive, o.includeFootnotes, app.findGrepPreferences.findWhat].join(",")';

test('the numeral converters on their own', () => {
  const s = open(null);
  try {
    const numbers = fs.readFileSync(path.join(JSX, 'chinese_numbers.jsx'), 'utf8');
    const cases = {
      valueToChinese: [['2024', '二千零二十四'], ['15', '十五'], ['3.14', '三点一四'], ['0', '零'], ['0.5', '零点五'],
        ['110', '一百一十'], ['1010', '一千零一十'], ['100000', '十万'], ['105000', '十万零五千'], ['100010000', '一亿零一万'],
        ['1,234.5', '一千二百三十四点五'], ['２０', '二十'], ['3.05', '三点零五'], ['007', null], ['1000000000000', null]],
      capitalAmount: [['15', '壹拾伍元整'], ['1409.5', '壹仟肆佰零玖元伍角'], ['16409.02', '壹万陆仟肆佰零玖元零贰分'],
        ['0.05', '伍分'], ['0', '零元整'], ['999.995', '壹仟元整'], ['0.004', '零元整'], ['0.005', '壹分'],
        ['100.05', '壹佰元零伍分'], ['1,234.5', '壹仟贰佰叁拾肆元伍角'], ['15元', '壹拾伍元整'], ['100000010', '壹亿零壹拾元整']],
      chineseToDigits: [['二〇二四', '2024'], ['二零二四', '2024'], ['三百二十', '320'], ['十一', '11'], ['一百零五', '105'],
        ['两百', '200'], ['一亿零五万', '100050000'], ['一千零一十', '1010'], ['统一', null], ['万一', null],
        ['一万五', null], ['三四十', null], ['十十', null], ['一', null], ['零零', '00']],
      digitsToChinese: [['a1９0', 'a一九〇'], ['2024年', '二〇二四年']],
    };
    for (const [fn, list] of Object.entries(cases)) {
      for (const [input, expected] of list) {
        const got = value(s, numbers + 'String(kxNumbers.' + fn + '("' + input + '"))');
        assert.equal(got, String(expected), fn + ' ' + input);
      }
    }
  } finally {
    s.close();
  }
});

test('the numeral commands change each number where it stands, with its formatting', () => {
  const fixture = story([
    { runs: [{ text: '共' }, { text: '2024', characterStyle: '强' }, { text: '年，价15元，π≈3.14，1,234.5与１９' }] },
    { text: '二〇二四年三百二十人，统一，万一，十一' },
  ], { characterStyles: [{ name: '强' }] });
  const cases = [
    ['digits', '共二〇二四年，价一五元，π≈三.一四，一,二三四.五与一九\r二〇二四年三百二十人，统一，万一，十一', '-强强强强'],
    ['chineseNumber', '共二千零二十四年，价十五元，π≈三点一四，一千二百三十四点五与十九\r二〇二四年三百二十人，统一，万一，十一', '-强强强强强强'],
    ['amount', '共贰仟零贰拾肆元整年，价壹拾伍元整，π≈叁元壹角肆分，壹仟贰佰叁拾肆元伍角与壹拾玖元整\r二〇二四年三百二十人，统一，万一，十一', '-强强强强强强强强-'],
    ['toDigits', '共2024年，价15元，π≈3.14，1,234.5与１９\r2024年320人，统一，万一，11', '-强强强强-'],
  ];
  for (const [cmd, expected, formatting] of cases) {
    const s = open(fixture);
    try {
      value(s, 'var o = app.findChangeGrepOptions; o.widthSensitive = false; o.includeFootnotes = false; ""');
      run(s, cmd, { doc: 1 });
      assert.equal(contents(s), expected, cmd);
      assert.ok(styles(s).startsWith(formatting), cmd + ': ' + styles(s));
      assert.equal(value(s, SEARCH_OPTIONS), 'false,true,false,', cmd);
    } finally {
      s.close();
    }
  }
});

test('the selection: only the selected text; nothing selected, nothing changes', () => {
  const s = open(story([{ text: '12 34' }, { text: '56' }]));
  try {
    value(s, 'app.selection = [app.activeDocument.stories[0].characters.itemByRange(3, 6)]; ""');
    assert.equal(run(s, 'digits'), '2');
    assert.equal(contents(s), '12 三四\r五6');
    value(s, 'app.selection = NothingEnum.NOTHING; ""');
    assert.equal(run(s, 'digits'), '0');
    assert.equal(contents(s), '12 三四\r五6');
  } finally {
    s.close();
  }
});

test('日文汉字转码: Japanese forms to their GB 2312 forms, counted, tables and footnotes too', () => {
  const s = open(story([
    { runs: [{ text: '黒い' }, { text: '値段', characterStyle: '强' }, { footnote: '戸口' }], table: [['桜𠮟']] },
    { text: '黑值户，中文不变' },
  ], { characterStyles: [{ name: '强' }] }));
  try {
    assert.equal(run(s, 'kanji', { doc: 1 }), '5');
    assert.equal(value(s, 'var d = app.activeDocument.stories[0]; d.paragraphs[0].contents.substring(0, 4) + "|" +' +
      'd.footnotes[0].texts[0].contents + "|" + d.tables[0].cells[0].contents'), '黑い值段|\u0004\t户口|樱叱');  // a note starts with its marker and separator
    assert.equal(styles(s).substring(0, 4), '--强强');
  } finally {
    s.close();
  }
  // The table: every entry a kanji and one form, none mapped to itself.
  const forms = fs.readFileSync(path.join(JSX, 'kanji_forms.jsx'), 'utf8').match(/var kxKanjiForms = "(.*)";/)[1].split(' ');
  assert.ok(forms.length > 300);
  for (const e of forms) {
    const [kanji, form, ...rest] = [...e];
    assert.ok(form && rest.length === 0 && kanji !== form, e);
  }
});

test('添加段首空格 and 清除段首空格: exactly two ideographic spaces, idempotent, formatting of the first character', () => {
  const s = open(story([
    { runs: [{ text: '甲', characterStyle: '强' }, { text: '乙' }] },
    { text: ' \t\u3000丙' },
    { text: '  ' },
    { text: '' },
    { text: '\u3000\u3000丁' },
  ], { characterStyles: [{ name: '强' }] }));
  try {
    assert.equal(run(s, 'addSpaces', { doc: 1 }), '2');
    assert.equal(contents(s), '\u3000\u3000甲乙\r\u3000\u3000丙\r  \r\r\u3000\u3000丁');
    assert.equal(styles(s).substring(0, 4), '强强强-');
    assert.equal(run(s, 'addSpaces', { doc: 1 }), '0');
    assert.equal(run(s, 'clearSpaces', { doc: 1 }), '3');
    assert.equal(contents(s), '甲乙\r丙\r  \r\r丁');
    // The selection: the paragraphs it touches, a cursor its own.
    value(s, 'app.selection = [app.activeDocument.stories[0].paragraphs[1].insertionPoints[1]]; ""');
    assert.equal(run(s, 'addSpaces'), '1');
    assert.equal(contents(s), '甲乙\r\u3000\u3000丙\r  \r\r丁');
  } finally {
    s.close();
  }
});

test('段首缩进两字: first-line indent twice the first character\'s size, in points whatever the rulers; 清除 sets 0', () => {
  const s = open(story([
    { runs: [{ text: '大', pointSize: 14 }, { text: '字', pointSize: 9 }] },
    { text: '' },
    { text: '小', pointSize: 10.5 },
  ]));
  try {
    value(s, 'var v = app.activeDocument.viewPreferences; v.horizontalMeasurementUnits = MeasurementUnits.MILLIMETERS;' +
      'app.scriptPreferences.measurementUnit = AutoEnum.AUTO_VALUE; ""');
    const indents = 'app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS; var p = app.activeDocument.stories[0].paragraphs, o = [];' +
      'for (var i = 0; i < p.length; i++) o.push(p[i].firstLineIndent); app.scriptPreferences.measurementUnit = AutoEnum.AUTO_VALUE; o.join(",")';
    assert.equal(run(s, 'indent', { doc: 1 }), '2');
    assert.equal(value(s, indents), '28,0,21');
    assert.equal(value(s, 'String(app.scriptPreferences.measurementUnit == AutoEnum.AUTO_VALUE)'), 'true');
    assert.equal(run(s, 'clearIndent', { doc: 1 }), '2');
    assert.equal(value(s, indents), '0,0,0');
  } finally {
    s.close();
  }
});

test('连接断行文本: breaks go unless a sentence ends or a blank paragraph adjoins; Latin words get a space', () => {
  const s = open(story([
    { text: '这是一段被' }, { text: '断开的文字。' }, { text: '新的一句' }, { text: '' }, { text: '另一段English' },
    { text: 'words here\nand 中文\n接着' }, { text: '  缩进的续行' },
  ]));
  try {
    value(s, 'app.selection = [app.activeDocument.textFrames[0]]; ""');
    assert.equal(run(s, 'join', { doc: 1 }), '5');
    assert.equal(contents(s), '这是一段被断开的文字。\r新的一句\r\r另一段English words here and 中文接着缩进的续行');
  } finally {
    s.close();
  }
});

test('文字反序: each selected paragraph reversed, formatting with its characters, a surrogate pair whole', () => {
  const s = open(story([
    { runs: [{ text: '甲乙', characterStyle: '强' }, { text: '丙𠀀丁' }] },
    { text: 'abc' },
    { text: 'keep' },
  ], { characterStyles: [{ name: '强' }] }));
  try {
    value(s, 'var st = app.activeDocument.stories[0]; app.selection = [st.characters.itemByRange(0, 9)]; ""');
    assert.equal(run(s, 'reverse'), '2');
    assert.equal(contents(s), '丁𠀀丙乙甲\rcba\rkeep');
    assert.equal(styles(s), '----强强---------');
  } finally {
    s.close();
  }
});

test('文字反序 by runs of one format: a selection from inside one run into another, a run holding a marker, a story selected by two frames', () => {
  const cases = [
    // 乙丙 (强) and 丁戊 selected: each run reversed, then the runs' order.
    [[{ runs: [{ text: '甲乙丙', characterStyle: '强' }, { text: '丁戊己' }] }], 'st.characters.itemByRange(1, 4)', '1', '甲戊丁丙乙己', '强--强强-'],
    // An indent-here character cannot be written back: its run's characters move one by one.
    [[{ runs: [{ text: '甲\u0007乙', characterStyle: '强' }, { text: '丙' }] }], 'st.paragraphs[0]', '1', '丙乙\u0007甲', '-强强强'],
    [[{ text: '一二三' }, { text: '四五' }], 'st.textContainers[0], st.textContainers[1]', '2', '三二一\r五四', '------'],
  ];
  for (const [paragraphs, selection, count, text, formats] of cases) {
    const s = open({ pages: 2, characterStyles: [{ name: '强' }], stories: [{ frames: [{ pages: [0, 1] }], paragraphs }] });
    try {
      value(s, `var st = app.activeDocument.stories[0]; app.selection = [${selection}]; ""`);
      assert.equal(run(s, 'reverse'), count, selection);
      assert.equal(contents(s), text, selection);
      assert.equal(styles(s), formats, selection);
    } finally {
      s.close();
    }
  }
});

test('删除交叉引用: main(true) keeps the texts unlinked, main(false) removes them; the count either way', () => {
  const fixture = story([
    { runs: [{ text: '详见' }, { text: '第三章', crossReference: 'a' }, { text: '与' }, { text: '附录', crossReference: 'b' }, { text: '。' }] },
  ]);
  const links = 'var d = app.activeDocument; d.crossReferenceSources.length + "," + d.hyperlinks.length';
  for (const [keep, expected] of [[1, '详见第三章与附录。'], [0, '详见与。']]) {
    const s = open(fixture);
    try {
      assert.equal(value(s, links), '2,2');
      assert.equal(run(s, 'crossRefs', { keep }), '2');
      assert.equal(contents(s), expected);
      assert.equal(value(s, links), '0,0');
    } finally {
      s.close();
    }
  }
});

test('删除交叉引用 on the sample with tables and footnotes: the reference to a table title stays as text', () => {
  const s = open(sample('tables'));
  try {
    assert.equal(run(s, 'crossRefs', { keep: 1 }), '1');
    assert.match(contents(s), /刻书中心详见表1；余氏/);
    assert.equal(run(s, 'crossRefs', { keep: 1 }), '0');
  } finally {
    s.close();
  }
});

test('文章自动续排: pages and threaded frames until the story fits; a frame that takes no text is taken back', () => {
  const long = Array.from({ length: 30 }, (_, i) => '第' + i + '段文字');
  const s = open({ pages: 2, pageWidth: 200, pageHeight: 200, margins: { top: 20, bottom: 20, left: 20, right: 20 },
    grid: { em: 10, lineHeight: 20 },
    stories: [
      { frames: [{ page: 0 }], paragraphs: long.map((text) => ({ text })) },
      // Ten rows never fit in a frame of eight lines.
      { frames: [{ page: 1 }], paragraphs: [{ text: '表', table: Array.from({ length: 10 }, (_, i) => ['行' + i]) }] },
    ] });
  try {
    const state = 'var d = app.activeDocument, s = d.stories[0], f = s.textContainers, o = [];' +
      'for (var i = 0; i < f.length; i++) o.push(f[i].parentPage.name); d.pages.length + ":" + o.join(",") + ":" + s.overflows';
    assert.equal(value(s, state), '2:1:true');
    assert.equal(run(s, 'continue', { doc: 1 }), '3');
    assert.equal(value(s, state), '5:1,2,3,4:false');
    assert.equal(value(s, 'app.activeDocument.stories[1].overflows + ":" + app.activeDocument.pages.length'), 'true:5');
  } finally {
    s.close();
  }
});

test('the runs as sent: the entry call after the body, 连接断行文本 clearing the selection\'s spaces first', () => {
  assert.match(compose('addSpaces', { doc: 1 }), /\nvar t1=1;\nvar t2=1;\nclearSpace\(\);$/);
  assert.match(compose('kanji'), /main\(false\);$/);
  assert.match(compose('continue', { doc: 1 }), /^var flag=1;\n/);
  assert.match(compose('join', { doc: 1 }), /var t1=0;\nvar t2=0;\nclearSpace\(\);$/);
  assert.match(compose('join', { run: 1 }), /\njoinLines\(\);\n$/);
});
