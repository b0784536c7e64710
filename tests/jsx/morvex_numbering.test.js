'use strict';
// The serial-code body (numbering.jsx) on the stand-in: each code type, placing into text and as
// an imposed grid on a new document, and the requests that place nothing.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { open, value, entryDoc } = require('./helpers');

const PLUGINS = path.join(__dirname, '..', '..', 'plugins');
const BODY = fs.readFileSync(path.join(PLUGINS, 'morvex', 'jsx', 'numbering.jsx'), 'utf8');
const FILE_PATHS = fs.readFileSync(path.join(PLUGINS, 'frame', 'pieces', 'file_paths.jsx'), 'utf8');

const DEFAULTS = { ntype: 0, output: 1, nsta: 1, nend: 100, stp: 1, s_xn: 10, s_yn: 20, s_xs: 4, s_ys: 4, s_ww: 20,
  s_hh: 6, s_unit: 0, s_fil: 1, s_cap: 0, pstr: '', sstr: '', customPath: '' };
const NUMBERS = ['ntype', 'output', 'nsta', 'nend', 'stp', 's_xn', 's_yn', 's_xs', 's_ys', 's_ww', 's_hh', 's_unit', 's_fil', 's_cap'];

// A script literal as the plug-in's escaping helper writes it.
function literal(text) {
  return '"' + text.replace(/\\/g, '\\\\').replace(/"/g, '\\"').replace(/\r/g, '\\r').replace(/\n/g, '\\n')
    .replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029') + '"';
}

// The run's script as the sub-panel sends it (the values, the file-path piece, the body), ending
// in the count as text.
function script(values) {
  const v = { ...DEFAULTS, ...values };
  let out = NUMBERS.map((k) => 'var ' + k + '=' + v[k] + ';\n').join('');
  for (const k of ['pstr', 'sstr', 'customPath']) out += 'var ' + k + '=' + literal(v[k]) + ';\n';
  return out + FILE_PATHS + BODY + 'String(eval(codestr));';
}

// A one-page document with an empty frame whose insertion point is selected, or `text` in it.
function textSession(text = '', select = 'insertion') {
  const s = open(entryDoc('编码', 1, [[0, text]]));
  const pick = { insertion: 'f.insertionPoints.item(0)', frame: 'f', text: 'f.texts.item(0)', none: null }[select];
  value(s, 'var f = app.activeDocument.textFrames.item(0);' + (pick ? 'app.selection = [' + pick + '];' : '') + '""');
  return s;
}

const storyText = (s) => value(s, 'app.activeDocument.stories.item(0).contents');

function codes(values) {
  const s = textSession();
  const count = value(s, script(values));
  const text = storyText(s);
  return { count: Number(count), list: text === '' ? [] : text.split('\r') };
}

test('codes of the three series types', () => {
  const cases = [
    [{ nsta: 1, nend: 5 }, ['1', '2', '3', '4', '5']],
    [{ nsta: 10, nend: 1, stp: 3 }, ['10', '7', '4', '1']],
    [{ nsta: 3, nend: 1, stp: 0 }, ['3', '2', '1']],
    [{ nsta: -2, nend: 2, stp: -2, pstr: 'No."\\', sstr: '号' }, ['No."\\-2号', 'No."\\0号', 'No."\\2号']],
    [{ ntype: 2, nsta: 253, nend: 256 }, ['fd', 'fe', 'ff', '100']],
    [{ ntype: 2, nsta: -255, nend: -255, s_cap: 1 }, ['-FF']],
  ];
  for (const [values, expected] of cases) assert.deepStrictEqual(codes(values), { count: expected.length, list: expected }, JSON.stringify(values));
});

test('Chinese numerals as they are read', () => {
  const plain = { 0: '零', 2: '二', 10: '十', 12: '十二', 20: '二十', 110: '一百一十', 1001: '一千零一', 1010: '一千零一十',
    10010: '一万零一十', 100000: '十万', 110000: '十一万', 100010000: '一亿零一万', 100001000: '一亿零一千',
    2147483647: '二十一亿四千七百四十八万三千六百四十七', '-12': '负十二' };
  for (const [n, text] of Object.entries(plain)) {
    assert.deepStrictEqual(codes({ ntype: 1, nsta: n, nend: n }).list, [text], n);
  }
  assert.deepStrictEqual(codes({ ntype: 1, nsta: 10, nend: 10, s_cap: 1 }).list, ['壹拾']);
  assert.deepStrictEqual(codes({ ntype: 1, nsta: 1010, nend: 1010, s_cap: 1 }).list, ['壹仟零壹拾']);
  assert.deepStrictEqual(codes({ ntype: 1, nsta: 9, nend: 11 }).list, ['九', '十', '十一']);
});

test('random codes are distinct, of the length and characters asked', () => {
  const cases = [
    [{ ntype: 3, nsta: 6, nend: 100 }, /^[0-9]{6}$/, 100],
    [{ ntype: 4, nsta: 1, nend: 26 }, /^[a-z]$/, 26], // every value: drawn by shuffling
    [{ ntype: 5, nsta: 32, nend: 50, s_cap: 1, pstr: 'X' }, /^X[0-9A-Z]{32}$/, 50],
  ];
  for (const [values, shape, count] of cases) {
    const got = codes(values);
    assert.strictEqual(got.count, count);
    assert.strictEqual(new Set(got.list).size, count);
    for (const c of got.list) assert.match(c, shape);
  }
});

test('impossible requests place nothing', () => {
  const cases = [
    { nsta: 1, nend: 100001 },
    { ntype: 3, nsta: 1, nend: 11 },
    { ntype: 3, nsta: 0, nend: 5 },
    { ntype: 4, nsta: 33, nend: 5 },
    { ntype: 5, nsta: 6, nend: 0 },
    { ntype: 6, customPath: '' },
    { ntype: 6, customPath: 'C:\\\\missing.txt' },
    { ntype: 7 },
  ];
  for (const values of cases) assert.deepStrictEqual(codes(values), { count: 0, list: [] }, JSON.stringify(values));
});

test('custom data: non-blank lines, encoding from the mark, UTF-8 when valid, else the system code page', () => {
  const lines = '甲一号\r\n\r\n  乙 二 \r丙\n   \n';
  const expected = ['甲一号', '  乙 二 ', '丙'];
  const files = {
    'utf8.txt': Buffer.from(lines, 'utf8'),
    'bom.txt': Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(lines, 'utf8')]),
    'utf16.txt': Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(lines, 'utf16le')]),
    // 甲一号 / 乙 二 / 丙 in GBK: not valid UTF-8.
    'gbk.txt': Buffer.from([0xbc, 0xd7, 0xd2, 0xbb, 0xba, 0xc5, 0x0d, 0x0a, 0x0d, 0x0a, 0x20, 0x20, 0xd2, 0xd2, 0x20,
      0xb6, 0xfe, 0x20, 0x0d, 0xb1, 0xfb, 0x0a]),
  };
  for (const [name, bytes] of Object.entries(files)) {
    const s = textSession();
    fs.mkdirSync(path.join(s.stateDir, 'c', 'data'), { recursive: true });
    fs.writeFileSync(path.join(s.stateDir, 'c', 'data', name), bytes);
    const count = value(s, script({ ntype: 6, customPath: 'C:\\\\data\\\\' + name, pstr: '<', sstr: '>' }));
    assert.strictEqual(count, '3', name);
    assert.deepStrictEqual(storyText(s).split('\r'), expected.map((l) => '<' + l + '>'), name);
  }
});

// Data files named as typesetters name them, in a folder whose name holds "%41": each is read.
test('custom data files named in Chinese, with spaces, %, #, & or apostrophes are read', () => {
  for (const name of ['编码.txt', 'a b.txt', '折扣%41.txt', '第#1号.txt', 'R&D.txt', "O'Brien.txt"]) {
    const s = textSession();
    fs.mkdirSync(path.join(s.stateDir, 'c', '数据 %41'), { recursive: true });
    fs.writeFileSync(path.join(s.stateDir, 'c', '数据 %41', name), '甲\r\n乙\r\n');
    assert.strictEqual(value(s, script({ ntype: 6, customPath: 'C:\\数据 %41\\' + name })), '2', name);
    assert.strictEqual(storyText(s), '甲\r乙', name);
  }
});

test('text output: replaces the selection, follows a frame\'s story, else places nothing', () => {
  const run = (text, select) => {
    const s = textSession(text, select);
    return [value(s, script({ nsta: 1, nend: 2 })), storyText(s)];
  };
  assert.deepStrictEqual(run('', 'insertion'), ['2', '1\r2']);
  assert.deepStrictEqual(run('旧文字', 'text'), ['2', '1\r2']);
  assert.deepStrictEqual(run('旧文字', 'frame'), ['2', '旧文字\r1\r2']);
  assert.deepStrictEqual(run('', 'frame'), ['2', '1\r2']);
  assert.deepStrictEqual(run('旧文字', 'none'), ['0', '旧文字']);
  assert.strictEqual(value(open(), script({ nsta: 1, nend: 2 })), '0');
});

// The new document's pages and cells as the rulers show them.
const LAYOUT = `var d = app.activeDocument, out = [d.viewPreferences.horizontalMeasurementUnits == MeasurementUnits.MILLIMETERS ? "mm" : "pt",
  app.documents.length, d.pages.length, d.documentPreferences.pageWidth.toFixed(2), d.documentPreferences.pageHeight.toFixed(2),
  d.pages.item(0).marginPreferences.top, String(app.scriptPreferences.measurementUnit == AutoEnum.AUTO_VALUE)];
for (var p = 0; p < d.pages.length; p++) for (var i = 0; i < d.pages.item(p).textFrames.length; i++) {
  var f = d.pages.item(p).textFrames.item(i), b = f.geometricBounds;
  out.push(p + ":" + f.parentStory.contents + "@" + b[0].toFixed(2) + "," + b[1].toFixed(2) + "," + b[2].toFixed(2) + "," + b[3].toFixed(2) +
    " " + f.strokeWeight + " " + f.strokeColor.name + " " + f.parentStory.texts.item(0).pointSize.toFixed(3) +
    " " + (f.topLeftCornerOption == CornerOptions.ROUNDED_CORNER ? "r" + f.bottomRightCornerRadius.toFixed(2) : "square") +
    " " + (f.textFramePreferences.verticalJustification == VerticalJustification.CENTER_ALIGN) +
    " " + (f.parentStory.texts.item(0).justification == Justification.CENTER_ALIGN));
}
out.join("|");`;

test('layout output: a new document of cells in millimetres or points', () => {
  const s = textSession('用户的文字');
  assert.strictEqual(value(s, script({ output: 0, nsta: 1, nend: 3, s_xn: 2, s_yn: 1, s_ww: 20, s_hh: 6, s_xs: 4, s_ys: -3 })), '3');
  const size = (6 * 72 / 25.4 / 2).toFixed(3);
  assert.deepStrictEqual(value(s, LAYOUT).split('|'), ['mm', '2', '2', '52.00', '6.00', '0', 'true',
    `0:1@0.00,4.00,6.00,24.00 0.25 Black ${size} r1.20 true true`,
    `0:2@0.00,28.00,6.00,48.00 0.25 Black ${size} r1.20 true true`,
    `1:3@0.00,4.00,6.00,24.00 0.25 Black ${size} r1.20 true true`]);
  // The user's document is untouched.
  assert.strictEqual(value(s, 'app.documents.item(1).stories.item(0).contents'), '用户的文字');

  const pt = open();
  assert.strictEqual(value(pt, script({ output: 0, nsta: 7, nend: 7, s_xn: 1, s_yn: 1, s_ww: 40, s_hh: 20, s_xs: 2, s_ys: 3, s_unit: 1, s_fil: 0 })), '1');
  assert.deepStrictEqual(value(pt, LAYOUT).split('|'), ['pt', '1', '1', '44.00', '26.00', '0', 'true',
    '0:7@3.00,2.00,23.00,42.00 0.25 Black 10.000 square true true']);
});

test('layout output: cells below 1, pages over the largest or over 9999 pages place nothing', () => {
  for (const values of [{ s_ww: 0 }, { s_yn: 0 }, { s_hh: -5 }, { s_xn: 1, s_ww: 5500 }, { s_yn: 1, s_hh: 5487, s_unit: 0 },
    { s_xn: 1, s_yn: 1, nend: 10000 }]) {
    const s = open();
    assert.strictEqual(value(s, script({ output: 0, nsta: 1, nend: 3, ...values })), '0', JSON.stringify(values));
    assert.strictEqual(value(s, 'String(app.documents.length)'), '0');
  }
});
