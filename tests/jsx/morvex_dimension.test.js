'use strict';
// 标注尺寸 on the stand-in, composed as the panel composes it: one labelled group per selected
// item, with extension lines, a dimension line with bar ends and the label in the chosen unit;
// 清除 removes every group.
const test = require('node:test');
const assert = require('node:assert/strict');
const { open, value } = require('./helpers');
const { morvexCompose } = require('./morvex_compose');

const MM = 72 / 25.4;
const W = 52.5 * MM;  // R is 52.5 mm wide, 100 pt high

function near(actual, expected, what) {
  assert.equal(actual.length, expected.length, what);
  actual.forEach((v, i) => assert.ok(Math.abs(v - expected[i]) < 1e-6, what + ': ' + JSON.stringify(actual) + ' vs ' + JSON.stringify(expected)));
}

function doc(selection, extra = {}) {
  return {
    name: 'dim.indd', pageWidth: 420, pageHeight: 595,
    layers: [{ name: '图' }, { name: '锁', locked: true }],
    stories: [{ frames: [{ name: 'T', page: 0, bounds: [400, 60, 450, 200] }], paragraphs: [{ text: '正文' }] }],
    items: [
      { kind: 'rectangle', name: 'R', page: 0, bounds: [100, 100, 200, 100 + W], layer: '图' },
      { kind: 'oval', name: 'L', page: 0, bounds: [250, 100, 300, 200], layer: '锁' },
    ],
    selection,
    ...extra,
  };
}

function groups(s) {
  return s.dump().documents[0].items.filter((x) => x.kind === 'Group' && x.labels.kestrixDimension);
}

// The labels' texts and sizes of each dimension group, in drawing order.
function labels(s) {
  return value(s, `var all = app.activeDocument.allPageItems, out = [], i;
    for (i = 0; i < all.length; i++) if (all[i] instanceof TextFrame && all[i].parent instanceof Group)
      out.push(all[i].parentStory.contents + "@" + all[i].parentStory.pointSize);
    out.join(",")`);
}

test('dimension: width above and height right of the item, in one labelled group on its layer', () => {
  const s = open(doc([{ item: 'R' }]));
  value(s, 'var d = app.activeDocument.viewPreferences; d.horizontalMeasurementUnits = d.verticalMeasurementUnits = MeasurementUnits.MILLIMETERS; ""');
  assert.equal(value(s, morvexCompose('dimension', {})), '1');
  const [g] = groups(s);
  assert.equal(groups(s).length, 1);
  assert.equal(g.layer, '图');
  const lines = g.members.filter((m) => m.kind === 'GraphicLine');
  const [t, l, b, r] = [100, 100, 200, 100 + W];
  const want = [
    [t - 4 * MM, l, t - MM, l], [t - 4 * MM, r, t - MM, r], [t - 3 * MM, l, t - 3 * MM, r],
    [t, r + MM, t, r + 4 * MM], [b, r + MM, b, r + 4 * MM], [t, r + 3 * MM, b, r + 3 * MM],
  ];
  lines.forEach((x, i) => near(x.bounds, want[i], 'line ' + i));
  assert.deepEqual(lines.map((x) => (x.lineEnds || []).join(' ')), ['', '', 'BAR_ARROW_HEAD BAR_ARROW_HEAD', '', '', 'BAR_ARROW_HEAD BAR_ARROW_HEAD']);
  assert.ok(lines.every((x) => x.stroke.color === 'Black' && x.stroke.weight === 0.5));
  assert.equal(labels(s), '52.5mm@10,35.28mm@10');
  assert.equal(value(s, 'String(app.scriptPreferences.measurementUnit == AutoEnum.AUTO_VALUE)'), 'true');
});

test('dimension: unit, line length, mode and the unit flag as the panel sends them', () => {
  const cases = [
    // settings, lines, label texts, extension line length in mm
    [{ unit: 1, 'unit-shown': 0, size: '12' }, 6, '148.82@12,100@12', 3],
    [{ unit: 1, size: '40' }, 6, '148.82pt@30,100pt@30', 3],
    [{ mode: 0, length: 1 }, 3, '52.5mm@10', 6],
    [{ mode: 1, length: 2, size: 'x' }, 3, '35.28mm@5', 10],
  ];
  for (const [settings, count, texts, ext] of cases) {
    const s = open(doc([{ item: 'R' }]));
    assert.equal(value(s, morvexCompose('dimension', settings)), '1');
    const lines = groups(s)[0].members.filter((m) => m.kind === 'GraphicLine');
    assert.equal(lines.length, count, JSON.stringify(settings));
    assert.equal(labels(s), texts);
    const first = lines[0].bounds;
    assert.ok(Math.abs(Math.max(first[2] - first[0], first[3] - first[1]) - ext * MM) < 1e-6, JSON.stringify(settings));
  }
});

// (Labels of at least 9 pt: a frame lower than the document's grid line holds no line here.)
test('dimension: each label shows whole on one line at its real size', () => {
  for (const settings of [{}, { unit: 1, size: '12' }, { mode: 1, 'unit-shown': 1 }, { unit: 1, size: '40' }]) {
    const s = open(doc([{ item: 'R' }]));
    assert.equal(value(s, morvexCompose('dimension', settings)), '1');
    assert.equal(value(s, `var all = app.activeDocument.allPageItems, out = [], i;
      for (i = 0; i < all.length; i++) if (all[i] instanceof TextFrame && all[i].parent instanceof Group)
        out.push(all[i].lines.length + (all[i].overflows ? " overset" : ""));
      out.join(",")`), settings.mode === 1 ? '1' : '1,1', JSON.stringify(settings));
  }
});

test('dimension: a text selection stands for its frame; locked layers, nothing selected and no document draw nothing', () => {
  let s = open(doc([{ story: 0, at: 1 }, { item: 'L' }]));
  assert.equal(value(s, morvexCompose('dimension', { mode: 0, unit: 1 })), '1');
  assert.equal(labels(s), '140pt@10');
  s = open(doc([]));
  assert.equal(value(s, morvexCompose('dimension', {})), '0');
  assert.equal(value(open(null), morvexCompose('dimension', {})), '0');
});

test('dimension 清除: every dimension group goes, the items stay', () => {
  const s = open(doc([{ item: 'R' }, { story: 0, at: 0 }]));
  assert.equal(value(s, morvexCompose('dimension', {})), '2');
  // Selecting a dimension group and running again does not dimension the dimension.
  value(s, 'app.activeDocument.groups[0].select(); ""');
  assert.equal(value(s, morvexCompose('dimension', {})), '0');
  const before = s.dump().documents[0];
  assert.equal(groups(s).length, 2);
  assert.equal(value(s, morvexCompose('dimension-clear')), '2');
  const after = s.dump().documents[0];
  assert.equal(groups(s).length, 0);
  assert.deepEqual(after.items.map((x) => x.name), ['R', 'L']);
  assert.equal(after.pages[0].frames.length, before.pages[0].frames.length - 4);
  assert.equal(value(s, morvexCompose('dimension-clear')), '0');
  assert.equal(value(open(null), morvexCompose('dimension-clear')), '0');
});
