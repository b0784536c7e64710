'use strict';
// The index body's reading and stroke sorts on the sample book scaled to 5,000 entries (as
// bench/index_sort.bench.js times them): the order its comparisons give, and how the number of
// comparisons grows.
const test = require('node:test');
const assert = require('node:assert/strict');
const { openBookIndex, READING, STROKES } = require('../../bench/index_book');

test('5,000 entries by reading and by strokes: the order of keys computed per entry, in n log n comparisons', () => {
  const book = openBookIndex();
  try {
    for (const [name, field] of [['reading', READING], ['strokes', STROKES]]) {
      const order = (sort) => {
        book.exec(`benchTake(5000); ${sort}(${field});`);
        return book.text('benchOrder()');
      };
      assert.equal(order('benchSortBody'), order('benchSortKey'), name);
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
