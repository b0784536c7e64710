'use strict';
// The index body's reading and stroke sorts on the sample book scaled to 5,000 entries (as
// bench/index_sort.bench.js times them), and on 5,000 random keys: the order the comparison rule
// gives, computed here from the table's values (strokes) and from each key's places as the word
// readings resolve them (reading; readings_*.test.js check the resolution), and how the number of
// comparisons grows.
const test = require('node:test');
const assert = require('node:assert/strict');
const { openBookIndex, READING, STROKES } = require('../../bench/index_book');
const { tableValues } = require('./collation_files');

const DD = tableValues();

// The rule character by character: a character without value ends its key, a key that ends first
// sorts first; equal keys keep the order in which they were found. A character's value: its
// stroke count, then its code; or (reading) its place, after the key's header letter.
function byRule(field, places) {
  const value = (key, i) => {
    if (!DD.has(key.charAt(i))) return null;
    return field === STROKES ? [DD.get(key.charAt(i))[1], key.charCodeAt(i)] : places.get(key)[i];
  };
  const letter = (key) => (field === STROKES ? '' : places.get(key).letter);
  return (a, b) => {
    if (letter(a) !== letter(b)) return letter(a) < letter(b) ? -1 : 1;
    for (let i = 0; ; i++) {
      const x = value(a, i), y = value(b, i);
      if (!x || !y) return !x ? (!y ? 0 : -1) : 1;
      for (let k = 0; k < x.length; k++) if (x[k] !== y[k]) return x[k] - y[k];
    }
  };
}

// key -> the places of its characters (four numbers each) and its header letter, as the engine
// resolves them.
function placesOf(book, keys) {
  const list = [...new Set(keys)];
  const out = book.text(`var keys = ${JSON.stringify(list)}, out = [];` +
    'for (var i = 0; i < keys.length; i++) { var r = rdResolve(keys[i], false, null), o = [r.letter];' +
    '  for (var k = 0; k < r.places.length; k++) o.push(r.places[k] == null ? "" : [r.places[k].charCodeAt(0),' +
    '    r.places[k].charCodeAt(1), r.places[k].charCodeAt(2), r.places[k].charCodeAt(3)].join(","));' +
    '  out.push(o.join(";")); } out.join("\\n")').split('\n');
  return new Map(list.map((key, i) => {
    const [letter, ...places] = out[i].split(';');
    const values = places.map((p) => (p ? p.split(',').map(Number) : null));
    values.letter = letter;
    return [key, values];
  }));
}

// Random keys of one to four characters starting with an ideograph of the table (as the Chinese
// group's keys do), mostly ideographs, some outside the table, many sharing their first
// characters, some repeated.
function randomKeys(count) {
  let seed = 18;
  const random = () => ((seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0) / 4294967296);
  const table = [...DD.keys()].filter(() => random() < 0.01);
  const pool = table.concat(['a', 'Z', '1', '、', '\u3400', '\uD840\uDC00']);
  const keys = [];
  while (keys.length < count) {
    const length = 1 + Math.floor(random() * 4);
    let key = random() < 0.3 && keys.length ? keys[Math.floor(random() * keys.length)].slice(0, 2) : '';
    if (!key) key = table[Math.floor(random() * table.length)];
    while (key.length < length) key += pool[Math.floor(random() * pool.length)];
    keys.push(key);
  }
  return keys;
}

test('5,000 book entries and 5,000 random keys by reading and by strokes: the rule\'s order, in n log n comparisons', () => {
  const book = openBookIndex();
  try {
    const random = randomKeys(5000);
    for (const [name, field] of [['reading', READING], ['strokes', STROKES]]) {
      const found = book.text('benchTake(5000); var t = []; for (var i = 0; i < benchWork.length; i++) ' +
        't.push(benchWork[i][1]); t.join("\\n")').split('\n');
      const places = field === READING ? placesOf(book, found.concat(random)) : null;
      book.exec(`benchSortBody(${field});`);
      assert.deepEqual(book.text('benchOrder()').split('\n'), found.slice().sort(byRule(field, places)), name);
      // Random keys as entries [text, key, pages, found], sorted by the body; the texts tell
      // equal keys apart.
      const sorted = book.text(`var keys = ${JSON.stringify(random)}; benchWork = [];` +
        'for (var i = 0; i < keys.length; i++) benchWork.push([String(i), keys[i], "1", i]);' +
        `benchSortBody(${field}); benchSorted.join(",")`);
      const expected = random.map((key, i) => [key, i]).sort((a, b) => byRule(field, places)(a[0], b[0]) || a[1] - b[1]);
      assert.deepEqual(sorted.split(',').map(Number), expected.map(([, i]) => i), name + ', random keys');
      // Comparisons per n log2 n stay level for an n log n sort (about 0.9 here); a quadratic
      // insertion sort makes some 30 times as many at 1,250 entries and more the larger n is.
      // Reading order sorts each letter's entries apart: n log2 n summed over the letters.
      const nLogN = (n) => {
        const sizes = new Map();
        for (const key of found.slice(0, n)) {
          const group = places ? places.get(key).letter : '';
          sizes.set(group, (sizes.get(group) || 0) + 1);
        }
        return [...sizes.values()].reduce((sum, m) => sum + m * Math.log2(m), 0);
      };
      const perNLogN = [1250, 2500, 5000].map((n) => Number(book.text(`benchCount(${field}, ${n})`)) / nLogN(n));
      assert.ok(perNLogN.every((r) => r > 0.5 && r < 1.5) && Math.max(...perNLogN) / Math.min(...perNLogN) < 1.2,
        `${name}: ${perNLogN.map((r) => r.toFixed(3)).join(' ')}`);
    }
  } finally {
    book.close();
  }
});
