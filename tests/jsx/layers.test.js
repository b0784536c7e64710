'use strict';
// The stand-in's layers and master spreads: frames on layers, master text kept off the pages.
const test = require('node:test');
const assert = require('node:assert/strict');
const { open, value } = require('./helpers');

test('frames lie on layers; master-spread frames are not the pages\' own', () => {
  const s = open({
    layers: [{ name: '正文' }, { name: '批注', visible: false, locked: true }],
    masterSpreads: ['A-主页'],
    stories: [
      { frames: [{ page: 0 }], paragraphs: [{ text: '正文' }] },
      { frames: [{ page: 0, bounds: [300, 40, 400, 300], layer: '批注' }], paragraphs: [{ text: '批注' }] },
      { master: 'A-主页', frames: [{ page: 0, bounds: [10, 40, 30, 300] }], paragraphs: [{ text: '书眉' }] },
    ],
  });
  try {
    assert.equal(value(s, 'var d = app.activeDocument, l = d.layers.item("批注");' +
      '[d.layers.length, l.visible, l.locked, l.textFrames.item(0).contents, d.textFrames[0].itemLayer.name,' +
      ' d.pages[0].textFrames.length, d.textFrames.length, d.stories.length,' +
      ' d.masterSpreads[0].namePrefix, d.masterSpreads[0].baseName, d.masterSpreads[0].textFrames[0].contents].join("|")'),
    '2|false|true|批注|正文|2|2|3|A|主页|书眉');
    // A frame on a locked layer stays there until the layer is unlocked.
    assert.match(s.run('app.activeDocument.textFrames[1].itemLayer = app.activeDocument.layers[0];').error, /locked layer/);
    assert.equal(value(s, 'var d = app.activeDocument; d.layers[1].locked = false; d.textFrames[1].itemLayer = d.layers[0];' +
      'd.layers[0].textFrames.length + ""'), '3');  // master frames lie on layers too
  } finally {
    s.close();
  }
});

test('layers.add: a new layer in front, "Layer n" unless named, its properties set; a name in use is refused', () => {
  const s = open({ layers: [{ name: 'Layer 1' }, { name: 'Layer 3' }], stories: [{ frames: [{ page: 0 }], paragraphs: [{ text: '正文' }] }] });
  try {
    const names = 'var n = []; for (var i = 0; i < d.layers.length; i++) n.push(d.layers[i].name + (d.layers[i].locked ? "*" : "")); n.join(",")';
    assert.equal(value(s, 'var d = app.activeDocument, a = d.layers.add(), b = d.layers.add({ name: "标注", locked: true });' +
      '[a.index, b.index, b.visible].join("|")'), '1|0|true');
    assert.equal(value(s, 'var d = app.activeDocument; ' + names), '标注*,Layer 4,Layer 1,Layer 3');
    // What lay on the front layer stays where it was.
    assert.equal(value(s, 'app.activeDocument.textFrames[0].itemLayer.name'), 'Layer 1');
    assert.match(s.run('app.activeDocument.layers.add({ name: "Layer 1" })').error, /already exists/);
    assert.match(s.run('app.activeDocument.layers[1].name = "标注"').error, /already exists/);
    assert.equal(value(s, 'var d = app.activeDocument; ' + names), '标注*,Layer 4,Layer 1,Layer 3');
    // Items go onto the new layer; the locked one refuses them.
    assert.equal(value(s, 'var d = app.activeDocument; d.pages[0].rectangles.add(d.layers.item("Layer 4")).itemLayer.name'), 'Layer 4');
    assert.match(s.run('var d = app.activeDocument; d.pages[0].rectangles.add(d.layers.item("标注"))').error, /locked/);
    assert.deepEqual(s.dump().documents[0].layers.map((l) => l.name), ['标注', 'Layer 4', 'Layer 1', 'Layer 3']);
  } finally {
    s.close();
  }
});
