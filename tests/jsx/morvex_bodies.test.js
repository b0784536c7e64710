'use strict';
// morvex's scripts on the stand-in, as the panel composes them: the date and add-label runs, and
// the four one-click commands on a document with pasteboard items, nested groups, an overset
// frame and locked items.
const test = require('node:test');
const assert = require('node:assert/strict');
const { open, value } = require('./helpers');
const { morvexCompose } = require('./morvex_compose');

const DATE = '甲辰【龙】年正月初一';  // style 4 on 2024-02-10

// Page 420 x 595; frames on a 10-character grid. Story 0: frame A; story 1: threaded T1 -> T2;
// story 2: the overset frame O; story 3: the locked frame L.
function fixture(extra = {}) {
  const frame = (name, top, more = {}) => ({ name, page: 0, bounds: [top, 40, top + 40, 140], charsPerLine: 10, linesPerColumn: 2, ...more });
  return {
    name: 'dates.indd',
    pageWidth: 420,
    pageHeight: 595,
    stories: [
      { frames: [frame('A', 40)], paragraphs: [{ text: '第一段' }] },
      { frames: [frame('T1', 100, { linesPerColumn: 1 }), frame('T2', 160)], paragraphs: [{ text: '一二三四五六七八九十壹贰叁' }] },
      { frames: [frame('O', 220, { linesPerColumn: 1 })], paragraphs: [{ text: '一二三四五六七八九十多出来的字' }] },
      { frames: [frame('L', 280, { locked: true })], paragraphs: [{ text: '锁定' }] },
    ],
    ...extra,
  };
}

function frameText(dump, name) {
  const frames = dump.documents[0].pages.flatMap((p) => p.frames);
  const f = frames.find((x) => x.name === name);
  return f ? f.columnTexts.join('') : null;
}

function storyText(dump, i) {
  return dump.documents[0].stories[i].paragraphs.map((p) => p.text).join('\r');
}

function runDate(extra, settings) {
  const s = open(fixture(extra));
  const script = morvexCompose('date', { style: 4, target: 0, overwrite: 0, today: '2024-02-10', ...settings });
  return { result: value(s, script), dump: s.dump() };
}

test('target 0: a cursor or a range gets the date in its place, as typing would', () => {
  let r = runDate({ selection: [{ story: 0, at: 2 }] });
  assert.equal(r.result, '1');
  assert.equal(storyText(r.dump, 0), '第一' + DATE + '段');
  r = runDate({ selection: [{ story: 0, from: 0, to: 2 }] });
  assert.equal(storyText(r.dump, 0), DATE + '段');
  // 清空原文: the date replaces the text of the frame that holds the cursor.
  r = runDate({ selection: [{ story: 0, at: 1 }] }, { overwrite: 1 });
  assert.equal(storyText(r.dump, 0), DATE);
});

test('target 0: a selected frame gets the date after its own text, or in its place', () => {
  let r = runDate({ selection: [{ frame: 'A' }] });
  assert.equal(storyText(r.dump, 0), '第一段' + DATE);
  r = runDate({ selection: [{ frame: 'A' }] }, { overwrite: 1 });
  assert.equal(storyText(r.dump, 0), DATE);
  // A threaded frame: only its own part of the story is replaced.
  r = runDate({ selection: [{ frame: 'T1' }] }, { overwrite: 1 });
  assert.equal(storyText(r.dump, 1), DATE + '壹贰叁');
  // A locked frame is left alone.
  r = runDate({ selection: [{ frame: 'L' }] });
  assert.equal(r.result, '0');
  assert.equal(storyText(r.dump, 3), '锁定');
});

test('target 1: every frame with the date label, and nothing else', () => {
  const labelled = fixture();
  labelled.stories[0].frames[0].labels = { kestrixDate: '1' };
  labelled.stories[1].frames[1].labels = { kestrixDate: '1' };
  const s = open({ ...labelled, selection: [{ story: 2, at: 0 }] });
  assert.equal(value(s, morvexCompose('date', { style: 1, target: 1, overwrite: 1, today: '2024-02-10' })), '2');
  const dump = s.dump();
  assert.equal(storyText(dump, 0), '2024年02月10日');
  assert.equal(storyText(dump, 1), '一二三四五六七八九十2024年02月10日');
  assert.equal(storyText(dump, 2), '一二三四五六七八九十多出来的字');  // the selection is not the target
});

test('nothing selected, no labelled frame, no document: nothing changes', () => {
  for (const target of [0, 1]) {
    const r = runDate({}, { target });
    assert.equal(r.result, '0');
    assert.equal(storyText(r.dump, 0), '第一段');
  }
  assert.equal(value(open(null), morvexCompose('date', { style: 0, target: 0, overwrite: 0, today: '2024-02-10' })), '0');
});

test('the prefix carries the target, 清空原文 and the date moved by whole days', () => {
  const script = morvexCompose('date', { style: 2, target: 0, overwrite: 0, today: '2024-02-10', offset: -3 });
  assert.match(script, /^var type=0;\nvar overw=0;\nvar dateStr="2024\.02\.07";\n/);
});

test('add-label: the selected frames, or the frame of the selected text; the script label stays', () => {
  const spec = fixture({ selection: [{ frame: 'A' }, { story: 1, at: 12 }, { frame: 'L' }] });
  spec.stories[0].frames[0].label = 'user label';
  const s = open(spec);
  assert.equal(value(s, morvexCompose('label')), '2');
  assert.equal(value(s, 'app.activeDocument.textFrames.itemByName("A").label'), 'user label');
  assert.equal(value(s, morvexCompose('date', { style: 2, target: 1, overwrite: 0, today: '2024-02-10' })), '2');
  const dump = s.dump();
  assert.equal(storyText(dump, 0), '第一段2024.02.10');
  assert.equal(storyText(dump, 1), '一二三四五六七八九十壹贰叁2024.02.10');  // T2 holds the cursor
  assert.equal(value(open(fixture()), morvexCompose('label')), '0');
});

// Items: R on the page; P and the locked PL on the pasteboard; group G on the page holding a
// rectangle and the group G2, which holds an oval and frame A; the locked group LG.
function items(selection = []) {
  return fixture({
    items: [
      { kind: 'rectangle', name: 'R', bounds: [400, 40, 450, 140] },
      { kind: 'rectangle', name: 'P', bounds: [100, -300, 200, -100] },
      { kind: 'oval', name: 'PL', bounds: [300, -300, 350, -100], locked: true },
      { kind: 'group', name: 'G', items: [
        { kind: 'rectangle', name: 'GR', bounds: [470, 40, 500, 100] },
        { kind: 'group', name: 'G2', items: [{ kind: 'oval', name: 'GO', bounds: [470, 200, 500, 260] }], frames: ['A'] },
      ] },
      { kind: 'group', name: 'LG', locked: true, items: [{ kind: 'polygon', name: 'LP', bounds: [520, 40, 560, 80] }, { kind: 'graphicLine', name: 'LL', bounds: [520, 100, 521, 200] }] },
    ],
    selection,
  });
}

function names(dump) {
  const walk = (list) => list.flatMap((x) => [x.name, ...(x.members ? walk(x.members.filter((m) => m.name !== undefined)) : [])]);
  return walk(dump.documents[0].items);
}

test('清粘贴板 removes the unlocked items lying wholly on the pasteboard', () => {
  const s = open(items());
  assert.equal(value(s, morvexCompose('direct', '11012')), '1');
  assert.deepEqual(names(s.dump()), ['R', 'PL', 'G', 'GR', 'G2', 'GO', 'LG', 'LP', 'LL']);
});

test('适应页面 fits the selected items to their page; nothing selected changes nothing', () => {
  let s = open(items([{ item: 'R' }, { item: 'P' }, { frame: 'L' }]));
  assert.equal(value(s, morvexCompose('direct', '11013')), '1');
  const r = s.dump().documents[0].items.find((x) => x.name === 'R');
  assert.deepEqual(r.bounds, [0, 0, 595, 420]);
  s = open(items());
  assert.equal(value(s, morvexCompose('direct', '11013')), '0');
});

test('一键转曲 outlines the selected frames, or all but overset, locked and empty ones', () => {
  let s = open(items([{ frame: 'T1' }]));
  assert.equal(value(s, morvexCompose('direct', '11014')), '1');
  let dump = s.dump();
  assert.equal(frameText(dump, 'T1'), null);
  assert.equal(storyText(dump, 1), '壹贰叁');  // the rest of the thread keeps its text
  assert.ok(dump.documents[0].items.some((x) => x.kind === 'Polygon' && x.outlinedText === '一二三四五六七八九十'));

  s = open(items());
  assert.equal(value(s, morvexCompose('direct', '11014')), '3');  // A (in a group), T1, T2
  dump = s.dump();
  assert.equal(frameText(dump, 'O'), '一二三四五六七八九十');  // overset: kept
  assert.equal(frameText(dump, 'L'), '锁定');
});

test('取消编组 ungroups the selected groups with their nested ones, or all; locked ones stay', () => {
  let s = open(items([{ item: 'G' }]));
  assert.equal(value(s, morvexCompose('direct', '11018')), '2');
  let top = s.dump().documents[0].items;
  assert.deepEqual(top.map((x) => x.name), ['R', 'P', 'PL', 'LG', 'GR', 'GO']);
  assert.equal(value(s, 'String(app.activeDocument.textFrames.itemByName("A").parent.constructor.name)'), 'Spread');

  s = open(items());
  assert.equal(value(s, morvexCompose('direct', '11018')), '2');
  top = s.dump().documents[0].items;
  assert.deepEqual(top.find((x) => x.name === 'LG').members.map((m) => m.name), ['LP', 'LL']);
});
