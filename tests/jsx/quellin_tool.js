'use strict';
// The text-tools plug-in's own C++ through the native quellin_tool (and its sub-panels' runs
// through quellin_compose), so these tests send exactly what its panel sends.
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const ROOT = path.join(__dirname, '..', '..');
const NATIVE = path.join(process.env.KX_BUILD || path.join(ROOT, 'build'), 'native', 'tests', 'native');
const TOOL = path.join(NATIVE, 'quellin_tool');

function tool(args) {
  if (!fs.existsSync(TOOL)) throw new Error(TOOL + ' is missing: build the native tree first (tools/test.sh does)');
  return spawnSync(TOOL, args, { encoding: 'utf8' });
}

// Runs fn with the path of a temporary file holding `bytes` (a string is written as UTF-8).
function withFile(bytes, fn, name = 'input.txt') {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quellin-'));
  try {
    const file = path.join(dir, name);
    fs.writeFileSync(file, bytes);
    return fn(file, dir);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The script 确定 sends for a replacement table; options { doc, hidden, master, foot }.
function replaceScript(table, options = {}) {
  return withFile(table, (file) => {
    const args = ['replace', file].concat(Object.entries(options).map(([k, v]) => k + '=' + (v ? 1 : 0)));
    const r = tool(args);
    if (r.status !== 0) throw new Error('quellin_tool replace: ' + r.status + ' ' + r.stderr);
    return r.stdout;
  });
}

// The catalogue: { category, entry, id, standard, descriptions: [zh-Hans, zh-Hant, en] } per entry.
function grepList() {
  return execFileSync(TOOL, ['grep-list'], { encoding: 'utf8' }).split('\n').filter((l) => l).map((l) => {
    const f = l.split('\t');
    return { category: Number(f[0]), entry: Number(f[1]), id: f[2], standard: f[3], descriptions: f.slice(4) };
  });
}

const grepSendScript = (expression) => execFileSync(TOOL, ['grep-send', expression], { encoding: 'utf8' });

// The runs of 导入ID for a book file's bytes: [{ script, undo }].
function transferRuns(bytes) {
  return withFile(bytes, (file, dir) => {
    const out = path.join(dir, 'runs');
    fs.mkdirSync(out);
    const r = tool(['transfer', file, out]);
    if (r.status !== 0) throw new Error('quellin_tool transfer: ' + r.status + ' ' + r.stderr);
    return r.stdout.split('\n').filter((l) => l).map((l) => {
      const [name, undo] = l.split('\t');
      return { script: fs.readFileSync(path.join(out, name), 'utf8'), undo };
    });
  }, 'book.fbd');
}

// The run a sub-panel sends for COMMAND with these settings (see quellin_compose_tool.cpp).
const quellinCompose = (command, settings = {}) => execFileSync(path.join(NATIVE, 'quellin_compose'),
  [command].concat(Object.entries(settings).map(([k, v]) => k + '=' + v)), { encoding: 'utf8' });

module.exports = { tool, withFile, replaceScript, grepList, grepSendScript, transferRuns, quellinCompose };
