'use strict';
// Text frames anchored in a story's text. The anchor is a U+FFFC character in the host story; the
// n-th anchor character belongs to the story's n-th anchored frame (`story.anchored`). An
// anchored frame is no frame of the document's own (not in `doc.frames`, so page, spread and
// document textFrames leave it out); its text is a story of the document like any other. Its
// size is its own, its place follows from its anchor and its anchoredObjectSettings every time
// it is read, as InDesign recomposes it: inline on the anchor's line, or (custom position) an
// anchor point of the frame put on a reference point of the line, column, host frame, page
// margins or page, moved by the offsets and mirrored on left-hand pages when spine-relative.
// In vertical text the settings turn with the text, as InDesign's X and Y references follow the
// character and line directions: X (the horizontal settings) runs down the lines, from the
// top ("left") to the bottom ("right"); Y runs across them, from the right ("top") leftwards.
const E = require('./enums');
const layout = require('./layout');
const { TextFrame } = require('./document');
const { Story } = require('./story');
const { ANCHOR } = require('./flow');

const P = E.AnchorPosition;
const H = E.AnchoredRelativeTo;
const V = E.VerticallyRelativeTo;

function defaultSettings() {
  return {
    anchoredPosition: P.INLINE_POSITION,
    anchorPoint: E.AnchorPoint.TOP_LEFT_ANCHOR,
    horizontalReferencePoint: H.TEXT_FRAME,
    horizontalAlignment: E.HorizontalAlignment.LEFT_ALIGN,
    verticalReferencePoint: V.LINE_BASELINE,
    verticalAlignment: E.VerticalAlignment.TOP_ALIGN,
    anchorXoffset: 0,
    anchorYoffset: 0,
    anchorSpaceAbove: 0,
    spineRelative: false,
    lockPosition: false,
    pinPosition: true,
  };
}

// Fractions of the frame's width and height at which each anchor point lies.
const POINT_AT = new Map([
  [E.AnchorPoint.TOP_LEFT_ANCHOR, [0, 0]], [E.AnchorPoint.TOP_CENTER_ANCHOR, [0.5, 0]],
  [E.AnchorPoint.TOP_RIGHT_ANCHOR, [1, 0]], [E.AnchorPoint.LEFT_CENTER_ANCHOR, [0, 0.5]],
  [E.AnchorPoint.CENTER_ANCHOR, [0.5, 0.5]], [E.AnchorPoint.RIGHT_CENTER_ANCHOR, [1, 0.5]],
  [E.AnchorPoint.BOTTOM_LEFT_ANCHOR, [0, 1]], [E.AnchorPoint.BOTTOM_CENTER_ANCHOR, [0.5, 1]],
  [E.AnchorPoint.BOTTOM_RIGHT_ANCHOR, [1, 1]],
]);

const ALIGN_AT = new Map([
  [E.HorizontalAlignment.LEFT_ALIGN, 0], [E.HorizontalAlignment.TEXT_ALIGN, 0],
  [E.HorizontalAlignment.CENTER_ALIGN, 0.5], [E.HorizontalAlignment.RIGHT_ALIGN, 1],
]);

const VALIGN_AT = new Map([
  [E.VerticalAlignment.TOP_ALIGN, 0], [E.VerticalAlignment.CENTER_ALIGN, 0.5], [E.VerticalAlignment.BOTTOM_ALIGN, 1],
]);

// Line references: the line's top (the model has no ascent, cap height or x height of its own),
// its middle or its baseline.
const LINE_AT = new Map([
  [V.TOP_OF_LEADING, 0], [V.LINE_ASCENT, 0], [V.CAPHEIGHT, 0], [V.LINE_XHEIGHT, 0], [V.EMBOX_TOP, 0],
  [V.EMBOX_MIDDLE, 0.5], [V.LINE_BASELINE, 1], [V.EMBOX_BOTTOM, 1],
]);

class AnchoredFrame extends TextFrame {
  constructor(doc, host, size) {
    super(doc, doc.pages[0], [0, 0, size.height, size.width]);
    this.host = host;
    this.size = { ...size };
    this.settings = defaultSettings();
  }

  // Its anchor moved into another story's text (Text.move).
  moveTo(story) {
    this.host = story;
  }

  // Page, spread and bounds follow the anchor; assignments from the base class are ignored.
  get page() {
    const p = this.place();
    return p ? p.frame.page : this.doc.pages[0];
  }

  set page(v) {}

  get spread() {
    return this.doc.spreadOf(this.page);
  }

  set spread(v) {}

  get bounds() {
    const p = this.place();
    const { width: w, height: h } = this.size;
    return p ? resolve(this, p, w, h) : [0, 0, h, w];
  }

  // A script's bounds give the frame its size; its place stays the anchor's.
  set bounds(value) {
    this.size = { width: value[3] - value[1], height: value[2] - value[0] };
    this.grid = null;
    this.doc.changed();
  }

  anchorIndex() {
    return this.host.anchorIndex(this.host.anchored, ANCHOR, this);
  }

  // Where the anchor is composed; null when it is overset (the frame is then on no page).
  place() {
    if (this.removed || this.host.removed) return null;
    const at = this.anchorIndex();
    const p = at < 0 ? null : layout.placeOf(this.host, at);
    if (!p) return null;
    const line = p.column.lines[p.lineIndex] || [at, at];
    const [t, , b] = p.frame.bounds;
    const along = this.host.vertical ? b - t : p.column.width;
    const advance = layout.advance(this.host.flow, p.frame.columnGeometry(), line[0], at, along);
    if (this.host.vertical) {
      // Lines run down from the frame's top, one after the other leftwards from the column's right.
      const right = p.column.left + p.column.width - p.lineIndex * p.lineHeight;
      return { ...p, vertical: true, y: t + advance, lineRight: right, lineLeft: right - p.lineHeight };
    }
    const top = p.column.top + p.lineIndex * p.lineHeight;
    return { ...p, x: p.column.left + advance, lineTop: top, baseline: top + p.lineHeight };
  }

  parentPage() {
    const p = this.place();
    return p ? p.frame.parentPage() : null;
  }

  // Its anchor has gone: the frame and its text go.
  remove() {
    this.removed = true;
    this.story.remove();
    this.doc.stories.splice(this.doc.stories.indexOf(this.story), 1);
    this.doc.changed();
  }
}

function resolve(frame, p, w, h) {
  if (p.vertical) return resolveVertical(frame, p, w, h);
  const s = frame.settings;
  if (s.anchoredPosition === P.INLINE_POSITION) {
    const bottom = p.baseline - s.anchorYoffset;
    const left = p.x + s.anchorXoffset;
    return [bottom - h, left, bottom, left + w];
  }
  if (s.anchoredPosition === P.ABOVE_LINE) {
    const bottom = p.lineTop - s.anchorSpaceAbove;
    return [bottom - h, p.column.left, bottom, p.column.left + w];
  }
  const page = p.frame.parentPage() || p.frame.page;
  const mirror = s.spineRelative && page.side === E.PageSideOptions.LEFT_HAND;
  const flip = (f) => (mirror ? 1 - f : f);
  const [fx, fy] = POINT_AT.get(s.anchorPoint) || [0, 0];
  const [l, r] = horizontalBox(s.horizontalReferencePoint, p, page);
  const x = l + (r - l) * flip(ALIGN_AT.get(s.horizontalAlignment) || 0) + (mirror ? -1 : 1) * s.anchorXoffset;
  const [t, b] = verticalBox(s.verticalReferencePoint, p, page);
  const y = t + (b - t) * (LINE_AT.has(s.verticalReferencePoint) ? LINE_AT.get(s.verticalReferencePoint)
    : (VALIGN_AT.get(s.verticalAlignment) || 0)) + s.anchorYoffset;
  const left = x - flip(fx) * w;
  const top = y - fy * h;
  return [top, left, top + h, left + w];
}

function horizontalBox(ref, p, page) {
  switch (ref) {
    case H.ANCHOR_LOCATION: return [p.x, p.x];
    case H.COLUMN_EDGE: return [p.column.left, p.column.left + p.column.width];
    case H.PAGE_MARGINS: return [page.marginBounds()[1], page.marginBounds()[3]];
    case H.PAGE_EDGE: return [page.bounds[1], page.bounds[3]];
    default: return [p.frame.bounds[1], p.frame.bounds[3]];
  }
}

function verticalBox(ref, p, page) {
  if (LINE_AT.has(ref)) return [p.lineTop, p.baseline];
  switch (ref) {
    case V.PAGE_MARGINS: return [page.marginBounds()[0], page.marginBounds()[2]];
    case V.PAGE_EDGE: return [page.bounds[0], page.bounds[2]];
    default: return [p.frame.bounds[0], p.frame.bounds[2]];  // the column's edges are the frame's
  }
}

// Vertical text, in turned coordinates: u down the line (the settings' X), v across the lines
// leftwards (their Y, v = -x). Inline, the frame sits in the line with its right edge on the
// line's right less anchorYoffset; above the line, to the line's right. Spine-relative
// mirroring is left out: the spine runs along vertical lines, not across them.
function resolveVertical(frame, p, w, h) {
  const s = frame.settings;
  const page = p.frame.parentPage() || p.frame.page;
  const [ft, fl, fb, fr] = p.frame.bounds;
  const lineBox = [-p.lineRight, -p.lineLeft];
  let u;
  let v;
  if (s.anchoredPosition === P.INLINE_POSITION) {
    u = p.y + s.anchorXoffset;
    v = lineBox[0] + s.anchorYoffset;
  } else if (s.anchoredPosition === P.ABOVE_LINE) {
    u = ft;
    v = lineBox[0] - s.anchorSpaceAbove - w;
  } else {
    const [fu, fv] = POINT_AT.get(s.anchorPoint) || [0, 0];
    const along = ((ref) => {
      switch (ref) {
        case H.ANCHOR_LOCATION: return [p.y, p.y];
        case H.PAGE_MARGINS: return [page.marginBounds()[0], page.marginBounds()[2]];
        case H.PAGE_EDGE: return [page.bounds[0], page.bounds[2]];
        default: return [ft, fb];
      }
    })(s.horizontalReferencePoint);
    const across = ((ref) => {
      if (LINE_AT.has(ref)) return lineBox;
      switch (ref) {
        case V.PAGE_MARGINS: return [-page.marginBounds()[3], -page.marginBounds()[1]];
        case V.PAGE_EDGE: return [-page.bounds[3], -page.bounds[1]];
        default: return [-fr, -fl];
      }
    })(s.verticalReferencePoint);
    const atU = along[0] + (along[1] - along[0]) * (ALIGN_AT.get(s.horizontalAlignment) || 0) + s.anchorXoffset;
    const atV = across[0] + (across[1] - across[0]) * (LINE_AT.has(s.verticalReferencePoint)
      ? LINE_AT.get(s.verticalReferencePoint) : (VALIGN_AT.get(s.verticalAlignment) || 0)) + s.anchorYoffset;
    // The frame's extent down the line is its height, across the lines its width.
    u = atU - fu * h;
    v = atV - fv * w;
  }
  return [u, -v - w, u + h, -v];
}

// A new frame anchored at index `at` of the host story's text, with a story of its own.
function addAnchoredFrame(host, at, size) {
  const doc = host.doc;
  const frame = new AnchoredFrame(doc, host, size);
  const story = new Story(doc, doc.defaultRecord());
  story.frames.push(frame);
  frame.story = story;
  doc.stories.push(story);
  host.anchored.splice(host.flow.countBefore(ANCHOR, at), 0, frame);
  host.flow.replace(at, at, ANCHOR, host.flow.recordAt(at));
  return frame;
}

module.exports = { AnchoredFrame, addAnchoredFrame, defaultSettings };
