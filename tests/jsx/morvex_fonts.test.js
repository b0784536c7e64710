'use strict';
// The font-packaging bodies on the stand-in: the font list with the files, packing each file once.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { open, value } = require('./helpers');
const { morvexCompose } = require('./morvex_compose');

const JSX = path.join(__dirname, '..', '..', 'plugins', 'morvex', 'jsx');
const LIST = fs.readFileSync(path.join(JSX, 'font_list.jsx'), 'utf8');

// SimSun's two faces share one collection; Song shares its file name with it; Minion has no file;
// Gone's file is missing.
const FIXTURE = {
  name: 'fonts.indd',
  pages: 1,
  basicParagraph: { appliedFont: 'SimSun', fontStyle: 'Regular' },
  fonts: ['SimSun\tRegular', 'SimSun\tBold', 'Minion Pro\tBold', 'Song|Old^Style\tRegular', 'Gone\tRegular'],
  application: {
    fonts: ['SimSun\tRegular\tC:\\Windows\\Fonts\\simsun.ttc', 'SimSun\tBold\tC:\\Windows\\Fonts\\SIMSUN.TTC',
      'Minion Pro\tBold', 'Song|Old^Style\tRegular\tD:\\fonts\\old\\simsun.ttc', 'Gone\tRegular\tC:\\Windows\\Fonts\\gone.ttf'],
  },
};

function session() {
  const s = open(FIXTURE);
  const put = (p, text) => {
    fs.mkdirSync(path.dirname(path.join(s.stateDir, p)), { recursive: true });
    fs.writeFileSync(path.join(s.stateDir, p), text);
  };
  put('c/Windows/Fonts/simsun.ttc', 'collection');
  put('d/fonts/old/simsun.ttc', 'another file of that name');
  put('e/pack/simsun.ttc', 'left by an earlier packaging');
  return s;
}

// 字体打包 as the sub-panel sends it (composed by the plug-in's own code).
const pack = (s, index, folder = 'E:\\pack\\') => value(s, morvexCompose('font-pack', { index, folder }));
const packed = (s) => fs.readdirSync(path.join(s.stateDir, 'e', 'pack')).sort()
  .map((f) => f + '=' + fs.readFileSync(path.join(s.stateDir, 'e', 'pack', f), 'utf8'));

test('the font list names each font with a file, its number and the file', () => {
  assert.strictEqual(value(session(), LIST), 'SimSun Regular (0)^C:\\Windows\\Fonts\\simsun.ttc|' +
    'SimSun Bold (1)^C:\\Windows\\Fonts\\SIMSUN.TTC|Song Old Style Regular (3)^D:\\fonts\\old\\simsun.ttc|' +
    'Gone Regular (4)^C:\\Windows\\Fonts\\gone.ttf|');
  assert.strictEqual(value(open(), LIST), '');
});

test('packing copies each file once, numbers other files of a copied name, replaces earlier copies', () => {
  const s = session();
  assert.strictEqual(pack(s, -1), '2');
  assert.deepStrictEqual(packed(s), ['simsun (2).ttc=another file of that name', 'simsun.ttc=collection']);
  // Again: the same files, the same names.
  assert.strictEqual(pack(s, -1), '2');
  assert.deepStrictEqual(packed(s), ['simsun (2).ttc=another file of that name', 'simsun.ttc=collection']);

  const one = session();
  assert.strictEqual(pack(one, 3), '1');
  assert.deepStrictEqual(packed(one), ['simsun.ttc=another file of that name']);
  for (const [index, folder] of [[2, undefined], [4, undefined], [99, undefined], [-1, 'E:\\missing']]) {
    assert.strictEqual(pack(session(), index, folder), '0', `${index} ${folder}`);
  }
  assert.strictEqual(pack(open(), -1), '0');
});

test('a font in a folder whose name holds a line or paragraph separator is packed under its file name', () => {
  for (const folder of ['字体\u2028备份', '字体\u2029备份']) {
    const s = open({ pages: 1, basicParagraph: { appliedFont: 'SimSun', fontStyle: 'Regular' }, fonts: ['SimSun\tRegular'],
      application: { fonts: [`SimSun\tRegular\tD:\\${folder}\\simsun.ttc`] } });
    fs.mkdirSync(path.join(s.stateDir, 'd', folder), { recursive: true });
    fs.mkdirSync(path.join(s.stateDir, 'e', 'pack'), { recursive: true });
    fs.writeFileSync(path.join(s.stateDir, 'd', folder, 'simsun.ttc'), 'collection');
    assert.strictEqual(pack(s, -1), '1', JSON.stringify(folder));
    assert.deepStrictEqual(packed(s), ['simsun.ttc=collection']);
  }
});

// Font files and a packaging folder named as typesetters name them ("%41" among them): each file
// is found and copied under its own name into that very folder.
test('font files and folders named in Chinese, with spaces, %, #, & or apostrophes are packed as named', () => {
  const names = ['方正书宋.ttf', 'a b.otf', '折扣%41.ttf', '第#1号.ttf', 'R&D.ttf', "O'Brien.otf"];
  const s = open({ name: 'fonts.indd', pages: 1, fonts: names.map((n, i) => `F${i}\tRegular`),
    application: { fonts: names.map((n, i) => `F${i}\tRegular\tC:\\字体 %41\\${n}`) } });
  try {
    for (const n of names) {
      fs.mkdirSync(path.join(s.stateDir, 'c', '字体 %41'), { recursive: true });
      fs.writeFileSync(path.join(s.stateDir, 'c', '字体 %41', n), n);
    }
    fs.mkdirSync(path.join(s.stateDir, 'e', '打包 %41'), { recursive: true });
    assert.strictEqual(pack(s, -1, 'E:\\打包 %41'), String(names.length));
    const dir = path.join(s.stateDir, 'e', '打包 %41');
    assert.deepStrictEqual(fs.readdirSync(dir).sort(), [...names].sort());
    for (const n of names) assert.strictEqual(fs.readFileSync(path.join(dir, n), 'utf8'), n);
  } finally {
    s.close();
  }
});
