'use strict';
// Static name check of the ExtendScript the plug-ins send: every member name and every global a
// script uses must exist in InDesign 2023's scripting DOM, in ExtendScript's own objects (File,
// Folder, $ ...), in ECMAScript 3, or be made by the scripts themselves.
const fs = require('fs');
const path = require('path');
const acorn = require('acorn');
const { preprocess } = require('../../standin/es3');
const { indesign, extendscript } = require('../../standin/typedefs');

const TYPES = path.dirname(require.resolve('types-for-adobe/package.json'));
// The InDesign 2023 definitions and the ExtendScript ones they reference. XMPScript.d.ts is left
// out: its classes exist only after the script loads the XMP library.
const DECLARATION_FILES = ['InDesign/2023/index.d.ts', 'shared/global.d.ts', 'shared/JavaScript.d.ts'];

// Members of the built-in objects in ECMAScript 3 (ECMA-262 3rd edition, section 15, with the
// Annex B substr/escape/unescape/getYear family). Nothing of ES5: no Array indexOf/forEach/map/filter,
// String trim, Object keys, Function bind, Date now/toISOString, JSON.
const ES3_MEMBERS = [
  'constructor', 'prototype', 'length', 'toString', 'toLocaleString', 'valueOf', 'hasOwnProperty',
  'isPrototypeOf', 'propertyIsEnumerable', // Object
  'apply', 'call', // Function
  'concat', 'join', 'pop', 'push', 'reverse', 'shift', 'slice', 'sort', 'splice', 'unshift', // Array
  'fromCharCode', 'charAt', 'charCodeAt', 'indexOf', 'lastIndexOf', 'localeCompare', 'match', 'replace',
  'search', 'split', 'substring', 'substr', 'toLowerCase', 'toLocaleLowerCase', 'toUpperCase',
  'toLocaleUpperCase', // String
  'MAX_VALUE', 'MIN_VALUE', 'NaN', 'NEGATIVE_INFINITY', 'POSITIVE_INFINITY', 'toFixed', 'toExponential',
  'toPrecision', // Number
  'E', 'LN10', 'LN2', 'LOG2E', 'LOG10E', 'PI', 'SQRT1_2', 'SQRT2', 'abs', 'acos', 'asin', 'atan', 'atan2',
  'ceil', 'cos', 'exp', 'floor', 'log', 'max', 'min', 'pow', 'random', 'round', 'sin', 'sqrt', 'tan', // Math
  'parse', 'UTC', 'toDateString', 'toTimeString', 'toLocaleDateString', 'toLocaleTimeString', 'toUTCString',
  'toGMTString', 'getTime', 'getFullYear', 'getUTCFullYear', 'getYear', 'getMonth', 'getUTCMonth', 'getDate',
  'getUTCDate', 'getDay', 'getUTCDay', 'getHours', 'getUTCHours', 'getMinutes', 'getUTCMinutes', 'getSeconds',
  'getUTCSeconds', 'getMilliseconds', 'getUTCMilliseconds', 'getTimezoneOffset', 'setTime', 'setMilliseconds',
  'setUTCMilliseconds', 'setSeconds', 'setUTCSeconds', 'setMinutes', 'setUTCMinutes', 'setHours',
  'setUTCHours', 'setDate', 'setUTCDate', 'setMonth', 'setUTCMonth', 'setFullYear', 'setUTCFullYear',
  'setYear', // Date
  'exec', 'test', 'source', 'global', 'ignoreCase', 'multiline', 'lastIndex', 'index', 'input', // RegExp
  'name', 'message', // Error
];

const ES3_GLOBALS = ['undefined', 'NaN', 'Infinity', 'Object', 'Function', 'Array', 'String', 'Boolean',
  'Number', 'Date', 'RegExp', 'Math', 'Error', 'EvalError', 'RangeError', 'ReferenceError', 'SyntaxError',
  'TypeError', 'URIError', 'eval', 'parseInt', 'parseFloat', 'isNaN', 'isFinite', 'decodeURI',
  'decodeURIComponent', 'encodeURI', 'encodeURIComponent', 'escape', 'unescape'];

// Declared by ExtendScript's typings on the core objects but not ES3: the run would depend on it.
const NOT_ES3 = ['now'];

// Array methods of ES5 whose names ES3 strings have: legal by name, wrong on an array.
const STRING_ONLY = ['indexOf', 'lastIndexOf'];

let knownCache = null;

function knownNames() {
  if (knownCache) return knownCache;
  const members = new Set(ES3_MEMBERS);
  for (const defs of [indesign('2023'), extendscript()]) {
    for (const cls of defs.classes.values()) for (const m of cls.members) members.add(m);
  }
  for (const n of NOT_ES3) members.delete(n);
  const globals = new Set(ES3_GLOBALS);
  for (const file of DECLARATION_FILES) {
    const text = fs.readFileSync(path.join(TYPES, file), 'utf8');
    for (const m of text.matchAll(/^declare (?:var|const|function|class|enum) ([\w$]+)/gm)) globals.add(m[1]);
  }
  knownCache = { members, globals, enums: indesign('2023').enums };
  return knownCache;
}

// Parses as ES3, and refuses a trailing comma in an array literal as well: ES3 gives `[1, 2,]` two
// items, some engines of its time three, and a body must rely on neither. (A trailing comma in
// an object literal is no ES3 at all; the parse refuses it.)
function parse(source) {
  const tokens = [];
  const ast = acorn.parse(preprocess(source).code, { ecmaVersion: 3, sourceType: 'script', locations: true, onToken: tokens });
  for (let i = 1; i < tokens.length; i++) {
    if (tokens[i - 1].type === acorn.tokTypes.comma && tokens[i].type === acorn.tokTypes.bracketR) {
      const { line, column } = tokens[i - 1].loc.start;
      throw new SyntaxError(`Trailing comma in an array literal (${line}:${column})`);
    }
  }
  return ast;
}

const isNode = (v) => v && typeof v.type === 'string';

function children(node) {
  const out = [];
  for (const key of Object.keys(node)) {
    const v = node[key];
    if (Array.isArray(v)) out.push(...v.filter(isNode));
    else if (isNode(v)) out.push(v);
  }
  return out;
}

// var and function names a function body (or a program) declares, nested functions excluded.
function hoisted(body) {
  const names = [];
  (function visit(node) {
    if (node.type === 'VariableDeclarator') names.push(node.id.name);
    if (node.type === 'FunctionDeclaration') { names.push(node.id.name); return; }
    if (node.type === 'FunctionExpression') return;
    for (const c of children(node)) visit(c);
  })(body);
  return names;
}

class Scope {
  constructor(parent, names) {
    this.parent = parent;
    this.bindings = new Map();
    for (const n of names) this.declare(n);
  }

  declare(name) {
    if (!this.bindings.has(name)) this.bindings.set(name, { array: false });
  }

  lookup(name) {
    for (let s = this; s; s = s.parent) if (s.bindings.has(name)) return s.bindings.get(name);
    return null;
  }
}

// Object literals handed to a DOM method (`add({...})`) or to `properties` are property records
// InDesign applies: their keys are DOM names. Other literals make the scripts' own names.
function isPropertyRecord(literal, parent) {
  if (parent.type === 'CallExpression') return parent.callee.type === 'MemberExpression' && parent.arguments.includes(literal);
  return parent.type === 'AssignmentExpression' && parent.right === literal && parent.left.type === 'MemberExpression' &&
    !parent.left.computed && parent.left.property.name === 'properties';
}

function keyName(property) {
  return property.key.type === 'Identifier' ? property.key.name : String(property.key.value);
}

// Uses in one parsed program: member names with their receivers, property-record keys, global
// references. Scopes are resolved so a receiver known to hold an array can be told apart.
function collectUses(ast, globalScope) {
  const uses = { members: [], recordKeys: [], globals: [], ownKeys: [] };
  const arrayMark = (binding, value) => { if (binding && value.type === 'ArrayExpression') binding.array = true; };

  function fnScope(fn, scope) {
    const s = new Scope(scope, ['arguments', ...fn.params.map((p) => p.name), ...hoisted(fn.body)]);
    if (fn.type === 'FunctionExpression' && fn.id) s.declare(fn.id.name);
    return s;
  }

  function visit(node, parent, scope) {
    switch (node.type) {
      case 'FunctionDeclaration':
      case 'FunctionExpression':
        visit(node.body, node, fnScope(node, scope));
        return;
      case 'CatchClause':
        visit(node.body, node, new Scope(scope, [node.param.name]));
        return;
      case 'VariableDeclarator':
        if (node.init) {
          arrayMark(scope.lookup(node.id.name), node.init);
          visit(node.init, node, scope);
        }
        return;
      case 'AssignmentExpression':
        if (node.left.type === 'Identifier') arrayMark(scope.lookup(node.left.name), node.right);
        break;
      case 'LabeledStatement':
      case 'BreakStatement':
      case 'ContinueStatement':
        if (node.body) visit(node.body, node, scope);
        return;
      case 'MemberExpression':
        visit(node.object, node, scope);
        if (node.computed) {
          visit(node.property, node, scope);
        } else {
          const receiver = node.object;
          const binding = receiver.type === 'Identifier' ? scope.lookup(receiver.name) : null;
          uses.members.push({
            name: node.property.name,
            line: node.property.loc.start.line,
            enumName: receiver.type === 'Identifier' && !binding ? receiver.name : null,
            // The binding itself: whether it holds an array is known once the whole program is seen.
            receiver: receiver.type === 'ArrayExpression' ? { array: true } : binding,
          });
        }
        return;
      case 'ObjectExpression': {
        const keys = node.properties.map((p) => ({ name: keyName(p), line: p.key.loc.start.line }));
        if (isPropertyRecord(node, parent)) uses.recordKeys.push(...keys);
        else uses.ownKeys.push(...keys.map((k) => k.name));
        for (const p of node.properties) visit(p.value, p, scope);
        return;
      }
      case 'Identifier':
        if (!scope.lookup(node.name)) uses.globals.push({ name: node.name, line: node.loc.start.line });
        return;
      default:
        break;
    }
    for (const c of children(node)) visit(c, node, scope);
  }
  visit(ast, null, globalScope);
  return uses;
}

// programs: [{ name, source }]; sharedGlobals: names the senders declare around the bodies (the
// panel's parameter variables). The programs share one global scope, as the bodies sent together
// and the persistent engine's earlier scripts do. Returns problems { file, line, name, why }.
function checkPrograms(programs, sharedGlobals = []) {
  const known = knownNames();
  const parsed = programs.map((p) => ({ name: p.name, ast: parse(p.source) }));
  const globalScope = new Scope(null, sharedGlobals);
  for (const p of parsed) for (const n of hoisted(p.ast)) globalScope.declare(n);
  const all = parsed.map((p) => ({ name: p.name, uses: collectUses(p.ast, globalScope) }));
  const ownKeys = new Set(all.flatMap((p) => p.uses.ownKeys));

  const problems = [];
  for (const { name: file, uses } of all) {
    const report = (line, name, why) => problems.push({ file, line, name, why });
    for (const m of uses.members) {
      const enumDefs = m.enumName && known.enums.get(m.enumName);
      if (enumDefs) {
        if (!enumDefs.values.has(m.name)) report(m.line, m.enumName + '.' + m.name, 'no such enumeration value');
      } else if (!known.members.has(m.name) && !ownKeys.has(m.name)) {
        report(m.line, m.name, 'no such member');
      } else if (STRING_ONLY.includes(m.name) && m.receiver && m.receiver.array) {
        report(m.line, m.name, 'ES5 array method');
      }
    }
    for (const k of uses.recordKeys) {
      if (!known.members.has(k.name)) report(k.line, k.name, 'no such property in a property record');
    }
    for (const g of uses.globals) {
      if (!known.globals.has(g.name)) report(g.line, g.name, 'no such global');
    }
  }
  return problems;
}

module.exports = { checkPrograms, parse };
