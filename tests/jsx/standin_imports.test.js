'use strict';
// The stand-in's modules import one another without circles: the model below the DOM classes,
// `dom/base.js` at the bottom of those. A circle loads one module half-made in the other, which
// works only while nobody reads the half-made exports at load time, so none may come back. Every
// `require` counts, in a function as well as at the top, since a lazy one only hides the circle.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const acorn = require('acorn');

const STANDIN = path.join(__dirname, '..', '..', 'standin');

function sourcesUnder(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) return sourcesUnder(file);
    return entry.name.endsWith('.js') ? [file] : [];
  });
}

// The relative module names a source requires, wherever the call stands.
function requiredNames(file) {
  const names = [];
  const visit = (node) => {
    if (!node || typeof node.type !== 'string') return;
    if (node.type === 'CallExpression' && node.callee.type === 'Identifier' && node.callee.name === 'require' &&
        node.arguments.length === 1 && node.arguments[0].type === 'Literal' &&
        typeof node.arguments[0].value === 'string' && node.arguments[0].value.startsWith('.')) {
      names.push(node.arguments[0].value);
    }
    for (const key of Object.keys(node)) {
      const child = node[key];
      if (Array.isArray(child)) child.forEach(visit);
      else if (child && typeof child === 'object') visit(child);
    }
  };
  visit(acorn.parse(fs.readFileSync(file, 'utf8'), { ecmaVersion: 'latest', allowHashBang: true }));
  return names;
}

function resolveIn(dir, name, files) {
  const base = path.resolve(dir, name);
  return [base, base + '.js', path.join(base, 'index.js')].find((candidate) => files.has(candidate));
}

// The circles of the require graph under root, one per strongly connected component (Tarjan):
// the shortest through the component's first file, as the files along it (that file repeated at
// the end) relative to root, and the component's other files when it has more.
function importCircles(root) {
  const files = new Set(sourcesUnder(root));
  const edges = new Map();
  for (const file of files) {
    const targets = requiredNames(file).map((name) => resolveIn(path.dirname(file), name, files));
    edges.set(file, [...new Set(targets.filter(Boolean))]);
  }
  const index = new Map();
  const low = new Map();
  const stack = [];
  const components = [];
  const connect = (file) => {
    index.set(file, index.size);
    low.set(file, index.get(file));
    stack.push(file);
    for (const next of edges.get(file)) {
      if (!index.has(next)) {
        connect(next);
        low.set(file, Math.min(low.get(file), low.get(next)));
      } else if (stack.includes(next)) {
        low.set(file, Math.min(low.get(file), index.get(next)));
      }
    }
    if (low.get(file) !== index.get(file)) return;
    const component = [];
    let member;
    do {
      member = stack.pop();
      component.push(member);
    } while (member !== file);
    if (component.length > 1 || edges.get(file).includes(file)) components.push(new Set(component));
  };
  for (const file of [...files].sort()) if (!index.has(file)) connect(file);

  return components.map((component) => {
    const start = [...component].sort()[0];
    const cameFrom = new Map();
    const queue = [start];
    while (queue.length) {
      const file = queue.shift();
      const next = edges.get(file).find((n) => n === start);
      if (next) {
        const circle = [start];
        for (let at = file; at !== start; at = cameFrom.get(at)) circle.splice(1, 0, at);
        circle.push(start);
        const rest = [...component].filter((f) => !circle.includes(f)).sort();
        const named = (list) => list.map((f) => path.relative(root, f).split(path.sep).join('/'));
        return named(circle).join(' -> ') + (rest.length ? ' (tangled with ' + named(rest).join(', ') + ')' : '');
      }
      for (const n of edges.get(file)) {
        if (component.has(n) && n !== start && !cameFrom.has(n)) {
          cameFrom.set(n, file);
          queue.push(n);
        }
      }
    }
    throw new Error('no circle through ' + start);
  });
}

test('the circle finder names circles, those made by a require inside a function too', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kx-imports-'));
  try {
    const write = (name, text) => {
      fs.mkdirSync(path.dirname(path.join(root, name)), { recursive: true });
      fs.writeFileSync(path.join(root, name), text);
    };
    write('base.js', "'use strict';\nmodule.exports = {};\n");
    write('dom/text.js', "const base = require('../base');\nconst units = require('./units');\n");
    write('dom/units.js', "const base = require('../base');\nfunction dom() { return require('./text').dom; }\n");
    write('model/a.js', "require('./b.js');\n");
    write('model/b.js', "require('./c');\nrequire('fs');\n");
    write('model/c/index.js', "require('../a');\n");
    write('model/self.js', "exports.me = () => require('./self');\n");
    write('tree.js', "require('./base');\nrequire('./dom/text');\nrequire('./model/a');\n");
    write('model/d.js', "require('./a');\nrequire('./e');\n");
    write('model/e.js', "require('./d');\n");
    assert.deepEqual(importCircles(root).sort(), [
      'dom/text.js -> dom/units.js -> dom/text.js',
      'model/a.js -> model/b.js -> model/c/index.js -> model/a.js',
      'model/d.js -> model/e.js -> model/d.js',
      'model/self.js -> model/self.js',
    ]);
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
});

test('the stand-in has no import circle', () => {
  const circles = importCircles(STANDIN);
  assert.deepEqual(circles, [], 'import circles under standin/:\n  ' + circles.join('\n  '));
});
