'use strict';
// Page items other than text frames (Rectangle, Oval, Polygon, GraphicLine, Group), what every
// page item shares with text frames (bounds, lock, labels, selecting, removing), and the
// pageItems / allPageItems of documents, spreads, pages and groups.
const { declare, wrapOnce, toArray, fromArray, number, fail, applyProperties } = require('./base');
const { collection, makeCollection } = require('./collection');
const { dom } = require('./text');
const { selectIn } = require('./selection');
const items = require('../model/page_items');

// The DOM object of a model page item or text frame.
function wrapItem(x) {
  return x instanceof items.PageItem ? wrapOnce(dom[x.kind], x) : wrapOnce(dom.TextFrame, x);
}

function boundsArg(v) {
  const b = fromArray(v, 'geometricBounds').map((x) => number(x, 'geometricBounds'));
  if (b.length !== 4 || b[2] < b[0] || b[3] < b[1]) fail('Invalid value for set property "geometricBounds".', 30477);
  return b;
}

// Keyed labels of page items and documents.
const labelMethods = {
  insertLabel(t, [key, value]) {
    t.labels.set(String(key), String(value));
    (t.doc || t).changed();
  },
  extractLabel: (t, [key]) => t.labels.get(String(key)) || '',
};

// What text frames and the other page items share.
const sharedMembers = {
  props: {
    locked: { get: (t) => t.locked, set: (t, v) => { t.locked = !!v; } },
    parentPage: { get: (t) => wrapOnce(dom.Page, t.parentPage()) },
    parent: { get: (t) => (t.group ? wrapOnce(dom.Group, t.group) : wrapOnce(dom.Spread, t.spread)) },
  },
  methods: {
    ...labelMethods,
    select: (t, [existing], self) => selectIn(t.doc, [self], existing),
  },
};

const boundsProp = { get: (t) => toArray(t.bounds), set: (t, v) => { t.bounds = boundsArg(v); } };

function lockedFail(t, what) {
  if (t.locked) fail('The object is locked and cannot be ' + what + '.', 30614);
}

dom.PageItem = declare('PageItem', {
  props: {
    ...sharedMembers.props,
    geometricBounds: boundsProp,
    visibleBounds: boundsProp,
    id: { get: (t) => t.id },
    name: { get: (t) => t.name, set: (t, v) => { t.name = String(v); } },
    label: { get: (t) => t.label, set: (t, v) => { t.label = String(v); } },
    properties: { set: (t, v, self) => applyProperties(self, v) },
  },
  methods: {
    ...sharedMembers.methods,
    remove(t) {
      lockedFail(t, 'deleted');
      items.removeItem(t);
    },
  },
});

for (const kind of ['Rectangle', 'Oval', 'Polygon', 'GraphicLine']) dom[kind] = declare(kind, { base: dom.PageItem });

dom.Group = declare('Group', {
  base: dom.PageItem,
  props: {
    pageItems: { get: (g) => makeCollection(dom.PageItems, { list: () => g.members() }) },
    allPageItems: { get: (g) => toArray(items.allItems(g.members()).map(wrapItem)) },
  },
  methods: {
    ungroup(g) {
      lockedFail(g, 'ungrouped');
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

const containers = {
  document: (d) => documentList(d),
  spread: (s) => spreadList(s.doc, s),
  page: (p) => pageList(p),
};

function itemMembers(listOf) {
  return {
    pageItems: { get: (t) => makeCollection(dom.PageItems, { list: () => listOf(t) }) },
    allPageItems: { get: (t) => toArray(items.allItems(listOf(t)).map(wrapItem)) },
  };
}

module.exports = { wrapItem, sharedMembers, labelMethods, itemMembers, containers };
