'use strict';
// DOM operations counted as InDesign's scripting bridge would make them: one per member access on a
// DOM object, whatever the stand-in does inside it; the run command writes them per script.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Session } = require('../../standin/session');
const { sample } = require('./helpers');
const { startServer, connect } = require('./stand_in_client');

const CLI = path.join(__dirname, '..', '..', 'standin', 'cli.js');

function costOf(script) {
  const session = new Session({ doc: sample('book'), cost: true, console: () => {} });
  try {
    const r = session.run(script);
    assert.equal(r.error, undefined);
    return r.cost;
  } finally {
    session.close();
  }
}

test('each member access is one operation of its kind, nothing inside one is counted again', () => {
  const pages = Number(new Session({ doc: sample('book') }).run('app.documents.item(0).pages.length + ""').value);
  const cases = [
    // documents (get), item (lookup); per turn pages + length (2 gets), per page pages, [i], name.
    ['var d = app.documents.item(0); for (var i = 0; i < d.pages.length; i++) d.pages[i].name;',
      { get: 1 + 2 * (pages + 1) + 2 * pages, lookup: 1 + pages }],
    // The length read once: the loop costs a third.
    ['var d = app.documents.item(0), p = d.pages; for (var i = 0, n = p.length; i < n; i++) p[i].name;',
      { get: 3 + pages, lookup: 1 + pages }],
    // A whole-collection read is one get, a search one find, writes are sets.
    ['var d = app.documents.item(0); d.pages.everyItem().name; app.findGrepPreferences = NothingEnum.NOTHING;' +
      'app.findGrepPreferences.findWhat = "第"; var hits = d.findGrep(); hits.length; hits[0].contents;',
      { get: 1 + 1 + 1 + 1 + 1, lookup: 2, set: 2, find: 1 }],
    ['app.documents.item(0).pages.add().textFrames.add().contents = "x"; app.documents.item(0).isValid',
      { get: 4 + 1, lookup: 2, call: 2, set: 1 }],
    ['var a = [1, 2, 3]; a.length + a[0] + String(app.documents.length)', { get: 2 }],
    // Script code that doScript runs makes its own round trips.
    ['app.doScript(function () { return app.documents.length; }); app.doScript("app.documents.item(0).name")',
      { call: 2, get: 2 + 2, lookup: 1 }],
  ];
  for (const [script, expected] of cases) {
    const full = { get: 0, set: 0, call: 0, lookup: 0, find: 0, ...expected };
    full.total = full.get + full.set + full.call + full.lookup + full.find;
    assert.deepEqual(costOf(script), full, script);
  }
});

test('a failing operation counts once and the counting goes on after it', () => {
  assert.deepEqual(costOf('try { app.documents.item(5).name } catch (e) {} app.documents.length'),
    { get: 4, set: 0, call: 0, lookup: 1, find: 0, total: 5 });
});

test('run command: --cost writes one object of counts per script, in order', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-cost-'));
  try {
    fs.writeFileSync(path.join(dir, 'a.jsx'), 'app.documents.length');
    fs.writeFileSync(path.join(dir, 'b.jsx'), 'syntax error here');
    execFileSync(process.execPath, [CLI, '--doc', sample('book'), '--cost', path.join(dir, 'cost.json'),
      path.join(dir, 'a.jsx'), path.join(dir, 'b.jsx')], { stdio: 'ignore' });
    const costs = JSON.parse(fs.readFileSync(path.join(dir, 'cost.json'), 'utf8'));
    assert.deepEqual(costs.map((c) => [c.get, c.total]), [[2, 2], [0, 0]]);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('script server: --cost keeps each request\'s counts with its undo name', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-cost-'));
  const file = path.join(dir, 'cost.json');
  const server = startServer(['--doc', sample('book'), '--cost', file]);
  try {
    const c = connect(await server.port);
    assert.deepEqual(await c.call('app.documents.item(0).name', '目录'), { kind: 'string', value: '汉字与书籍.indd' });
    assert.deepEqual(await c.call('1'), { kind: 'other' });
    c.end();
    assert.deepEqual(JSON.parse(fs.readFileSync(file, 'utf8')), [
      { undo: '目录', total: 3, get: 2, set: 0, call: 0, lookup: 1, find: 0 },
      { undo: '', total: 0, get: 0, set: 0, call: 0, lookup: 0, find: 0 },
    ]);
  } finally {
    await server.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
