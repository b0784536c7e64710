'use strict';
// The word readings' generator (plugins/contents/collation/make_readings.js): the same bytes from
// every run, the words it keeps and how it writes them, the first-character readings, surnames
// and the chunks' shape.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { DIR, DIRECTIVE } = require('./collation_files');
const { make } = require('../../plugins/contents/collation/make_readings');

const GENERATOR = path.join(DIR, 'make_readings.js');
const made = make('/usr/share/unicode');

// The entries of one part of rd ("w", "f", "n", "t", "st", "fix") over all chunks, as a Map.
function part(files, name) {
  const out = new Map();
  for (const [file, text] of Object.entries(files)) {
    if (!/^rd_\d\d\.jsx$/.test(file)) continue;
    for (const call of text.matchAll(new RegExp(`rdAdd\\("${name}",(\\{[^}]*\\})\\);`, 'g'))) {
      for (const [key, value] of Object.entries(JSON.parse(call[1]))) out.set(key, value);
    }
  }
  return out;
}

test('two runs write the same bytes', () => {
  const dirs = [0, 1].map(() => fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-readings-')));
  try {
    const reports = dirs.map((dir) => execFileSync('node', [GENERATOR, '--out', dir], { encoding: 'utf8' }));
    assert.equal(reports[0], reports[1]);
    assert.match(reports[0], /^\d+ words, \d+ characters, \d+ chunks \(pinyin 4\.0\.0, pinyin-pro 3\.29\.\d+, stamp [0-9a-f]{16}\)\n$/);
    const names = fs.readdirSync(dirs[0]).sort();
    assert.deepEqual(fs.readdirSync(dirs[1]).sort(), names);
    for (const name of names) assert.ok(fs.readFileSync(path.join(dirs[0], name)).equals(fs.readFileSync(path.join(dirs[1], name))), name);
  } finally {
    for (const dir of dirs) fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the chunks: each starts with the directive and stays below 32,768 characters; rd.rc names them in order', async () => {
  const { files, chunks, characters } = await made;
  const names = Object.keys(files).filter((n) => /^rd_\d\d\.jsx$/.test(n)).sort();
  assert.equal(names.length, chunks);
  assert.deepEqual(names, names.map((_, k) => `rd_${String(k + 1).padStart(2, '0')}.jsx`));
  for (const name of names) {
    assert.ok(files[name].startsWith(DIRECTIVE), name);
    assert.ok(files[name].length < 32768, `${name}: ${files[name].length}`);
  }
  assert.equal(names.reduce((sum, n) => sum + files[n].length, 0), characters);
  assert.match(files[names[names.length - 1]], /rdStamp\("[0-9a-f]{16}"\);$/);
  assert.deepEqual(files['rd.rc'].split('\n').filter((l) => l && !l.startsWith('//')),
    names.map((n, k) => `IDR_RD_FIRST+${k} RCDATA "${n}"`));
});

test('kept words: those whose reading the rules would not give without them, written "-" where the table\'s', async () => {
  const { files } = await made;
  const words = part(files, 'w');
  const rows = [
    ['银行', '- hang2'],        // 行 is filed under xíng
    ['一模一样', '- mu2 - -'],   // 一 keeps its citation tone yī, which the table files
    ['应该', '- -'],             // read as filed, but 应 starts most words as yìng (first-character reading)
    ['北京', undefined],         // read as filed
    ['东西', undefined],         // dōng xi: a neutral tone does not count against 西 xī
    ['长城', undefined],         // 长 cháng at the start is the first-character reading already
  ];
  for (const [word, tokens] of rows) assert.equal(words.get(word), tokens, word);
  // 一 and 不 take their citation tones, which the table files them under, in every word.
  for (const [word, tokens] of words) {
    tokens.split(' ').forEach((t, i) => {
      if (word[i] === '一' || word[i] === '不') assert.equal(t, '-', word);
    });
    assert.ok(word.length >= 2 && word.length <= 8 && /^[\u4e00-\u9fa5]+$/.test(word), word);
    assert.equal(tokens.split(' ').length, word.length, word);
  }
});

test('first-character readings, surnames and simplified forms', async () => {
  const { files, first, names } = await made;
  const firstReadings = part(files, 'f');
  for (const [ch, token] of [['长', 'chang2'], ['地', 'di4'], ['子', 'zi3'], ['了', 'liao3']]) {
    assert.equal(firstReadings.get(ch), token, ch);
  }
  assert.ok(first.every(([, , n, total]) => total >= 2 && n * 3 >= total * 2));
  assert.equal(names.filter(([name]) => name.length === 1).length, 431);
  assert.equal(names.filter(([name]) => name.length === 2).length, 61);
  const surnames = part(files, 'n');
  for (const [name, tokens] of [['单', 'shan4'], ['曾', 'zeng1'], ['解', 'xie4'], ['区', 'ou1'], ['仇', 'qiu2'],
    ['尉迟', 'yu4 -'], ['王', '-']]) assert.equal(surnames.get(name), tokens, name);
  const simplified = part(files, 't');
  assert.equal(simplified.get('樂'), '乐');
  assert.equal(simplified.get('長'), '长');
  assert.equal(simplified.has('乾'), false);   // 干 and 乾: more than one simplified form
});

test('the notices name Unihan, pinyin and pinyin-pro with their versions, copyright lines and licences', async () => {
  const { files } = await made;
  const text = files['THIRD-PARTY-NOTICES.txt'];
  assert.ok(!/\n/.test(text.replace(/\r\n/g, '')), 'CR LF lines only');
  assert.ok(!/\{\w+\}/.test(text), 'every field filled in');
  const lines = text.split('\r\n');
  for (const line of ['Unihan database (Unicode Character Database), version 15.0.0', '© 2022 Unicode®, Inc.',
    'UNICODE, INC. LICENSE AGREEMENT - DATA FILES AND SOFTWARE', 'pinyin, version 4.0.0',
    'Copyright (c) 闲耘 <hotoo.cn@gmail.com>', 'Copyright (c) 2022-present zh-lx']) assert.ok(lines.includes(line), line);
  assert.ok(lines.some((l) => /^pinyin-pro, version 3\.29\.\d+$/.test(l)));
  // The MIT permission notice for pinyin and in pinyin-pro's own licence.
  assert.equal(lines.filter((l) => l === 'The above copyright notice and this permission notice shall be included in all').length, 2);
});
