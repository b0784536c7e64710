'use strict';
// Index sort benchmark: the sample book scaled to 20,000 hits of 5,000 distinct entries, its
// Chinese entries sorted in reading and in stroke order as the index body sorts them (each entry's
// key, with its word readings, made in the sort), against the same entries sorted by keys made
// beforehand with the same readings, in the same engine and run. Also what the word readings
// cost against keys of the characters' table positions alone, and the comparisons per entry, at
// 1,250, 2,500 and 5,000 entries.
//   node --jitless bench/index_sort.bench.js [rounds]
const { openBookIndex, READING, STROKES } = require('./index_book');

const ROUNDS = Number(process.argv[2]) || 11;
const SIZES = [1250, 2500, 5000];
const ORDERS = [['reading', READING, 1], ['strokes', STROKES, 2]];

const median = (xs) => {
  const s = xs.slice().sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const fixed = (x, digits) => x.toFixed(digits).padStart(9);

// Milliseconds of one run of `statements`, run `times` over in one script: the quick baseline
// sort is repeated so that a short stall of a busy machine weighs as little on it as on the body.
function timed(book, statements, times = 1) {
  const start = process.hrtime.bigint();
  book.exec(`for (var repeat = 0; repeat < ${times}; repeat++) { ${statements} }`);
  return Number(process.hrtime.bigint() - start) / 1e6 / times;
}

function main() {
  if (!process.execArgv.includes('--jitless')) console.log('note: without --jitless the JIT compiles the comparisons; InDesign interprets them');
  const book = openBookIndex();
  try {
    for (const [name, field] of ORDERS) {
      const order = (sort) => {
        book.exec(`benchTake(5000); ${sort}(${field})`);
        return book.text('benchOrder()');
      };
      if (order('benchSortBody') !== order('benchSortKey')) throw new Error(`${name}: the baseline sorts differently`);
    }

    console.log(`medians of ${ROUNDS} rounds, milliseconds for the 5,000 Chinese entries: body = sorted as the`);
    console.log('body sorts, key = by precomputed keys, ratio = body / key per round (its range in');
    console.log('brackets), keys = making the keys once, with keys = body / (keys + key) (goal: 1.3 at most),');
    console.log('rows = all index rows in that order (sortIndArr)');
    console.log('order       body ms    key ms     ratio   (range)        keys ms  with keys   rows ms');
    for (const [name, field, sort] of ORDERS) {
      const body = [], key = [], ratio = [], keys = [], withKeys = [], rows = [];
      for (let round = 0; round <= ROUNDS; round++) {
        const b = timed(book, `benchTake(5000); benchSortBody(${field});`);
        const k = timed(book, `benchTake(5000); benchSortKey(${field});`, 8);
        const d = timed(book, `benchKeys(${field});`);
        const r = timed(book, `benchRows(${sort});`);
        if (round === 0) continue;   // warm-up
        body.push(b);
        key.push(k);
        ratio.push(b / k);
        keys.push(d);
        withKeys.push(b / (d + k));
        rows.push(r);
      }
      console.log(name.padEnd(8) + fixed(median(body), 1) + fixed(median(key), 1) + fixed(median(ratio), 2) +
        `   (${Math.min(...ratio).toFixed(1)}-${Math.max(...ratio).toFixed(1)})`.padEnd(15) + fixed(median(keys), 1) +
        fixed(median(withKeys), 2).padStart(11) + fixed(median(rows), 1).padStart(10));
    }

    console.log('\nmaking the reading keys of the first n entries: words = with the word readings, chars =');
    console.log('each character\'s table position alone; medians, milliseconds');
    console.log('      n  words ms  chars ms     ratio');
    for (const n of SIZES) {
      const words = [], chars = [];
      for (let round = 0; round <= ROUNDS; round++) {
        const w = timed(book, `benchTake(${n}); benchResolvedKeys();`);
        const c = timed(book, `benchTake(${n}); benchCharacterKeys();`, 4);
        if (round === 0) continue;
        words.push(w);
        chars.push(c);
      }
      console.log(String(n).padStart(7) + fixed(median(words), 1).padStart(10) + fixed(median(chars), 1).padStart(10) +
        fixed(median(words) / median(chars), 2).padStart(10));
    }

    console.log('\nkey comparisons while the body sorts the first n entries');
    console.log('      n   reading  per entry  /(n log2 n)   strokes  per entry  /(n log2 n)');
    for (const n of SIZES) {
      let line = String(n).padStart(7);
      for (const [, field] of ORDERS) {
        const calls = Number(book.text(`benchCount(${field}, ${n})`));
        line += String(calls).padStart(10) + fixed(calls / n, 2) + fixed(calls / (n * Math.log2(n)), 3).padStart(13);
      }
      console.log(line);
    }
  } finally {
    book.close();
  }
}

main();
