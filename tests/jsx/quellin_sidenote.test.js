'use strict';
// 生成旁注 on the stand-in: the scripts the sub-panel sends (composed by the plug-in's own code
// through quellin_compose) making side notes of marked text, laying them out, and putting them
// back.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const path = require('path');
const { open, value } = require('./helpers');

const TOOL = path.join(process.env.KX_BUILD || path.join(__dirname, '..', '..', 'build'), 'native', 'tests', 'native', 'quellin_compose');
const compose = (command, settings = {}) =>
  execFileSync(TOOL, [command].concat(Object.entries(settings).map(([k, v]) => k + '=' + v)), { encoding: 'utf8' });

// Facing pages 400 × 600 pt; one story threaded over pages 1 (right-hand) and 2 (left-hand) in
// frames [50, 60, 550, 340], 28 characters a line, lines 20 pt apart.
const doc = (paragraphs, extra = {}) => ({
  pageWidth: 400,
  pageHeight: 600,
  facingPages: true,
  pages: 2,
  margins: { top: 50, bottom: 50, left: 60, right: 60 },
  grid: { em: 10, lineHeight: 20 },
  basicParagraph: { pointSize: 10 },
  characterStyles: [{ name: '强调', pointSize: 12 }],
  stories: [{ frames: [{ pages: [0, 1] }], paragraphs }],
  ...extra,
});

// The story's paragraphs with their runs of equal formatting, to compare a story before and after.
function runs(s, story = 0) {
  return JSON.stringify(s.dump().documents[0].stories[story].paragraphs.map((p) => ({
    ...p,
    runs: p.runs.reduce((out, { text, ...format }) => {
      const last = out[out.length - 1];
      if (last && JSON.stringify(last.format) === JSON.stringify(format)) last.text += text;
      else out.push({ text, format });
      return out;
    }, []),
  })));
}

// Each note: its text, its bounds relative to its page (points), its page and its markers label.
function notes(s) {
  return JSON.parse(value(s, 'app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;' +
    'var d = app.activeDocument, out = [];' +
    'for (var i = 0; i < d.stories.length; i++) { var f = d.stories[i].textFrames;' +
    ' for (var j = 0; j < f.length; j++) { var p = f[j].parentPage, b = f[j].geometricBounds, x = p ? p.bounds[1] : 0;' +
    '  out.push(\'{"text":"\' + f[j].contents + \'","bounds":[\' + [b[0], b[1] - x, b[2], b[3] - x] + \'],"page":"\' + (p ? p.name : "") +' +
    '  \'","marks":"\' + f[j].extractLabel("kestrix:sidenote") + \'","label":"\' + f[j].label + \'"}\'); } }' +
    'app.scriptPreferences.measurementUnit = AutoEnum.AUTO_VALUE; "[" + out.join(",") + "]"'));
}

test('create then delete gives back the story exactly, with or without the markers in the notes', () => {
  const paragraphs = [
    { runs: [{ text: '正文【旁注' }, { text: '强调', characterStyle: '强调' }, { text: '】后文<不是>' }] },
    { text: '甲【六个字的注释】乙【七个字的注释文】丙【】丁【跨' },
    { text: '段】戊 <尖括号> [方括号]' },
  ];
  for (const deltags of [0, 1]) {
    const s = open(doc(paragraphs));
    try {
      const before = runs(s);
      value(s, compose('sidenote_create', { limit: 6, unit: 1, deltags }));
      // 1 to limit characters inside one paragraph; empty, too long and split marks stay text.
      assert.deepEqual(notes(s).map((n) => [n.text, n.marks, n.label]), [
        [deltags ? '旁注强调' : '【旁注强调】', deltags ? '【】' : '', 'kestrix:sidenote'],
        [deltags ? '六个字的注释' : '【六个字的注释】', deltags ? '【】' : '', 'kestrix:sidenote'],
      ]);
      assert.equal(value(s, 'app.activeDocument.stories[0].contents'),
        '正文\ufffc后文<不是>\r甲\ufffc乙【七个字的注释文】丙【】丁【跨\r段】戊 <尖括号> [方括号]');
      // The moved text keeps its character style.
      assert.equal(value(s, 'app.activeDocument.stories[0].textFrames[0].characters[' + (deltags ? 2 : 3) + '].appliedCharacterStyle.name'), '强调');
      assert.equal(value(s, compose('sidenote_delete')), '2');
      assert.equal(runs(s), before);
      assert.equal(value(s, 'app.activeDocument.stories.length + ""'), '1');
    } finally {
      s.close();
    }
  }
});

test('the markers follow the choice; a second create adds only new notes; refresh re-applies the settings', () => {
  const s = open(doc([{ text: '甲<尖括号>乙[方括号]丙{花括号}丁〖六角括号〗' }]));
  try {
    value(s, compose('sidenote_create', { mark: 2, unit: 1, width: 30 }));
    value(s, compose('sidenote_create', { mark: 4, unit: 1, width: 30 }));
    value(s, compose('sidenote_create', { mark: 4, unit: 1, width: 30 }));
    assert.deepEqual(notes(s).map((n) => n.text), ['<尖括号>', '{花括号}']);
    assert.deepEqual(notes(s).map((n) => n.bounds[3] - n.bounds[1]), [30, 30]);
    value(s, compose('sidenote_refresh', { unit: 1, width: 50, pos: 0 }));
    // Left of the frame: the note's right edge 4 pt from the frame's left edge (60).
    assert.deepEqual(notes(s).map((n) => [n.bounds[1], n.bounds[3]]), [[6, 56], [6, 56]]);
  } finally {
    s.close();
  }
});

test('positions: sides by page, level with the anchor line or stacked from the top, centre or bottom, vspac apart', () => {
  // Notes on lines 0, 0 and 3 of page 1, and line 1 of page 2 (after 25 filler lines).
  const filler = new Array(21).fill({ text: '页' });
  const paragraphs = [{ text: '一【注一】二【注二】' }, { text: '' }, { text: '' }, { text: '三【注三】' }, ...filler, { text: '' }, { text: '四【注四】' }];
  // Each note one line (20 pt) deep: 4 characters in 40 pt; pt unit, vspac 5, offset 4.
  const cases = [
    // [what, settings, bounds of the four notes relative to their pages]
    ['outside, level with the lines', { pos: 2, align: 0 }, [[50, 344, 70, 384], [75, 344, 95, 384], [110, 344, 130, 384], [70, 16, 90, 56]]],
    ['inside', { pos: 3, align: 0 }, [[50, 16, 70, 56], [75, 16, 95, 56], [110, 16, 130, 56], [70, 344, 90, 384]]],
    ['right on both pages', { pos: 1, align: 0 }, [[50, 344, 70, 384], [75, 344, 95, 384], [110, 344, 130, 384], [70, 344, 90, 384]]],
    ['top', { pos: 1, align: 1 }, [[50, 344, 70, 384], [75, 344, 95, 384], [100, 344, 120, 384], [50, 344, 70, 384]]],
    ['centre', { pos: 1, align: 2 }, [[265, 344, 285, 384], [290, 344, 310, 384], [315, 344, 335, 384], [290, 344, 310, 384]]],
    ['bottom', { pos: 1, align: 3 }, [[480, 344, 500, 384], [505, 344, 525, 384], [530, 344, 550, 384], [530, 344, 550, 384]]],
  ];
  for (const [what, settings, expected] of cases) {
    const s = open(doc(paragraphs));
    try {
      value(s, compose('sidenote_create', { unit: 1, vspac: 5, offset: 4, width: 40, padding: 0, ...settings }));
      const got = notes(s);
      assert.deepEqual(got.map((n) => n.page), ['1', '1', '1', '2'], what);
      assert.deepEqual(got.map((n) => n.bounds), expected, what);
    } finally {
      s.close();
    }
  }
});

test('millimetres, a template style made once, the selection as scope, no document', () => {
  const MM = 72 / 25.4;
  const s = open(doc([{ text: '一【注一】' }], {
    stories: [
      { frames: [{ page: 0, bounds: [50, 60, 250, 340], name: 'A' }], paragraphs: [{ text: '一【注一】' }] },
      { frames: [{ page: 0, bounds: [300, 60, 500, 340], name: 'B' }], paragraphs: [{ text: '二【注二】' }] },
    ],
    selection: [{ frame: 'B' }],
    viewPreferences: { horizontalMeasurementUnits: 'MILLIMETERS', verticalMeasurementUnits: 'MILLIMETERS' },
  }));
  try {
    value(s, compose('sidenote_create', { unit: 0, width: 20, offset: 3, pos: 1, style: 2, padding: 1.5 }));
    const [only] = notes(s);
    assert.equal(only.text, '【注二】');
    assert.deepEqual([only.bounds[1], only.bounds[3]].map((v) => Math.round(v * 100) / 100),
      [340 + 3 * MM, 340 + 23 * MM].map((v) => Math.round(v * 100) / 100));
    assert.equal(value(s, 'var f = app.activeDocument.stories[1].textFrames[0];' +
      '[f.parentStory.paragraphs[0].appliedParagraphStyle.name, app.activeDocument.paragraphStyles.itemByName("Kestrix_旁注模板2").pointSize,' +
      ' Math.round(f.textFramePreferences.insetSpacing[0] * 100) / 100].join("|")'), 'Kestrix_旁注模板2|8|1.5');
    value(s, compose('sidenote_refresh', { unit: 0, style: 2 }));
    assert.equal(value(s, 'var n = 0, p = app.activeDocument.paragraphStyles; for (var i = 0; i < p.length; i++) if (p[i].name == "Kestrix_旁注模板2") n++; n + ""'), '1');
  } finally {
    s.close();
  }
  const none = open(null);
  try {
    for (const command of ['sidenote_create', 'sidenote_refresh', 'sidenote_delete']) assert.equal(value(none, compose(command)), '', command);
  } finally {
    none.close();
  }
});

test('vertical text: notes turn with the lines, above or below the frame, level with their line or stacked from its right', () => {
  // The story vertical: lines of 50 characters run down the frames [50, 60, 550, 340], 20 pt
  // apart leftwards from x 340; 14 lines fill a frame. Notes on lines 0, 0 and 2 of page 1
  // and line 0 of page 2 (left-hand). Each note 40 pt down the line; its 4 characters fill one
  // line, 20 pt across. pt unit, vspac 5, offset 4.
  const filler = new Array(11).fill({ text: '页' });
  const paragraphs = [{ text: '一【注一】二【注二】' }, { text: '' }, { text: '三【注三】' }, ...filler, { text: '四【注四】' }];
  const fixture = () => doc(paragraphs, { stories: [{ frames: [{ pages: [0, 1] }], vertical: true, paragraphs }] });
  const cases = [
    // [what, settings, bounds of the four notes relative to their pages]
    ['outside is the head on both pages, level with the lines', { pos: 2, align: 0 }, [[6, 320, 46, 340], [6, 295, 46, 315], [6, 270, 46, 290], [6, 320, 46, 340]]],
    ['inside is the foot', { pos: 3, align: 0 }, [[554, 320, 594, 340], [554, 295, 594, 315], [554, 270, 594, 290], [554, 320, 594, 340]]],
    ['left is above, centred across the frame', { pos: 0, align: 2 }, [[6, 215, 46, 235], [6, 190, 46, 210], [6, 165, 46, 185], [6, 190, 46, 210]]],
    ['right is below, stacked to end at the frame\'s left', { pos: 1, align: 3 }, [[554, 110, 594, 130], [554, 85, 594, 105], [554, 60, 594, 80], [554, 60, 594, 80]]],
  ];
  for (const [what, settings, expected] of cases) {
    const s = open(fixture());
    try {
      value(s, compose('sidenote_create', { unit: 1, vspac: 5, offset: 4, width: 40, padding: 0, ...settings }));
      const got = notes(s);
      assert.deepEqual(got.map((n) => n.page), ['1', '1', '1', '2'], what);
      assert.deepEqual(got.map((n) => n.bounds), expected, what);
      assert.equal(value(s, 'var f = app.activeDocument.stories[0].textFrames, n = 0; for (var i = 0; i < f.length; i++)' +
        ' if (f[i].parentStory.storyPreferences.storyOrientation == StoryHorizontalOrVertical.VERTICAL) n++; n + ""'), '4', what);
    } finally {
      s.close();
    }
  }
  // Create, refresh with other settings, delete: the story as it was, vertical still.
  for (const deltags of [0, 1]) {
    const s = open(fixture());
    try {
      const before = runs(s);
      value(s, compose('sidenote_create', { unit: 1, deltags }));
      value(s, compose('sidenote_refresh', { unit: 0, pos: 1, align: 2, style: 3 }));
      assert.equal(value(s, compose('sidenote_delete')), '4');
      assert.equal(runs(s), before);
      assert.equal(value(s, 'var d = app.activeDocument; d.stories.length + "|" + (d.stories[0].storyPreferences.storyOrientation == StoryHorizontalOrVertical.VERTICAL)'), '1|true');
    } finally {
      s.close();
    }
  }
});
