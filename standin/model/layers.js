'use strict';
// Layers and master spreads. Every frame lies on a layer (the document's first unless the fixture
// names another); a story may belong to a master spread, whose text Find/Change searches only
// with includeMasterPages. Master frames are not laid out on master pages of their own: they keep
// the geometry the fixture gives and are left out of the document pages' frames. A locked item, or
// one on a locked layer, refuses changes with InDesign's scripting error.
const { nextId } = require('./ids');
const { fail } = require('../dom/base');

class Layer {
  constructor(doc, name, { visible = true, locked = false } = {}) {
    this.doc = doc;
    this.id = nextId();
    this.name = name;
    this.visible = visible;
    this.locked = locked;
    this.removed = false;
  }
}

class MasterSpread {
  constructor(doc, name) {
    this.doc = doc;
    this.id = nextId();
    this.name = name;  // "A-Master": prefix "A", base name "Master"
    this.removed = false;
  }

  get namePrefix() {
    return this.name.split('-')[0];
  }

  get baseName() {
    return this.name.split('-').slice(1).join('-');
  }
}

// The document's layers, front to back; a document always has one.
function layersOf(doc) {
  if (!doc.layers) doc.layers = [new Layer(doc, 'Layer 1')];
  return doc.layers;
}

// A new layer in front of the others, as InDesign's Layers.add makes it: named "Layer n", n one
// past the layers there are (further while that name is taken), unless a name is given.
function addLayer(doc, name) {
  const layers = layersOf(doc);
  let n = layers.length + 1;
  while (layers.some((l) => l.name === 'Layer ' + n)) n++;
  const layer = new Layer(doc, name === undefined ? 'Layer ' + n : name);
  // What lay on the front layer by default stays there.
  for (const item of [...doc.frames, ...doc.items]) {
    if (!item.group && !item.layer) item.layer = layers[0];
  }
  layers.unshift(layer);
  doc.changed();
  return layer;
}

function masterSpreadsOf(doc) {
  if (!doc.masterSpreads) doc.masterSpreads = [];
  return doc.masterSpreads;
}

// The layer a text frame or page item lies on: a grouped one lies on its outermost group's.
function layerOf(item) {
  let top = item;
  while (top.group) top = top.group;
  return top.layer || layersOf(item.doc)[0];
}

// Changing a text frame or page item fails while it, or the layer it lies on, is locked.
function changeable(item, what = 'changed') {
  if (item.locked) fail('The object is locked and cannot be ' + what + '.', 30614);
  if (layerOf(item).locked) fail('The object is on a locked layer and cannot be ' + what + '.', 30614);
}

// Whether Find/Change over the whole document looks at a story, under its options: text on
// master spreads only with includeMasterPages, text whose frames all lie on hidden layers only
// with includeHiddenLayers.
function searchedInDocument(story, options) {
  if (story.master && !options.includeMasterPages) return false;
  if (!options.includeHiddenLayers && story.frames.length && story.frames.every((f) => !layerOf(f).visible)) return false;
  return true;
}

module.exports = { Layer, MasterSpread, layersOf, addLayer, masterSpreadsOf, layerOf, changeable, searchedInDocument };
