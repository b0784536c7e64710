'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { DIR, DIRECTIVE, CHUNK_NAMES, readIn } = require('./collation_files');

const FIRST = 0x4e00, LAST = 0x9fa5, SIZE = LAST - FIRST + 1;
const CHUNK_LAST = [1900, 3742, 5590, 7430, 9267, 11047, 12790, 14534, 16276, 18021, 19763, 20902];
const FIXED_ROWS = [['锕', 1, 12], ['錒', 2, 15], ['啊', 3, 10], ['阿', 4, 7], ['一', 18127, 1], ['丁', 3087, 2],
  ['中', 20192, 4], ['国', 4974, 8], ['画', 5625, 8], ['畫', 5630, 12], ['鼻', 549, 14], ['齉', 10711, 36],
  ['作', 20902, 7]];
const BUCKET_BOUNDS = [['A', 200], ['B', 1087], ['C', 2408], ['D', 3411], ['E', 3590], ['F', 4206], ['G', 5029],
  ['H', 6098], ['J', 7709], ['K', 8263], ['L', 9825], ['M', 10627], ['N', 11105], ['O', 11139], ['P', 11755],
  ['Q', 12777], ['R', 13102], ['S', 14396], ['T', 15285], ['W', 15928], ['X', 17252], ['Y', 19216]];
const bucketOf = (position) => (BUCKET_BOUNDS.find(([, bound]) => bound > position) || ['Z'])[0];

// Statements of one chunk: [character, position, strokes]; throws on anything else in the text.
function statements(body) {
  const out = [];
  const re = /dd\["(.)"\]=\[(\d+),(\d+)\];/uy;
  let m;
  while (re.lastIndex < body.length && (m = re.exec(body))) out.push([m[1], Number(m[2]), Number(m[3])]);
  assert.equal(re.lastIndex, body.length, `unexpected text at ${re.lastIndex}`);
  return out;
}

function table() {
  const rows = [];
  CHUNK_NAMES.forEach((name, k) => {
    const text = readIn(DIR, name);
    const head = k === 0 ? 'var dd=[];' : DIRECTIVE;
    assert.ok(text.startsWith(head), `${name} starts with ${JSON.stringify(head)}`);
    const sent = text.length + (k === 0 ? DIRECTIVE.length : 0);
    assert.ok(sent < 32768, `${name}: ${sent} characters as sent`);
    const own = statements(text.slice(head.length));
    assert.equal(own[0][1], k === 0 ? 1 : CHUNK_LAST[k - 1] + 1, `${name} first position`);
    assert.equal(own[own.length - 1][1], CHUNK_LAST[k], `${name} last position`);
    rows.push(...own);
  });
  return rows;
}

test('table chunks: every basic ideograph once, positions 1..20902 in order, strokes 1..48, fixed rows and chunk bounds', () => {
  const rows = table();
  assert.equal(rows.length, SIZE);
  rows.forEach(([, position], i) => assert.equal(position, i + 1));
  const chars = new Set(rows.map(([ch]) => ch.codePointAt(0)));
  assert.equal(chars.size, SIZE);
  for (const code of chars) assert.ok(code >= FIRST && code <= LAST, code.toString(16));
  const strokes = rows.map(([, , s]) => s);
  assert.equal(Math.min(...strokes), 1);
  assert.equal(Math.max(...strokes), 48);
  assert.equal(strokes.filter((s) => s === 48).length, 1);
  const byChar = new Map(rows.map(([ch, p, s]) => [ch, [p, s]]));
  for (const [ch, position, count] of FIXED_ROWS) assert.deepEqual(byChar.get(ch), [position, count], ch);
});

// kMandarin and kHanyuPinyin readings of the basic block, from Debian's unicode-data.
function unihanReadings() {
  const text = execFileSync('python3', ['-c',
    'import bz2,sys; sys.stdout.buffer.write(bz2.open(sys.argv[1]).read())',
    '/usr/share/unicode/Unihan_Readings.txt.bz2'], { maxBuffer: 1 << 26 }).toString('utf8');
  const customary = new Map();
  const all = new Map();
  for (const line of text.split('\n')) {
    const [code, field, value] = line.split('\t');
    if (line[0] === '#' || (field !== 'kMandarin' && field !== 'kHanyuPinyin')) continue;
    const ch = String.fromCodePoint(parseInt(code.slice(2), 16));
    if (ch < '\u4e00' || ch > '\u9fa5') continue;
    const readings = field === 'kMandarin' ? value.split(' ')
      : value.split(' ').flatMap((entry) => entry.split(':')[1].split(','));
    if (field === 'kMandarin') customary.set(ch, readings[0]);
    all.set(ch, (all.get(ch) || []).concat(readings.map((r) => r.normalize('NFC'))));
  }
  return { customary, all };
}

const letterOf = (reading) => reading.normalize('NFD')[0].toUpperCase();

test('letter buckets: every character is filed under one of its Unihan readings, in that reading\'s bucket', (t) => {
  const rows = table();
  const filed = readIn(DIR, 'readings.tsv').split('\n').filter((l) => l && l[0] !== '#').map((l) => l.split('\t'));
  assert.deepEqual(filed.map(([p, ch, , s]) => [ch, Number(p), Number(s)]), rows);
  const { customary, all } = unihanReadings();
  let otherBucket = 0;
  for (const [position, ch, reading] of filed) {
    if (!customary.has(ch)) {
      assert.equal(reading, '', ch);     // no Mandarin reading in Unihan: filed without one
      continue;
    }
    assert.ok(all.get(ch).includes(reading.normalize('NFC')), `${ch} ${reading}`);
    assert.equal(letterOf(reading), bucketOf(Number(position)), `${ch} ${reading} at ${position}`);
    if (letterOf(customary.get(ch)) !== letterOf(reading)) otherBucket++;
  }
  t.diagnostic(`characters filed in another bucket than their customary reading's: ${otherBucket}`);
});

test('the generator rebuilds the checked-in files byte for byte', () => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-collation-'));
  try {
    execFileSync('python3', ['-B', path.join(DIR, 'make_table.py'), '--out', out]);
    for (const name of [...CHUNK_NAMES, 'readings.tsv']) {
      assert.ok(fs.readFileSync(path.join(out, name)).equals(fs.readFileSync(path.join(DIR, name))), name);
    }
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
});
