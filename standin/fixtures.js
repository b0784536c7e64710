'use strict';
// Loads a document fixture (JSON) into the model. Format, all keys optional unless noted:
// {
//   "name": "book.indd", "path": "D:\\books\\book.indd" (opened from that file, written when missing),
//   "pageWidth": 420, "pageHeight": 595, "facingPages": false,
//   "margins": { "top", "bottom", "left", "right", "columnCount", "columnGutter" },
//   "grid": { "em": 10, "lineHeight": 15 },       line pitch of frames without a grid of their own
//                                                 (characters take their point size); em and
//                                                 lineHeight size a new anchored frame
//   "pages": 40 | [ { "margins": {...} }, ... ],
//   "sections": [ { "page": 0, "continueNumbering": false, "pageNumberStart": 1,
//                   "pageNumberStyle": "LOWER_ROMAN", "sectionPrefix": "", "includeSectionPrefix": false,
//                   "marker": "", "name": "" } ],
//   "basicParagraph": { text attributes of [Basic Paragraph] },
//   "paragraphStyles": [ { "name", "basedOn", "nextStyle", "shortcut": "Ctrl+Num 1", attributes... }
//                        | { "group": "name", "styles": [...] } ],
//   "characterStyles": [ same ],
//   "swatches": [ { "name", "colorValue": [c, m, y, k] }
//                 | { "name", "type": "LINEAR" | "RADIAL", "stops": [ { "color": name, "location", "midpoint" } ] } ],
//                                                 a gradient (from Paper to Black without stops)
//   "fonts": [ "Family\tStyle", ... ],
//   "stories": [ {
//     "frames": [ { "page": 0 | "pages": [first, last], "bounds": [t, l, b, r] (default: margins),
//                   "columns": 1, "gutter": 12, "charsPerLine": n, "linesPerColumn": n, "name", "label",
//                   "locked": false, "labels": { key: value } } ],
//     "paragraphs": [ { "style": "name or group/name", paragraph and character attributes,
//                       "text": "..." | "runs": [ { "text", "characterStyle", attributes,
//                                                 "crossReference": "name" (the run is its source) } | { "footnote": "text" }
//                                                | { "anchored": { "text", "size": [width, height], "name", "label",
//                                                    "labels", "settings": { anchoredObjectSettings (enumeration
//                                                    names, offsets in points) } } } ],
//                       "table": [ [ "cell", ... ], ... ] (anchored at the end of the paragraph) } ] } ],
//   "items": [ { "kind": "rectangle" | "oval" | "polygon" | "graphicLine" | "group", "page": 0,
//                "bounds": [t, l, b, r] (page-relative; may lie off the page, on the pasteboard),
//                "name", "locked", "labels": { key: value }, "layer": name (not in a group),
//                "rotationAngle" (the bounds are the item's own box, turned about its centre),
//                "fill": swatch name, "effects": { "blending": { "opacity" },
//                  "dropShadow": { "mode": "DROP" | "NONE", "distance", "angle", "size", "opacity" } } (points),
//                group only: "items": [ nested items ], "frames": [ names of text frames it holds ] } ],
//   "labels": { key: value },                     the document's keyed labels
//   "selection": [ { "frame": name } | { "item": name } | { "story": i, "at": n } (a cursor)
//                  | { "story": i, "from": a, "to": b } (a text range) ],
//   "activePage": 0,                                the page the document's layout window shows
//   "storyEditor": 0,                               that story open in the story editor, in front of the
//                                                   layout window (app.activeWindow is a StoryWindow)
//   "viewPreferences": { "horizontalMeasurementUnits": "MILLIMETERS", "verticalMeasurementUnits": ... },
//                                                   the ruler units (default points)
//   "layers": [ { "name", "visible": true, "locked": false } ],   front to back (default: "Layer 1")
//   "masterSpreads": [ "A-Master" ],
//   stories may name "master": "A-Master" (their text is on that master spread) and frames "layer": "name";
//   "vertical": true sets a story's storyOrientation to VERTICAL
//   "application": { "pdfExportPresets": [ name | { "name", "pdfColorSpace": "CMYK", "cropMarks": true,
//                    "printerMarkWeight": "P25PT", "useDocumentBleedWithPDF": true } ], "fonts": [ "Family\tStyle" or "Family\tStyle\tfont file" ] }
// }
// Attributes: pointSize, appliedFont, fontStyle, fillColor (swatch name), justification,
// spanColumnType (enumeration names), leftIndent, rightIndent, firstLineIndent, spaceBefore, spaceAfter,
// noBreak, baselineShift, horizontalScale, verticalScale, kerningValue (that of the point before),
// rubyFlag, rubyString.
// Paragraphs are joined by returns; the story does not end with one.
const fs = require('fs');
const E = require('./model/enums');
const { Document } = require('./model/document');
const { Style, StyleGroup, Swatch, Gradient } = require('./model/styles');
const { normalAngle } = require('./model/transform');
const { transparencyOf } = require('./model/transparency');
const { Table, Footnote } = require('./model/story');
const { freezeRecord, TABLE_ANCHOR, FOOTNOTE_MARK, ANCHOR } = require('./model/flow');
const { addAnchoredFrame } = require('./model/anchored');
const { isCharacterAttribute, isParagraphAttribute } = require('./model/attributes');
const pageItems = require('./model/page_items');
const { addCrossReference } = require('./model/hyperlinks');
const { dom } = require('./dom/base');
const { textObject } = require('./dom/text');
const { wrapItem } = require('./dom/page_items');
const { Layer, MasterSpread, layersOf, masterSpreadsOf } = require('./model/layers');
const { toFront, storyWindow } = require('./model/windows');

const ENUM_OF = {
  justification: E.Justification, spanColumnType: E.SpanColumnTypeOptions, pageNumberStyle: E.PageNumberStyle,
  anchoredPosition: E.AnchorPosition, anchorPoint: E.AnchorPoint, horizontalReferencePoint: E.AnchoredRelativeTo,
  horizontalAlignment: E.HorizontalAlignment, verticalReferencePoint: E.VerticallyRelativeTo, verticalAlignment: E.VerticalAlignment,
};

const SECTION_KEYS = ['continueNumbering', 'pageNumberStart', 'pageNumberStyle', 'sectionPrefix', 'includeSectionPrefix',
  'marker', 'name'];

class FixtureError extends Error {}

function enumValue(key, v) {
  if (typeof v !== 'string' || !ENUM_OF[key]) return v;
  if (!(v in ENUM_OF[key])) throw new FixtureError('unknown ' + key + ' value ' + v);
  return ENUM_OF[key][v];
}

// Model attribute values (swatches as objects, fonts registered) from fixture attributes.
function attributes(doc, spec, which) {
  const out = {};
  for (const [k, v] of Object.entries(spec)) {
    if (!isCharacterAttribute(k) && !isParagraphAttribute(k)) continue;
    if (which && !which(k)) continue;
    if (k === 'fillColor') {
      out[k] = doc.swatch(v);
      if (!out[k]) throw new FixtureError('unknown swatch ' + v);
    } else {
      out[k] = enumValue(k, v);
    }
  }
  if (out.appliedFont !== undefined) doc.font(out.appliedFont, out.fontStyle);
  return out;
}

function findStyle(root, ref, what) {
  const parts = String(ref).split('/');
  const name = parts.pop();
  let group = root;
  for (const g of parts) {
    group = group.groups().find((x) => x.name === g);
    if (!group) throw new FixtureError('unknown style group ' + g);
  }
  const all = parts.length ? group.styles() : root.allStyles();
  const found = all.filter((s) => s.name === name);
  if (found.length !== 1) throw new FixtureError((found.length ? 'ambiguous ' : 'unknown ') + what + ' ' + ref);
  return found[0];
}

function loadStyles(doc, root, kind, list, fallbackBase) {
  const pending = [];
  const walk = (group, items) => {
    for (const item of items) {
      if (item.group !== undefined) {
        const g = new StyleGroup(kind, item.group, group);
        g.doc = doc;
        group.items.push(g);
        walk(g, item.styles || []);
      } else {
        const s = new Style(kind, item.name, group, {}, fallbackBase);
        group.items.push(s);
        pending.push([s, item]);
      }
    }
  };
  walk(root, list || []);
  for (const [s, item] of pending) {
    if (item.basedOn) s.basedOn = findStyle(root, item.basedOn, kind + ' style');
    if (item.nextStyle) s.nextStyle = findStyle(root, item.nextStyle, kind + ' style');
    if (item.shortcut) s.shortcut = String(item.shortcut);
    s.props = attributes(doc, item);
  }
}

function loadSections(doc, list) {
  for (const spec of list || []) {
    const page = doc.pages[spec.page];
    if (!page) throw new FixtureError('section on missing page ' + spec.page);
    const s = doc.addSection(page);
    for (const key of SECTION_KEYS) {
      if (spec[key] !== undefined) s[key] = enumValue(key, spec[key]);
    }
  }
  doc.normaliseSections();
}

function loadFrames(doc, specs) {
  const frames = [];
  for (const spec of specs) {
    const pages = spec.pages ? range(spec.pages[0], spec.pages[1]) : [spec.page || 0];
    for (const i of pages) {
      const page = doc.pages[i];
      if (!page) throw new FixtureError('frame on missing page ' + i);
      const f = doc.addFrame(page, spec.bounds ? offsetBounds(spec.bounds, page) : null);
      f.columnCount = spec.columns || 1;
      f.columnGutter = spec.gutter !== undefined ? spec.gutter : doc.margins.columnGutter;
      if (spec.charsPerLine !== undefined) f.grid = { charsPerLine: spec.charsPerLine, linesPerColumn: spec.linesPerColumn };
      f.name = spec.name || '';
      f.label = spec.label || '';
      f.locked = !!spec.locked;
      setLabels(f, spec.labels);
      if (spec.layer !== undefined) f.layer = layerNamed(doc, spec.layer);
      if (frames.length) doc.thread(frames[frames.length - 1], f);
      frames.push(f);
    }
  }
  return frames;
}

// Fixture bounds are page-relative; the model keeps spread coordinates.
function offsetBounds(b, page) {
  const x = page.offset;
  return [b[0], b[1] + x, b[2], b[3] + x];
}

function range(a, b) {
  const out = [];
  for (let i = a; i <= b; i++) out.push(i);
  return out;
}

function loadStory(doc, spec) {
  const frames = loadFrames(doc, spec.frames || []);
  if (!frames.length) throw new FixtureError('a story needs a frame');
  const story = frames[0].story;
  story.vertical = spec.vertical === true;
  if (spec.master !== undefined) {
    story.master = masterSpreadsOf(doc).find((m) => m.name === spec.master);
    if (!story.master) throw new FixtureError('unknown master spread ' + spec.master);
  }
  const flow = story.flow;
  const paragraphs = spec.paragraphs || [];
  paragraphs.forEach((p, i) => {
    const ps = p.style ? findStyle(doc.paragraphRoot, p.style, 'paragraph style') : doc.basicParagraph;
    const pov = Object.freeze(attributes(doc, p, isParagraphAttribute));
    const paraChar = attributes(doc, p, isCharacterAttribute);
    const record = (run) => freezeRecord({
      ps,
      pov,
      cs: run.characterStyle ? findStyle(doc.characterRoot, run.characterStyle, 'character style') : doc.noCharacter,
      cov: { ...paraChar, ...attributes(doc, run, isCharacterAttribute) },
      link: run.crossReference !== undefined ? addCrossReference(doc, String(run.crossReference)) : null,
    });
    const runs = p.runs || (p.text !== undefined ? [{ text: p.text }] : []);
    for (const run of runs) {
      if (run.footnote !== undefined) {
        const note = new Footnote(story, doc.defaultRecord());
        note.flow.append(String(run.footnote), doc.defaultRecord());
        story.footnotes.push(note);
        flow.append(FOOTNOTE_MARK, record(run));
      } else if (run.anchored !== undefined) {
        loadAnchored(doc, story, run.anchored, record(run));
      } else {
        flow.append(String(run.text).split(TABLE_ANCHOR).join('').split(ANCHOR).join(''), record(run));
      }
    }
    if (p.table) {
      const rows = p.table;
      const table = new Table(story, rows.length, rows.length ? rows[0].length : 0, record({}));
      rows.forEach((row, r) => row.forEach((text, c) => table.rows[r][c].flow.append(String(text), record({}))));
      story.tables.push(table);
      flow.append(TABLE_ANCHOR, record({}));
    }
    if (i < paragraphs.length - 1) flow.append('\r', record({}));
  });
  flow.normaliseParagraphs();
  return story;
}

function layerNamed(doc, name) {
  const layer = layersOf(doc).find((l) => l.name === name);
  if (!layer) throw new FixtureError('unknown layer ' + name);
  return layer;
}

// A frame anchored at the end of the story's text so far.
function loadAnchored(doc, story, spec, record) {
  const [width, height] = spec.size || [doc.grid.em, doc.grid.lineHeight];
  const frame = addAnchoredFrame(story, story.flow.length, { width, height });
  story.flow.attrs[story.flow.length - 1] = record;
  for (const [k, v] of Object.entries(spec.settings || {})) {
    if (!(k in frame.settings)) throw new FixtureError('unknown anchored object setting ' + k);
    frame.settings[k] = enumValue(k, v);
  }
  frame.name = spec.name || '';
  frame.label = spec.label || '';
  setLabels(frame, spec.labels);
  if (spec.text !== undefined) frame.story.flow.append(String(spec.text), doc.defaultRecord());
}

function setLabels(target, labels) {
  for (const [k, v] of Object.entries(labels || {})) target.labels.set(k, String(v));
}

function swatchNamed(doc, name) {
  const s = doc.swatch(name);
  if (!s) throw new FixtureError('no swatch named ' + name);
  return s;
}

function loadEffects(item, spec) {
  for (const [part, values] of Object.entries(spec || {})) {
    const target = transparencyOf(item)[part];
    if (!target) throw new FixtureError('unknown effect ' + part);
    for (const [k, v] of Object.entries(values)) {
      if (!(k in target) || k === 'item') throw new FixtureError('unknown ' + part + ' setting ' + k);
      target[k] = k === 'mode' ? enumNamed('ShadowMode', v) : v;
    }
  }
}

// An enumeration value by its name (E.ShadowMode, ...).
function enumNamed(name, v) {
  if (!(v in E[name])) throw new FixtureError('unknown ' + name + ' ' + v);
  return E[name][v];
}

function loadSwatch(doc, sw) {
  if (!sw.type && !sw.stops) return Object.assign(new Swatch(sw.name, { colorValue: sw.colorValue }), { doc });
  const g = new Gradient(sw.name, doc);
  g.type = enumNamed('GradientType', sw.type || 'LINEAR');
  if (!sw.stops) return g;
  if (sw.stops.length < 2) throw new FixtureError('gradient ' + sw.name + ' needs two stops or more');
  g.stops = sw.stops.map((t) => {
    const color = swatchNamed(doc, t.color);
    if (!color.isColor()) throw new FixtureError('gradient stop of ' + sw.name + ' is no colour: ' + t.color);
    return { gradient: g, color, location: t.location, midpoint: t.midpoint || 50, removed: false };
  });
  return g;
}

const ITEM_KINDS = { rectangle: 'Rectangle', oval: 'Oval', polygon: 'Polygon', graphicLine: 'GraphicLine', group: 'Group' };

function loadItem(doc, spec, group) {
  const kind = ITEM_KINDS[spec.kind];
  if (!kind) throw new FixtureError('unknown item kind ' + spec.kind);
  const page = doc.pages[spec.page || 0];
  if (!page) throw new FixtureError('item on missing page ' + spec.page);
  const item = pageItems.addItem(doc, kind, page, offsetBounds(spec.bounds || page.marginBounds(), page), group);
  item.name = spec.name || '';
  item.locked = !!spec.locked;
  setLabels(item, spec.labels);
  if (spec.layer !== undefined) item.layer = layerNamed(doc, spec.layer);
  if (spec.rotationAngle !== undefined) item.rotation = normalAngle(spec.rotationAngle);
  if (spec.fill !== undefined) item.look.fillColor = swatchNamed(doc, spec.fill);
  loadEffects(item, spec.effects);
  if (kind !== 'Group') return;
  for (const child of spec.items || []) loadItem(doc, child, item);
  for (const name of spec.frames || []) {
    const frame = doc.frames.find((f) => f.name === name);
    if (!frame) throw new FixtureError('no frame named ' + name);
    pageItems.joinGroup(item, frame);
  }
}

function selected(doc, spec) {
  const named = (name) => {
    const all = pageItems.allItems([...doc.frames.filter((f) => !f.group), ...doc.items]);
    const found = all.find((x) => x.name === name);
    if (!found) throw new FixtureError('nothing named ' + name + ' to select');
    return wrapItem(found);
  };
  if (spec.frame !== undefined) return named(spec.frame);
  if (spec.item !== undefined) return named(spec.item);
  const story = doc.stories[spec.story];
  if (!story) throw new FixtureError('no story ' + spec.story + ' to select in');
  const [from, to] = spec.at !== undefined ? [spec.at, spec.at] : [spec.from, spec.to];
  if (!(from >= 0 && from <= to && to <= story.flow.length)) throw new FixtureError('selection outside story ' + spec.story);
  return textObject(from === to ? dom.InsertionPoint : dom.Text, story.flow, from, to);
}

function buildDocument(app, spec) {
  const doc = new Document(app, {
    name: spec.name,
    pageWidth: spec.pageWidth,
    pageHeight: spec.pageHeight,
    facingPages: spec.facingPages,
    margins: spec.margins,
    grid: spec.grid,
  });
  for (const [key, axis] of [['horizontalMeasurementUnits', 'horizontal'], ['verticalMeasurementUnits', 'vertical']]) {
    const name = (spec.viewPreferences || {})[key];
    if (name === undefined) continue;
    if (!(name in E.MeasurementUnits)) throw new FixtureError('unknown ' + key + ' ' + name);
    doc.units[axis] = E.MeasurementUnits[name];
  }
  for (const sw of spec.swatches || []) doc.swatches.push(loadSwatch(doc, sw));
  for (const f of spec.fonts || []) doc.font(f);
  doc.basicParagraph.props = attributes(doc, spec.basicParagraph || {});
  const pages = typeof spec.pages === 'number' ? new Array(spec.pages).fill({}) : (spec.pages || [{}]);
  for (const p of pages) {
    const page = doc.addPage();
    Object.assign(page.margins, p.margins || {});
  }
  loadSections(doc, spec.sections);
  loadStyles(doc, doc.paragraphRoot, 'paragraph', spec.paragraphStyles, doc.basicParagraph);
  loadStyles(doc, doc.characterRoot, 'character', spec.characterStyles, null);
  if (spec.layers) doc.layers = spec.layers.map((l) => new Layer(doc, l.name, l));
  if (spec.masterSpreads) doc.masterSpreads = spec.masterSpreads.map((name) => new MasterSpread(doc, name));
  for (const s of spec.stories || []) loadStory(doc, s);
  for (const item of spec.items || []) loadItem(doc, item, null);
  setLabels(doc, spec.labels);
  doc.selection = (spec.selection || []).map((s) => selected(doc, s));
  const [layoutWindow] = doc.windows;
  if (spec.activePage !== undefined) {
    layoutWindow.page = doc.pages[spec.activePage];
    if (!layoutWindow.page) throw new FixtureError('active page ' + spec.activePage + ' is missing');
  }
  if (spec.storyEditor !== undefined) {
    const story = doc.stories[spec.storyEditor];
    if (!story) throw new FixtureError('story ' + spec.storyEditor + ' for the story editor is missing');
    toFront(doc.windows, storyWindow(story));
  }
  doc.changed();
  return doc;
}

function readFixture(file) {
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}

module.exports = { buildDocument, readFixture };
