'use strict';
// What the word readings are made from: the reading table as filed (readings.tsv), the syllables,
// the dictionaries of the npm packages pinyin and pinyin-pro (versions pinned in package.json),
// and Unihan's simplified variants (Debian's unicode-data).
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { execFileSync } = require('child_process');

const HERE = __dirname;
const TONE_MARKS = { '\u0304': 1, '\u0301': 2, '\u030c': 3, '\u0300': 4 };
const FIRST = 0x4e00;
const LAST = 0x9fa5;
const isBlock = (ch) => ch.length === 1 && ch.charCodeAt(0) >= FIRST && ch.charCodeAt(0) <= LAST;

// Syllables in table order (syllables.txt).
function syllables() {
  return fs.readFileSync(path.join(HERE, 'syllables.txt'), 'utf8').split('\n').filter((l) => l && l[0] !== '#');
}

// A reading with tone marks ("lǜ", "ma") as { syllable: "lv", tone: 1..5 } (5 neutral); ü is
// written v, ê stays ê.
function parseReading(text) {
  let letters = '';
  let tone = 5;
  for (const ch of text.normalize('NFD').toLowerCase()) {
    if (TONE_MARKS[ch]) tone = TONE_MARKS[ch];
    else if (ch === '\u0308') letters = letters.replace(/u$/, 'v');
    else if (ch === '\u0302') letters = letters.replace(/e$/, 'ê');
    else letters += ch;
  }
  return { syllable: letters, tone };
}

// character -> { position, strokes, filed: { syllable, tone } or null (no Mandarin reading) }
function table() {
  const out = new Map();
  for (const line of fs.readFileSync(path.join(HERE, 'readings.tsv'), 'utf8').split('\n')) {
    if (!line || line[0] === '#') continue;
    const [position, ch, filed, strokes] = line.split('\t');
    out.set(ch, { position: Number(position), strokes: Number(strokes), filed: filed ? parseReading(filed) : null });
  }
  return out;
}

// The twelve chunks of dd as the plug-in sends them (without the directive chunk 1 gets).
function ddChunks() {
  return Array.from({ length: 12 }, (_, k) =>
    fs.readFileSync(path.join(HERE, `dd_${String(k + 1).padStart(2, '0')}.jsx`), 'utf8'));
}

function packageRoot(name, version) {
  const root = path.dirname(require.resolve(`${name}/package.json`));
  const found = JSON.parse(fs.readFileSync(path.join(root, 'package.json'), 'utf8')).version;
  if (!version.test(found)) throw new Error(`${name} ${found} is installed; the word readings are made from ${version}`);
  return root;
}

// pinyin 4.0.0 keeps its phrase dictionary inside its bundle: word -> one list of readings per
// character (several where the word has several readings).
function pinyinPhrases() {
  const source = fs.readFileSync(path.join(packageRoot('pinyin', /^4\.0\.0$/), 'lib', 'cjs', 'pinyin.js'), 'utf8');
  const start = source.indexOf('const phrases_dict = {');
  const end = source.indexOf('\n};\n', start);
  if (start < 0 || end < 0) throw new Error('pinyin: the phrase dictionary was not found in its bundle');
  return vm.runInNewContext('(' + source.slice(start + 'const phrases_dict = '.length, end + 2) + ')');
}

// pinyin-pro 3.29: its word dictionaries (word -> readings joined by spaces), its surnames, and
// its conversion of a text (readings with tone marks, one per character; 一 and 不 as written
// alone, not as they change before the next syllable).
async function pinyinProData() {
  const root = packageRoot('pinyin-pro', /^3\.29\.\d+$/);
  const data = path.join(root, 'dist', 'esm', 'data');
  const words = {};
  for (const n of [2, 3, 4, 5]) Object.assign(words, (await import(path.join(data, `dict${n}.mjs`))).default);
  const surnames = (await import(path.join(data, 'surname.mjs'))).default;
  const { pinyin } = require(path.join(root, 'dist', 'index.js'));
  return { words, surnames, convert: (text) => pinyin(text, { type: 'array', toneSandhi: false }) };
}

// Unihan_Variants.txt (or its .bz2, as Debian ships it) of `unihanDir`.
function unihanVariants(unihanDir) {
  const file = path.join(unihanDir, 'Unihan_Variants.txt.bz2');
  return fs.existsSync(file)
    ? execFileSync('python3', ['-c', 'import bz2,sys; sys.stdout.buffer.write(bz2.open(sys.argv[1]).read())', file],
      { maxBuffer: 1 << 26 }).toString('utf8')
    : fs.readFileSync(path.join(unihanDir, 'Unihan_Variants.txt'), 'utf8');
}

// Traditional -> Simplified for the characters of the block whose kSimplifiedVariant is one other
// character of the block (`text`: Unihan_Variants.txt).
function simplifiedVariants(text) {
  const out = new Map();
  for (const line of text.split('\n')) {
    const [code, field, value] = line.split('\t');
    if (field !== 'kSimplifiedVariant' || !value) continue;
    const from = String.fromCodePoint(parseInt(code.slice(2), 16));
    const to = value.trim().split(' ');
    if (to.length !== 1) continue;
    const simplified = String.fromCodePoint(parseInt(to[0].slice(2), 16));
    if (isBlock(from) && isBlock(simplified) && from !== simplified) out.set(from, simplified);
  }
  return out;
}

function packageVersions() {
  const version = (name) => JSON.parse(fs.readFileSync(require.resolve(`${name}/package.json`), 'utf8')).version;
  return { pinyin: version('pinyin'), pinyinPro: version('pinyin-pro') };
}

// THIRD-PARTY-NOTICES.txt (CR LF lines): third_party_notices.txt filled in with the Unihan
// version and copyright line of `variants` (Unihan_Variants.txt), pinyin's author as its
// package.json names it (it has no licence file) and pinyin-pro's own licence.
function notices(variants) {
  const header = (label) => {
    const m = new RegExp(`^# ${label}(.*)$`, 'm').exec(variants);
    if (!m) throw new Error(`Unihan_Variants.txt: no "${label}" line`);
    return m[1].trim();
  };
  const pkg = (name) => JSON.parse(fs.readFileSync(require.resolve(`${name}/package.json`), 'utf8'));
  const proLicence = fs.readFileSync(path.join(path.dirname(require.resolve('pinyin-pro/package.json')), 'LICENSE'), 'utf8')
    .replace(/\r\n/g, '\n').trim();
  const fields = {
    unihan_version: header('Unicode version:'),
    unihan_copyright: header('© ').replace(/^/, '© '),
    pinyin_version: pkg('pinyin').version,
    pinyin_author: pkg('pinyin').author,
    pinyin_pro_version: pkg('pinyin-pro').version,
    pinyin_pro_copyright: /^Copyright.*$/m.exec(proLicence)[0],
    pinyin_pro_license: proLicence,
  };
  const text = fs.readFileSync(path.join(HERE, 'third_party_notices.txt'), 'utf8')
    .replace(/\{(\w+)\}/g, (all, name) => {
      if (!(name in fields)) throw new Error(`third_party_notices.txt: unknown field ${all}`);
      return fields[name];
    });
  return text.replace(/\n/g, '\r\n');
}

module.exports = {
  syllables, parseReading, table, ddChunks, pinyinPhrases, pinyinProData, unihanVariants, simplifiedVariants,
  packageVersions, notices, isBlock,
};
