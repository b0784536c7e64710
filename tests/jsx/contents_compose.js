'use strict';
// Contents runs composed by the plug-in's own C++ (the native tool contents_compose), so these
// tests send exactly what the panel sends: the body file, the prefix from the parameters, the
// condition codes made by the panel's adding rules, and the entry call.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const ROOT = path.join(__dirname, '..', '..');
const BODY = path.join(ROOT, 'plugins', 'contents', 'jsx', 'contents.jsx');
const TOOL = path.join(process.env.KX_BUILD || path.join(ROOT, 'build'), 'native', 'tests', 'native', 'contents_compose');

// settings: { limit, file, delsym, confirst, foot, deldup, pid, cid, name };
// conditions: [[kind, typed text], ...] with kind size, colour, keywords, regex, pstyle, cstyle
// (a style is "ENTRY:NAME", ENTRY its place in the panel's style list).
function composeContents(settings = {}, conditions = []) {
  if (!fs.existsSync(TOOL)) throw new Error(TOOL + ' is missing: build the native tree first (tools/test.sh does)');
  const args = [BODY];
  for (const [k, v] of Object.entries(settings)) args.push(k + '=' + v);
  for (const [k, v] of conditions) args.push(k + '=' + v);
  return execFileSync(TOOL, args, { encoding: 'utf8' });
}

module.exports = { composeContents, BODY };
