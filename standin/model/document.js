'use strict';
// A document: pages in spreads, sections that name the pages, text frames threaded into stories,
// styles, swatches and fonts. Geometry is in points; bounds are [top, left, bottom, right] in spread
// coordinates (a right-hand page of a two-page spread starts at the page width).
const E = require('./enums');
const { Story } = require('./story');
const { defaultStyles, defaultSwatches, Font, splitFontName } = require('./styles');
const { formatPageNumber } = require('./numbering');
const { freezeRecord } = require('./flow');
const { fromStyle, effective } = require('./attributes');

const { nextId } = require('./ids');
const { pageUnder } = require('./page_items');
const { defaultAppearance } = require('./appearance');
const { defaultHtmlPreferences } = require('./export');
const { Window } = require('./windows');

class Page {
  constructor(doc, margins) {
    this.doc = doc;
    this.id = nextId();
    this.margins = { ...margins };
    this.removed = false;
    this.label = '';
  }

  get index() {
    return this.doc.pages.indexOf(this);
  }

  // Horizontal offset of the page in its spread.
  get offset() {
    const spread = this.doc.spreadOf(this);
    let x = 0;
    for (const p of spread.pages) {
      if (p === this) break;
      x += this.doc.pageWidth;
    }
    return x;
  }

  get bounds() {
    const x = this.offset;
    return [0, x, this.doc.pageHeight, x + this.doc.pageWidth];
  }

  get side() {
    if (!this.doc.facingPages) return E.PageSideOptions.SINGLE_SIDED;
    return this.index % 2 === 0 ? E.PageSideOptions.RIGHT_HAND : E.PageSideOptions.LEFT_HAND;
  }

  // Bounds of the area inside the margins.
  marginBounds() {
    const [t, l, b, r] = this.bounds;
    const m = this.margins;
    return [t + m.top, l + m.left, b - m.bottom, r - m.right];
  }
}

class Spread {
  constructor(doc) {
    this.doc = doc;
    this.id = nextId();
    this.pages = [];
  }

  get removed() {
    return this.pages.length === 0;
  }

  get index() {
    return this.doc.spreads().indexOf(this);
  }
}

class Section {
  constructor(doc, pageStart, props = {}) {
    this.doc = doc;
    this.id = nextId();
    this.pageStart = pageStart;
    this.continueNumbering = props.continueNumbering !== undefined ? !!props.continueNumbering : true;
    this.pageNumberStart = props.pageNumberStart || 1;
    this.pageNumberStyle = props.pageNumberStyle || E.PageNumberStyle.ARABIC;
    this.sectionPrefix = props.sectionPrefix || '';
    this.includeSectionPrefix = !!props.includeSectionPrefix;
    this.marker = props.marker || '';
    this.name = props.name || '';
    this.removed = false;
  }

  pages() {
    const list = this.doc.sections;
    const next = list[list.indexOf(this) + 1];
    const from = this.pageStart.index;
    const to = next ? next.pageStart.index : this.doc.pages.length;
    return this.doc.pages.slice(from, to);
  }
}

class TextFrame {
  constructor(doc, page, bounds) {
    this.doc = doc;
    this.id = nextId();
    this.page = page; // home page: the frame moves with it
    this.spread = doc.spreadOf(page);
    this.relative = toRelative(bounds, page.offset);
    this.columnCount = 1;
    this.columnGutter = 12;
    this.inset = [0, 0, 0, 0];  // insetSpacing: top, left, bottom, right (the layout ignores it)
    this.verticalJustification = E.VerticalJustification.TOP_ALIGN;
    this.look = defaultAppearance(doc);
    this.grid = null; // fixed { charsPerLine, linesPerColumn } from a fixture, else derived from size
    this.story = null;
    this.name = '';
    this.label = '';
    this.labels = new Map();  // keyed labels (insertLabel)
    this.locked = false;
    this.group = null;
    this.removed = false;
  }

  get bounds() {
    return toSpread(this.relative, this.page.offset);
  }

  set bounds(value) {
    this.relative = toRelative(value, this.page.offset);
    this.grid = null;
    this.doc.changed();
  }

  // The page of the spread the frame overlaps most; none (pasteboard) gives null.
  parentPage() {
    return pageUnder(this.doc.spreadOf(this.page), this.bounds);
  }

  // Column count, the length of a line and the line grid used by the layout.
  columnGeometry() {
    const [t, l, b, r] = this.bounds;
    const n = Math.max(1, this.columnCount);
    const width = (r - l - this.columnGutter * (n - 1)) / n;
    const grid = this.doc.grid;
    // Vertical text runs down the frame, its lines following one another across it.
    const along = this.story && this.story.vertical ? b - t : width;
    const across = this.story && this.story.vertical ? width : b - t;
    const lines = this.grid ? this.grid.linesPerColumn : Math.max(0, Math.floor(across / grid.lineHeight + 1e-9));
    const columns = [];
    for (let i = 0; i < n; i++) columns.push({ left: l + i * (width + this.columnGutter), width, top: t });
    // charsPerLine: a fixture's fixed grid, else null (characters take their own widths, layout.js).
    return { columns, along: Math.max(0, along), charsPerLine: this.grid ? this.grid.charsPerLine : null, lines,
      lineHeight: this.grid ? (b - t) / Math.max(1, lines) : grid.lineHeight };
  }

  previous() {
    const i = this.story.frames.indexOf(this);
    return i > 0 ? this.story.frames[i - 1] : null;
  }

  next() {
    const i = this.story.frames.indexOf(this);
    return i >= 0 && i + 1 < this.story.frames.length ? this.story.frames[i + 1] : null;
  }
}

function toRelative(b, x) {
  return [b[0], b[1] - x, b[2], b[3] - x];
}

function toSpread(b, x) {
  return [b[0], b[1] + x, b[2], b[3] + x];
}

class Document {
  constructor(app, opts = {}) {
    this.app = app;
    this.id = nextId();
    this.name = opts.name || 'Untitled-1';
    this.version = 0;
    this.selection = [];  // what is selected in the document's window
    this.windows = [new Window(this)];  // its layout and story windows, front first (model/windows.js)
    this.pageWidth = opts.pageWidth || 595.276;
    this.pageHeight = opts.pageHeight || 841.89;
    this.facingPages = !!opts.facingPages;
    this.margins = { top: 36, bottom: 36, left: 36, right: 36, columnCount: 1, columnGutter: 12, ...(opts.margins || {}) };
    this.grid = { em: 12, lineHeight: 18, ...(opts.grid || {}) };
    // Ruler units, in which scripts read and write lengths; the model keeps points.
    const units = opts.units || E.MeasurementUnits.POINTS;
    this.units = { horizontal: units, vertical: units };
    this.swatches = defaultSwatches();
    for (const s of this.swatches) s.doc = this;
    Object.assign(this, defaultStyles(this.swatch('Black'), opts.basicParagraph || {}));
    this.paragraphRoot.doc = this;
    this.characterRoot.doc = this;
    this.fonts = []; // Font objects the document uses, in the order they were listed or first used
    this.pages = [];
    this.spreadCache = new Map();
    this.sections = [];
    this.stories = [];
    this.frames = [];
    this.items = [];  // top-level page items other than text frames (page_items.js)
    this.labels = new Map();
    this.conditions = [];  // model/conditions.js
    this.conditionIndicators = E.ConditionIndicatorMode.SHOW_INDICATORS;
    this.crossReferenceSources = [];  // hyperlinks.js
    this.hyperlinks = [];
    this.footnoteOptions = { separatorText: '^t' };
    this.removed = false;
    this.file = null;  // the virtual path of its file once saved or opened (dom/document_files.js)
    this.savedVersion = this.version;
    this.source = null;  // the fixture it was built from
    this.htmlExport = defaultHtmlPreferences();
    this.undoHistory = [];  // undo names of the runs that changed it, newest first
  }

  changed() {
    this.version++;
  }

  swatch(name) {
    return this.swatches.find((s) => s.name === name && !s.removed) || null;
  }

  // Font registry entry for "Family\tStyle" (or family and style), added on first use.
  font(name, style) {
    const parts = splitFontName(name);
    const family = parts.family;
    const st = style || parts.style || 'Regular';
    let f = this.fonts.find((x) => x.family === family && x.style === st);
    if (!f) {
      f = new Font(family, st, this.fonts, this, this.app.hasFont(family, st));
      this.fonts.push(f);
    }
    return f;
  }

  // Fonts of the document: those listed for it, then those its styles and text use.
  usedFonts() {
    for (const s of this.paragraphRoot.allStyles()) this.font(fromStyle(s, 'appliedFont'), fromStyle(s, 'fontStyle'));
    for (const s of this.characterRoot.allStyles()) {
      if (fromStyle(s, 'appliedFont') !== undefined) this.font(fromStyle(s, 'appliedFont'), fromStyle(s, 'fontStyle'));
    }
    for (const story of this.stories) {
      for (const flow of story.flows()) {
        for (const r of new Set(flow.attrs)) this.font(effective(r, 'appliedFont'), effective(r, 'fontStyle'));
      }
    }
    return this.fonts;
  }

  defaultRecord() {
    return freezeRecord({ ps: this.basicParagraph, pov: {}, cs: this.noCharacter, cov: {} });
  }

  // --- pages, spreads, sections

  addPage(at = E.LocationOptions.AT_END, reference = null) {
    const page = new Page(this, this.margins);
    let i = this.pages.length;
    if (at === E.LocationOptions.AT_BEGINNING) i = 0;
    else if (at === E.LocationOptions.BEFORE && reference) i = reference.index;
    else if (at === E.LocationOptions.AFTER && reference) i = reference.index + 1;
    this.pages.splice(i, 0, page);
    this.pagesChanged = (this.pagesChanged || 0) + 1;
    this.normaliseSections();
    this.changed();
    return page;
  }

  removePage(page) {
    if (this.pages.length <= 1) return false;
    for (const f of this.frames.filter((x) => x.page === page)) this.removeFrame(f);
    for (const i of this.items.filter((x) => x.page === page)) i.removed = true;
    this.items = this.items.filter((i) => !i.removed);
    this.pages.splice(this.pages.indexOf(page), 1);
    this.pagesChanged = (this.pagesChanged || 0) + 1;
    page.removed = true;
    this.normaliseSections();
    this.changed();
    return true;
  }

  // Spreads follow from the page list: one page each, or in a facing-pages document the first page
  // alone and then pairs. Spread objects are kept per first page so they stay the same objects.
  // The list is worked out again only after pages were added or removed.
  spreads() {
    const memo = this.spreadMemo;
    if (memo && memo.pagesChanged === this.pagesChanged && memo.count === this.pages.length && memo.facing === this.facingPages) {
      return memo.list;
    }
    const groups = [];
    if (!this.facingPages) {
      for (const p of this.pages) groups.push([p]);
    } else {
      for (let i = 0; i < this.pages.length; i += i === 0 ? 1 : 2) {
        groups.push(this.pages.slice(i, i === 0 ? 1 : i + 2));
      }
    }
    const byPage = new Map();
    const list = groups.map((pages) => {
      let s = this.spreadCache.get(pages[0]);
      if (!s) {
        s = new Spread(this);
        this.spreadCache.set(pages[0], s);
      }
      s.pages = pages;
      for (const p of pages) byPage.set(p, s);
      return s;
    });
    const kept = new Set(list);
    for (const [first, s] of this.spreadCache) {
      if (!kept.has(s)) {
        s.pages = [];
        this.spreadCache.delete(first);
      }
    }
    this.spreadMemo = { pagesChanged: this.pagesChanged, count: this.pages.length, facing: this.facingPages, list, byPage };
    return list;
  }

  spreadOf(page) {
    this.spreads();
    return this.spreadMemo.byPage.get(page);
  }

  // The first page always starts a section; sections stay in page order.
  normaliseSections() {
    this.sections = this.sections.filter((s) => !s.removed && !s.pageStart.removed);
    this.sections.sort((a, b) => a.pageStart.index - b.pageStart.index);
    if (this.pages.length && (!this.sections.length || this.sections[0].pageStart !== this.pages[0])) {
      this.sections.unshift(new Section(this, this.pages[0]));
    }
  }

  // Adding a section where one starts already gives that section the new settings.
  addSection(page) {
    let s = this.sections.find((x) => x.pageStart === page);
    if (!s) {
      s = new Section(this, page);
      this.sections.push(s);
      this.normaliseSections();
    }
    this.changed();
    return s;
  }

  sectionOf(page) {
    let found = null;
    for (const s of this.sections) {
      if (s.pageStart.index <= page.index) found = s;
    }
    return found;
  }

  // Page names as InDesign shows them, following the sections.
  pageNames() {
    if (this.namesVersion === this.version && this.namesLength === this.pages.length) return this.namesCache;
    const names = new Map();
    let n = 0;
    for (const p of this.pages) {
      const s = this.sectionOf(p);
      if (s.pageStart === p) n = s.continueNumbering ? n + 1 : s.pageNumberStart;
      else n++;
      names.set(p, (s.includeSectionPrefix ? s.sectionPrefix : '') + formatPageNumber(n, s.pageNumberStyle));
    }
    this.namesCache = names;
    this.namesVersion = this.version;
    this.namesLength = this.pages.length;
    return names;
  }

  // --- frames and stories

  addFrame(page, bounds) {
    const frame = new TextFrame(this, page, bounds || page.marginBounds());
    const story = new Story(this, this.defaultRecord());
    story.frames.push(frame);
    frame.story = story;
    this.frames.push(frame);
    this.stories.push(story);
    this.changed();
    return frame;
  }

  removeFrame(frame) {
    if (frame.host) {  // an anchored frame goes with its anchor character
      const at = frame.anchorIndex();
      if (at >= 0) frame.host.flow.replace(at, at + 1, '');
      return;
    }
    const story = frame.story;
    story.frames.splice(story.frames.indexOf(frame), 1);
    this.frames.splice(this.frames.indexOf(frame), 1);
    frame.removed = true;
    if (!story.frames.length) {
      story.remove();
      this.stories.splice(this.stories.indexOf(story), 1);
    }
    this.changed();
  }

  // Threads `next` after `frame`. The frames that followed `frame` leave its thread (as an empty
  // story); `next` must start its own thread, whose story text is appended to frame's story.
  thread(frame, next) {
    if (next === frame || next.previous()) return false;
    if (frame.story === next.story) return false;
    this.unthread(frame);
    const from = next.story;
    const into = frame.story;
    for (let i = 0; i < from.flow.length; i++) into.flow.attrs.push(from.flow.attrs[i]);
    into.flow.text += from.flow.text;
    into.flow.normaliseParagraphs();
    for (const t of from.tables) t.story = into;
    for (const f of from.footnotes) f.story = into;
    into.tables.push(...from.tables);
    into.footnotes.push(...from.footnotes);
    for (const f of from.frames) f.story = into;
    into.frames.push(...from.frames);
    this.stories.splice(this.stories.indexOf(from), 1);
    from.removed = true;
    from.flow.removed = true;
    this.changed();
    return true;
  }

  // Cuts the thread after `frame`; the frames that followed keep threading among themselves with an
  // empty story of their own. The text stays with `frame`'s story.
  unthread(frame) {
    const story = frame.story;
    const i = story.frames.indexOf(frame);
    const rest = story.frames.splice(i + 1);
    if (!rest.length) return;
    const fresh = new Story(this, this.defaultRecord());
    for (const f of rest) f.story = fresh;
    fresh.frames = rest;
    this.stories.splice(this.stories.indexOf(story) + 1, 0, fresh);
    this.changed();
  }
}

module.exports = { Document, TextFrame };
