'use strict';
// What the DOM cost benchmarks share: a fresh session of a document with every DOM operation
// counted (as the stand-in's run command counts them with --cost), the collation table loaded
// into its engine when an index run needs it, and the runs of one command measured together.
const { Session } = require('../standin/session');
const { sentChunks } = require('../tests/jsx/collation_files');

// A counting session of `doc`; with `collation` the table is loaded first, as the panel does
// before an index run.
function costSession(doc, { collation = false, timeoutMs = 600000 } = {}) {
  const session = new Session({ doc, cost: true, console: () => {}, timeoutMs });
  if (collation) {
    for (const chunk of sentChunks()) {
      const loaded = session.run(chunk);
      if (loaded.error) throw new Error('collation table: ' + loaded.error);
    }
  }
  return session;
}

// Runs `scripts` in order as one command: their operations summed, the last run's result, the
// processor milliseconds of the slowest run (each run has the stand-in's time limit to itself;
// processor time, unlike the time that passes, hardly changes with what else the machine runs).
function runCounted(session, scripts) {
  const cost = { total: 0, get: 0, set: 0, call: 0, lookup: 0, find: 0 };
  let last = null, slowest = 0;
  for (const script of scripts) {
    const start = process.cpuUsage();
    last = session.run(script);
    const used = process.cpuUsage(start);
    slowest = Math.max(slowest, (used.user + used.system) / 1000);
    if (last.error) return { error: last.error, cost, ms: slowest };
    for (const k of Object.keys(cost)) cost[k] += last.cost[k];
  }
  return { value: last.kind === 'string' ? last.value : undefined, cost, ms: slowest };
}

module.exports = { costSession, runCounted };
