'use strict';
// 裁切标记 and 批量位移 on the stand-in, composed as the panel composes them: marks by kind and
// position around the selection; moves and resizes on facing pages by page choice, object choice,
// unit and locks.
const test = require('node:test');
const assert = require('node:assert/strict');
const { open, value } = require('./helpers');
const { morvexCompose } = require('./morvex_compose');

const MM = 72 / 25.4;

function near(actual, expected, what) {
  assert.equal(actual.length, expected.length, what);
  actual.forEach((v, i) => assert.ok(Math.abs(v - expected[i]) < 1e-6, what + ': ' + JSON.stringify(actual) + ' vs ' + JSON.stringify(expected)));
}

// Every named frame or item of the dump by name, with its bounds, lock and layer.
function named(dump) {
  const d = dump.documents[0];
  const out = {};
  const walk = (x) => {
    if (x.name) out[x.name] = x;
    (x.members || []).forEach(walk);
  };
  d.pages.flatMap((p) => p.frames).forEach(walk);
  d.items.forEach(walk);
  return out;
}

function mm(s) {
  value(s, 'var d = app.activeDocument.viewPreferences; d.horizontalMeasurementUnits = d.verticalMeasurementUnits = MeasurementUnits.MILLIMETERS; ""');
}

// ---- crop marks

function cropDoc(selection) {
  return {
    name: 'crop.indd', pageWidth: 420, pageHeight: 595,
    layers: [{ name: '图' }, { name: '底' }],
    stories: [{ frames: [{ name: 'T', page: 0, bounds: [400, 60, 450, 200], layer: '底' }], paragraphs: [{ text: '正文' }] }],
    items: [
      { kind: 'rectangle', name: 'R', page: 0, bounds: [100, 100, 200, 300], layer: '底' },
      { kind: 'oval', name: 'O', page: 0, bounds: [150, 250, 250, 350] },
    ],
    selection,
  };
}

function marks(dump) {
  return dump.documents[0].items.filter((x) => x.labels.kestrixCropMark === '1');
}

test('crop marks: eight lines continuing the selection box\'s edges, in Registration, on the first item\'s layer', () => {
  const s = open(cropDoc([{ item: 'R' }, { item: 'O' }]));
  mm(s);  // the marks are placed in points whatever the rulers
  assert.equal(value(s, morvexCompose('crop-marks', { bleed: '3mm', length: '6mm', weight: '0.3pt', kind: 0 })), '8');
  const lines = marks(s.dump());
  const off = 3 * MM, len = 6 * MM;
  const [t, l, b, r] = [100, 100, 250, 350];
  const want = [
    [t, l - off - len, t, l - off], [t - off - len, l, t - off, l], [t, r + off, t, r + off + len], [t - off - len, r, t - off, r],
    [b, l - off - len, b, l - off], [b + off, l, b + off + len, l], [b, r + off, b, r + off + len], [b + off, r, b + off + len, r],
  ];
  assert.equal(lines.length, 8);
  lines.forEach((x, i) => {
    near(x.bounds, want[i], 'line ' + i);
    assert.equal(x.kind, 'GraphicLine');
    assert.deepEqual(x.stroke, { color: 'Registration', weight: 0.3 });
    assert.equal(x.layer, '底');
  });
  assert.equal(value(s, 'String(app.scriptPreferences.measurementUnit == AutoEnum.AUTO_VALUE)'), 'true');
});

test('crop marks: crosses and circles centred outside each side\'s middle', () => {
  for (const [kind, lines, ovals] of [[1, 16, 0], [2, 16, 4]]) {
    const s = open(cropDoc([{ item: 'R' }]));
    assert.equal(value(s, morvexCompose('crop-marks', { bleed: '5', length: '8', kind })), String(lines + ovals));
    const all = marks(s.dump());
    assert.equal(all.filter((x) => x.kind === 'GraphicLine').length, lines);
    const off = 5 * MM, len = 8 * MM, reach = off + len / 2;
    // The cross above the top edge's middle, and its circle.
    near(all[8].bounds, [100 - reach, 200 - len / 2, 100 - reach, 200 + len / 2], 'cross, across');
    near(all[9].bounds, [100 - reach - len / 2, 200, 100 - reach + len / 2, 200], 'cross, down');
    const circles = all.filter((x) => x.kind === 'Oval');
    assert.equal(circles.length, ovals);
    if (ovals) near(circles[0].bounds, [100 - reach - len / 4, 200 - len / 4, 100 - reach + len / 4, 200 + len / 4], 'circle');
  }
});

test('crop marks: a text selection stands for its frame; no selection or no document draws nothing', () => {
  let s = open(cropDoc([{ story: 0, at: 1 }]));
  assert.equal(value(s, morvexCompose('crop-marks', { length: '4' })), '8');
  near(marks(s.dump())[0].bounds, [400, 60 - 3 * MM - 4 * MM, 400, 60 - 3 * MM], 'first line');
  s = open(cropDoc([]));
  assert.equal(value(s, morvexCompose('crop-marks', {})), '0');
  assert.equal(marks(s.dump()).length, 0);
  assert.equal(value(open(null), morvexCompose('crop-marks', {})), '0');
});

// ---- batch offset

// Facing pages 0 (right), 1–2 (a spread: left, right), 3 (left). The main story M runs through a
// frame on every page; each page also has a small frame S<n> and a rectangle R<n>. R1 is locked;
// S2 goes onto the layer 锁, which a script adds and locks (lockedLayer).
function offsetDoc(extra = {}) {
  const pages = [0, 1, 2, 3];
  return {
    name: 'offset.indd', pageWidth: 400, pageHeight: 600, facingPages: true, pages: 4,
    stories: [
      { frames: pages.map((p) => ({ name: 'M' + p, page: p, bounds: [50, 50, 500, 350] })), paragraphs: [{ text: '正文'.repeat(400) }] },
      ...pages.map((p) => ({ frames: [{ name: 'S' + p, page: p, bounds: [520, 50, 560, 150] }], paragraphs: [{ text: '注' }] })),
    ],
    items: pages.map((p) => ({ kind: 'rectangle', name: 'R' + p, page: p, bounds: [10, 300, 40, 380], locked: p === 1 })),
    ...extra,
  };
}

const lockedLayer = (s) => value(s, 'var d = app.activeDocument, l = d.layers.add({ name: "锁" });' +
  'd.textFrames.itemByName("S2").itemLayer = l; l.locked = true; ""');

function runOffset(settings, extra, before = () => {}) {
  const s = open(offsetDoc(extra));
  lockedLayer(s);
  const start = named(s.dump());
  before(s);
  const count = value(s, morvexCompose('batch-offset', settings));
  const end = named(s.dump());
  const moved = {};
  for (const [name, x] of Object.entries(end)) {
    const d = x.bounds.map((v, i) => Math.round((v - start[name].bounds[i]) * 1000) / 1000);
    if (d.some((v) => v !== 0)) moved[name] = d;
  }
  return { count, moved, end, dump: s.dump(), s };
}

test('offset: every object of every page, left-hand pages mirrored; locked ones and locked layers stay', () => {
  const r = runOffset({ action: 0, objects: 0, pages: 0, unit: 1, x: '10', y: '5' });
  const right = [5, 10, 5, 10], left = [5, -10, 5, -10];
  assert.deepEqual(r.moved, {
    M0: right, S0: right, R0: right,
    M1: left, S1: left,
    M2: right, R2: right,
    M3: left, S3: left, R3: left,
  });
  assert.equal(r.count, '10');
});

test('offset: with 包含锁定对象 locked items and items on locked layers move and stay locked', () => {
  const r = runOffset({ action: 0, objects: 0, pages: 0, unit: 1, x: '10', y: '5', locked: 1 });
  assert.equal(r.count, '12');
  assert.deepEqual(r.moved.R1, [5, -10, 5, -10]);
  assert.deepEqual(r.moved.S2, [5, 10, 5, 10]);
  assert.equal(r.end.R1.locked, true);
  assert.deepEqual(r.dump.documents[0].layers.map((l) => l.name + ':' + l.locked), ['锁:true', 'Layer 1:false']);
});

test('offset: odd, even and the current page; the main text frame or every text frame', () => {
  const pagesOf = (moved) => [...new Set(Object.keys(moved).map((n) => n.slice(1)))].sort().join('');
  assert.equal(pagesOf(runOffset({ pages: 2, unit: 1, x: '4', y: '0' }).moved), '02');
  assert.equal(pagesOf(runOffset({ pages: 3, unit: 1, x: '4', y: '0' }).moved), '13');
  assert.deepEqual(Object.keys(runOffset({ pages: 1, unit: 1, x: '4', y: '0' }, { activePage: 2 }).moved).sort(), ['M2', 'R2']);
  assert.deepEqual(Object.keys(runOffset({ objects: 1, unit: 1, x: '4', y: '0' }).moved).sort(), ['M0', 'M1', 'M2', 'M3']);
  assert.deepEqual(Object.keys(runOffset({ objects: 2, unit: 1, x: '4', y: '0' }).moved).sort(),
    ['M0', 'M1', 'M2', 'M3', 'S0', 'S1', 'S3']);
});

test('offset: millimetres whatever the rulers, and the rulers as they were', () => {
  const r = runOffset({ objects: 1, pages: 0, unit: 0, x: '2', y: '-1' }, {}, mm);
  assert.deepEqual(r.moved.M0.map((v) => Math.round(v * 100) / 100), [-2.83, 5.67, -2.83, 5.67]);
  assert.equal(value(r.s, 'String(app.scriptPreferences.measurementUnit == AutoEnum.AUTO_VALUE)'), 'true');
});

test('resize: text frames only, height at the bottom, width at the outer edge; too small keeps its size', () => {
  let r = runOffset({ action: 1, objects: 0, pages: 0, unit: 1, x: '6', y: '8' });
  assert.deepEqual(r.moved, { M0: [0, 0, 8, 6], M1: [0, -6, 8, 0], M2: [0, 0, 8, 6], M3: [0, -6, 8, 0] });
  r = runOffset({ action: 1, objects: 1, pages: 0, unit: 1, x: '0', y: '-45' });
  assert.deepEqual(Object.keys(r.moved).sort(), ['M0', 'M1', 'M2', 'M3']);  // the 40 pt high S frames keep theirs
  assert.equal(r.count, '4');
});
