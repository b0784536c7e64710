'use strict';
// Page items beside text frames: rectangles, ovals, polygons, graphic lines and groups. Like text
// frames they have a home page, bounds in spread coordinates, a lock, keyed labels and a script
// label; a group holds page items and text frames (its bounds are theirs together). Top-level
// items are the document's `items`; a grouped item lives in its group's `children`, and a grouped
// text frame stays in the document's frames (its text flows as before) with `group` set. Items
// other than groups are drawn with a fill and a stroke; every item lies on a layer (a grouped one
// on its group's).
const { nextId } = require('./ids');
const { defaultAppearance } = require('./appearance');
const layout = require('./layout');
const { outerBounds, fitOuter } = require('./transform');

const KINDS = ['Rectangle', 'Oval', 'Polygon', 'GraphicLine', 'Group'];

// The page of the spread that `bounds` overlap most; null when they touch none (the pasteboard).
// A line (no height or no width) lies on the page it runs across.
function pageUnder(spread, bounds) {
  const [t, l, b, r] = bounds;
  let best = null;
  let bestArea = 0;
  const overlap = (from, to, pageFrom, pageTo) => {
    const d = Math.min(to, pageTo) - Math.max(from, pageFrom);
    return d < 0 || (d === 0 && to > from) ? 0 : Math.max(d, 1e-9);
  };
  for (const p of spread.pages) {
    const [pt, pl, pb, pr] = p.bounds;
    const area = overlap(t, b, pt, pb) * overlap(l, r, pl, pr);
    if (area > bestArea) {
      best = p;
      bestArea = area;
    }
  }
  return best;
}

class PageItem {
  constructor(doc, kind, page, bounds) {
    if (!KINDS.includes(kind)) throw new Error('unknown page item kind ' + kind);
    this.doc = doc;
    this.id = nextId();
    this.kind = kind;
    this.page = page;
    this.relative = kind === 'Group' ? null : [bounds[0], bounds[1] - page.offset, bounds[2], bounds[3] - page.offset];
    this.children = kind === 'Group' ? [] : null;
    this.group = null;
    this.locked = false;
    this.layer = null;  // the document's first layer while null
    this.look = defaultAppearance(doc);
    this.labels = new Map();
    this.label = '';
    this.name = '';
    this.outlinedText = null;  // the text an outline was made from
    this.rotation = 0;  // degrees, counter-clockwise (model/transform.js)
    this.transparency = null;  // effects, null while InDesign's defaults (model/transparency.js)
    this.graphic = null;  // a placed PDF page (model/graphics.js)
    this.removed = false;
  }

  get spread() {
    return this.doc.spreadOf(this.page);
  }

  // Children that still exist (a grouped text frame may have been removed as a frame).
  members() {
    return this.children.filter((c) => !c.removed);
  }

  // A group's box is that of its members as drawn (model/transform.js).
  get bounds() {
    if (this.kind !== 'Group') return [this.relative[0], this.relative[1] + this.page.offset, this.relative[2], this.relative[3] + this.page.offset];
    const all = this.members().map((c) => outerBounds(c));
    if (!all.length) return [0, 0, 0, 0];
    return [Math.min(...all.map((b) => b[0])), Math.min(...all.map((b) => b[1])),
      Math.max(...all.map((b) => b[2])), Math.max(...all.map((b) => b[3]))];
  }

  // A group scales and moves its members to fill the new bounds.
  set bounds(value) {
    if (this.kind !== 'Group') {
      this.relative = [value[0], value[1] - this.page.offset, value[2], value[3] - this.page.offset];
      this.doc.changed();
    } else {
      fitOuter(this, value);
    }
  }

  parentPage() {
    return pageUnder(this.spread, this.bounds);
  }

  // The item and, for a group, everything inside it, depth first.
  flatten() {
    return this.kind === 'Group' ? [this, ...this.members().flatMap(flattenItem)] : [this];
  }
}

// A text frame comes with the frames anchored in its text (allPageItems lists them).
function flattenItem(item) {
  if (item instanceof PageItem) return item.flatten();
  const r = layout.frameRange(item);
  return [item, ...(r ? item.story.anchoredIn(r.start, r.end).flatMap(flattenItem) : [])];
}

// The list an item sits in: its group's members or the document's top-level items (text frames
// sit in the document's frames and only count as top level when not grouped).
function container(item) {
  return item.group ? item.group.children : (item instanceof PageItem ? item.doc.items : null);
}

function addItem(doc, kind, page, bounds, group = null) {
  const item = new PageItem(doc, kind, page, bounds);
  item.group = group;
  (group ? group.children : doc.items).push(item);
  doc.changed();
  return item;
}

// Puts `member` (a page item or text frame of the same document) into `group`.
function joinGroup(group, member) {
  const from = container(member);
  if (from) from.splice(from.indexOf(member), 1);
  member.group = group;
  group.children.push(member);
}

function removeItem(item) {
  if (item.kind === 'Group') for (const c of item.members()) (c instanceof PageItem ? removeItem(c) : item.doc.removeFrame(c));
  const from = container(item);
  if (from) from.splice(from.indexOf(item), 1);
  item.removed = true;
  item.doc.changed();
}

// The group's members take its place in its container; the group goes.
function ungroup(group) {
  const outer = group.group;
  const into = container(group);
  into.splice(into.indexOf(group), 1);
  for (const c of group.members()) {
    c.group = outer;
    if (c instanceof PageItem) (outer ? outer.children : group.doc.items).push(c);
    else if (outer) outer.children.push(c);
  }
  group.children = [];
  group.removed = true;
  group.doc.changed();
}

// Top-level page items of a spread: its ungrouped text frames, then the other items.
// A spread's top-level items; frames of master spreads lie on their master, not on the pages.
function spreadItems(doc, spread) {
  return [...doc.frames.filter((f) => f.spread === spread && !f.group && !f.story.master),
    ...doc.items.filter((i) => i.spread === spread)];
}

function allItems(list) {
  return list.flatMap(flattenItem);
}

module.exports = { PageItem, KINDS, pageUnder, addItem, joinGroup, removeItem, ungroup, spreadItems, allItems };
