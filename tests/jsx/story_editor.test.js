'use strict';
// The commands that work on the page the user is on, run with the story editor in front (the
// active window a StoryWindow, which shows no page): each does what it does with the layout
// window in front, on the page that window shows. Scripts as the panels send them.
const test = require('node:test');
const assert = require('node:assert/strict');
const { open, value } = require('./helpers');
const { morvexCompose } = require('./morvex_compose');
const { transferRuns, quellinCompose } = require('./quellin_tool');

// Three pages, each with a story in a frame (headwords in 词头 on the second); beside the second
// page, on the pasteboard, a rectangle and a text frame named "aside".
const DOC = {
  pages: 3,
  pageWidth: 200,
  pageHeight: 300,
  margins: { top: 20, bottom: 20, left: 20, right: 20 },
  grid: { em: 10, lineHeight: 14 },
  paragraphStyles: [{ name: '词头', pointSize: 10 }],
  stories: [
    { frames: [{ page: 0 }], paragraphs: [{ text: '第一页' }] },
    { frames: [{ page: 1 }], paragraphs: [{ style: '词头', text: '阿 a1' }, { style: '词头', text: '爱 ai4' }, { text: '第二页的正文' }] },
    { frames: [{ page: 2 }], paragraphs: [{ style: '词头', text: '八 ba1' }] },
    { frames: [{ page: 1, bounds: [20, -120, 80, -20], name: 'aside' }], paragraphs: [{ text: '旁注' }] },
  ],
  items: [{ kind: 'rectangle', page: 1, bounds: [100, 20, 160, 100] }, { kind: 'rectangle', page: 1, bounds: [150, -90, 190, -30], name: 'aside' }],
};

const ASIDE_ITEM = [{ item: 'aside' }];
const ASIDE_FRAME = [{ frame: 'aside' }];
const BODIES = [
  ['批量位移, the page the window shows', () => [morvexCompose('batch-offset', { action: 0, objects: 0, pages: 1, unit: 1, x: '10', y: '5' })], []],
  ['分栏, the page\'s frames', () => [morvexCompose('columns', { columns: '2', gutter: '6', inset: '0', margin: '0', scope: 1, unit: 1, single: 0 })], []],
  ['裁切标记 around an item on the pasteboard', () => [morvexCompose('crop-marks', {})], ASIDE_ITEM],
  ['标注尺寸 of an item on the pasteboard', () => [morvexCompose('dimension', {})], ASIDE_ITEM],
  ['数据统计 of the page', () => [morvexCompose('statistics', { item: 0, scope: 2, language: 3 })], []],
  ['文字特效 on a frame on the pasteboard', () => [morvexCompose('text-effects', { effect: 1 })], ASIDE_FRAME],
  ['测试当前页词条', () => [quellinCompose('headindex_test', { type: 1, style: 2 })], []],
  ['导入书版 without a text selection', () => transferRuns('书的正文\r\n').map((r) => r.script), []],
];

// Object ids differ between sessions: in the dump each becomes "#n", numbered in the order it first
// appears, wherever the dump holds one (ids, story frames, groups, group members) or a label does.
function withIdsNumbered(documents) {
  const ids = new Map();
  const number = (id) => {
    if (!ids.has(Number(id))) ids.set(Number(id), '#' + ids.size);
    return ids.get(Number(id));
  };
  return JSON.parse(JSON.stringify(documents, function numbered(key, v) {
    if (['id', 'group', 'frame'].includes(key) && typeof v === 'number') return number(v);
    if (key === 'frames' && Array.isArray(v) && v.every((x) => typeof x === 'number')) return v.map(number);
    if (key === 'labels' && v) return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, /^\d+$/.test(x) ? number(x) : x]));
    return v;
  }));
}

// How many page items each spread holds (the dump does not tell an item's spread).
const ITEMS_PER_SPREAD = '(function () { var s = app.activeDocument.spreads, n = [];' +
  'for (var i = 0; i < s.length; i++) n.push(s[i].allPageItems.length); return n.join(","); })()';

// The last run's result, the documents afterwards and their items per spread.
function outcome(fixture, scripts) {
  const s = open(fixture);
  try {
    let r;
    for (const script of scripts) {
      r = s.run(script);
      assert.equal(r.error, undefined, JSON.stringify({ activePage: fixture.activePage, storyEditor: fixture.storyEditor }));
    }
    return { result: r.value, documents: withIdsNumbered(s.dump().documents), spreads: value(s, ITEMS_PER_SPREAD) };
  } finally {
    s.close();
  }
}

for (const [name, compose, selection] of BODIES) {
  test(`${name}: with the story editor in front, as on the page the layout window shows`, () => {
    const scripts = compose();
    const onSecondPage = outcome({ ...DOC, selection, activePage: 1 }, scripts);
    assert.deepEqual(outcome({ ...DOC, selection, activePage: 1, storyEditor: 0 }, scripts), onSecondPage);
    // The page matters: on the first page the same command does something else.
    assert.notDeepEqual(outcome({ ...DOC, selection, activePage: 0 }, scripts), onSecondPage);
  });
}

test('the stand-in\'s windows: the story editor comes in front of the layout window and shows no page', () => {
  const s = open({ ...DOC, activePage: 1 });
  try {
    // One engine, so that the window found in one step is there in the next.
    const windows = 'app.windows.length + " " + app.layoutWindows.length + " " + app.storyWindows.length + " " + ' +
      'app.activeWindow.constructor.name + " " + app.activeDocument.layoutWindows[0].activePage.name';
    const steps = [
      ['', '1 1 0 LayoutWindow 2'],
      ['var w = app.activeDocument.stories[1].storyEdit(); if (app.activeWindow != w || w.parent != app.activeDocument) throw "front";', '2 1 1 StoryWindow 2'],
      ['if (app.activeDocument.stories[1].storyEdit() != w || "activePage" in w) throw "again";', '2 1 1 StoryWindow 2'],
      ['app.documents.add();', '3 2 1 LayoutWindow 1'],
      ['w.bringToFront(); if (app.activeDocument != w.parent) throw "document";', '3 2 1 StoryWindow 2'],
      ['app.activeDocument.layoutWindows[0].bringToFront();', '3 2 1 LayoutWindow 2'],
      ['var gone = app.activeDocument.stories[0].storyEdit(); app.activeDocument.stories[0].remove();' +
        'if (gone.isValid || !w.isValid) throw "closed";', '3 2 1 LayoutWindow 2'],
    ];
    for (const [step, want] of steps) assert.equal(value(s, '#targetengine "windows"\n' + step + windows), want, step);
  } finally {
    s.close();
  }
  // A document opened without a window has none, nor is there an active window: the commands
  // take its first page.
  const hidden = open({ ...DOC, path: 'C:\\books\\hidden.indd', activePage: 1 });
  try {
    assert.equal(value(hidden, 'var f = app.activeDocument.fullName; app.activeDocument.close(); app.open(f, false);' +
      'app.windows.length + " " + app.activeDocument.windows.length'), '0 0');
    assert.match(hidden.run('app.activeWindow').error, /No windows are open/);
    const statistics = morvexCompose('statistics', { item: 0, scope: 2, language: 3 });
    assert.equal(value(hidden, statistics), outcome({ ...DOC, activePage: 0 }, [statistics]).result);
  } finally {
    hidden.close();
  }
});
