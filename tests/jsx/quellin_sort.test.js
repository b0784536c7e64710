'use strict';
// 段落排序 on the stand-in, as the sub-panel sends it (composed by the plug-in's own code through
// quellin_compose) after the collation table's chunks: each key against the checked-in chunk
// files, paragraphs moving whole with their formatting, tables and footnotes, stable ties and the
// serial-number rules.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const path = require('path');
const { open, value, mulberry32 } = require('./helpers');
const { loadTable } = require('./index_helpers');
const { tableValues } = require('./collation_files');
const { parse } = require('./script_names');
const fs = require('fs');

const TOOL = path.join(process.env.KX_BUILD || path.join(__dirname, '..', '..', 'build'), 'native', 'tests', 'native', 'quellin_compose');
const sortScript = (settings = {}) =>
  execFileSync(TOOL, ['sort_paragraphs'].concat(Object.entries(settings).map(([k, v]) => k + '=' + v)), { encoding: 'utf8' });

const TABLE = tableValues();

// A session on a document with one story of `paragraphs`, the collation table loaded.
function session(paragraphs, extra = {}) {
  const s = open({ stories: [{ frames: [{ page: 0 }], paragraphs }], ...extra });
  loadTable(s);
  return s;
}

const SELECT_STORY = 'app.selection = [app.activeDocument.textFrames[0]]; ""';

// The story's paragraphs, each as its text with the point size of its first character.
function paragraphs(s) {
  return JSON.parse(value(s, 'var p = app.activeDocument.stories[0].paragraphs, o = [];' +
    'for (var i = 0; i < p.length; i++) o.push([String(p[i].contents), p[i].characters[0].pointSize]);' +
    'var r = []; for (i = 0; i < o.length; i++) r.push("[\\"" + o[i][0].replace(/\\\\/g, "\\\\\\\\").replace(/"/g, "\\\\\\"")' +
    '.replace(/\\r/g, "\\\\r") + "\\"," + o[i][1] + "]"); "[" + r.join(",") + "]"'));
}

// ---- the rules, written out independently of the body: per character a list of numbers.

function codePoints(text) {
  return Array.from(text).map((c) => c.codePointAt(0));
}

const isIdeograph = (cp) => (cp >= 0x3400 && cp <= 0x4dbf) || (cp >= 0x4e00 && cp <= 0x9fff) ||
  (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0x20000 && cp <= 0x3ffff);

// A table character's reading value is its place as the engine's word readings resolve the
// key's characters (`places`: the four code units of each, by offset in the key), which the index
// tests check; here what the body builds on them.
function charValue(cp, key, place) {
  if (key === 2) return [cp];
  const e = TABLE.get(String.fromCodePoint(cp));
  if (e) return key === 1 ? [1, e[1], e[0]] : [1, ...place];
  return [isIdeograph(cp) ? 2 : 0, cp];
}

// The characters a key is made of, as a string.
function keyText(text, { ideographs, ignoreCase }) {
  let t = text.replace(/\r$/, '');
  if (ignoreCase) t = t.toLowerCase();
  return Array.from(t).filter((c) => !ideographs || isIdeograph(c.codePointAt(0))).join('');
}

// keyText -> the places of its characters, asked of the session's engine in one run.
function readingPlaces(s, keyTexts) {
  const list = [...new Set(keyTexts)];
  const out = value(s, '#targetengine "kestrixindex"\n' + `var keys = ${JSON.stringify(list)}, out = [];` +
    'for (var i = 0; i < keys.length; i++) { var p = rdResolve(keys[i], false, null).places, o = [];' +
    '  for (var k = 0; k < p.length; k++) o.push(p[k] == null ? "" : [p[k].charCodeAt(0), p[k].charCodeAt(1), p[k].charCodeAt(2), p[k].charCodeAt(3)].join(","));' +
    '  out.push(o.join(";")); } out.join("\\n")').split('\n');
  return new Map(list.map((t, i) => [t, out[i].split(';').map((p) => p.split(',').map(Number))]));
}

function keyOf(text, o, places) {
  const t = keyText(text, o);
  const values = [];
  for (let offset = 0; offset < t.length;) {
    const cp = t.codePointAt(offset);
    values.push(charValue(cp, o.key, places && places.get(t)[offset]));
    offset += cp > 0xffff ? 2 : 1;
  }
  return values;
}

function compareLists(a, b, inner) {
  for (let i = 0; i < Math.min(a.length, b.length); i++) {
    const d = inner ? inner(a[i], b[i]) : a[i] - b[i];
    if (d) return d;
  }
  return a.length - b.length;
}

function expectedOrder(texts, o, places) {
  const keyed = texts.map((t, i) => ({ t, i, k: keyOf(t, o, places) }));
  const sign = o.order ? -1 : 1;
  keyed.sort((a, b) => sign * compareLists(a.k, b.k, (x, y) => compareLists(x, y)) || a.i - b.i);
  return keyed.map((x) => x.i);
}

// Texts drawn from the table's ideographs, extension A and supplementary ones, letters of both
// cases, digits and punctuation, with repeats so that ties occur.
function randomTexts(count, seed) {
  const rnd = mulberry32(seed);
  const table = [...TABLE.keys()];
  const pools = [
    () => table[Math.floor(rnd() * table.length)],
    () => table[Math.floor(rnd() * 40)],  // the first readings: many shared prefixes
    () => String.fromCodePoint(0x3400 + Math.floor(rnd() * 50)),
    () => String.fromCodePoint(0x20000 + Math.floor(rnd() * 50)),
    () => 'aAbBzZ'[Math.floor(rnd() * 6)],
    () => '09,.（“'[Math.floor(rnd() * 6)],
  ];
  const out = [];
  while (out.length < count) {
    if (out.length > 3 && rnd() < 0.15) {
      out.push(out[Math.floor(rnd() * out.length)]);
      continue;
    }
    let t = '';
    const len = 1 + Math.floor(rnd() * 4);
    for (let k = 0; k < len; k++) t += pools[Math.floor(rnd() * pools.length)]();
    out.push(t);
  }
  return out;
}

test('reading, strokes and code in both orders, with and without the ignore boxes, follow the chunk files; ties keep their order', () => {
  const texts = randomTexts(60, 7);
  // The point size tells equal texts apart, so a moved tie shows.
  const paras = texts.map((text, i) => ({ text, pointSize: 6 + i }));
  const s = session(paras);
  try {
    for (const key of [0, 1, 2]) {
      for (const order of [0, 1]) {
        for (const [ideographs, ignoreCase] of [[0, 0], [1, 0], [0, 1]]) {
          const o = { key, order, ideographs, case: ignoreCase };
          value(s, SELECT_STORY);
          const before = paragraphs(s);
          assert.equal(value(s, sortScript(o)), String(texts.length));
          const current = before.map(([t]) => t.replace(/\r$/, ''));
          const options = { key, order, ideographs, ignoreCase };
          const places = key === 0 ? readingPlaces(s, current.map((t) => keyText(t, options))) : null;
          const expected = expectedOrder(current, options, places).map((i) => before[i]);
          const got = paragraphs(s);
          assert.deepEqual(got.map(([t, size]) => [t.replace(/\r$/, ''), size]),
            expected.map(([t, size]) => [t.replace(/\r$/, ''), size]), JSON.stringify(o));
          assert.ok(got.slice(0, -1).every(([t]) => t.endsWith('\r')) && !got[got.length - 1][0].endsWith('\r'), JSON.stringify(o));
        }
      }
    }
  } finally {
    s.close();
  }
});

test('telling rows: 阿 before 中 by reading, 一 before 阿 by strokes; a key that ends first sorts first', () => {
  const s = session(['中国', '阿', 'B', '一', 'a', '中', '㐀', '𠀀'].map((text) => ({ text })));
  try {
    const texts = () => paragraphs(s).map(([t]) => t.replace(/\r$/, ''));
    value(s, SELECT_STORY);
    value(s, sortScript({ key: 0 }));
    assert.deepEqual(texts(), ['B', 'a', '阿', '一', '中', '中国', '㐀', '𠀀']);
    value(s, sortScript({ key: 1 }));
    assert.deepEqual(texts(), ['B', 'a', '一', '中', '中国', '阿', '㐀', '𠀀']);
    value(s, sortScript({ key: 2, order: 1 }));
    assert.deepEqual(texts(), ['𠀀', '阿', '中国', '中', '一', '㐀', 'a', 'B']);
  } finally {
    s.close();
  }
});

test('序号: digits of both widths by level, Chinese numerals by value, after brackets, quotes and 第; none last in both orders', () => {
  const list = ['无号甲', '第10章', '（3）三', '1.10 节', '1.2 节', '二十一', '“十”', '１２', '二〇二四年', '无号乙', '1.2 又', '007'];
  const s = session(list.map((text) => ({ text })));
  try {
    const texts = () => paragraphs(s).map(([t]) => t.replace(/\r$/, ''));
    value(s, SELECT_STORY);
    assert.equal(value(s, sortScript({ key: 3 })), '12');
    assert.deepEqual(texts(), ['1.2 节', '1.2 又', '1.10 节', '（3）三', '007', '第10章', '“十”', '１２', '二十一', '二〇二四年', '无号甲', '无号乙']);
    value(s, sortScript({ key: 3, order: 1 }));
    assert.deepEqual(texts(), ['二〇二四年', '二十一', '１２', '第10章', '“十”', '007', '（3）三', '1.10 节', '1.2 节', '1.2 又', '无号甲', '无号乙']);
    // The box is greyed for 序号; what it held does not change the script.
    assert.equal(sortScript({ key: 3, ideographs: 1 }), sortScript({ key: 3 }));
  } finally {
    s.close();
  }
});

test('paragraphs move whole: formatting, tables, footnotes and anchored frames go with them; the selection sorts only what it touches', () => {
  const s = session([
    { text: '标题', pointSize: 20 },
    { runs: [{ text: '丙' }, { footnote: '丙注' }, { text: '文', pointSize: 9 }] },
    { text: '甲', table: [['甲表']] },
    { runs: [{ text: '乙' }, { footnote: '乙注' }, { anchored: { text: '框', size: [20, 20] } }] },
    { text: '尾', pointSize: 14 },
  ]);
  try {
    // From inside 丙 to inside 乙: those three paragraphs, by reading descending (乙 yǐ, 甲 jiǎ, 丙 bǐng).
    value(s, 'var st = app.activeDocument.stories[0]; app.selection = [st.characters.itemByRange(4, 10)]; ""');
    assert.equal(value(s, sortScript({ key: 0, order: 1 })), '3');
    const story = JSON.parse(value(s, 'var st = app.activeDocument.stories[0], o = [];' +
      'for (var i = 0; i < st.paragraphs.length; i++) o.push(String(st.paragraphs[i].contents));' +
      // A note's text after the number marker and separator it starts with.
      'var t = st.tables[0].cells[0].contents, f = [st.footnotes[0].texts[0].contents.replace(/^\\u0004\\t/, ""), st.footnotes[1].texts[0].contents.replace(/^\\u0004\\t/, "")];' +
      'var sizes = [st.paragraphs[3].characters[2].pointSize, st.paragraphs[4].pointSize, st.textFrames[0].contents];' +
      '"{\\"p\\":[\\"" + o.join("\\",\\"").replace(/\\r/g, "|").replace(/[\\u0004\\u0016\\ufffc]/g, "@") + "\\"],\\"t\\":\\"" + t + "\\",\\"f\\":[\\"" + f.join("\\",\\"") + "\\"],\\"s\\":[" + sizes[0] + "," + sizes[1] + ",\\"" + sizes[2] + "\\"]}"'));
    const order = ['丙', '甲', '乙'].sort((a, b) => TABLE.get(b)[0] - TABLE.get(a)[0]);
    assert.deepEqual(order, ['乙', '甲', '丙']);
    const shapes = { 丙: '丙@文|', 甲: '甲@|', 乙: '乙@@|' };
    assert.deepEqual(story.p, ['标题|', ...order.map((c) => shapes[c]), '尾']);
    assert.equal(story.t, '甲表');
    assert.deepEqual(story.f, order.filter((c) => c !== '甲').map((c) => c + '注'));
    assert.deepEqual(story.s, [9, 14, '框']);
  } finally {
    s.close();
  }
});

test('the last paragraph of a story gives its missing return to the one that ends up last; a cursor or nothing selected sorts nothing', () => {
  const s = session([{ text: 'b', pointSize: 10 }, { text: 'c', pointSize: 11 }, { text: 'a', pointSize: 12 }]);
  try {
    value(s, SELECT_STORY);
    assert.equal(value(s, sortScript({ key: 2 })), '3');
    assert.deepEqual(paragraphs(s), [['a\r', 12], ['b\r', 10], ['c', 11]]);
    value(s, 'app.selection = [app.activeDocument.stories[0].insertionPoints[3]]; ""');
    assert.equal(value(s, sortScript({ key: 2, order: 1 })), '1');
    value(s, 'app.selection = []; ""');
    assert.equal(value(s, sortScript({ key: 2, order: 1 })), '0');
    assert.deepEqual(paragraphs(s), [['a\r', 12], ['b\r', 10], ['c', 11]]);
  } finally {
    s.close();
  }
});

test('in the engine kestrixindex the body adds only its entry and s1..s4 beside the index and contents bodies', () => {
  // Names declared at the top, and names assigned anywhere without a declaration (globals too).
  const globalsOf = (file) => {
    const names = new Set();
    const program = parse(fs.readFileSync(path.join(__dirname, '..', '..', file), 'utf8'));
    for (const node of program.body) {
      if (node.type === 'FunctionDeclaration') names.add(node.id.name);
      if (node.type === 'VariableDeclaration') for (const d of node.declarations) names.add(d.id.name);
    }
    const walk = (node, declared) => {
      if (!node || typeof node.type !== 'string') return;
      if (node.type === 'AssignmentExpression' && node.left.type === 'Identifier' && !declared.has(node.left.name)) names.add(node.left.name);
      let inner = declared;
      if (node.type === 'FunctionDeclaration' || node.type === 'FunctionExpression') {
        inner = new Set([...declared, ...node.params.map((p) => p.name)]);
        const collect = (n) => {
          if (!n || typeof n.type !== 'string') return;
          if (n.type === 'VariableDeclarator') inner.add(n.id.name);
          if (n.type === 'FunctionDeclaration') { inner.add(n.id.name); return; }
          if (n.type === 'FunctionExpression') return;
          for (const v of Object.values(n)) (Array.isArray(v) ? v : [v]).forEach(collect);
        };
        collect(node.body);
      }
      for (const v of Object.values(node)) (Array.isArray(v) ? v : [v]).forEach((c) => walk(c, inner));
    };
    walk(program, new Set());
    return names;
  };
  const sort = globalsOf('plugins/quellin/jsx/sort_paragraphs.jsx');
  assert.deepEqual([...sort].sort(), ['sortParagraphs']);
  const others = new Set([...globalsOf('plugins/contents/jsx/index.jsx'), ...globalsOf('plugins/contents/jsx/contents.jsx')]);
  assert.ok(others.has('getIndex') && others.has('md'), 'the walk finds the index bodies\' globals');
  for (const name of ['sortParagraphs', 's1', 's2', 's3', 's4']) assert.ok(!others.has(name), name);
});
