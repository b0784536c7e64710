'use strict';
// 自动存盘 on the stand-in: the idle task's copies, the limits, restarting, the start-up script.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { open, value, sample } = require('./helpers');
const { compose } = require('./morvex_export_compose');

const TICK = 180000;  // 3 minutes, the shortest interval
const BOOK = { ...require(sample('empty')), path: 'D:\\books\\a.indd' };

function two(n) {
  return String(n).padStart(2, '0');
}

function stamp(d) {
  return `${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}-${two(d.getHours())}${two(d.getMinutes())}${two(d.getSeconds())}`;
}

const backups = (s) => fs.readdirSync(path.join(s.stateDir, 'd', 'bak')).sort();
const change = (s, doc = 0) => value(s, `app.documents[${doc}].textFrames.add();""`);
const start = (s, settings = {}) => value(s, compose('autosave', { folder: 'D:\\bak', ...settings }));

test('each tick copies the documents changed since their last copy; they keep their file and state', () => {
  const s = open(BOOK);
  fs.mkdirSync(path.join(s.stateDir, 'd', 'bak'), { recursive: true });
  fs.writeFileSync(path.join(s.stateDir, 'd', 'bak', 'notes.txt'), 'mine');
  fs.writeFileSync(path.join(s.stateDir, 'd', 'bak', 'a_autosave_old.indd'), 'mine');
  value(s, 'app.documents.add();""');
  assert.strictEqual(start(s), '1');
  s.advance(TICK);
  assert.deepStrictEqual(backups(s), ['a_autosave_old.indd', 'notes.txt'], 'nothing changed, nothing copied');
  change(s, 1);
  s.advance(TICK - 1);
  assert.strictEqual(backups(s).length, 2, 'not before the interval');
  s.advance(1);
  const first = backups(s).filter((f) => /^a_autosave_\d{8}-\d{6}\.indd$/.test(f));
  assert.strictEqual(first.length, 1);
  assert.strictEqual(value(s, 'var d=app.documents[1];[d.name,d.modified,d.fullName.fsName].join("|")'), 'a.indd|true|D:\\books\\a.indd');
  s.advance(3 * TICK);
  assert.strictEqual(backups(s).length, 3, 'unchanged since its copy: no second copy');
  change(s, 0);
  change(s, 1);
  s.advance(TICK);
  const names = backups(s);
  assert.strictEqual(names.length, 5);
  assert.ok(names.some((f) => /^Untitled-1_autosave_\d{8}-\d{6}\.indd$/.test(f)), names.join());
  assert.ok(names.includes('notes.txt') && names.includes('a_autosave_old.indd'));
  assert.strictEqual(fs.readFileSync(path.join(s.stateDir, 'd', 'bak', 'notes.txt'), 'utf8'), 'mine');
});

test('copies beyond the count or the age limit go; other documents\' copies stay; a second start replaces the task', () => {
  const s = open(BOOK);
  const bak = path.join(s.stateDir, 'd', 'bak');
  fs.mkdirSync(bak, { recursive: true });
  const day = 86400000;
  const old = (days, stem = 'a') => stem + '_autosave_' + stamp(new Date(Date.now() - days * day)) + '.indd';
  const planted = [old(40), old(10), old(40, 'b'), ...Array.from({ length: 22 }, (_, i) => old(1 + i / 100))];
  for (const f of planted) fs.writeFileSync(path.join(bak, f), 'old');
  start(s, { files: 7, days: 7 });  // 20 files, 20 days
  assert.strictEqual(start(s, { files: 7, days: 7 }), '1');
  assert.strictEqual(value(s, 'String(app.idleTasks.length)'), '1');
  change(s);
  s.advance(TICK);
  const left = backups(s);
  const mine = left.filter((f) => f.startsWith('a_'));
  assert.strictEqual(mine.length, 20);
  assert.ok(!left.includes(planted[0]) && left.includes(planted[2]), 'too old goes, another document\'s stays');
  assert.ok(mine.includes(planted[3]) && !mine.includes(planted[1]) && !mine.includes(planted[24]), 'the oldest beyond the count go');
  // Unlimited keeps everything.
  start(s, { files: 0, days: 0 });
  for (const f of planted) fs.writeFileSync(path.join(bak, f), 'old');
  change(s);
  s.advance(TICK);
  assert.strictEqual(backups(s).filter((f) => f.startsWith('a_')).length, 22 + 2 + 2);
});

test('the installed start-up script is exactly what 开始 sends and starts auto-save in the next session', () => {
  const state = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-autosave-'));
  try {
    const settings = { folder: 'D:\\备份 "x"', minutes: '500', files: 4, days: 0 };
    const first = open(null, { state });
    assert.strictEqual(value(first, compose('body', 'autosave_stop')), '0');
    assert.strictEqual(value(first, compose('install', settings)), '1');
    const folder = value(first, 'app.scriptPreferences.scriptsFolder.parent.fsName');
    const file = path.join(state, 'c', ...folder.slice(3).split('\\'), 'startup scripts', 'kestrix_autosave.jsx');
    assert.strictEqual(fs.readFileSync(file, 'utf8'), '\uFEFF' + compose('autosave', settings));
    first.close();

    const next = open(BOOK, { state });
    assert.strictEqual(value(next, 'app.idleTasks.length+" "+app.idleTasks[0].sleep'), '1 7200000');
    change(next);
    next.advance(7200000);
    assert.strictEqual(fs.readdirSync(path.join(state, 'd', '备份 "x"')).length, 1);
    assert.strictEqual(value(next, compose('body', 'autosave_stop')), '1');
    assert.strictEqual(value(next, 'String(app.idleTasks.length)'), '0');
    assert.strictEqual(value(next, compose('body', 'autosave_uninstall')), '1');
    assert.ok(!fs.existsSync(file));
    assert.strictEqual(value(next, compose('body', 'autosave_stop')), '0');
    assert.strictEqual(value(next, compose('body', 'autosave_uninstall')), '1');
    next.close();
  } finally {
    fs.rmSync(state, { recursive: true, force: true });
  }
});

// Documents named as typesetters name them, backed up into a folder whose name holds "%41": each
// copy lands in that very folder under the document's name, and its copies past the day limit go.
test('documents named in Chinese, with spaces, %, #, & or apostrophes: copied into the folder as named, old copies pruned', () => {
  const day = 86400000;
  for (const stem of ['第#1号', '文本', 'a b', '折扣%41', 'R&D', "O'Brien"]) {
    const s = open({ ...BOOK, path: `D:\\books\\${stem}.indd` });
    try {
      const bak = path.join(s.stateDir, 'd', '备份 %41');
      fs.mkdirSync(bak, { recursive: true });
      const old = `${stem}_autosave_${stamp(new Date(Date.now() - 40 * day))}.indd`;
      fs.writeFileSync(path.join(bak, old), 'old');
      assert.strictEqual(start(s, { folder: 'D:\\备份 %41' }), '1');  // 30 days
      change(s);
      s.advance(TICK);
      const left = fs.readdirSync(bak);
      assert.strictEqual(left.length, 1, `${stem}: ${left.join()}`);
      assert.ok(left[0].startsWith(stem + '_autosave_') && /_\d{8}-\d{6}\.indd$/.test(left[0]), `${stem}: ${left[0]}`);
      assert.deepStrictEqual(fs.readdirSync(path.join(s.stateDir, 'd')).sort(), ['books', '备份 %41']);
    } finally {
      s.close();
    }
  }
});
