'use strict';
// Reads the InDesign scripting DOM type definitions (npm types-for-adobe): classes with their
// members (inherited ones included) and enumerations with their values.
const fs = require('fs');
const path = require('path');

const ROOT = path.dirname(require.resolve('types-for-adobe/package.json'));

function parseDeclarations(text) {
  const classes = new Map();
  const enums = new Map();
  let current = null;
  for (const line of text.split('\n')) {
    let m = /^declare class (\w+)(?: extends (\w+))?/.exec(line);
    if (m) {
      current = { kind: 'class', name: m[1], base: m[2] || null, members: new Set() };
      classes.set(m[1], current);
      continue;
    }
    m = /^(?:declare )?interface ([\w$]+)(?:<[^>]*>)?(?: extends (\w+))?/.exec(line);
    if (m) {
      current = classes.get(m[1]) || { kind: 'class', name: m[1], base: m[2] || null, members: new Set() };
      classes.set(m[1], current);
      continue;
    }
    m = /^declare enum (\w+)/.exec(line);
    if (m) {
      current = { kind: 'enum', name: m[1], values: new Map() };
      enums.set(m[1], current);
      continue;
    }
    if (line.startsWith('}')) {
      current = null;
      continue;
    }
    if (!current) continue;
    if (current.kind === 'enum') {
      m = /^ {2}(\w+) = (-?\d+|"[^"]*")/.exec(line);
      if (m) current.values.set(m[1], m[2].startsWith('"') ? m[2].slice(1, -1) : Number(m[2]));
    } else {
      m = /^ {2}(?:static )?(?:readonly )?(\w+)\??[(:<]/.exec(line);
      if (m) current.members.add(m[1]);
      else if (/^ {2}\[index: number\]/.test(line)) current.members.add('[index]');
    }
  }
  return { classes, enums };
}

const cache = new Map();

function load(file) {
  if (!cache.has(file)) cache.set(file, parseDeclarations(fs.readFileSync(path.join(ROOT, file), 'utf8')));
  return cache.get(file);
}

// Members of a class with those of its base classes.
function membersOf(defs, name) {
  const out = new Set();
  for (let c = defs.classes.get(name); c; c = c.base ? defs.classes.get(c.base) : null) {
    for (const m of c.members) out.add(m);
  }
  return out;
}

const INDESIGN_VERSIONS = ['2015.3', '2023'];

// What InDesign's CJK editions add to the DOM the type definitions describe (class -> members).
const CJK_MEMBERS = { StoryPreference: ['storyOrientation'] };

function indesign(version) {
  const defs = load(path.join('InDesign', version, 'index.d.ts'));
  for (const [cls, members] of Object.entries(CJK_MEMBERS)) {
    for (const m of members) defs.classes.get(cls).members.add(m);
  }
  return defs;
}

function extendscript() {
  return load(path.join('shared', 'JavaScript.d.ts'));
}

module.exports = { indesign, extendscript, membersOf, INDESIGN_VERSIONS };
