'use strict';
// Keeps the stand-in honest: every global, class, property, method and enumeration value a script
// can see must exist in InDesign's scripting DOM type definitions (InDesign 2015.3 and 2023) or in
// ExtendScript's own (File, Folder, $, the core JavaScript classes).
//   node standin/fidelity.js   prints what does not, one a line; exit status 1 when anything does not.
const { indesign, extendscript, membersOf, INDESIGN_VERSIONS } = require('./typedefs');
const { CLASSES } = require('./dom/base');
const enums = require('./model/enums');
const { Session } = require('./session');

// Names every object has in ExtendScript (the members of Object).
function objectMembers() {
  return membersOf(extendscript(), 'Object');
}

// String-named members along the prototype chain of proto, stopping at stop.
function protoNames(proto, stop) {
  const out = new Set();
  for (let p = proto; p && p !== stop; p = Object.getPrototypeOf(p)) {
    for (const k of Object.getOwnPropertyNames(p)) out.add(k);
  }
  return out;
}

function checkClass(problems, where, names, known) {
  const base = objectMembers();
  for (const n of names) {
    if (n === 'constructor' || base.has(n) || known.has(n)) continue;
    problems.push(where + '.' + n);
  }
}

function checkDomClasses(problems) {
  for (const version of INDESIGN_VERSIONS) {
    const defs = indesign(version);
    for (const [name, cls] of CLASSES) {
      if (!defs.classes.has(name)) {
        problems.push(name + ' (no such class in InDesign ' + version + ')');
        continue;
      }
      checkClass(problems, name + ' [' + version + ']', protoNames(cls.prototype, Object.prototype), membersOf(defs, name));
    }
  }
}

function checkEnums(problems) {
  for (const version of INDESIGN_VERSIONS) {
    const defs = indesign(version);
    for (const [name, values] of Object.entries(enums)) {
      const known = defs.enums.get(name);
      if (!known) {
        problems.push(name + ' (no such enumeration in InDesign ' + version + ')');
        continue;
      }
      for (const [k, v] of Object.entries(values)) {
        if (known.values.get(k) !== v) problems.push(name + '.' + k + ' = ' + v + ' [' + version + ']');
      }
    }
  }
}

// ECMAScript 3 globals: the es3 engine keeps them to the standard; they are not the model's.
const ES3_GLOBALS = new Set(['Object', 'Function', 'Array', 'String', 'Boolean', 'Number', 'Date', 'RegExp', 'Math',
  'Error', 'EvalError', 'RangeError', 'ReferenceError', 'SyntaxError', 'TypeError', 'URIError', 'NaN', 'Infinity',
  'undefined', 'eval', 'parseInt', 'parseFloat', 'isNaN', 'isFinite', 'decodeURI', 'decodeURIComponent', 'encodeURI',
  'encodeURIComponent', 'escape', 'unescape']);

// ExtendScript's global functions (its global.d.ts).
const ES_FUNCTIONS = new Set(require('fs').readFileSync(require.resolve('types-for-adobe/shared/global.d.ts'), 'utf8')
  .split('\n').map((l) => (/^declare function (\w+)/.exec(l) || [])[1]).filter(Boolean));

// The globals of a script context besides ES3's: the DOM, and ExtendScript's File, Folder and $.
function checkGlobals(problems) {
  const session = new Session({ console: () => {} });
  try {
    const g = session.engines.realmFor(null).global;
    const es = extendscript();
    const domGlobals = new Set([...CLASSES.keys(), ...Object.keys(enums), 'app']);
    for (const name of Object.getOwnPropertyNames(g)) {
      if (domGlobals.has(name) || ES3_GLOBALS.has(name)) continue;
      const value = g[name];
      if (['alert', 'confirm', 'prompt'].includes(name)) {
        if (!ES_FUNCTIONS.has(name)) problems.push('global ' + name);
      } else if (name === '$') {
        checkClass(problems, '$', Object.keys(value), membersOf(es, '$'));
      } else if (name === 'File' || name === 'Folder') {
        const statics = Object.getOwnPropertyNames(value).filter((k) => !['length', 'name', 'prototype'].includes(k));
        checkClass(problems, name + ' (constructor)', statics, membersOf(es, name + 'Constructor'));
        checkClass(problems, name, protoNames(value.prototype, Object.prototype), membersOf(es, name));
      } else {
        problems.push('global ' + name);
      }
    }
  } finally {
    session.close();
  }
}

function unknownNames() {
  const problems = [];
  checkDomClasses(problems);
  checkEnums(problems);
  checkGlobals(problems);
  return problems;
}

if (require.main === module) {
  const list = unknownNames();
  for (const p of list) process.stdout.write(p + '\n');
  process.exit(list.length ? 1 : 0);
}

module.exports = { unknownNames };
