'use strict';
// The stand-in's anchored text frames: made at an insertion point, listed by the text that holds
// their anchors (not by pages or the document), placed from their anchor and settings, gone with
// their anchor.
const test = require('node:test');
const assert = require('node:assert/strict');
const { open, value } = require('./helpers');

// A facing-pages document: page 0 right-hand, page 1 left-hand; frame [50, 60, 550, 340] on each
// (relative to its page), 28 characters a line, lines 20 pt apart.
function doc(extra = {}) {
  return {
    pageWidth: 400,
    pageHeight: 600,
    facingPages: true,
    pages: 3,
    margins: { top: 50, bottom: 50, left: 60, right: 60 },
    grid: { em: 10, lineHeight: 20 },
    basicParagraph: { pointSize: 10 },
    stories: [{ frames: [{ pages: [0, 1] }], paragraphs: [{ text: '一二三四五六七八九十' }, { text: '甲乙丙丁' }] }],
    ...extra,
  };
}

const ADD = 'var d = app.activeDocument, st = d.stories[0];' +
  'function note(ip, props) { var f = ip.textFrames.add(); f.geometricBounds = [0, 0, 40, 50]; f.contents = "注";' +
  '  var a = f.anchoredObjectSettings; a.anchoredPosition = AnchorPosition.ANCHORED;' +
  '  for (var k in props) a[k] = props[k]; return f; }';

test('a frame added at an insertion point is anchored there: U+FFFC in the text, listed by its text only', () => {
  const s = open(doc());
  try {
    assert.equal(value(s, ADD + 'var f = note(st.paragraphs[1].insertionPoints[2], {});' +
      '[st.contents.indexOf("\\uFFFC"), st.textFrames.length, st.paragraphs[0].textFrames.length,' +
      ' st.paragraphs[1].characters[2].textFrames[0] == f, d.textFrames.length, d.pages[0].textFrames.length,' +
      ' d.allPageItems.length, d.pages[0].allPageItems.length, d.stories.length, f.parentStory.contents,' +
      ' f.parent.constructor.name, f.parent.index, f.parentPage.name].join("|")'),
    '13|1|0|true|2|1|3|2|2|注|Character|13|1');
    // Removing the frame removes its anchor; removing the anchor's text removes the frame and its story.
    assert.equal(value(s, 'var d = app.activeDocument, st = d.stories[0]; st.textFrames[0].remove();' +
      'var a = [st.contents.length, d.stories.length];' +
      'var f = st.insertionPoints[3].textFrames.add(); f.contents = "x"; a.push(d.stories.length);' +
      'st.characters.itemByRange(2, 4).remove(); a.push(f.isValid, d.stories.length, st.contents); a.join("|")'),
    '15|1|2|false|1|一二五六七八九十\r甲乙丙丁');
  } finally {
    s.close();
  }
});

test('custom positions resolve to bounds from the anchor line, the reference box and the offsets', () => {
  // Anchor at the third character of line 1 (top 70, baseline 90) on page 0 (x 0..400), then the
  // same on page 1 (left-hand, x 400..800 in spread coordinates: relative bounds are given).
  const cases = [
    ['right of the frame, top on the baseline', '{ horizontalReferencePoint: AnchoredRelativeTo.TEXT_FRAME, horizontalAlignment: HorizontalAlignment.RIGHT_ALIGN, anchorXoffset: 5, verticalReferencePoint: VerticallyRelativeTo.LINE_BASELINE, anchorPoint: AnchorPoint.TOP_LEFT_ANCHOR }', 0, [90, 345, 130, 395]],
    ['left of the frame, bottom on the line top', '{ horizontalReferencePoint: AnchoredRelativeTo.TEXT_FRAME, horizontalAlignment: HorizontalAlignment.LEFT_ALIGN, anchorXoffset: -5, verticalReferencePoint: VerticallyRelativeTo.TOP_OF_LEADING, anchorPoint: AnchorPoint.BOTTOM_RIGHT_ANCHOR }', 0, [30, 5, 70, 55]],
    ['centred on the page margins', '{ horizontalReferencePoint: AnchoredRelativeTo.PAGE_MARGINS, horizontalAlignment: HorizontalAlignment.CENTER_ALIGN, verticalReferencePoint: VerticallyRelativeTo.PAGE_MARGINS, verticalAlignment: VerticalAlignment.CENTER_ALIGN, anchorPoint: AnchorPoint.CENTER_ANCHOR }', 0, [280, 175, 320, 225]],
    ['at the anchor, above by the offset', '{ horizontalReferencePoint: AnchoredRelativeTo.ANCHOR_LOCATION, verticalReferencePoint: VerticallyRelativeTo.LINE_BASELINE, anchorYoffset: -10, anchorPoint: AnchorPoint.BOTTOM_LEFT_ANCHOR }', 0, [40, 80, 80, 130]],
    ['spine-relative outside on a right-hand page', '{ spineRelative: true, horizontalReferencePoint: AnchoredRelativeTo.TEXT_FRAME, horizontalAlignment: HorizontalAlignment.RIGHT_ALIGN, anchorXoffset: 5, anchorPoint: AnchorPoint.TOP_LEFT_ANCHOR }', 0, [90, 345, 130, 395]],
    ['spine-relative outside on a left-hand page: mirrored', '{ spineRelative: true, horizontalReferencePoint: AnchoredRelativeTo.TEXT_FRAME, horizontalAlignment: HorizontalAlignment.RIGHT_ALIGN, anchorXoffset: 5, anchorPoint: AnchorPoint.TOP_LEFT_ANCHOR }', 1, [90, 5, 130, 55]],
  ];
  for (const [what, props, page, bounds] of cases) {
    // Page 1's text: fill page 0's frame (25 lines) with returns first.
    const paragraphs = page === 0 ? [{ text: '一二三四五六七八九十' }, { text: '甲乙丙丁' }]
      : [...new Array(25).fill({ text: '页' }), { text: '一二三四五六七八九十' }, { text: '甲乙丙丁' }];
    const s = open(doc({ stories: [{ frames: [{ pages: [0, 1] }], paragraphs }] }));
    try {
      const got = value(s, ADD + 'var f = note(st.paragraphs[-1].insertionPoints[2], ' + props + ');' +
        'var p = f.parentPage, b = p.bounds, g = f.geometricBounds;' +
        '[p.documentOffset, g[0], g[1] - b[1], g[2], g[3] - b[1]].join(",")');
      assert.deepEqual(got.split(',').map(Number), [page, ...bounds], what);
    } finally {
      s.close();
    }
  }
});

test('in vertical text the settings turn: X runs down the lines from the frame\'s top, Y across them leftwards', () => {
  // Lines 50 characters long down the frame (10 pt each), 20 pt apart from its right edge (340):
  // the anchor at the third character of line 1 stands at y 70, in the line from x 320 to 300.
  // The frame is 50 wide and 40 deep.
  const cases = [
    ['below the frame, right edge on the baseline (the line\'s left)', '{ horizontalReferencePoint: AnchoredRelativeTo.TEXT_FRAME, horizontalAlignment: HorizontalAlignment.RIGHT_ALIGN, anchorXoffset: 5, verticalReferencePoint: VerticallyRelativeTo.LINE_BASELINE, anchorPoint: AnchorPoint.TOP_LEFT_ANCHOR }', [555, 250, 595, 300]],
    ['above the frame, left edge on the line\'s right', '{ horizontalReferencePoint: AnchoredRelativeTo.TEXT_FRAME, horizontalAlignment: HorizontalAlignment.LEFT_ALIGN, anchorXoffset: -5, verticalReferencePoint: VerticallyRelativeTo.TOP_OF_LEADING, anchorPoint: AnchorPoint.BOTTOM_RIGHT_ANCHOR }', [5, 320, 45, 370]],
    ['at the anchor, moved leftwards by the Y offset', '{ horizontalReferencePoint: AnchoredRelativeTo.ANCHOR_LOCATION, verticalReferencePoint: VerticallyRelativeTo.TOP_OF_LEADING, anchorYoffset: 10, anchorPoint: AnchorPoint.TOP_LEFT_ANCHOR }', [70, 260, 110, 310]],
    ['spine-relative on a right-hand page: not mirrored', '{ spineRelative: true, horizontalReferencePoint: AnchoredRelativeTo.PAGE_EDGE, horizontalAlignment: HorizontalAlignment.LEFT_ALIGN, verticalReferencePoint: VerticallyRelativeTo.PAGE_EDGE, verticalAlignment: VerticalAlignment.TOP_ALIGN, anchorPoint: AnchorPoint.TOP_LEFT_ANCHOR }', [0, 350, 40, 400]],
  ];
  for (const [what, props, bounds] of cases) {
    const s = open(doc({ stories: [{ frames: [{ pages: [0, 1] }], vertical: true, paragraphs: [{ text: '一二三四五六七八九十' }, { text: '甲乙丙丁' }] }] }));
    try {
      const got = value(s, ADD + 'var f = note(st.paragraphs[1].insertionPoints[2], ' + props + ');' +
        'var g = f.geometricBounds; [f.parentPage.name, g[0], g[1], g[2], g[3]].join(",")');
      assert.deepEqual(got.split(',').map(Number), [1, ...bounds], what);
    } finally {
      s.close();
    }
  }
});

test('an anchored frame follows its anchor, reads in the ruler units, and is on no page when overset', () => {
  const s = open(doc());
  try {
    assert.equal(value(s, ADD + 'var f = note(st.paragraphs[1].insertionPoints[0], { horizontalReferencePoint:' +
      ' AnchoredRelativeTo.TEXT_FRAME, horizontalAlignment: HorizontalAlignment.RIGHT_ALIGN, anchorXoffset: 4 });' +
      'var a = [f.geometricBounds[0]]; st.insertionPoints[0].contents = "\\r"; a.push(f.geometricBounds[0]);' +
      'd.viewPreferences.horizontalMeasurementUnits = MeasurementUnits.MILLIMETERS;' +
      'a.push(Math.round(f.anchoredObjectSettings.anchorXoffset * 100) / 100);' +
      'f.anchoredObjectSettings.anchorXoffset = 10; a.push(Math.round(f.geometricBounds[1] * 100) / 100);' +
      'd.viewPreferences.horizontalMeasurementUnits = MeasurementUnits.POINTS;' +
      'st.insertionPoints[0].contents = new Array(80).join("\\r"); a.push(f.parentPage === null || !f.parentPage.isValid); a.join("|")'),
    // 340 pt + 10 mm = 119.94 mm + 10 mm
    '90|110|1.41|129.94|true');
  } finally {
    s.close();
  }
});

test('fixtures anchor frames with their settings; the dump shows them with their story', () => {
  const s = open(doc({
    stories: [{
      frames: [{ page: 0 }],
      paragraphs: [{ runs: [{ text: '正文' }, { anchored: { text: '旁注', size: [50, 40], name: 'n1', labels: { k: 'v' },
        settings: { anchoredPosition: 'ANCHORED', horizontalAlignment: 'RIGHT_ALIGN', anchorXoffset: 5 } } }, { text: '后文' }] }],
    }],
  }));
  try {
    assert.equal(value(s, 'var d = app.activeDocument, f = d.stories[0].textFrames[0];' +
      '[d.stories[0].contents.length, f.contents, f.name, f.extractLabel("k"), f.geometricBounds,' +
      ' f.anchoredObjectSettings.horizontalAlignment == HorizontalAlignment.RIGHT_ALIGN,' +
      ' d.stories[0].characters[1].endHorizontalOffset].join("|")'),
    '5|旁注|n1|v|70,345,110,395|true|80');
    const story = s.dump().documents[0].stories[0];
    assert.deepEqual([story.anchored[0].at, story.anchored[0].frame.name, story.anchored[0].frame.bounds], [2, 'n1', [70, 345, 110, 395]]);
  } finally {
    s.close();
  }
});
