'use strict';
// The text tools' two direct commands, 拆分段落 and 反向竖排, on the stand-in.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { open, value } = require('./helpers');

const body = (name) => fs.readFileSync(path.join(__dirname, '..', '..', 'plugins', 'quellin', 'jsx', name + '.jsx'), 'utf8');
const layout = { pageWidth: 200, pageHeight: 240, margins: { top: 20, bottom: 20, left: 20, right: 20 }, grid: { em: 10, lineHeight: 16 },
  basicParagraph: { pointSize: 10 } };

function frames(s) {
  return JSON.parse(value(s, '(function () { var f = app.activeDocument.textFrames, out = [];' +
    'for (var i = 0; i < f.length; i++) out.push(\'{"text":"\' + f[i].contents.replace(/\\r/g, "\\\\r") + \'","bounds":[\' + f[i].geometricBounds + \'],"size":\' + f[i].characters[0].pointSize + \'}\');' +
    'return "[" + out.join(",") + "]"; })()'));
}

test('拆分段落: each paragraph its own fitted frame where it stood, empty ones dropped, formats kept', () => {
  const s = open({ ...layout, stories: [{ frames: [{ page: 0, bounds: [20, 20, 180, 180] }],
    paragraphs: [{ text: '第一段的文字比一行更长一些需要折行显示' }, { text: '' }, { text: '第二段', pointSize: 14 }, { text: '第三段' }] }] });
  try {
    value(s, 'app.selection = [app.activeDocument.stories[0].insertionPoints[3]]; ""');  // text in the frame
    assert.equal(s.run(body('split_paragraphs')).error, undefined);
    const got = frames(s).sort((a, b) => a.bounds[0] - b.bounds[0]);
    assert.deepEqual(got.map((f) => f.text), ['第一段的文字比一行更长一些需要折行显示', '第二段', '第三段']);
    assert.deepEqual(got.map((f) => f.bounds), [[20, 20, 52, 180], [68, 20, 84, 180], [84, 20, 100, 180]]);
    assert.equal(got[1].size, 14);
  } finally {
    s.close();
  }
});

test('拆分段落 leaves threaded and overset frames alone', () => {
  const threaded = { ...layout, stories: [{ frames: [{ page: 0, bounds: [20, 20, 60, 180] }, { page: 0, bounds: [100, 20, 180, 180] }],
    paragraphs: [{ text: '一' }, { text: '二' }] }] };
  const overset = { ...layout, stories: [{ frames: [{ page: 0, bounds: [20, 20, 36, 180] }], paragraphs: [{ text: '一' }, { text: '二' }] }] };
  for (const fixture of [threaded, overset]) {
    const s = open(fixture);
    try {
      value(s, 'app.selection = [app.activeDocument.textFrames[0]]; ""');
      s.run(body('split_paragraphs'));
      assert.equal(value(s, 'app.activeDocument.textFrames.length + ":" + app.activeDocument.stories[0].contents'),
        fixture === threaded ? '2:一\r二' : '1:一\r二');
    } finally {
      s.close();
    }
  }
});

test('反向竖排: vertical, lines reversed with forced breaks and aligned left; a second run restores the order', () => {
  const s = open({ ...layout, stories: [{ frames: [{ page: 0, bounds: [20, 20, 100, 100] }], paragraphs: [{ text: '甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉' }] }] });
  try {
    value(s, 'app.selection = [app.activeDocument.textFrames[0]]; ""');
    const state = () => value(s, 'var f = app.activeDocument.textFrames[0]; [f.parentStory.contents,' +
      ' f.parentStory.storyPreferences.storyOrientation == StoryHorizontalOrVertical.VERTICAL,' +
      ' f.textFramePreferences.verticalJustification == VerticalJustification.BOTTOM_ALIGN].join("|")');
    s.run(body('reverse_vertical'));
    assert.equal(state(), '午未申酉\n壬癸子丑寅卯辰巳\n甲乙丙丁戊己庚辛|true|true');
    s.run(body('reverse_vertical'));
    assert.equal(state(), '甲乙丙丁戊己庚辛\n壬癸子丑寅卯辰巳\n午未申酉|true|false');
  } finally {
    s.close();
  }
});

test('反向竖排 leaves a multi-column frame alone', () => {
  const s = open({ ...layout, stories: [{ frames: [{ page: 0, bounds: [20, 20, 100, 180], columns: 2 }], paragraphs: [{ text: '甲乙丙丁' }] }] });
  try {
    value(s, 'app.selection = [app.activeDocument.textFrames[0]]; ""');
    s.run(body('reverse_vertical'));
    assert.equal(value(s, 'var st = app.activeDocument.stories[0]; st.contents + (st.storyPreferences.storyOrientation == StoryHorizontalOrVertical.HORIZONTAL)'), '甲乙丙丁true');
  } finally {
    s.close();
  }
});
