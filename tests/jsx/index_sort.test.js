'use strict';
// The index body's reading and stroke sorts on the sample book scaled to 5,000 entries (as
// bench/index_sort.bench.js times them), and on 5,000 random keys: the order the comparison rule
// gives, computed here from the table's values, and how the number of comparisons grows.
const test = require('node:test');
const assert = require('node:assert/strict');
const { openBookIndex, READING, STROKES } = require('../../bench/index_book');
const { tableValues } = require('./collation_files');

const DD = tableValues();

// The rule character by character: a character without value ends its key, a key that ends first
// sorts first; equal keys keep the order in which they were found.
function byRule(field) {
  const value = (key, i) => (DD.has(key.charAt(i)) ? DD.get(key.charAt(i))[field] : -1);
  return (a, b) => {
    for (let i = 0; ; i++) {
      const x = value(a, i), y = value(b, i);
      if (x < 0 || y < 0) return x < 0 ? (y < 0 ? 0 : -1) : 1;
      if (x !== y) return x - y;
    }
  };
}

// Random keys of one to four characters, mostly ideographs, some outside the table, many sharing
// their first characters, some repeated.
function randomKeys(count) {
  let seed = 18;
  const random = () => ((seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0) / 4294967296);
  const pool = [...DD.keys()].filter(() => random() < 0.01).concat(['a', 'Z', '1', '、', '\u3400', '\uD840\uDC00']);
  const keys = [];
  while (keys.length < count) {
    const length = 1 + Math.floor(random() * 4);
    let key = random() < 0.3 && keys.length ? keys[Math.floor(random() * keys.length)].slice(0, 2) : '';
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
      book.exec('benchTake(5000);');
      const found = book.text('benchOrder()').split('\n');
      book.exec(`benchSortBody(${field});`);
      assert.deepEqual(book.text('benchOrder()').split('\n'), found.slice().sort(byRule(field)), name);
      // Random keys as entries [text, key, pages, found], sorted by the body.
      const sorted = book.text(`var keys = ${JSON.stringify(random)}, work = [];` +
        'for (var i = 0; i < keys.length; i++) work.push([keys[i], keys[i], "", i]);' +
        `sortByCollation(work, ${field}); var out = []; for (var k = 0; k < work.length; k++) out.push(work[k][3]); out.join(",")`);
      const expected = random.map((key, i) => [key, i]).sort((a, b) => byRule(field)(a[0], b[0]) || a[1] - b[1]);
      assert.deepEqual(sorted.split(',').map(Number), expected.map(([, i]) => i), name + ', random keys');
      // Comparisons per n log2 n stay level for an n log n sort (about 0.9 here); a quadratic
      // insertion sort makes some 30 times as many at 1,250 entries and more the larger n is.
      const perNLogN = [1250, 2500, 5000].map((n) => Number(book.text(`benchCount(${field}, ${n})`)) / (n * Math.log2(n)));
      assert.ok(perNLogN.every((r) => r > 0.5 && r < 1.5) && Math.max(...perNLogN) / Math.min(...perNLogN) < 1.2,
        `${name}: ${perNLogN.map((r) => r.toFixed(3)).join(' ')}`);
    }
  } finally {
    book.close();
  }
});
