'use strict';
// The text tools' sub-panel runs composed by the plug-in's own C++ (the native tool
// quellin_compose), so callers send exactly what the panel sends.
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const ROOT = path.join(__dirname, '..', '..');
const TOOL = path.join(process.env.KX_BUILD || path.join(ROOT, 'build'), 'native', 'tests', 'native', 'quellin_compose');

function composed(command, settings) {
  if (!fs.existsSync(TOOL)) throw new Error(TOOL + ' is missing: build the native tree first (tools/test.sh does)');
  const r = spawnSync(TOOL, [command].concat(Object.entries(settings).map(([k, v]) => k + '=' + v)),
    { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (r.status !== 0 && r.status !== 3) throw new Error(`quellin_compose ${command}: exit ${r.status} ${r.stderr}`);
  return r.status === 0 ? r.stdout : null;
}

// quellinCompose('indent_align', { mode: 0, indent: 2 }): the script, UTF-8 decoded.
function quellinCompose(command, settings = {}) {
  const script = composed(command, settings);
  if (script === null) throw new Error(`quellin_compose ${command}: the panel sends nothing`);
  return script;
}

// Every run 格式文本 sends for command `cmd` (a FormatCommand's number), in order.
function formatRuns(cmd, settings = {}) {
  const runs = [];
  for (let run = 0; ; run++) {
    const script = composed('format', { cmd, ...settings, run });
    if (script === null) return runs;
    runs.push(script);
  }
}

module.exports = { quellinCompose, formatRuns };
