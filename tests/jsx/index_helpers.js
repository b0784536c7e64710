'use strict';
// For the index and conversion tests: runs composed by the plug-in's own C++ (the native tool
// index_compose), so the tests send exactly what the panel sends; the collation table loaded into
// a session's engine first, as the panel's loading sequence does; small documents; and the rows
// of an index as the run wrote them.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const assert = require('node:assert/strict');
const { sentChunks } = require('./collation_files');
const { entryDoc } = require('./helpers');

const ROOT = path.join(__dirname, '..', '..');
const JSX = path.join(ROOT, 'plugins', 'contents', 'jsx');
const TOOL = path.join(process.env.KX_BUILD || path.join(ROOT, 'build'), 'native', 'tests', 'native', 'index_compose');

function compose(args) {
  if (!fs.existsSync(TOOL)) throw new Error(TOOL + ' is missing: build the native tree first (tools/test.sh does)');
  return execFileSync(TOOL, [JSX, ...args], { encoding: 'utf8' });
}

const pairs = (settings) => Object.entries(settings).map(([k, v]) => k + '=' + v);

// settings: limit file delsym foot pid cid column excsymbol sort confirst, and the texts name,
// contents, symbols, english, chinese, strokes; conditions: [[kind, typed text], ...] as for
// composeContents.
function composeIndex(settings = {}, conditions = []) {
  return compose([...pairs(settings), ...conditions.map(([k, v]) => k + '=' + v)]);
}

// mode 0 contents to index, 1 index to contents; sort and file are the dialog's choices.
function composeConversion(mode, settings = {}) {
  return compose(['convert=' + mode, ...pairs(settings)]);
}

const CHUNKS = sentChunks();

function loadTable(session) {
  for (const chunk of CHUNKS) assert.deepEqual(session.run(chunk), { kind: 'other' });
}

const LABEL = '-----------[索引]-----------';
const HEADERS = ['------------符号------------', '------------英文------------', '------------中文------------'];

// Entry documents with entries in style 条目 (helpers.entryDoc).
const doc = (pages, placements, extra) => entryDoc('条目', pages, placements, extra);

// The rows [left, right] of an index story: a line each after the heading and its empty line.
function indexRows(story, label = LABEL) {
  const text = story.paragraphs.map((p) => p.text).join('');
  assert.ok(text.startsWith(label + '\n\n') && text.endsWith('\r'), JSON.stringify(text.slice(0, 80)));
  return text.slice(label.length + 2, -1).split('\r').map((line) => line.split('\t'));
}

const lastStory = (dump) => {
  const stories = dump.documents[0].stories;
  return stories[stories.length - 1];
};

module.exports = { composeIndex, composeConversion, loadTable, doc, indexRows, lastStory, LABEL, HEADERS, JSX };
