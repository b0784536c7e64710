'use strict';
// DOM operations of the contents run and the index run on the sample book at about 40, 200 and 800
// pages, counted by the stand-in as InDesign's scripting bridge would make them, per hit and per
// page. The runs are composed by the plug-in's own C++ (the native compose tools, so build the
// native tree first) with the run command's demo conditions: the three heading styles for the
// contents, four keywords for the index (reading order).
//   node bench/dom_cost.bench.js
const { composeContents } = require('../tests/jsx/contents_compose');
const { composeIndex } = require('../tests/jsx/index_helpers');
const { scaledBook } = require('./scaled_book');
const { costSession, runCounted } = require('./cost_run');

const SCALES = [1, 5, 21];

// Each hit read once, as a lean run must: its text, its frames, their first one's page, the page's
// name; the contents run also its place in the story.
// With column letters also its column's offset: the text's columns, the first one, its offset.
const LEAN = { contents: 5, index: 4, 'index, column letters': 7 };

const KEYWORDS = '活字,雕版,排版,校对,印刷,汉字,目录,索引';
const RUNS = {
  contents: () => composeContents({}, [['pstyle', '2:章标题'], ['pstyle', '3:节标题'], ['pstyle', '4:小节标题']]),
  index: () => composeIndex({ sort: 1 }, [['keywords', KEYWORDS]]),
  'index, column letters': () => composeIndex({ sort: 1, column: 1 }, [['keywords', KEYWORDS]]),
};

// Cost and hit count of one run on a fresh copy of the book; the hit count is read after the run
// from the body's own list of hits, which costs no DOM operation.
function measure(name, times) {
  const book = scaledBook(times);
  const session = costSession(book, { collation: name.startsWith('index') });
  try {
    const r = runCounted(session, [RUNS[name]() + '\nString(resultsArr.length)']);
    if (r.value === undefined) throw new Error(`${name} run failed: ${r.error || 'no hit count'}`);
    return { pages: book.pages, hits: Number(r.value), cost: r.cost };
  } finally {
    session.close();
  }
}

function main() {
  console.log('run                   pages   hits   DOM ops  per hit  per page   get   set  call  lookup  find');
  for (const name of Object.keys(RUNS)) {
    const perHit = [];
    for (const times of SCALES) {
      const { pages, hits, cost } = measure(name, times);
      perHit.push(cost.total / hits);
      console.log(name.padEnd(21) + String(pages).padStart(7) + String(hits).padStart(7) + String(cost.total).padStart(10) +
        (cost.total / hits).toFixed(2).padStart(9) + (cost.total / pages).toFixed(2).padStart(10) +
        ['get', 'set', 'call', 'lookup', 'find'].map((k, i) => String(cost[k]).padStart(i === 3 ? 8 : i === 4 ? 6 : 6)).join(''));
    }
    const bound = 3 * LEAN[name];
    console.log(`  lean run: ${LEAN[name]} per hit; bound ${bound}; largest per hit ${Math.max(...perHit).toFixed(2)}` +
      ` (${Math.max(...perHit) <= bound ? 'within' : 'OVER'}); per hit ${(perHit[perHit.length - 1] / perHit[0]).toFixed(2)}x from smallest to largest`);
  }
}

main();
