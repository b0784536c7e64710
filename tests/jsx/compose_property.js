'use strict';
// Property harness for the script composers: random texts from a hostile alphabet go into every
// field a user types (or a text table supplies); each composed script must parse as ES3, consist of
// its bodies' statements followed by exactly the expected prefix statements, and every literal must
// decode to the text it was made from (or to what the panel's rules make of it). The texts reach
// the plug-in's own C++ through the compose tools' --hex mode, so lone surrogates pass unharmed,
// and one tool process composes a whole batch.
const { execFileSync } = require('child_process');
const fs = require('fs');
const acorn = require('acorn');
const { preprocess } = require('../../standin/es3');
const { mulberry32 } = require('./helpers');

// Scripts of each batch parsed whole; the others from where their bodies end.
const WHOLE = 50;

// Pieces that have broken script composition somewhere: quotes, escapes, line terminators of
// every kind, lone and paired surrogates, format directives, the condition codes' own separators
// and bar stand-in, comment openers and closers.
const HOSTILE = ['"', "'", '\\', '\\"', '\\\\', '\r', '\n', '\r\n', '\u2028', '\u2029', '\uD800', '\uDBFF', '\uDC00',
  '\uDFFF', '😀', '𠀀', '%s', '%d', '%%', '%.1f', '<<VER>>', '<<VER', '*/', '/*', '//', '|', '｜', ',', '，', '、', ':',
  ';', '");', "');", '+', '\t', '\u0000', '\u0004', '\uFEFF', ' ', '　', 'a', 'Z', '0', '9', '中', '字', '</script>', '${x}',
  'app.quit()', '\u200B', '\\u0022', '\\x22'];

// A text of 1 to 12 pieces (at times a single piece, which is where edges hide).
function hostileText(random) {
  const count = random() < 0.2 ? 1 : 1 + Math.floor(random() * 12);
  let text = '';
  for (let i = 0; i < count; i++) text += HOSTILE[Math.floor(random() * HOSTILE.length)];
  return text;
}

const toHex = (text) => Array.from({ length: text.length }, (_, i) => text.charCodeAt(i).toString(16).padStart(4, '0')).join('');
const fromHex = (hex) => Buffer.from(hex, 'hex').swap16().toString('utf16le');

// Composes one script per argument list ([[name, text], ...]) with `tool` (path and leading args).
function composeBatch([tool, ...lead], argLists) {
  const input = argLists.map((args) => args.map(([k, v]) => k + '=' + toHex(v)).join(' ')).join('\n') + '\n';
  const out = execFileSync(tool, [...lead, '--hex'], { input, encoding: 'latin1', maxBuffer: 1 << 28 });
  let previous = '';
  return out.split('\n').slice(0, argLists.length).map((line) => {
    const colon = line.indexOf(':');
    previous = previous.slice(0, Number(line.slice(0, colon))) + fromHex(line.slice(colon + 1));
    return previous;
  });
}

// The bodies as the composers join them: each on a new line.
function joinedBodies(files) {
  return files.map((f) => fs.readFileSync(f, 'utf8')).reduce((out, part) => (out && !out.endsWith('\n') ? out + '\n' : out) + part, '');
}

const parseEs3 = (script) => acorn.parse(preprocess(script).code, { ecmaVersion: 3 });

// The statements after the bodies, as ['var', name, literal value or node type],
// ['push', array, literal value], ['call', name] or ['other', type]. The script must begin with
// the bodies; `whole` parses it whole as well (the bodies alone parse, so the rest decides).
function prefixStatements(script, bodies, whole) {
  if (!script.startsWith(bodies)) throw new Error('the script does not begin with its bodies');
  if (whole) parseEs3(script);
  const literal = (node) => (node.type === 'Literal' ? node.value : node.type);
  return parseEs3(script.slice(bodies.length)).body.map((s) => {
    const e = s.expression;
    if (s.type === 'VariableDeclaration' && s.declarations.length === 1) {
      const d = s.declarations[0];
      return ['var', d.id.name, d.init.type === 'ArrayExpression' && !d.init.elements.length ? '[]' : literal(d.init)];
    }
    if (s.type === 'ExpressionStatement' && e.type === 'CallExpression' && e.arguments.length <= 1) {
      if (e.callee.type === 'Identifier' && !e.arguments.length) return ['call', e.callee.name];
      if (e.callee.type === 'MemberExpression' && !e.callee.computed && e.callee.property.name === 'push' &&
          e.callee.object.type === 'Identifier') return ['push', e.callee.object.name, literal(e.arguments[0])];
    }
    return ['other', s.type];
  });
}

// Statements equal, where a RegExp in the expected ones matches a text of the actual ones (for
// values the panel makes up from the typed text, such as a clamped size).
function matches(actual, expected) {
  if (actual.length !== expected.length) return false;
  return actual.every((statement, i) => statement.length === expected[i].length && statement.every((part, k) => {
    const want = expected[i][k];
    return want instanceof RegExp ? typeof part === 'string' && want.test(part) : part === want;
  }));
}

// Runs a composer's property over `count` random cases. composer: { tool, bodies, fields (names
// given hostile texts), fixed (further [name, value] arguments), expected(texts) -> statements }.
// Returns the failures as [texts, what went wrong].
function checkComposer(composer, { count, seed }) {
  const random = mulberry32(seed);
  const cases = Array.from({ length: count }, () => Object.fromEntries(composer.fields.map((f) => [f, hostileText(random)])));
  const scripts = composeBatch(composer.tool, cases.map((texts) => [...composer.fixed, ...Object.entries(texts)]));
  const bodies = joinedBodies(composer.bodies);
  const failures = [];
  cases.forEach((texts, i) => {
    let actual;
    try {
      actual = prefixStatements(scripts[i], bodies, i < WHOLE);
    } catch (e) {
      failures.push([texts, 'not ES3: ' + e.message]);
      return;
    }
    if (!matches(actual, composer.expected(texts))) failures.push([texts, JSON.stringify(actual)]);
  });
  return failures;
}

module.exports = { checkComposer, hostileText };
