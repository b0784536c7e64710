'use strict';
// Layers and master spreads of a document.
const { declare, wrapOnce, toArray, fail, applyPropertiesBut } = require('./base');
const { collection, makeCollection } = require('./collection');
const { dom } = require('./text');
const { layersOf, addLayer, masterSpreadsOf, layerOf } = require('../model/layers');
const { allItems } = require('../model/page_items');
// Required when used: page items require this file for their locks.
const wrapItem = (x) => require('./page_items').wrapItem(x);

// Changing a text frame or page item fails while it, or the layer it lies on, is locked.
function changeable(item, what = 'changed') {
  if (item.locked) fail('The object is locked and cannot be ' + what + '.', 30614);
  if (layerOf(item).locked) fail('The object is on a locked layer and cannot be ' + what + '.', 30614);
}

// A layer's name must be its own.
function freeName(doc, name, layer = null) {
  if (layersOf(doc).some((l) => l !== layer && l.name === name)) fail('A layer named "' + name + '" already exists.', 30477);
  return name;
}

function layerSetting(key, convert) {
  return {
    get: (l) => l[key],
    set(l, v) {
      l[key] = convert(v, l);
      l.doc.changed();
    },
  };
}

dom.Layer = declare('Layer', {
  props: {
    name: layerSetting('name', (v, l) => freeName(l.doc, String(v), l)),
    visible: layerSetting('visible', (v) => !!v),
    locked: layerSetting('locked', (v) => !!v),
    id: { get: (l) => l.id },
    index: { get: (l) => layersOf(l.doc).indexOf(l) },
    textFrames: { get: (l) => makeCollection(dom.TextFrames, { kind: 'list', frames: () => l.doc.frames.filter((f) => layerOf(f) === l) }) },
  },
});

dom.Layers = collection('Layers', {
  element: dom.Layer,
  byName: true,
  byID: true,
  items: (d) => layersOf(d).map((l) => wrapOnce(dom.Layer, l)),
  // add(withProperties): a new layer in front of the others.
  add(d, [props]) {
    const named = props != null && typeof props === 'object' && props.name !== undefined;
    const layer = wrapOnce(dom.Layer, addLayer(d, named ? freeName(d, String(props.name)) : undefined));
    if (props != null) applyPropertiesBut(layer, props, 'name');
    return layer;
  },
});

dom.MasterSpread = declare('MasterSpread', {
  props: {
    name: { get: (m) => m.name },
    namePrefix: { get: (m) => m.namePrefix },
    baseName: { get: (m) => m.baseName },
    id: { get: (m) => m.id },
    textFrames: { get: (m) => makeCollection(dom.TextFrames, { kind: 'list', frames: () => m.doc.frames.filter((f) => f.story.master === m) }) },
    allPageItems: { get: (m) => toArray(allItems(m.doc.frames.filter((f) => f.story.master === m && !f.group)).map(wrapItem)) },
  },
});

dom.MasterSpreads = collection('MasterSpreads', {
  element: dom.MasterSpread,
  byName: true,
  byID: true,
  items: (d) => masterSpreadsOf(d).map((m) => wrapOnce(dom.MasterSpread, m)),
});

module.exports = { changeable };
