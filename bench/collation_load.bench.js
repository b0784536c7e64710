'use strict';
// Loading the collation table into a fresh engine kestrixindex as the plug-ins do after InDesign
// started: dd's twelve chunks alone (the baseline) against dd's and the word readings' chunks,
// in the stand-in's ES3 engine, alternately in the same run; also the readings' size.
//   node --jitless bench/collation_load.bench.js [rounds]
const { Engines } = require('../standin/es3');
const { sentChunks, readingNames } = require('../tests/jsx/collation_files');

const ROUNDS = Number(process.argv[2]) || 11;
const median = (xs) => {
  const s = xs.slice().sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Milliseconds to run `chunks` in a new engine.
function load(chunks) {
  const engines = new Engines({ console: () => {} });
  const start = process.hrtime.bigint();
  for (const chunk of chunks) {
    const r = engines.run(chunk);
    if (r.error) throw new Error(r.error);
  }
  return Number(process.hrtime.bigint() - start) / 1e6;
}

function main() {
  if (!process.execArgv.includes('--jitless')) console.log('note: without --jitless the JIT compiles the chunks; InDesign interprets them');
  const all = sentChunks();
  const dd = all.slice(0, 12), readings = all.slice(12);
  const size = (chunks) => chunks.reduce((sum, c) => sum + c.length, 0);
  console.log(`dd: 12 chunks, ${size(dd)} characters; word readings: ${readingNames().length} chunks, ` +
    `${size(readings)} characters`);
  const alone = [], both = [], ratio = [];
  for (let round = 0; round <= ROUNDS; round++) {
    const a = load(dd);
    const b = load(all);
    if (round === 0) continue;  // warm-up
    alone.push(a);
    both.push(b);
    ratio.push(b / a);
  }
  console.log(`medians of ${ROUNDS} rounds: dd alone ${median(alone).toFixed(0)} ms, dd and the readings ` +
    `${median(both).toFixed(0)} ms, ratio ${median(ratio).toFixed(2)} (${Math.min(...ratio).toFixed(2)}-` +
    `${Math.max(...ratio).toFixed(2)})`);
}

main();
