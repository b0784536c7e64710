'use strict';
// What the composed contents script does, read off its syntax tree: user text in a condition
// or in the output type's name cannot end a string literal or add a statement.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const acorn = require('acorn');
const { composeContents, BODY } = require('./contents_compose');

const PREFIX_VARIABLES = ['label', 'n_limit', 'n_file', 'n_delsym', 'n_confirst', 'n_foot', 'n_deldup', 'n_pid', 'n_cid', 'carr'];

// The top-level statements after the body's, as [kind, detail] pairs.
function prefixStatements(script) {
  const bodyCount = acorn.parse(fs.readFileSync(BODY, 'utf8'), { ecmaVersion: 3 }).body.length;
  const all = acorn.parse(script, { ecmaVersion: 3 }).body;
  return all.slice(bodyCount).map((s) => {
    if (s.type === 'VariableDeclaration' && s.declarations.length === 1) {
      const d = s.declarations[0];
      const init = d.init.type === 'Literal' ? d.init.value : d.init.type;
      return ['var', d.id.name, init];
    }
    const e = s.expression;
    if (s.type === 'ExpressionStatement' && e.type === 'CallExpression' && e.callee.type === 'MemberExpression' &&
        e.callee.object.name === 'carr' && e.callee.property.name === 'push' && e.arguments.length === 1 &&
        e.arguments[0].type === 'Literal') {
      return ['push', e.arguments[0].value];
    }
    if (s.type === 'ExpressionStatement' && e.type === 'CallExpression' && e.callee.type === 'Identifier' &&
        e.arguments.length === 0) {
      return ['call', e.callee.name];
    }
    return ['other', s.type];
  });
}

test('the prefix defines the ten variables in order, pushes each condition, then calls getContent', () => {
  const statements = prefixStatements(composeContents({ limit: 30, deldup: 0, pid: 0 },
    [['size', '14'], ['colour', '0，0，0，100'], ['keywords', '甲、乙'], ['regex', 'a|b\\d'], ['pstyle', '2:章标题']]));
  assert.deepEqual(statements, [
    ['var', 'label', '-----------[目录]-----------'], ['var', 'n_limit', 30], ['var', 'n_file', 0],
    ['var', 'n_delsym', 0], ['var', 'n_confirst', 0], ['var', 'n_foot', 0], ['var', 'n_deldup', 0],
    ['var', 'n_pid', 0], ['var', 'n_cid', 1], ['var', 'carr', 'ArrayExpression'],
    ['push', 'A|14.0'], ['push', 'B|0|0|0|100'], ['push', 'C|甲|乙'], ['push', 'D|a<<VER>>b\\d'], ['push', 'E|3'],
    ['call', 'getContent'],
  ]);
});

test('hostile keywords, expressions and names stay inside their literals and come back unchanged', () => {
  const hostile = [
    '");app.quit();//',
    'a\\"b\\\\c',
    'line\nbreak\rhere',
    'para\u2028sep\u2029end',
    '\\',
    '"+app.quit()+"',
  ];
  for (const text of hostile) {
    const statements = prefixStatements(composeContents({ name: text }, [['keywords', text], ['regex', text]]));
    const pushes = statements.filter((s) => s[0] === 'push').map((s) => s[1]);
    // The keyword code splits the text at the panel's separators; "|" travels as <<VER>> in expressions.
    const keywords = text.split(/[,｜，、|]/).filter((k) => k !== '');
    assert.deepEqual(pushes, ['C|' + keywords.join('|'), 'D|' + text.split('|').join('<<VER>>')], JSON.stringify(text));
    assert.deepEqual(statements[0], ['var', 'label', '-----------[' + text + ']-----------']);
    assert.equal(statements.length, PREFIX_VARIABLES.length + 3, JSON.stringify(text));
    assert.deepEqual(statements[statements.length - 1], ['call', 'getContent']);
    assert.deepEqual(statements.filter((s) => s[0] === 'var').map((s) => s[1]), PREFIX_VARIABLES);
  }
});
