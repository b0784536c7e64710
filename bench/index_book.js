'use strict';
// The sample book scaled into an index, for the sort benchmark and the comparison-count test: the
// book's own words and two-word compounds of them as distinct entries, found on its pages in
// search order, merged by the index body's entry map in the stand-in's engine kestrixindex with
// the collation table loaded. Everything is seeded, so every run sorts the same entries.
const fs = require('fs');
const path = require('path');
const { Session } = require('../standin/session');
const { sentChunks } = require('../tests/jsx/collation_files');
const { mulberry32 } = require('../tests/jsx/helpers');

const ROOT = path.join(__dirname, '..');
const BOOK = path.join(ROOT, 'standin', 'samples', 'book.json');
const DIRECTIVE = '#targetengine "kestrixindex"\n';
const READING = 0;
const STROKES = 1;

// Distinct runs of two to four ideographs of the book, in reading order of the book.
function bookWords() {
  const fixture = JSON.parse(fs.readFileSync(BOOK, 'utf8'));
  const words = new Set();
  for (const story of fixture.stories) {
    for (const p of story.paragraphs) {
      const text = p.text || (p.runs || []).map((r) => r.text || '').join('');
      for (const run of text.match(/[\u4e00-\u9fa5]+/g) || []) {
        for (let n = 2; n <= 4; n++) for (let i = 0; i + n <= run.length; i++) words.add(run.slice(i, i + n));
      }
    }
  }
  return [...words];
}

// `entries` distinct entries and `hits` hits [text, page index], every entry hit at least once,
// a few often (as index terms are), in the order a search through the pages finds them.
function scaledHits(entries, hits, pageCount, random) {
  const words = bookWords();
  const twoChar = words.filter((w) => w.length === 2);
  const chosen = new Set(words.slice(0, entries));
  while (chosen.size < entries) {
    chosen.add(twoChar[Math.floor(random() * twoChar.length)] + twoChar[Math.floor(random() * twoChar.length)]);
  }
  const list = [...chosen];
  const found = list.map((text) => [text, Math.floor(random() * pageCount)]);
  while (found.length < hits) {
    const r = random();
    found.push([list[Math.floor(r * r * list.length)], Math.floor(random() * pageCount)]);
  }
  return found.map((hit, i) => [hit, i]).sort((a, b) => a[0][1] - b[0][1] || a[1] - b[1]).map(([hit]) => hit);
}

// A stand-in session on the book with the table, the index body and bench/index_sort.jsx in the
// engine, and the entry map filled. In the engine, `text(expression)` evaluates to a string and
// `exec(statements)` runs for effect; close() ends the session.
function openBookIndex({ entries = 5000, hits = 20000, seed = 8 } = {}) {
  const session = new Session({ doc: BOOK, console: () => {}, timeoutMs: 600000 });
  const text = (expression) => {
    const r = session.run(DIRECTIVE + expression);
    if (r.kind !== 'string') throw new Error(`${expression.slice(0, 60)}: ${r.error || 'no text'}`);
    return r.value;
  };
  const send = (script) => {
    const r = session.run(script);
    if (r.error) throw new Error(`${script.slice(0, 60)}: ${r.error}`);
  };
  try {
    for (const chunk of sentChunks()) send(chunk);
    send(fs.readFileSync(path.join(ROOT, 'plugins', 'contents', 'jsx', 'index.jsx'), 'utf8'));
    send(fs.readFileSync(path.join(__dirname, 'index_sort.jsx'), 'utf8'));
    const pages = text('var d = app.documents.item(0), names = []; for (var i = 0; i < d.pages.length; i++) ' +
      'names.push(d.pages.item(i).name); names.join(",")').split(',');
    const found = scaledHits(entries, hits, pages.length, mulberry32(seed));
    const [distinct, chinese] = text(`benchFill(${JSON.stringify(found.map(([t]) => t))}, ` +
      `${JSON.stringify(found.map(([, p]) => pages[p]))})`).split('/').map(Number);
    if (distinct !== entries || chinese !== entries) throw new Error(`entry map holds ${distinct}, ${chinese} Chinese`);
  } catch (e) {
    session.close();
    throw e;
  }
  return { text, exec: (statements) => send(DIRECTIVE + statements), close: () => session.close() };
}

module.exports = { openBookIndex, READING, STROKES };
