'use strict';
// Page items other than text frames (Rectangle, Oval, Polygon, GraphicLine, Group), what every
// page item shares with text frames (bounds, lock, layer, labels, moving, turning, resizing,
// effects, selecting, removing),
// and the pageItems / allPageItems and the shapes' collections (rectangles.add ...) of documents,
// spreads, pages and groups. Lengths are in ruler units; a locked item, or one on a locked layer,
// cannot be changed.
const { dom, declare, wrapOnce, toArray, fromArray, number, fail, expect, targetOf, applyProperties } = require('./base');
const { collection, makeCollection } = require('./collection');
const { selectIn } = require('./selection');
const items = require('../model/page_items');
const units = require('./units');
const { appearanceProps } = require('./appearance');
const { labelMethods } = require('./labels');
const { layerOf, layersOf, changeable } = require('../model/layers');
const graphics = require('./graphics');
const { outerBounds, fitOuter, moveBy } = require('../model/transform');
const { transformMembers } = require('./transform');
const { transparencyProps } = require('./transparency');

// The DOM object of a model page item or text frame.
function wrapItem(x) {
  return x instanceof items.PageItem ? wrapOnce(dom[x.kind], x) : wrapOnce(dom.TextFrame, x);
}

function boundsArg(v) {
  const b = fromArray(v, 'geometricBounds').map((x) => number(x, 'geometricBounds'));
  if (b.length !== 4 || b[2] < b[0] || b[3] < b[1]) fail('Invalid value for set property "geometricBounds".', 30477);
  return b;
}


// The box around the item as drawn (turned); setting it scales and moves the item to fill it.
const boundsProp = {
  get: (t) => toArray(units.boundsFromPoints(t.doc, outerBounds(t))),
  set(t, v) {
    const b = units.boundsToPoints(t.doc, boundsArg(v));
    changeable(t);
    fitOuter(t, b);
  },
};

// What text frames and the other page items share.
const sharedMembers = {
  props: {
    geometricBounds: boundsProp,
    visibleBounds: boundsProp,
    ...transformMembers.props,
    ...transparencyProps,
    locked: { get: (t) => t.locked, set: (t, v) => { t.locked = !!v; } },
    allGraphics: { get: (t) => graphics.graphicsIn([t]) },
    parentPage: { get: (t) => wrapOnce(dom.Page, t.parentPage()) },
    parent: { get: (t) => (t.group ? wrapOnce(dom.Group, t.group) : wrapOnce(dom.Spread, t.spread)) },
    // A grouped item lies on its group's layer and cannot leave it.
    itemLayer: {
      get: (t) => wrapOnce(dom.Layer, layerOf(t)),
      set(t, v) {
        const layer = expect(v, dom.Layer, 'itemLayer');
        if (t.group) fail('Cannot move an item inside a group to another layer.', 30483);
        changeable(t, 'moved');
        if (layer.locked) fail('The layer is locked.', 30614);
        t.layer = layer;
        t.doc.changed();
      },
    },
  },
  methods: {
    ...labelMethods,
    ...transformMembers.methods,
    select: (t, [existing], self) => selectIn(t.doc, [self], existing),
    // move(to, by): only `by`, [x, y] in ruler units.
    move(t, [to, by]) {
      if (to != null) fail('Only move(undefined, [x, y]) is modelled.', 30477);
      const d = fromArray(by, 'by').map((x) => number(x, 'by'));
      if (d.length !== 2) fail('Invalid value for parameter "by".', 30477);
      changeable(t, 'moved');
      moveBy(t, units.toPoints(t.doc, 'horizontal', d[0]), units.toPoints(t.doc, 'vertical', d[1]));
    },
  },
};

dom.PageItem = declare('PageItem', {
  props: {
    ...sharedMembers.props,
    id: { get: (t) => t.id },
    name: { get: (t) => t.name, set: (t, v) => { t.name = String(v); } },
    label: { get: (t) => t.label, set: (t, v) => { t.label = String(v); } },
    properties: { set: (t, v, self) => applyProperties(self, v) },
  },
  methods: {
    ...sharedMembers.methods,
    remove(t) {
      changeable(t, 'deleted');
      items.removeItem(t);
    },
  },
});

for (const kind of ['Oval', 'Polygon', 'GraphicLine']) dom[kind] = declare(kind, { base: dom.PageItem, props: appearanceProps });
// A rectangle may hold a placed PDF page.
dom.Rectangle = declare('Rectangle', {
  base: dom.PageItem,
  props: appearanceProps,
  methods: { fit: graphics.fit },
});

dom.Group = declare('Group', {
  base: dom.PageItem,
  props: {
    pageItems: { get: (g) => makeCollection(dom.PageItems, { list: () => g.members() }) },
    allPageItems: { get: (g) => toArray(items.allItems(g.members()).map(wrapItem)) },
  },
  methods: {
    ungroup(g) {
      changeable(g, 'ungrouped');
      items.ungroup(g);
    },
  },
});

dom.PageItems = collection('PageItems', {
  element: dom.PageItem,
  byName: true,
  byID: true,
  items: (t) => t.list().map(wrapItem),
});

// Rectangles.add([layer, at, reference, withProperties]) and its kin: a new shape at the
// container's page, on the given layer (else the front one), drawn as InDesign's basic graphics
// frame (a 1 pt black stroke, no fill). The properties object may come first, as scripts
// commonly pass it.
function addShape(kind) {
  return (t, args) => {
    const page = t.page();
    const doc = page.doc;
    const props = args.find((a) => a != null && typeof a === 'object' && targetOf(a) === undefined);
    const layerArg = args.find((a) => a instanceof dom.Layer);
    const layer = layerArg ? expect(layerArg, dom.Layer, 'layer') : layersOf(doc)[0];
    if (layer.locked) fail('The layer is locked.', 30614);
    const [top, left] = page.bounds;
    const item = items.addItem(doc, kind, page, [top, left, top, left]);
    item.layer = layer;
    item.look.strokeColor = doc.swatch('Black');
    const obj = wrapItem(item);
    applyProperties(obj, props);
    return obj;
  };
}

// Groups.add(groupItems[, layer, ...]): two or more top-level items of one spread (text frames
// too) become one group, on the given layer or else the layer of the last item, as InDesign
// gathers a group on one layer. Locked items or layers refuse.
function addGroup(t, [list, layerArg]) {
  const members = fromArray(list, 'groupItems').map((x) => {
    const m = targetOf(x);
    if (!(x instanceof dom.PageItem) && !(x instanceof dom.TextFrame)) fail('Invalid value for groupItems.', 30477);
    return m;
  });
  if (members.length < 2) fail('A group needs at least two items.', 30477);
  const spread = members[0].spread;
  if (members.some((m) => m.spread !== spread || m.group || m.removed)) fail('Invalid value for groupItems.', 30477);
  for (const m of members) changeable(m, 'grouped');
  const layer = layerArg ? expect(layerArg, dom.Layer, 'layer') : layerOf(members[members.length - 1]);
  if (layer.locked) fail('The layer is locked.', 30614);
  const doc = members[0].doc;
  const group = items.addItem(doc, 'Group', members[0].page, null);
  group.layer = layer;
  for (const m of members) items.joinGroup(group, m);
  return wrapItem(group);
}

const SHAPES = { Rectangles: 'Rectangle', Ovals: 'Oval', Polygons: 'Polygon', GraphicLines: 'GraphicLine', Groups: 'Group' };
for (const [name, kind] of Object.entries(SHAPES)) {
  dom[name] = collection(name, {
    element: dom[kind],
    byName: true,
    byID: true,
    items: (t) => t.list().filter((x) => x.kind === kind).map(wrapItem),
    add: kind === 'Group' ? addGroup : addShape(kind),
  });
}

// Top-level items and all items (groups' contents too) of a document, spread or page.
function spreadList(doc, spread) {
  return items.spreadItems(doc, spread);
}

function documentList(doc) {
  return doc.spreads().flatMap((s) => spreadList(doc, s));
}

function pageList(page) {
  return spreadList(page.doc, page.doc.spreadOf(page)).filter((x) => x.parentPage() === page);
}

// Each container's top-level items and the page its new shapes go to.
const containers = {
  document: { list: (d) => documentList(d), page: (d) => d.pages[0] },
  spread: { list: (s) => spreadList(s.doc, s), page: (s) => s.pages[0] },
  page: { list: (p) => pageList(p), page: (p) => p },
};

function itemMembers({ list, page }) {
  const members = {
    pageItems: { get: (t) => makeCollection(dom.PageItems, { list: () => list(t) }) },
    allPageItems: { get: (t) => toArray(items.allItems(list(t)).map(wrapItem)) },
    allGraphics: { get: (t) => graphics.graphicsIn(list(t)) },
  };
  for (const name of Object.keys(SHAPES)) {
    const prop = name[0].toLowerCase() + name.slice(1);
    members[prop] = { get: (t) => makeCollection(dom[name], { list: () => list(t), page: () => page(t) }) };
  }
  return members;
}

module.exports = { wrapItem, sharedMembers, itemMembers, containers };
