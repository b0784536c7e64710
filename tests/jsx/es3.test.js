'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { Engines, preprocess } = require('../../standin/es3');

const quiet = () => {};
const str = (value) => ({ kind: 'string', value });
const OTHER = { kind: 'other' };
const run = (engines, source) => {
  const r = engines.run(source);
  return r.kind === 'string' ? str(r.value) : OTHER;
};

test('result kinds: only a string completion value comes back as text', () => {
  const e = new Engines({ console: quiet });
  const cases = [
    ['"abc"', str('abc')],
    ['var s = "x"; s + "y";', str('xy')],
    ['""', str('')],
    ['"a\\u0000b"', str('a\u0000b')],
    ['42', OTHER],
    ['true', OTHER],
    ['var x = 1;', OTHER],
    ['new String("boxed")', OTHER],
    ['throw new Error("boom")', OTHER],
    ['throw "a thrown string"', OTHER],
    ['undefinedName.x', OTHER],
    ['var = ;', OTHER],
  ];
  for (const [src, want] of cases) assert.deepEqual(run(e, src), want, src);
});

test('ES3 syntax only: later syntax is a script error', () => {
  const e = new Engines({ console: quiet });
  for (const src of [
    'var o = { get a() { return 1; } }; "x"',
    'let a = 1; "x"',
    'const a = 1; "x"',
    'var f = (a) => a; "x"',
    'var s = `t`; "x"',
    'var r = /(?<=a)b/; "x"',
    'var r = /(?<n>a)/; "x"',
    'var r = /a/s; "x"',
    'var o = { a: 1, }; "x"',
    'for (var k of [1]) {} "x"',
  ]) {
    assert.deepEqual(run(e, src), OTHER, src);
  }
});

test('ES5 and later built-ins are absent, ES3 ones and ExtendScript extras work', () => {
  const e = new Engines({ console: quiet });
  const absent = ['JSON', '[].indexOf', '[].lastIndexOf', '[].forEach', '[].map', '[].filter', '[].reduce',
    '[].reduceRight', '[].some', '[].every', 'Array.isArray', '"".trim', '"".trimStart', '"".padStart',
    '"".startsWith', '"".includes', '"".repeat', 'Object.keys', 'Object.create', 'Object.defineProperty',
    'Object.getPrototypeOf', 'Object.freeze', 'Function.prototype.bind', 'Date.now', 'new Date().toISOString',
    'new Date().toJSON', 'Promise', 'Map', 'Set', 'WeakMap', 'Symbol', 'Proxy', 'Reflect', 'globalThis',
    'console', 'Number.isInteger', 'Math.trunc', 'Array.from', 'Object.assign', 'Error.captureStackTrace'];
  for (const expr of absent) assert.deepEqual(run(e, 'typeof ' + expr), str('undefined'), expr);
  const present = [
    ['"a-b-c".replace(/-/g, "+")', 'a+b+c'],
    ['"a1b22c".split(/\\d+/).join("|")', 'a|b|c'],
    ['"xAyA".match(/a/gi).length + ""', '2'],
    ['/a(b)/.exec("ab"); RegExp.$1', 'b'],
    ['String(new RegExp("a+", "g") instanceof RegExp)', 'true'],
    ['[3, 1, 2].sort().concat([4]).join()', '1,2,3,4'],
    ['(2.5).toFixed(1) + "abc".substr(1, 1)', '2.5b'],
    ['"\\u4E2D".charCodeAt(0).toString(16)', '4e2d'],
    ['$.writeln("log"); typeof $.sleep', 'function'],
  ];
  for (const [src, want] of present) assert.deepEqual(run(e, src), str(want), src);
  // Patterns built at run time are held to ES3 as well.
  for (const src of ['new RegExp("(?<=a)b")', 'new RegExp("a", "s")', 'RegExp("a", "y")']) {
    assert.deepEqual(run(e, src + '; "made"'), OTHER, src);
  }
});

test('#targetengine keeps globals per engine; other scripts start fresh', () => {
  const e = new Engines({ console: quiet });
  const bump = 'var n = (typeof n == "undefined") ? 1 : n + 1; String(n) + $.engineName';
  assert.deepEqual(run(e, '#targetengine "kestrixindex"\n' + bump), str('1kestrixindex'));
  assert.deepEqual(run(e, '#targetengine kestrixindex\n' + bump), str('2kestrixindex'));
  assert.deepEqual(run(e, "#targetengine 'other';\n" + bump), str('1other'));
  assert.deepEqual(run(e, bump), str('1main'));
  assert.deepEqual(run(e, bump), str('1main'));
  assert.deepEqual(run(e, '#target indesign\n#targetengine "kestrixindex"\n' + bump), str('3kestrixindex'));
  assert.deepEqual(run(e, '#include "other.jsx"\n"x"'), OTHER);
  assert.deepEqual(preprocess('#targetengine "a b"\n1').engine, 'a b');
  assert.equal(preprocess('#targetengine "e"\nvar x;').code, '\nvar x;');
});

test('a runaway script is stopped by the time limit and the session stays usable', () => {
  const e = new Engines({ console: quiet, timeoutMs: 200 });
  const r = e.run('#targetengine "loop"\nvar before = "set"; while (true) {}');
  assert.equal(r.kind, 'other');
  assert.match(r.error, /timed out/);
  assert.deepEqual(run(e, '#targetengine "loop"\nbefore'), str('set'));
});
