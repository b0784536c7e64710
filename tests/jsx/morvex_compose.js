'use strict';
// morvex's scripts and date texts composed by the plug-in's own C++ (the native tool
// morvex_compose), so these tests send exactly what the panel sends.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const ROOT = path.join(__dirname, '..', '..');
const TOOL = path.join(process.env.KX_BUILD || path.join(ROOT, 'build'), 'native', 'tests', 'native', 'morvex_compose');

// morvexCompose('date', { style: 4, target: 0, overwrite: 0, today: '2024-02-10' }), ('label'),
// ('direct', '11018'), ('texts', { style, today, offset, count }).
function morvexCompose(mode, settings = {}) {
  if (!fs.existsSync(TOOL)) throw new Error(TOOL + ' is missing: build the native tree first (tools/test.sh does)');
  const args = [mode];
  if (typeof settings === 'string') args.push(settings);
  else for (const [k, v] of Object.entries(settings)) args.push(k + '=' + v);
  return execFileSync(TOOL, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
}

module.exports = { morvexCompose };
