'use strict';
// Text objects: Text, Character, Word, Line, Paragraph, TextColumn, InsertionPoint, TextStyleRange
// (ranges of a flow, resolved by index as InDesign's text specifiers are) and Story.
const { dom, declare, make, wrapOnce, fail, toArray, expect, number, applyProperties, realm, TARGET } = require('./base');
const { collection, makeCollection } = require('./collection');
const { TABLE_ANCHOR, FOOTNOTE_MARK, ANCHOR } = require('../model/flow');
const { attributeAt, applyParagraphStyle, applyCharacterStyle, setAttribute } = require('../model/formatting');
const layout = require('../model/layout');
const search = require('../model/search');
const special = require('../model/special');
const { Story: StoryModel, Cell: CellModel } = require('../model/story');
const { conditionsOf } = require('../model/conditions');
const E = require('../model/enums');
const { selectIn } = require('./selection');
const { labelMethods } = require('./labels');
const units = require('./units');
const { storyWindow, bringToFront } = require('../model/windows');

// ---- ranges

function range(flow, start, end) {
  return { flow, start, end };
}

function rangeValid(t) {
  return t != null && !t.flow.removed && t.end <= t.flow.length && t.start <= t.end;
}

// The range a text-bearing target stands for (a story, cell or footnote means its whole text).
function rangeOf(t) {
  if (t.start === undefined) return range(t.flow, 0, t.flow.length);
  return t;
}

function textObject(cls, flow, start, end) {
  return make(cls, range(flow, start, end));
}

// The story that holds a flow, and where in its text the flow sits (cells and footnotes sit at
// their anchor).
function storyOf(flow) {
  return flow.owner instanceof StoryModel ? flow.owner : flow.owner.story;
}

function storyIndex(flow, i) {
  if (flow.owner instanceof StoryModel) return i;
  const owner = flow.owner instanceof CellModel ? flow.owner.table : flow.owner;
  return owner.anchorIndex();
}

function parentOf(flow) {
  const o = flow.owner;
  if (o instanceof StoryModel) return wrapOnce(dom.Story, o);
  if (o instanceof CellModel) return wrapOnce(dom.Cell, o);
  return wrapOnce(dom.Footnote, o);
}

// ---- contents

function contentsOf(r) {
  const text = r.flow.text.slice(r.start, r.end);
  if (text.length === 1 && special.valueOf(text) !== undefined) return special.valueOf(text);
  return text;
}

// New text from a script: a string or a SpecialCharacters value. Anchor characters cannot be typed.
function textValue(value) {
  if (typeof value === 'number' && special.characterOf(value) !== undefined) return special.characterOf(value);
  if (typeof value !== 'string') fail('Invalid value for set property "contents". Expected String or SpecialCharacters enumerator.', 30477);
  return value.split(TABLE_ANCHOR).join('').split(FOOTNOTE_MARK).join('').split(ANCHOR).join('');
}

function setContents(r, value) {
  r.flow.replace(r.start, r.end, textValue(value));
}

// ---- sub-ranges

function paragraphsIn(r) {
  const list = r.flow.paragraphRanges();
  if (r.end <= r.start) return [r.flow.paragraphAround(r.start)];
  return list.filter(([s, e]) => s < r.end && e > r.start);
}

const WORD_CHAR = /[\p{L}\p{M}\p{Nd}_'\u2019-]/u;
const IDEOGRAPH = /\p{Unified_Ideograph}/u;

function wordsIn(r) {
  const text = r.flow.text;
  const out = [];
  let i = 0;
  while (i < text.length) {
    const c = text[i];
    if (IDEOGRAPH.test(c)) {
      out.push([i, i + 1]);
      i++;
    } else if (WORD_CHAR.test(c)) {
      const s = i;
      while (i < text.length && WORD_CHAR.test(text[i]) && !IDEOGRAPH.test(text[i])) i++;
      out.push([s, i]);
    } else {
      i++;
    }
  }
  return out.filter(([s, e]) => (r.end > r.start ? s < r.end && e > r.start : s <= r.start && r.start < e));
}

// Composed lines; text of cells and footnotes counts one line per paragraph.
function linesIn(r) {
  if (!(r.flow.owner instanceof StoryModel)) return paragraphsIn(r);
  const out = [];
  for (const [, f] of layout.layoutOf(r.flow.owner).frames) {
    for (const col of f.columns) for (const l of col.lines) out.push(l);
  }
  return out.filter(([s, e]) => (r.end > r.start ? s < r.end && e > r.start : s <= r.start && r.start < e));
}

function styleRangesIn(r) {
  const out = [];
  const a = r.flow.attrs;
  for (let i = r.start; i < r.end;) {
    let j = i + 1;
    while (j < r.end && a[j] === a[i]) j++;
    out.push([i, j]);
    i = j;
  }
  return out;
}

function columnsIn(r) {
  const story = storyOf(r.flow);
  if (r.flow.owner instanceof StoryModel) return layout.columnsOf(story, r.start, r.end);
  const at = storyIndex(r.flow, r.start);
  return layout.columnsOf(story, at, at);
}

function textColumnObject(story, col) {
  return textObject(dom.TextColumn, story.flow, col.column.start, col.column.end);
}

function parentTextFrames(r) {
  const story = storyOf(r.flow);
  if (r.flow.owner instanceof StoryModel) return layout.framesOf(story, r.start, r.end);
  const at = storyIndex(r.flow, r.start);
  return layout.framesOf(story, at, at);
}

function anchoredIn(r, ch, list) {
  if (!(r.flow.owner instanceof StoryModel)) return [];
  const pos = r.flow.positionsOf(ch);
  return list.filter((x, k) => pos[k] >= r.start && pos[k] < Math.max(r.end, r.start + 1));
}

// ---- collections over a range

// `step` (characters 1, insertion points 0): the pieces are every position of the range, each
// `step` long, so they are looked up by index without being listed.
function textCollection(name, element, pieces, step) {
  const spec = {
    element,
    items: (t) => pieces(rangeOf(t)).map(([s, e]) => textObject(element, rangeOf(t).flow, s, e)),
    valid: (t) => (t.start === undefined ? !t.removed : rangeValid(t)),
    textRange: (t, first, last) => textObject(dom.Text, rangeOf(t).flow, first[TARGET].start, last[TARGET].end),
  };
  if (step !== undefined) {
    spec.size = (t) => rangeOf(t).end - rangeOf(t).start + 1 - step;
    spec.itemAt = (t, k) => textObject(element, rangeOf(t).flow, rangeOf(t).start + k, rangeOf(t).start + k + step);
  }
  return collection(name, spec);
}

// ---- find and change

function scopesOf(r) {
  const app = r.flow.document().app;
  if (r.flow.owner instanceof StoryModel && r.start === 0 && r.end === r.flow.length) {
    const story = r.flow.owner;
    return story.flows({ footnotes: app.findChangeGrepOptions.includeFootnotes })
      .map((f) => range(f, 0, f.length));
  }
  return [r];
}

function findIn(scopes, app, reverse) {
  let hits;
  try {
    hits = search.find(scopes, app.findGrep, app.findChangeGrepOptions);
  } catch (e) {
    fail(e.message, 30480);
  }
  const out = hits.map((h) => textObject(dom.Text, h.flow, h.start, h.end));
  return toArray(reverse ? out.reverse() : out);
}

function changeIn(scopes, app, reverse) {
  let hits;
  try {
    hits = search.change(scopes, app.findGrep, app.changeGrep, app.findChangeGrepOptions);
  } catch (e) {
    fail(e.message, 30480);
  }
  const out = hits.map((h) => textObject(dom.Text, h.flow, h.start, h.end));
  return toArray(reverse ? out.reverse() : out);
}

// ---- attribute values between the model and scripts

function styleArg(doc, value, kind) {
  const cls = kind === 'paragraph' ? dom.ParagraphStyle : dom.CharacterStyle;
  if (typeof value === 'string') {
    const all = kind === 'paragraph' ? doc.paragraphRoot.allStyles() : doc.characterRoot.allStyles();
    const found = all.find((s) => s.name === value);
    if (!found) fail('Invalid value for set property. The style "' + value + '" does not exist.', 30477);
    return found;
  }
  return expect(value, cls, kind + ' style');
}

function swatchArg(doc, value) {
  if (typeof value === 'string') {
    const s = doc.swatch(value);
    if (!s) fail('Invalid value for set property "fillColor". The swatch "' + value + '" does not exist.', 30477);
    return s;
  }
  return expect(value, dom.Swatch, 'fillColor');
}

// Converts a script value for text attribute key into the model's value.
function attributeArg(doc, key, value) {
  switch (key) {
    case 'appliedParagraphStyle': return styleArg(doc, value, 'paragraph');
    case 'appliedCharacterStyle': return styleArg(doc, value, 'character');
    case 'fillColor': return swatchArg(doc, value);
    case 'appliedFont': return fontArg(doc, value).family;
    case 'fontStyle': return String(value);
    case 'noBreak': case 'rubyFlag': return !!value;
    case 'rubyString': return String(value);
    case 'pointSize': case 'baselineShift': case 'kerningValue': return number(value, key);
    case 'horizontalScale': case 'verticalScale': {
      const v = number(value, key);
      if (v < 1 || v > 1000) fail('Invalid value for set property "' + key + '". Expected number (1 to 1000).', 30477);
      return v;
    }
    default:
      if (LENGTH_AXIS[key]) return units.toPoints(doc, LENGTH_AXIS[key], number(value, key));
      return value;
  }
}

// Indents and paragraph spaces are lengths in the script's units (the model keeps points).
const LENGTH_AXIS = { leftIndent: 'horizontal', rightIndent: 'horizontal', firstLineIndent: 'horizontal',
  spaceBefore: 'vertical', spaceAfter: 'vertical' };

function fontArg(doc, value) {
  if (typeof value === 'string') return doc.font(value);
  return expect(value, dom.Font, 'appliedFont');
}

// Model value of attribute key as a script value.
function attributeValue(doc, key, value, record) {
  switch (key) {
    case 'appliedParagraphStyle': return wrapOnce(dom.ParagraphStyle, value);
    case 'appliedCharacterStyle': return wrapOnce(dom.CharacterStyle, value);
    case 'fillColor': return dom.swatchObject(value);
    case 'appliedFont': return wrapOnce(dom.Font, doc.font(value, record && record.fontStyle));
    default: return LENGTH_AXIS[key] && typeof value === 'number' ? units.fromPoints(doc, LENGTH_AXIS[key], value) : value;
  }
}

const TEXT_ATTRIBUTES = ['appliedParagraphStyle', 'appliedCharacterStyle', 'pointSize', 'fillColor', 'appliedFont',
  'fontStyle', 'justification', 'spanColumnType', 'leftIndent', 'rightIndent', 'firstLineIndent', 'spaceBefore',
  'spaceAfter', 'noBreak', 'baselineShift', 'horizontalScale', 'verticalScale', 'rubyFlag', 'rubyString'];

function attributeProps() {
  const props = {};
  for (const key of TEXT_ATTRIBUTES) {
    props[key] = {
      get(t) {
        const r = rangeOf(t);
        const doc = r.flow.document();
        const at = Math.min(r.start, Math.max(0, r.end - 1));
        const v = attributeAt(r.flow, at, key);
        return attributeValue(doc, key, v, key === 'appliedFont' ? { fontStyle: attributeAt(r.flow, at, 'fontStyle') } : null);
      },
      set(t, value) {
        const r = rangeOf(t);
        const doc = r.flow.document();
        const v = attributeArg(doc, key, value);
        if (key === 'appliedParagraphStyle') applyParagraphStyle(r.flow, r.start, r.end, v, false);
        else if (key === 'appliedCharacterStyle') applyCharacterStyle(r.flow, r.start, r.end, v);
        else {
          setAttribute(r.flow, r.start, r.end, key, v);
          if (key === 'appliedFont' && typeof value !== 'string') setAttribute(r.flow, r.start, r.end, 'fontStyle', fontArg(doc, value).style);
          if (key === 'appliedFont' && typeof value === 'string' && value.indexOf('\t') >= 0) {
            setAttribute(r.flow, r.start, r.end, 'fontStyle', doc.font(value).style);
          }
        }
      },
    };
  }
  return props;
}

// Kerning belongs to insertion points: the character after a point carries the point's value. A
// range's value is that of its first point; setting it sets every point of the range, its ends
// too. A story's first and last points have no kerning of their own (nothing is kerned there):
// as in InDesign, reading one that was never set is "not applicable", setting it is taken.
const kerningProp = {
  get(t) {
    const r = rangeOf(t);
    const value = r.start < r.flow.length ? attributeAt(r.flow, r.start, 'kerningValue') : undefined;
    if ((r.start === 0 && !value) || value === undefined) fail('The property is not applicable in the current state.', 30614);
    return value;
  },
  set(t, value) {
    const r = rangeOf(t);
    const v = attributeArg(r.flow.document(), 'kerningValue', value);
    setAttribute(r.flow, r.start, Math.min(r.end + 1, r.flow.length), 'kerningValue', v);
  },
};

// ---- the members shared by Text objects and Story

function sharedTextMembers() {
  const props = {
    ...attributeProps(),
    kerningValue: kerningProp,
    contents: {
      get: (t) => contentsOf(rangeOf(t)),
      set: (t, v) => setContents(rangeOf(t), v),
    },
    length: { get: (t) => rangeOf(t).end - rangeOf(t).start },
    paragraphs: { get: (t) => makeCollection(dom.Paragraphs, t) },
    characters: { get: (t) => makeCollection(dom.Characters, t) },
    words: { get: (t) => makeCollection(dom.Words, t) },
    lines: { get: (t) => makeCollection(dom.Lines, t) },
    insertionPoints: { get: (t) => makeCollection(dom.InsertionPoints, t) },
    textStyleRanges: { get: (t) => makeCollection(dom.TextStyleRanges, t) },
    textColumns: { get: (t) => makeCollection(dom.TextColumns, t) },
    texts: { get: (t) => makeCollection(dom.Texts, t) },
    tables: { get: (t) => makeCollection(dom.Tables, rangeOf(t)) },
    footnotes: { get: (t) => makeCollection(dom.Footnotes, rangeOf(t)) },
    textFrames: { get: (t) => makeCollection(dom.TextFrames, { kind: 'text', range: rangeOf(t) }) },
    tabStops: { get: (t) => makeCollection(dom.TabStops, rangeOf(t)) },
    appliedConditions: {
      get: (t) => toArray(conditionsAt(rangeOf(t)).map((c) => wrapOnce(dom.Condition, c))),
      set: (t, v) => applyConditions(rangeOf(t), v, true),
    },
    properties: { get: (t, self) => propertiesOf(self), set: (t, v, self) => applyProperties(self, v) },
  };
  const methods = {
    findGrep: (t, [reverse]) => findIn(scopesOf(rangeOf(t)), rangeOf(t).flow.document().app, reverse),
    changeGrep: (t, [reverse]) => changeIn(scopesOf(rangeOf(t)), rangeOf(t).flow.document().app, reverse),
    applyParagraphStyle(t, [style, clearingOverrides]) {
      const r = rangeOf(t);
      applyParagraphStyle(r.flow, r.start, r.end, styleArg(r.flow.document(), style, 'paragraph'), clearingOverrides !== false);
    },
    applyCharacterStyle(t, [style]) {
      const r = rangeOf(t);
      applyCharacterStyle(r.flow, r.start, r.end, styleArg(r.flow.document(), style, 'character'));
    },
    remove(t) {
      const r = rangeOf(t);
      r.flow.replace(r.start, r.end, '');
    },
    select: (t, [existing], self) => selectIn(rangeOf(t).flow.document(), [self], existing),
    move: (t, [to, reference]) => moveText(rangeOf(t), to, reference),
    applyConditions: (t, [using, removingExisting]) => applyConditions(rangeOf(t), using, !!removingExisting),
  };
  return { props, methods };
}

// ---- conditions (dom/conditions.js): each character's list

function conditionsAt(r) {
  return conditionsOf(r.flow.attrs[Math.min(r.start, Math.max(0, r.end - 1))] || r.flow.recordAt(r.start));
}

function applyConditions(r, using, replace) {
  const doc = r.flow.document();
  const list = Array.prototype.slice.call(using == null ? [] : using).map((c) => {
    const found = typeof c === 'string' ? doc.conditions.find((x) => x.name === c) : expect(c, dom.Condition, 'condition');
    if (!found) fail('Invalid value for parameter "using".', 30477);
    return found;
  });
  r.flow.mapRecords(r.start, r.end, (rec) => {
    const out = replace ? [] : conditionsOf(rec).slice();
    for (const c of list) if (!out.includes(c)) out.push(c);
    return { ...rec, cov: { ...rec.cov, appliedConditions: Object.freeze(out) } };
  });
}

// Where text goes relative to a story, a text frame (its own text) or a piece of text.
function destinationOf(to, reference) {
  let r;
  if (reference instanceof dom.Story) r = rangeOf(reference[TARGET]);
  else if (reference instanceof dom.TextFrame) r = layout.frameRange(reference[TARGET]);
  else r = rangeOf(expect(reference, dom.Text, 'reference'));
  const flow = r.flow || reference[TARGET].story.flow;
  switch (to) {
    case E.LocationOptions.AT_BEGINNING: case E.LocationOptions.BEFORE: return { flow, at: r.start };
    case E.LocationOptions.AT_END: case E.LocationOptions.AFTER: return { flow, at: r.end };
  }
  return fail('Invalid value for parameter "to" of method "move".', 30477);
}

// Text.move: the characters go with their formats, and the tables, footnotes and anchored frames
// they anchor with them (into a story only: cells and footnotes anchor nothing in this model).
function moveText(r, to, reference) {
  const dest = destinationOf(to, reference);
  const text = r.flow.text.slice(r.start, r.end);
  const anchors = text.includes(TABLE_ANCHOR) || text.includes(FOOTNOTE_MARK) || text.includes(ANCHOR);
  if (anchors && !(dest.flow.owner instanceof StoryModel)) fail('Tables, footnotes and anchored objects cannot go into a cell or footnote.', 30477);
  if (dest.flow === r.flow && dest.at > r.start && dest.at < r.end) fail('Cannot move text into itself.', 30477);
  const taken = anchors ? r.flow.owner.takeAnchors(r.start, text) : null;
  const records = r.flow.cut(r.start, r.end);
  const at = dest.flow === r.flow && dest.at >= r.end ? dest.at - text.length : dest.at;
  dest.flow.insertRecords(at, text, records);
  if (taken) dest.flow.owner.placeAnchors(at, taken);
  return textObject(dom.Text, dest.flow, at, at + text.length);
}

function propertiesOf(self) {
  const out = {};
  for (const key of TEXT_ATTRIBUTES.concat(['contents'])) out[key] = self[key];
  return realm().object(out);
}

// ---- classes

const shared = sharedTextMembers();

dom.Text = declare('Text', {
  valid: rangeValid,
  props: {
    ...shared.props,
    index: { get: (t) => t.start },
    parent: { get: (t) => parentOf(t.flow) },
    parentStory: { get: (t) => wrapOnce(dom.Story, storyOf(t.flow)) },
    parentTextFrames: { get: (t) => toArray(parentTextFrames(t).map((f) => wrapOnce(dom.TextFrame, f))) },
    horizontalOffset: { get: (t) => position(t).x },
    endHorizontalOffset: { get: (t) => endPosition(t) },
    baseline: { get: (t) => position(t).baseline },
  },
  methods: shared.methods,
});

// Where the first character of a range sits: x of its column plus its place on the line, and the
// baseline of its line.
function position(t) {
  const story = storyOf(t.flow);
  const at = storyIndex(t.flow, t.start);
  const p = layout.placeOf(story, at);
  if (!p) fail('The text is overset; it has no position.', 30481);
  const line = p.column.lines[p.lineIndex] || [at, at];
  const along = t.flow.owner instanceof StoryModel ? layout.advance(story.flow, p.frame.columnGeometry(), line[0], at, p.column.width) : 0;
  return {
    x: p.column.left + along,
    baseline: p.column.top + (p.lineIndex + 1) * p.lineHeight,
  };
}

// Where a range ends: after its last character, on that character's line.
function endPosition(t) {
  if (t.end <= t.start) return position(t).x;
  const last = position(range(t.flow, t.end - 1, t.end));
  if (!(t.flow.owner instanceof StoryModel)) return last.x;
  const story = storyOf(t.flow);
  const at = storyIndex(t.flow, t.end - 1);
  const p = layout.placeOf(story, at);
  return last.x + layout.advance(story.flow, p.frame.columnGeometry(), at, at + 1, p.column.width);
}

for (const name of ['Character', 'Word', 'Line', 'Paragraph', 'TextColumn', 'InsertionPoint', 'TextStyleRange']) {
  dom[name] = declare(name, { base: dom.Text });
}

dom.Paragraphs = textCollection('Paragraphs', dom.Paragraph, paragraphsIn);
dom.Characters = textCollection('Characters', dom.Character, (r) => {
  const out = [];
  for (let i = r.start; i < r.end; i++) out.push([i, i + 1]);
  return out;
}, 1);
dom.Words = textCollection('Words', dom.Word, wordsIn);
dom.Lines = textCollection('Lines', dom.Line, linesIn);
dom.InsertionPoints = textCollection('InsertionPoints', dom.InsertionPoint, (r) => {
  const out = [];
  for (let i = r.start; i <= r.end; i++) out.push([i, i]);
  return out;
}, 0);
dom.TextStyleRanges = textCollection('TextStyleRanges', dom.TextStyleRange, styleRangesIn);
dom.Texts = textCollection('Texts', dom.Text, (r) => [[r.start, r.end]]);
dom.TextColumns = collection('TextColumns', {
  element: dom.TextColumn,
  items: (t) => columnsIn(rangeOf(t)).map((c) => textColumnObject(storyOf(rangeOf(t).flow), c)),
  valid: (t) => (t.start === undefined ? !t.removed : rangeValid(t)),
});

// A story has no kerning of its own (its text's insertion points do), nor conditions (its text has).
const storyText = textMembers(Object.keys(shared.props).filter((k) => k !== 'kerningValue' && k !== 'appliedConditions').concat(['findGrep', 'changeGrep']));

dom.Story = declare('Story', {
  props: {
    ...storyText.props,
    index: { get: (t) => t.doc.stories.indexOf(t) },
    id: { get: (t) => t.id },
    parent: { get: (t) => wrapOnce(dom.Document, t.doc) },
    textContainers: { get: (t) => toArray(t.frames.map((f) => wrapOnce(dom.TextFrame, f))) },
    overflows: { get: (t) => layout.layoutOf(t).overset >= 0 },
    storyPreferences: { get: (t) => make(dom.StoryPreference, t) },
  },
  methods: {
    ...storyText.methods,
    ...labelMethods,
    // A story goes with its frames.
    remove: (t) => {
      for (const f of t.frames.slice()) t.doc.removeFrame(f);
    },
    // Opens the story editor on the story, in front.
    storyEdit: (t) => {
      const win = storyWindow(t);
      bringToFront(win);
      return wrapOnce(dom.StoryWindow, win);
    },
  },
});

dom.StoryPreference = declare('StoryPreference', {
  props: {
    opticalMarginAlignment: { get: (t) => !!t.opticalMarginAlignment, set: (t, v) => { t.opticalMarginAlignment = !!v; } },
    opticalMarginSize: {
      get: (t) => (t.opticalMarginSize === undefined ? 12 : t.opticalMarginSize),
      set: (t, v) => { t.opticalMarginSize = number(v, 'opticalMarginSize'); },
    },
    // Only in InDesign's CJK editions (the type definitions lack it). Vertical text is laid out
    // down the frame; glyph rotation and line positions stay those of horizontal text.
    storyOrientation: {
      get: (t) => (t.vertical ? E.StoryHorizontalOrVertical.VERTICAL : E.StoryHorizontalOrVertical.HORIZONTAL),
      set(t, v) {
        const values = [E.StoryHorizontalOrVertical.HORIZONTAL, E.StoryHorizontalOrVertical.VERTICAL];
        if (!values.includes(v)) fail('Invalid enumeration value for storyOrientation.', 30477);
        t.vertical = v === E.StoryHorizontalOrVertical.VERTICAL;
        t.doc.changed();
      },
    },
    parent: { get: (t) => wrapOnce(dom.Story, t) },
  },
});

// ---- tab stops: kept per paragraph; read from the first paragraph of a range, changed on all.

function tabsOf(r) {
  return attributeAt(r.flow, r.start, 'tabStops') || [];
}

function setTabs(r, fn) {
  const [s, e] = r.flow.paragraphSpan(r.start, r.end);
  if (e > s) r.flow.mapRecords(s, e, (rec) => ({ ...rec, pov: { ...rec.pov, tabStops: fn(rec.pov.tabStops || []) } }));
}

dom.TabStop = declare('TabStop', {
  valid: (t) => rangeValid(t.range) && t.index < tabsOf(t.range).length,
  props: {
    position: tabProp('position', (v) => number(v, 'position')),
    alignment: tabProp('alignment', (v) => v),
    leader: tabProp('leader', (v) => String(v)),
    alignmentCharacter: tabProp('alignmentCharacter', (v) => String(v)),
    index: { get: (t) => t.index },
    parent: { get: (t) => textObject(dom.Text, t.range.flow, t.range.start, t.range.end) },
  },
  methods: {
    remove: (t) => setTabs(t.range, (tabs) => tabs.filter((x, i) => i !== t.index)),
  },
});

function tabProp(key, convert) {
  return {
    get: (t) => tabsOf(t.range)[t.index][key],
    set: (t, v) => setTabs(t.range, (tabs) => tabs.map((x, i) => (i === t.index ? { ...x, [key]: convert(v) } : x))),
  };
}

dom.TabStops = collection('TabStops', {
  element: dom.TabStop,
  items: (r) => tabsOf(r).map((x, index) => make(dom.TabStop, { range: r, index })),
  valid: rangeValid,
  add(r, [withProperties]) {
    const index = tabsOf(r).length;
    setTabs(r, (tabs) => tabs.concat([{ position: 0, alignment: E.TabStopAlignment.LEFT_ALIGN, leader: '', alignmentCharacter: '.' }]));
    const tab = make(dom.TabStop, { range: r, index });
    applyProperties(tab, withProperties);
    return tab;
  },
});

// Picks shared text members by name, for the classes that have only some of them (Cell, Footnote,
// TextFrame).
function textMembers(names) {
  const props = {};
  const methods = {};
  for (const n of names) {
    if (shared.props[n]) props[n] = shared.props[n];
    else if (shared.methods[n]) methods[n] = shared.methods[n];
    else throw new Error('no shared text member ' + n);
  }
  return { props, methods };
}

module.exports = { anchoredIn, textMembers, textObject, range, findIn, changeIn, rangeValid, attributeArg, attributeValue };
