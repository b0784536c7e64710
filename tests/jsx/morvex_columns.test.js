'use strict';
// 统一分栏 as the panel composes it: columns, gutter and inset for the frames in scope (the
// selection, the active page, the document; single frames left out on request; locked frames
// alone), in points whatever the rulers, the user's measurement unit restored.
const test = require('node:test');
const assert = require('node:assert/strict');
const { open, value } = require('./helpers');
const { morvexCompose } = require('./morvex_compose');

// Page 0: the thread A -> B and the single frame S; page 1: the single frame P and the locked L.
function fixture(extra = {}) {
  const frame = (name, page, top, more = {}) => ({ name, page, bounds: [top, 40, top + 100, 240], ...more });
  return {
    name: 'columns.indd',
    pages: 2,
    stories: [
      { frames: [frame('A', 0, 40), frame('B', 0, 160)], paragraphs: [{ text: '甲乙丙丁' }] },
      { frames: [frame('S', 0, 280)], paragraphs: [{ text: '单独' }] },
      { frames: [frame('P', 1, 40)], paragraphs: [{ text: '第二页' }] },
      { frames: [frame('L', 1, 160, { locked: true })], paragraphs: [{ text: '锁定' }] },
    ],
    ...extra,
  };
}

function framesOf(s) {
  const out = {};
  for (const f of s.dump().documents[0].pages.flatMap((p) => p.frames)) out[f.name] = [f.columns, +f.gutter.toFixed(2), +f.inset[0].toFixed(2)];
  return out;
}

const SETTINGS = { columns: '3', gutter: '5', inset: '2', margin: '0', unit: 0, single: 0 };
const CHANGED = [3, 14.17, 5.67];  // 5 mm and 2 mm in points
const UNCHANGED = [1, 12, 0];

test('the scope chooses the frames; single frames are left out on request, locked ones always', () => {
  const cases = [
    [{ scope: 0 }, { selection: [{ frame: 'A' }, { story: 1, at: 1 }] }, 'AS'],
    [{ scope: 1 }, { activePage: 0 }, 'ABS'],
    [{ scope: 1, single: 1 }, { activePage: 0 }, 'AB'],
    [{ scope: 2 }, {}, 'ABSP'],
    [{ scope: 2, single: 1 }, {}, 'AB'],
  ];
  for (const [settings, extra, changed] of cases) {
    const s = open(fixture(extra));
    assert.equal(value(s, morvexCompose('columns', { ...SETTINGS, ...settings })), String(changed.length));
    const frames = framesOf(s);
    for (const name of 'ABSPL') assert.deepEqual(frames[name], changed.includes(name) ? CHANGED : UNCHANGED, `${JSON.stringify(settings)} ${name}`);
  }
});

test('lengths in points whatever the rulers; the measurement unit comes back; the frame takes the columns', () => {
  const s = open(fixture());
  const run = morvexCompose('columns', { ...SETTINGS, scope: 2, unit: 1, columns: '40', gutter: '-2', inset: '6' });
  assert.equal(value(s, 'app.activeDocument.viewPreferences.horizontalMeasurementUnits = MeasurementUnits.MILLIMETERS;' +
    'app.scriptPreferences.measurementUnit = MeasurementUnits.PICAS;\n' + run +
    '\nString(app.scriptPreferences.measurementUnit == MeasurementUnits.PICAS)'), 'true');
  assert.deepEqual(framesOf(s).P, [30, 0, 6]);
  // Two columns of 6 characters: the text fills the first column, then the second.
  const t = open({ name: 'c.indd', grid: { em: 10, lineHeight: 20 }, basicParagraph: { pointSize: 10 }, stories: [{ frames: [{ name: 'F', page: 0, bounds: [0, 0, 20, 130] }], paragraphs: [{ text: '一二三四五六七八九十' }] }], selection: [{ frame: 'F' }] });
  value(t, morvexCompose('columns', { ...SETTINGS, scope: 0, unit: 1, columns: '2', gutter: '10', inset: '0' }));
  assert.deepEqual(t.dump().documents[0].pages[0].frames[0].columnTexts, ['一二三四五六', '七八九十']);
});

// Every graphic line on the pages: its frame label and its bounds in points.
function rules(s) {
  return JSON.parse(value(s, 'app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;' +
    'var items = app.activeDocument.allPageItems, out = [];' +
    'for (var i = 0; i < items.length; i++) if (items[i].constructor.name == "GraphicLine") {' +
    ' var b = items[i].geometricBounds;' +
    ' out.push(\'{"owner":"\' + items[i].extractLabel("kestrixColumnRule") + \'","bounds":[\' + [b[0], b[1], b[2], b[3]].join(",") + "]}"); }' +
    'app.scriptPreferences.measurementUnit = AutoEnum.AUTO_VALUE; "[" + out.join(",") + "]"'));
}

test('rules in the middle of each gutter, drawn again in place; delete takes only the scope\'s rules', () => {
  const s = open(fixture({ activePage: 0 }));
  value(s, morvexCompose('columns', { ...SETTINGS, scope: 2, unit: 1, columns: '3', gutter: '10', inset: '5' }));
  // A user's own line stays whatever the rule commands do.
  value(s, 'var l = app.activeDocument.pages[0].graphicLines.add(); l.geometricBounds = [1, 1, 30, 1]; ""');
  const ids = {};
  for (const name of ['A', 'S']) ids[name] = value(s, `String(app.activeDocument.pages[0].textFrames.itemByName("${name}").id)`);
  const draw = (settings) => value(s, morvexCompose('rules', { ...SETTINGS, unit: 1, margin: '4', ...settings }));
  assert.equal(draw({ scope: 1 }), '6');  // A, B and S on the active page: two gutters each
  assert.equal(draw({ scope: 1 }), '6');  // again: replaced, not doubled
  // A spans 40..240 across, 40..140 down; inset 5, gutter 10: columns of 56.67; rules 4 pt in.
  const ofA = rules(s).filter((r) => r.owner === ids.A).map((r) => r.bounds.map((x) => +x.toFixed(2)));
  assert.deepEqual(ofA, [[49, 106.67, 131, 106.67], [49, 173.33, 131, 173.33]]);
  assert.equal(rules(s).length, 7);
  value(s, 'app.selection = [app.activeDocument.pages[0].textFrames.itemByName("A")]; ""');
  assert.equal(value(s, morvexCompose('unrules', { ...SETTINGS, scope: 0 })), '2');
  const left = rules(s);
  assert.equal(left.filter((r) => r.owner === ids.A).length, 0);
  assert.equal(left.filter((r) => r.owner === ids.S).length, 2);
  assert.equal(left.filter((r) => r.owner === '').length, 1);
  assert.equal(value(s, morvexCompose('unrules', { ...SETTINGS, scope: 2 })), '4');
  assert.deepEqual(rules(s).map((r) => r.owner), ['']);
});
