'use strict';
// Test helpers: a stand-in session on a sample or inline fixture, and running a script in it.
const path = require('path');
const { Session } = require('../../standin/session');

const SAMPLES = path.join(__dirname, '..', '..', 'standin', 'samples');

function sample(name) {
  return path.join(SAMPLES, name + '.json');
}

function open(doc, options = {}) {
  return new Session({ doc, console: () => {}, ...options });
}

// Runs a script and returns its string result; a script that fails or ends in a non-string fails
// the test with the script's error.
function value(session, script) {
  const r = session.run(script);
  if (r.kind !== 'string') throw new Error('script gave no text: ' + (r.error || 'non-string result'));
  return r.value;
}

module.exports = { sample, open, value };
