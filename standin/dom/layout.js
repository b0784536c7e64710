'use strict';
// Pages, spreads, sections, margins and text frames.
const { dom, declare, make, wrapOnce, toArray, applyProperties, fail, expect, number, targetOf, fromArray } = require('./base');
const { collection, makeCollection } = require('./collection');
const { textMembers, range, findIn, changeIn, anchoredIn, textObject } = require('./text');
const layout = require('../model/layout');
const E = require('../model/enums');
const pageItems = require('../model/page_items');
const { wrapItem, sharedMembers, itemMembers, containers } = require('./page_items');
const { place } = require('./graphics');
const units = require('./units');
const { appearanceProps } = require('./appearance');
const anchored = require('../model/anchored');
const { ANCHOR } = require('../model/flow');
const { Story: StoryModel } = require('../model/story');

// ---- margins

const MARGIN_AXES = { top: 'vertical', bottom: 'vertical', left: 'horizontal', right: 'horizontal', columnGutter: 'horizontal' };

dom.MarginPreference = declare('MarginPreference', {
  valid: (t) => t != null && !t.owner.removed,
  props: {
    ...Object.fromEntries(Object.entries(MARGIN_AXES).map(([k, axis]) => [k, {
      get: (t) => units.fromPoints(t.doc, axis, t.margins()[k]),
      set(t, v) {
        t.margins()[k] = units.toPoints(t.doc, axis, number(v, k));
        t.doc.changed();
      },
    }])),
    columnCount: {
      get: (t) => t.margins().columnCount,
      set(t, v) {
        const n = number(v, 'columnCount');
        if (n < 1 || n > 216 || n !== Math.floor(n)) fail('Invalid value for set property "columnCount".', 30477);
        t.margins().columnCount = n;
        t.doc.changed();
      },
    },
    properties: { set: (t, v, self) => applyProperties(self, v) },
  },
});

function marginsOf(owner, doc) {
  return make(dom.MarginPreference, { owner, doc, margins: () => owner.margins });
}

// ---- pages and spreads

const pageName = (p) => p.doc.pageNames().get(p);

dom.Page = declare('Page', {
  props: {
    name: { get: pageName },
    index: { get: (p) => p.doc.spreadOf(p).pages.indexOf(p) },
    documentOffset: { get: (p) => p.index },
    id: { get: (p) => p.id },
    bounds: { get: (p) => toArray(units.boundsFromPoints(p.doc, p.bounds)) },
    side: { get: (p) => p.side },
    label: { get: (p) => p.label, set: (p, v) => { p.label = String(v); } },
    marginPreferences: { get: (p) => marginsOf(p, p.doc) },
    textFrames: { get: (p) => makeCollection(dom.TextFrames, { kind: 'page', page: p }) },
    ...itemMembers(containers.page),
    appliedSection: { get: (p) => wrapOnce(dom.Section, p.doc.sectionOf(p)) },
    parent: { get: (p) => wrapOnce(dom.Spread, p.doc.spreadOf(p)) },
  },
  methods: {
    place: (p, args) => place(p, args),
    remove(p) {
      if (!p.doc.removePage(p)) fail('Cannot delete the only page of a document.', 30483);
    },
  },
});

// A page's own frames: those of master spreads are not on it.
function framesOnPage(p) {
  return p.doc.frames.filter((f) => f.parentPage() === p && !f.story.master);
}

// Pages.add([at, reference, withProperties]) on a document's or a spread's pages.
function addPage(t, [at, reference, withProperties]) {
  const doc = t.doc;
  let where = at === undefined ? E.LocationOptions.AT_END : at;
  let ref = null;
  if (where === E.LocationOptions.BEFORE || where === E.LocationOptions.AFTER) {
    ref = expect(reference, dom.Page, 'reference');
  } else if (t.spread && where === E.LocationOptions.AT_END) {
    ref = t.spread.pages[t.spread.pages.length - 1];
    where = E.LocationOptions.AFTER;
  } else if (t.spread && where === E.LocationOptions.AT_BEGINNING) {
    ref = t.spread.pages[0];
    where = E.LocationOptions.BEFORE;
  }
  const page = wrapOnce(dom.Page, doc.addPage(where, ref));
  applyProperties(page, withProperties);
  return page;
}

dom.Pages = collection('Pages', {
  element: dom.Page,
  byName: true,
  byID: true,
  items: (t) => (t.spread ? t.spread.pages : t.doc.pages).map((p) => wrapOnce(dom.Page, p)),
  add: addPage,
});

dom.Spread = declare('Spread', {
  props: {
    pages: { get: (s) => makeCollection(dom.Pages, { doc: s.doc, spread: s }) },
    textFrames: { get: (s) => makeCollection(dom.TextFrames, { kind: 'spread', spread: s }) },
    ...itemMembers(containers.spread),
    index: { get: (s) => s.index },
    id: { get: (s) => s.id },
    parent: { get: (s) => wrapOnce(dom.Document, s.doc) },
  },
});

dom.Spreads = collection('Spreads', {
  element: dom.Spread,
  byID: true,
  items: (d) => d.spreads().map((s) => wrapOnce(dom.Spread, s)),
});

// ---- sections

function sectionProp(key, convert) {
  return {
    get: (s) => s[key],
    set(s, v) {
      s[key] = convert(v);
      s.doc.changed();
    },
  };
}

dom.Section = declare('Section', {
  props: {
    name: sectionProp('name', String),
    marker: sectionProp('marker', String),
    continueNumbering: sectionProp('continueNumbering', Boolean),
    pageNumberStart: sectionProp('pageNumberStart', (v) => {
      const n = number(v, 'pageNumberStart');
      if (n < 1 || n !== Math.floor(n)) fail('Invalid value for set property "pageNumberStart".', 30477);
      return n;
    }),
    pageNumberStyle: sectionProp('pageNumberStyle', (v) => v),
    sectionPrefix: sectionProp('sectionPrefix', String),
    includeSectionPrefix: sectionProp('includeSectionPrefix', Boolean),
    pageStart: {
      get: (s) => wrapOnce(dom.Page, s.pageStart),
      set(s, v) {
        const p = expect(v, dom.Page, 'pageStart');
        if (s.doc.sections.some((x) => x !== s && x.pageStart === p)) fail('A section already starts on that page.', 30477);
        s.pageStart = p;
        s.doc.normaliseSections();
        s.doc.changed();
      },
    },
    length: { get: (s) => s.pages().length },
    index: { get: (s) => s.doc.sections.indexOf(s) },
    id: { get: (s) => s.id },
    parent: { get: (s) => wrapOnce(dom.Document, s.doc) },
    properties: { set: (s, v, self) => applyProperties(self, v) },
  },
  methods: {
    remove(s) {
      if (s.doc.sections[0] === s) fail('The first section of a document cannot be removed.', 30483);
      s.removed = true;
      s.doc.normaliseSections();
      s.doc.changed();
    },
  },
});

dom.Sections = collection('Sections', {
  element: dom.Section,
  byName: true,
  byID: true,
  items: (d) => d.sections.map((s) => wrapOnce(dom.Section, s)),
  add(d, [reference, withProperties]) {
    const section = wrapOnce(dom.Section, d.addSection(expect(reference, dom.Page, 'reference')));
    applyProperties(section, withProperties);
    return section;
  },
});

// ---- text frames

function frameRange(f) {
  const r = layout.frameRange(f);
  return range(f.story.flow, r.start, r.end);
}

function frameArg(v, what) {
  if (v == null || v === E.NothingEnum.NOTHING) return null;
  return expect(v, dom.TextFrame, what);
}

const frameText = textMembers(['contents', 'texts', 'paragraphs', 'characters', 'words', 'lines', 'insertionPoints',
  'textStyleRanges', 'tables', 'footnotes', 'textFrames']);

function onFrameRange(member) {
  return {
    get: (f) => member.get(frameRange(f)),
    set: member.set && ((f, v) => member.set(frameRange(f), v)),
  };
}

dom.TextFrame = declare('TextFrame', {
  props: {
    ...Object.fromEntries(Object.entries(frameText.props).map(([k, m]) => [k, onFrameRange(m)])),
    ...appearanceProps,
    textFramePreferences: { get: (f) => make(dom.TextFramePreference, f) },
    textColumns: { get: (f) => makeCollection(dom.TextColumns, frameRange(f)) },
    previousTextFrame: {
      get: (f) => wrapOnce(dom.TextFrame, f.previous()),
      set(f, v) {
        const prev = frameArg(v, 'previousTextFrame');
        if (prev) thread(prev, f);
        else if (f.previous()) f.doc.unthread(f.previous());
      },
    },
    nextTextFrame: {
      get: (f) => wrapOnce(dom.TextFrame, f.next()),
      set(f, v) {
        const next = frameArg(v, 'nextTextFrame');
        if (next) thread(f, next);
        else f.doc.unthread(f);
      },
    },
    startTextFrame: { get: (f) => wrapOnce(dom.TextFrame, f.story.frames[0]) },
    endTextFrame: { get: (f) => wrapOnce(dom.TextFrame, f.story.frames[f.story.frames.length - 1]) },
    overflows: { get: (f) => layout.overflows(f) },
    parentPage: { get: (f) => wrapOnce(dom.Page, f.parentPage()) },
    parentStory: { get: (f) => wrapOnce(dom.Story, f.story) },
    id: { get: (f) => f.id },
    index: { get: (f) => f.doc.frames.filter((x) => x.spread === f.spread).indexOf(f) },
    name: { get: (f) => f.name, set: (f, v) => { f.name = String(v); } },
    label: { get: (f) => f.label, set: (f, v) => { f.label = String(v); } },
    ...sharedMembers.props,
    // An anchored frame's parent is its anchor character.
    parent: {
      get: (f) => (f.host ? textObject(dom.Character, f.host.flow, f.anchorIndex(), f.anchorIndex() + 1)
        : sharedMembers.props.parent.get(f)),
    },
    anchoredObjectSettings: { get: (f) => make(dom.AnchoredObjectSetting, f) },
    properties: { set: (f, v, self) => applyProperties(self, v) },
  },
  methods: {
    ...Object.fromEntries(Object.entries(frameText.methods).map(([k, fn]) => [k, (f, args) => fn(frameRange(f), args)])),
    ...sharedMembers.methods,
    findGrep: (f, [reverse]) => findIn([frameRange(f)], f.doc.app, reverse),
    changeGrep: (f, [reverse]) => changeIn([frameRange(f)], f.doc.app, reverse),
    remove: (f) => f.doc.removeFrame(f),
    createOutlines: (f, [deleteOriginal]) => toArray([wrapItem(outline(f, deleteOriginal !== false))]),
    // Only FRAME_TO_CONTENT: the frame keeps its top (vertical text: its right edge) and takes
    // the depth of the lines its text fills (at least one); the last frame of a story grows to
    // hold the rest of the text too.
    fit(f, [option]) {
      if (option !== E.FitOptions.FRAME_TO_CONTENT) fail('Only FitOptions.FRAME_TO_CONTENT is modelled.', 30477);
      const [t, l, b, r] = f.bounds;
      const last = f.story.frames[f.story.frames.length - 1] === f;
      if (last) f.bounds = f.story.vertical ? [t, l - 100000, b, r] : [t, l, t + 100000, r];
      const g = f.columnGeometry();
      const placed = layout.layoutOf(f.story).frames.get(f);
      const used = Math.max(1, ...(placed ? placed.columns.map((c) => c.lines.length) : [1]));
      const depth = used * g.lineHeight;
      f.bounds = f.story.vertical ? [t, r - depth, b, r] : [t, l, t + depth, r];
    },
  },
});

// The frame's own text as a polygon of its bounds (one piece standing for the glyph shapes); the
// frame and its text go unless the original is kept. The rest of a threaded story stays.
function outline(f, deleteOriginal) {
  if (f.locked) fail('The object is locked and cannot be changed.', 30614);
  const r = layout.frameRange(f);
  const shape = pageItems.addItem(f.doc, 'Polygon', f.page, f.bounds, f.group);
  shape.outlinedText = f.story.flow.text.slice(r.start, r.end);
  if (deleteOriginal) {
    if (f.story.frames.length > 1) f.story.flow.replace(r.start, r.end, '');
    f.doc.removeFrame(f);
  }
  return shape;
}

function thread(from, to) {
  if (from.doc !== to.doc || !from.doc.thread(from, to)) {
    fail('Cannot thread these text frames: the target frame is already threaded or is the same story.', 30483);
  }
}

dom.TextFramePreference = declare('TextFramePreference', {
  props: {
    textColumnCount: {
      get: (f) => f.columnCount,
      set(f, v) {
        const n = number(v, 'textColumnCount');
        if (n < 1 || n > 40 || n !== Math.floor(n)) fail('Invalid value for set property "textColumnCount".', 30477);
        f.columnCount = n;
        f.grid = null;
        f.doc.changed();
      },
    },
    // Stored for scripts; the stand-in's layout always fills a frame from its top.
    verticalJustification: {
      get: (f) => f.verticalJustification || E.VerticalJustification.TOP_ALIGN,
      set(f, v) {
        if (!Object.values(E.VerticalJustification).includes(v)) fail('Invalid enumeration value for verticalJustification.', 30477);
        f.verticalJustification = v;
      },
    },
    // Stored (top, left, bottom, right); the stand-in's layout does not inset the text.
    insetSpacing: {
      get: (f) => toArray(units.boundsFromPoints(f.doc, f.inset || [0, 0, 0, 0])),
      set(f, v) {
        const list = typeof v === 'number' || typeof v === 'string' ? [v, v, v, v] : fromArray(v, 'insetSpacing');
        if (list.length !== 4) fail('Invalid value for set property "insetSpacing".', 30477);
        f.inset = units.boundsToPoints(f.doc, list.map((x) => number(x, 'insetSpacing')));
        f.doc.changed();
      },
    },
    textColumnGutter: {
      get: (f) => units.fromPoints(f.doc, 'horizontal', f.columnGutter),
      set(f, v) {
        f.columnGutter = units.toPoints(f.doc, 'horizontal', number(v, 'textColumnGutter'));
        f.grid = null;
        f.doc.changed();
      },
    },
    verticalJustification: {
      get: (f) => f.verticalJustification,
      set(f, v) {
        if (!Object.values(E.VerticalJustification).includes(v)) fail('Invalid enumeration value for verticalJustification.', 30477);
        f.verticalJustification = v;
        f.doc.changed();
      },
    },
    // One length for all four sides, or [top, left, bottom, right].
    insetSpacing: {
      get: (f) => toArray(f.inset.map((x, i) => units.fromPoints(f.doc, i % 2 ? 'horizontal' : 'vertical', x))),
      set(f, v) {
        const list = typeof v === 'number' ? [v, v, v, v] : fromArray(v, 'insetSpacing').map((x) => number(x, 'insetSpacing'));
        if (list.length !== 4 || list.some((x) => x < 0)) fail('Invalid value for set property "insetSpacing".', 30477);
        f.inset = list.map((x, i) => units.toPoints(f.doc, i % 2 ? 'horizontal' : 'vertical', x));
        f.grid = null;
        f.doc.changed();
      },
    },
    properties: { set: (f, v, self) => applyProperties(self, v) },
  },
});

// How an anchored frame sits: enumerations checked, offsets in the script's units. A frame that is
// not anchored keeps settings that apply once it is.
const ENUM_SETTINGS = {
  anchoredPosition: E.AnchorPosition,
  anchorPoint: E.AnchorPoint,
  horizontalReferencePoint: E.AnchoredRelativeTo,
  horizontalAlignment: E.HorizontalAlignment,
  verticalReferencePoint: E.VerticallyRelativeTo,
  verticalAlignment: E.VerticalAlignment,
};
const LENGTH_SETTINGS = { anchorXoffset: 'horizontal', anchorYoffset: 'vertical', anchorSpaceAbove: 'vertical' };

function settingsOf(f) {
  if (!f.settings) f.settings = anchored.defaultSettings();
  return f.settings;
}

function setSetting(f, key, value) {
  settingsOf(f)[key] = value;
  f.doc.changed();
}

dom.AnchoredObjectSetting = declare('AnchoredObjectSetting', {
  props: {
    ...Object.fromEntries(Object.entries(ENUM_SETTINGS).map(([key, values]) => [key, {
      get: (f) => settingsOf(f)[key],
      set(f, v) {
        if (!Object.values(values).includes(v)) fail('Invalid enumeration value for ' + key + '.', 30477);
        setSetting(f, key, v);
      },
    }])),
    ...Object.fromEntries(Object.entries(LENGTH_SETTINGS).map(([key, axis]) => [key, {
      get: (f) => units.fromPoints(f.doc, axis, settingsOf(f)[key]),
      set: (f, v) => setSetting(f, key, units.toPoints(f.doc, axis, number(v, key))),
    }])),
    ...Object.fromEntries(['spineRelative', 'lockPosition', 'pinPosition'].map((key) => [key, {
      get: (f) => settingsOf(f)[key],
      set: (f, v) => setSetting(f, key, !!v),
    }])),
    parent: { get: (f) => wrapOnce(dom.TextFrame, f) },
    properties: { set: (f, v, self) => applyProperties(self, v) },
  },
});

// textFrames.add on text: a frame anchored at an insertion point of a story (inline, one grid
// cell large until the script gives it bounds).
function addAnchored(r, props) {
  const story = r.flow.owner;
  if (!(story instanceof StoryModel) || r.end !== r.start) fail('Anchored frames are added at an insertion point of a story.', 30483);
  const grid = story.doc.grid;
  const frame = wrapOnce(dom.TextFrame, anchored.addAnchoredFrame(story, r.start, { width: grid.em, height: grid.lineHeight }));
  applyProperties(frame, props);
  return frame;
}

// TextFrames.add([layer, at, reference, withProperties]): on the given layer (else the first); the
// properties object may come first, as scripts commonly pass it.
function addFrame(t, args) {
  const props = args.find((a) => a != null && typeof a === 'object' && targetOf(a) === undefined);
  if (t.kind === 'text') return addAnchored(t.range, props);
  const page = t.kind === 'page' ? t.page : (t.kind === 'spread' ? t.spread.pages[0] : t.doc.pages[0]);
  const layerArg = args.find((a) => a instanceof dom.Layer);
  const layer = layerArg ? expect(layerArg, dom.Layer, 'layer') : null;
  if (layer && layer.locked) fail('The layer is locked.', 30614);
  const model = page.doc.addFrame(page, null);
  if (layer) model.layer = layer;
  const frame = wrapOnce(dom.TextFrame, model);
  applyProperties(frame, props);
  return frame;
}

dom.TextFrames = collection('TextFrames', {
  element: dom.TextFrame,
  byName: true,
  byID: true,
  items(t) {
    let list;
    if (t.kind === 'page') list = framesOnPage(t.page);
    else if (t.kind === 'spread') list = t.spread.doc.frames.filter((f) => f.spread === t.spread);
    else if (t.kind === 'list') list = t.frames();
    else if (t.kind === 'text') list = t.range.flow.owner instanceof StoryModel ? anchoredIn(t.range, ANCHOR, t.range.flow.owner.anchored) : [];
    else list = t.doc.frames.filter((f) => !f.story.master);
    return list.map((f) => wrapOnce(dom.TextFrame, f));
  },
  add: addFrame,
});

module.exports = { marginsOf };
