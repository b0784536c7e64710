'use strict';
// Every ExtendScript file the plug-ins send is ES3 and uses only names InDesign's scripting
// environment has (see script_names.js for the rules).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { checkPrograms, parse } = require('./script_names');

const ROOT = path.join(__dirname, '..', '..');
const PLUGINS = path.join(ROOT, 'plugins');

function filesUnder(dir, suffix) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const full = path.join(dir, e.name);
    if (e.isDirectory()) return filesUnder(full, suffix);
    return e.name.endsWith(suffix) ? [full] : [];
  });
}

const programs = filesUnder(PLUGINS, '.jsx').map((file) => ({
  name: path.relative(ROOT, file),
  source: fs.readFileSync(file, 'utf8'),
}));

// The parameter variables the panels put after a body (`var n_limit=%d;` ...), read from the
// C++ that writes them.
function panelVariables() {
  const names = new Set();
  for (const file of filesUnder(PLUGINS, '_script.cpp')) {
    for (const m of fs.readFileSync(file, 'utf8').matchAll(/(?:\\n|\W)var (\w+)\s*=/g)) names.add(m[1]);
  }
  return [...names];
}

const describe = (problems) => problems.map((p) => `${p.file}:${p.line}: ${p.name} (${p.why})`).join('\n');

test('the plug-ins send ExtendScript from every kind of script folder', () => {
  const names = programs.map((p) => p.name);
  for (const dir of ['plugins/contents/jsx/', 'plugins/frame/queries/', 'plugins/contents/collation/']) {
    assert.ok(names.some((n) => n.startsWith(dir)), 'no scripts found in ' + dir);
  }
  assert.ok(panelVariables().includes('n_limit'), 'panel variables not found in the *_script.cpp files');
});

test('every script parses as ES3 and uses only InDesign, ExtendScript, ES3 or its own names', () => {
  for (const p of programs) assert.doesNotThrow(() => parse(p.source), p.name);
  const problems = checkPrograms(programs, panelVariables());
  assert.equal(describe(problems), '');
});

test('a trailing comma in an array or object literal is refused, other commas and elisions pass', () => {
  const refused = ['var a = [1, 2,];', 'var a = [1, , ];', 'var a = [,];', 'f([[1], [2, /* two */ ],]);', 'var o = { a: 1, };',
    'var o = { a: [1,\n  2,\n] };'];
  for (const source of refused) assert.throws(() => parse(source), SyntaxError, source);
  for (const source of ['var a = [1, 2]; var b = [1, , 2]; var c = [, 1]; var d = [];', 'f(1, [2], { a: [3, 4], b: "5,]" });',
    'var r = /,]/; var s = ",}";']) {
    assert.doesNotThrow(() => parse(source), source);
  }
});

test('the check reports what InDesign lacks and passes what it has', () => {
  const cases = [
    // ES5 built-ins
    ['[1].indexOf(1);', ['indexOf']],
    ['function f() { var a = [], s = "ab"; a.lastIndexOf(1); return s.indexOf("b"); }', ['lastIndexOf']],
    ['var a; a = [2]; a.indexOf(2);', ['indexOf']],
    ['" a ".trim(); [].forEach; Object.keys({}); (function () {}).bind(null);', ['trim', 'forEach', 'keys', 'bind']],
    ['Date.now(); new Date().toISOString();', ['now', 'toISOString']],
    ['JSON.stringify(1); console.log(1);', ['stringify', 'JSON', 'console']],
    // DOM names
    ['app.documents.item(0).stories[0].justifcation = Justification.LEFT_ALIGN;', ['justifcation']],
    ['app.documents[0].pages.add(LocationOptions.AT_MIDDLE);', ['LocationOptions.AT_MIDDLE']],
    ['app.activeDocument.colors.add({ nmae: "x", model: ColorModel.PROCESS });', ['nmae']],
    ['new TextFrames();  new Textframe();', ['Textframe']],
    // scopes
    ['function f() { var t = 1; } function g() { return t; }', ['t']],
    ['try { x(); } catch (e) { e.message; } e;', ['x', 'e']],
    // names that exist
    ['var o = { mine: 1 }; o.mine; label.length;', []],
    ['var f = File.saveDialog("a", "*.txt"); f.encoding = "UTF-8"; f.open("w"); $.writeln(f.fsName); Folder.temp;', []],
    ['app.findGrepPreferences = NothingEnum.NOTHING; app.selection[0] instanceof Cell; String.fromCharCode(97);', []],
    ['app.activeDocument.colors.add({ name: "C", space: ColorSpace.CMYK, colorValue: [0, 0, 0, 0] }).isValid;', []],
    ['(function g(n) { return n ? g(n - 1) : arguments.length; })(2); /a(b)/.exec("ab").index;', []],
  ];
  for (const [source, want] of cases) {
    const got = checkPrograms([{ name: 'case.jsx', source }], ['label']).map((p) => p.name);
    assert.deepEqual(got, want, source);
  }
});

test('later syntax and unknown directives do not parse', () => {
  for (const source of ['let a = 1;', 'var f = (a) => a;', 'var o = { a: 1, };', 'var r = /(?<=a)b/;',
    'var o = { get a() { return 1; } };', '#include "x.jsx"\nvar a;']) {
    assert.throws(() => checkPrograms([{ name: 'case.jsx', source }]), SyntaxError, source);
  }
  assert.deepEqual(checkPrograms([{ name: 'case.jsx', source: '#targetengine "e"\nvar a = 1;' }]), []);
});
