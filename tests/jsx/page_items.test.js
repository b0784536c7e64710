'use strict';
// The stand-in's page items as scripts change them: shapes added on pages and layers, bounds and
// moves in ruler units, locks of items and layers, the document's watermark settings, and the
// placed graphics each container holds.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { open, value } = require('./helpers');
const { makePdf } = require('../../standin/model/pdf');

function doc() {
  return {
    pageWidth: 400, pageHeight: 600, pages: 2,
    layers: [{ name: '上' }, { name: '下', locked: true }],
    items: [
      { kind: 'rectangle', name: 'A', page: 0, bounds: [10, 10, 110, 210] },
      { kind: 'rectangle', name: 'L', page: 0, bounds: [200, 10, 300, 210], locked: true },
      { kind: 'oval', name: 'B', page: 1, bounds: [10, 10, 60, 60], layer: '下' },
      { kind: 'group', name: 'G', page: 0, items: [{ kind: 'oval', name: 'g1', page: 0, bounds: [400, 10, 420, 30] }] },
    ],
  };
}

test('shapes are added on a page and layer, drawn with a black 1 pt stroke, in ruler units', () => {
  const s = open(doc());
  assert.equal(value(s, 'var d = app.activeDocument; d.viewPreferences.horizontalMeasurementUnits = MeasurementUnits.MILLIMETERS;' +
    'd.viewPreferences.verticalMeasurementUnits = MeasurementUnits.MILLIMETERS;' +
    'var l = d.pages[1].graphicLines.add(d.layers[0], {geometricBounds: [10, 20, 10, 30], strokeWeight: 0.5});' +
    'var o = d.pages[1].ovals.add({fillColor: "Black"});' +
    '[d.pages[1].graphicLines.length, d.pages[1].ovals.length, l.geometricBounds.join(","), l.itemLayer.name, o.strokeColor.name].join("|")'),
  '1|2|10,20,10,30|上|Black');
  const line = s.dump().documents[0].items.find((x) => x.kind === 'GraphicLine');
  assert.deepEqual(line.bounds.map((v) => Math.round(v * 1000) / 1000), [28.346, 56.693, 28.346, 85.039]);
  assert.deepEqual(line.stroke, { color: 'Black', weight: 0.5 });
  assert.match(s.run('app.activeDocument.pages[0].rectangles.add(app.activeDocument.layers[1]);').error, /layer is locked/);
});

test('move goes by ruler units and carries a group\'s members', () => {
  const s = open(doc());
  value(s, 'var d = app.activeDocument; d.rectangles.itemByName("A").move(undefined, [5, -5]);' +
    'd.groups.itemByName("G").move(undefined, ["2", 3]); ""');
  const items = s.dump().documents[0].items;
  assert.deepEqual(items.find((x) => x.name === 'A').bounds, [5, 15, 105, 215]);
  assert.deepEqual(items.find((x) => x.name === 'G').members[0].bounds, [403, 12, 423, 32]);
  assert.match(s.run('app.activeDocument.rectangles[0].move([0, 0]);').error, /Only move/);
});

test('a locked item or one on a locked layer refuses every change until unlocked', () => {
  const s = open(doc());
  for (const change of ['geometricBounds = [0, 0, 10, 10]', 'move(undefined, [1, 1])', 'fillColor = "Black"', 'strokeWeight = 2',
    'remove()', 'itemLayer = app.activeDocument.layers[1]']) {
    assert.match(s.run('app.activeDocument.rectangles.itemByName("L").' + change + ';').error, /locked/, change);
    assert.match(s.run('app.activeDocument.ovals.itemByName("B").' + change + ';').error, /locked/, change);
  }
  assert.equal(value(s, 'var d = app.activeDocument, r = d.rectangles.itemByName("L"); r.locked = false; r.move(undefined, [1, 0]);' +
    'd.layers[1].locked = false; d.ovals.itemByName("B").move(undefined, [1, 0]);' +
    'd.groups[0].pageItems[0].itemLayer.name + "|" + r.geometricBounds[1]'), '上|11');
});

test('the watermark settings refuse values InDesign refuses, and the dump shows them', () => {
  const s = open(doc());
  for (const bad of ['watermarkOpacity = 101', 'watermarkRotation = 181', 'watermarkFontColor = 5', 'watermarkFontColor = [0, 0, 256]',
    'watermarkHorizontalPosition = 1']) {
    assert.ok(s.run('app.activeDocument.watermarkPreferences.' + bad + ';').error, bad);
  }
  value(s, 'var w = app.activeDocument.watermarkPreferences; w.watermarkText = "样张"; w.watermarkFontColor = [10, 20, 30];' +
    'w.watermarkVisibility = true; ""');
  const mark = s.dump().documents[0].watermark;
  assert.deepEqual([mark.text, mark.fontColor, mark.visibility, mark.opacity], ['样张', [10, 20, 30], true, 50]);
});

test('allGraphics: the placed graphics a document, spread, page, group or item holds; a graphic knows its page and link', () => {
  const s = open({ ...doc(), facingPages: true, pages: 3 });
  fs.mkdirSync(path.join(s.stateDir, 'd'), { recursive: true });
  fs.writeFileSync(path.join(s.stateDir, 'd', 'p.pdf'), makePdf([[50, 50]]));
  assert.equal(value(s, 'var d = app.activeDocument, f = File("D:/p.pdf");' +
    'var one = d.pages[0].place(f)[0], two = d.pages[2].place(f)[0];' +
    'var g = d.groups.add([two.parent, d.pages[2].ovals.add()]);' +
    'var n = function (o) { return o.allGraphics.length; };' +
    '[n(d), n(d.spreads[0]), n(d.spreads[1]), n(d.pages[1]), n(d.pages[2]), n(g), n(d.groups.itemByName("G")), n(two.parent), n(d.ovals[0]),' +
    ' d.rectangles.itemByName("A").allGraphics.length, d.allGraphics[1] == two, two.parentPage.name, two.itemLink.name,' +
    ' two.itemLink.filePath, one.parentPage.name].join("|")'),
  '2|1|1|0|1|1|0|1|0|0|true|3|p.pdf|D:\\p.pdf|1');
});
