'use strict';
// The collation table's checked-in files, as the contents plug-in embeds and sends them.
const fs = require('fs');
const path = require('path');

const DIR = path.join(__dirname, '..', '..', 'plugins', 'contents', 'collation');
const DIRECTIVE = '#targetengine "kestrixindex"\n';
const CHUNK_NAMES = Array.from({ length: 12 }, (_, k) => `dd_${String(k + 1).padStart(2, '0')}.jsx`);

const readIn = (dir, name) => fs.readFileSync(path.join(dir, name), 'utf8');

// The twelve scripts in sending order: chunk 1 gets the directive line put in front.
function sentChunks(dir = DIR) {
  return CHUNK_NAMES.map((name, k) => (k === 0 ? DIRECTIVE : '') + readIn(dir, name));
}

// The table as a Map: character -> [reading position, stroke count].
function tableValues(dir = DIR) {
  const values = new Map();
  for (const name of CHUNK_NAMES) {
    for (const m of readIn(dir, name).matchAll(/dd\["(.)"\]=\[(\d+),(\d+)\];/gu)) values.set(m[1], [Number(m[2]), Number(m[3])]);
  }
  return values;
}

module.exports = { tableValues, DIR, DIRECTIVE, CHUNK_NAMES, readIn, sentChunks, checkScript: () => readIn(DIR, 'dd_check.jsx') };
