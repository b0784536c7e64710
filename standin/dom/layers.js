'use strict';
// Layers and master spreads of a document.
const { dom, declare, wrapOnce, toArray, fail, applyPropertiesBut } = require('./base');
const { collection, makeCollection } = require('./collection');
const { layersOf, addLayer, masterSpreadsOf, layerOf } = require('../model/layers');
const { allItems } = require('../model/page_items');
const { wrapItem } = require('./page_items');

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
