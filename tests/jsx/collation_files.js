'use strict';
// The collation table's checked-in files and the word readings the build made from them, as the
// plug-ins embed and send them.
const fs = require('fs');
const path = require('path');

const ROOT = path.join(__dirname, '..', '..');
const DIR = path.join(ROOT, 'plugins', 'contents', 'collation');
// make_readings.js writes the readings into the native tree when it is configured.
const READINGS = path.join(process.env.KX_BUILD || path.join(ROOT, 'build'), 'native', 'readings');
const DIRECTIVE = '#targetengine "kestrixindex"\n';
const CHUNK_NAMES = Array.from({ length: 12 }, (_, k) => `dd_${String(k + 1).padStart(2, '0')}.jsx`);

const readIn = (dir, name) => fs.readFileSync(path.join(dir, name), 'utf8');

function readingNames(dir = READINGS) {
  if (!fs.existsSync(path.join(dir, 'dd_check.jsx'))) {
    throw new Error(dir + ' holds no word readings: configure the native tree first (tools/test.sh does)');
  }
  return fs.readdirSync(dir).filter((name) => /^rd_\d\d\.jsx$/.test(name)).sort();
}

// Every script in the order the loader sends them: the twelve chunks of dd (chunk 1 with the
// directive line put in front), then the readings' chunks.
function sentChunks(dir = DIR, readings = READINGS) {
  return CHUNK_NAMES.map((name, k) => (k === 0 ? DIRECTIVE : '') + readIn(dir, name))
    .concat(readingNames(readings).map((name) => readIn(readings, name)));
}

// The table as a Map: character -> [reading position, stroke count].
function tableValues(dir = DIR) {
  const values = new Map();
  for (const name of CHUNK_NAMES) {
    for (const m of readIn(dir, name).matchAll(/dd\["(.)"\]=\[(\d+),(\d+)\];/gu)) values.set(m[1], [Number(m[2]), Number(m[3])]);
  }
  return values;
}

module.exports = { tableValues, DIR, READINGS, DIRECTIVE, CHUNK_NAMES, readIn, readingNames, sentChunks,
  checkScript: (readings = READINGS) => readIn(readings, 'dd_check.jsx') };
