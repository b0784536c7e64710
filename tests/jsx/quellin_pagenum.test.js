'use strict';
// 汉字页码 on the stand-in: the scripts its sub-panel sends (composed by the plug-in's own code
// through quellin_compose) placing, replacing and removing page labels, and fetching a position.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const path = require('path');
const { open, value } = require('./helpers');

const TOOL = path.join(process.env.KX_BUILD || path.join(__dirname, '..', '..', 'build'), 'native', 'tests', 'native', 'quellin_compose');
const compose = (command, settings = {}) =>
  execFileSync(TOOL, [command].concat(Object.entries(settings).map(([k, v]) => k + '=' + v)), { encoding: 'utf8' });

const MM = 72 / 25.4;
// Facing pages 200 × 300 pt, margins 20 at the sides and 40 at the bottom.
const book = (pages, extra = {}) => ({ pages, facingPages: true, pageWidth: 200, pageHeight: 300,
  margins: { top: 30, bottom: 40, left: 20, right: 20 }, stories: [], ...extra });

// The page-number frames: [{ page (name), text, bounds relative to the page, locked, vertical }].
function labels(s) {
  return JSON.parse(value(s, 'var kept = app.scriptPreferences.measurementUnit; app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;' +
    '(function () { var f = app.activeDocument.textFrames, out = [];' +
    'for (var i = 0; i < f.length; i++) { if (f[i].label != "kestrix:pagenumber") continue;' +
    ' var p = f[i].parentPage, b = f[i].geometricBounds, pb = p.bounds;' +
    ' out.push(\'{"page":"\' + p.name + \'","text":"\' + f[i].contents + \'","bounds":[\' + [b[0] - pb[0], b[1] - pb[1], b[2] - pb[0], b[3] - pb[1]] +' +
    ' \'],"locked":\' + f[i].locked + \',"vertical":\' + (f[i].parentStory.storyPreferences.storyOrientation == StoryHorizontalOrVertical.VERTICAL) +' +
    ' \',"just":"\' + { 1818584692: "LEFT_ALIGN", 1667591796: "CENTER_ALIGN", 1919379572: "RIGHT_ALIGN" }[f[i].parentStory.paragraphs[0].justification] + \'"}\'); }' +
    'var r = "[" + out.join(",") + "]"; app.scriptPreferences.measurementUnit = kept; return r; })()'));
}

const round = (bounds) => bounds.map((v) => Math.round(v * 100) / 100);

test('确定 numbers exactly the pages from the start page, in the chosen style, bracketed; a second run replaces the first', () => {
  const s = open(book(6));
  try {
    assert.equal(value(s, compose('pagenum', { style: 1, bracket: 1, pages: 6, start: 3 })), '4');
    let got = labels(s);
    assert.deepEqual(got.map((l) => [l.page, l.text]), [['3', '【一】'], ['4', '【二】'], ['5', '【三】'], ['6', '【四】']]);
    assert.equal(value(s, compose('pagenum', { style: 0, pages: 6, start: 0, lock: 1 })), '6');
    got = labels(s);
    assert.deepEqual(got.map((l) => l.text), ['壹', '贰', '叁', '肆', '伍', '陆']);
    assert.ok(got.every((l) => l.locked));
    // 恢复 takes them all, locked ones too, and nothing else.
    assert.equal(value(s, compose('pagenum_restore')), '6');
    assert.deepEqual(labels(s), []);
  } finally {
    s.close();
  }
});

test('coordinates: from the page corner in mm or pt, mirrored by page side, and the ruler untouched', () => {
  // Ruler in millimetres: a body that assumed points would land elsewhere.
  const s = open(book(3, { viewPreferences: { horizontalMeasurementUnits: 'MILLIMETERS', verticalMeasurementUnits: 'MILLIMETERS' } }));
  try {
    value(s, compose('pagenum', { style: 2, pages: 3, lx: 10, ly: 5, rx: 2, ry: 1, mirror: 1 }));
    const [p1, p2, p3] = labels(s);
    // Page 1 is right-hand: the right values; page 2 left-hand: the left ones.
    assert.deepEqual(round(p1.bounds.slice(0, 2)), round([1 * MM, 2 * MM]));
    assert.deepEqual(round(p2.bounds.slice(0, 2)), round([5 * MM, 10 * MM]));
    assert.deepEqual(round(p3.bounds.slice(0, 2)), round([1 * MM, 2 * MM]));
    assert.equal(value(s, 'String(app.scriptPreferences.measurementUnit == AutoEnum.AUTO_VALUE)'), 'true');
    // Without mirroring every page takes the left values, in points with unit 1.
    value(s, compose('pagenum', { style: 2, pages: 3, lx: 10, ly: 5, rx: 2, ry: 1, unit: 1 }));
    assert.deepEqual(labels(s).map((l) => round(l.bounds.slice(0, 2))), [[5, 10], [5, 10], [5, 10]]);
  } finally {
    s.close();
  }
});

test('自动定位: centred in the bottom margin, or flush with the outer margins when mirrored; single-sided pages count as right-hand', () => {
  const s = open(book(2));
  try {
    value(s, compose('pagenum', { style: 0, pages: 2, unit: 1, mode: 1, lx: 3, ly: -2 }));
    for (const l of labels(s)) {
      const [t, left, b, r] = l.bounds;
      assert.equal(Math.round(((left + r) / 2) * 100) / 100, 103);  // page centre 100, moved 3
      assert.equal(Math.round(((t + b) / 2) * 100) / 100, 278);     // bottom margin's middle 280, moved −2
      assert.equal(l.just, 'CENTER_ALIGN');
    }
    value(s, compose('pagenum', { style: 0, pages: 2, unit: 1, mode: 1, mirror: 1 }));
    const [right, left] = labels(s);
    assert.equal(Math.round(right.bounds[3]), 180);
    assert.equal(right.just, 'RIGHT_ALIGN');
    assert.equal(Math.round(left.bounds[1]), 20);
    assert.equal(left.just, 'LEFT_ALIGN');
  } finally {
    s.close();
  }
  const single = open(book(2, { facingPages: false }));
  try {
    value(single, compose('pagenum', { style: 0, pages: 2, unit: 1, mode: 1, mirror: 1, rx: -1 }));
    assert.deepEqual(labels(single).map((l) => [Math.round(l.bounds[3]), l.just]), [[179, 'RIGHT_ALIGN'], [179, 'RIGHT_ALIGN']]);
  } finally {
    single.close();
  }
});

test('竖排 makes vertical labels; a page past the document gets none; no document gives ""', () => {
  const s = open(book(2));
  try {
    // The page count asked before the run may be stale: pages that are gone are skipped.
    assert.equal(value(s, compose('pagenum', { style: 0, pages: 5, vert: 1 })), '2');
    assert.ok(labels(s).every((l) => l.vertical));
  } finally {
    s.close();
  }
  const none = open(null);
  try {
    for (const script of [compose('pagenum', { pages: 3 }), compose('pagenum_restore'), compose('pagenum_fetch')])
      assert.equal(value(none, script), '');
  } finally {
    none.close();
  }
});

test('取坐标值: the first selected item against its page, in the unit; text counts as its frame; nothing selected gives ""', () => {
  const s = open(book(2, { stories: [{ frames: [{ page: 1, bounds: [50, 30, 80, 130] }], paragraphs: [{ text: '正文' }] }] }));
  try {
    assert.equal(value(s, compose('pagenum_fetch', { unit: 1 })), '');
    value(s, 'app.selection = [app.activeDocument.textFrames[0]]; ""');
    assert.equal(value(s, compose('pagenum_fetch', { unit: 1, mirror: 1 })), '30.00|70.00|50.00');
    assert.equal(value(s, compose('pagenum_fetch', { unit: 0 })), [30, 70, 50].map((v) => (v / MM).toFixed(2)).join('|'));
    value(s, 'app.selection = [app.activeDocument.stories[0].insertionPoints[1]]; ""');
    assert.equal(value(s, compose('pagenum_fetch', { unit: 1 })), '30.00|70.00|50.00');
  } finally {
    s.close();
  }
});
