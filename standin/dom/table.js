'use strict';
// Tables with their cells, and footnotes. A table sits at its anchor character in the story; a
// footnote at its reference mark. Each cell and footnote has a text flow of its own.
const { dom, declare, wrapOnce, toArray, applyProperties, fail, TARGET } = require('./base');
const { collection, makeCollection } = require('./collection');
const { textMembers, textObject, anchoredIn, rangeValid } = require('./text');
const { TABLE_ANCHOR, FOOTNOTE_MARK } = require('../model/flow');
const { Footnote: FootnoteModel, Story: StoryModel } = require('../model/story');
const layout = require('../model/layout');
const E = require('../model/enums');

function anchorPoint(owner) {
  return textObject(dom.InsertionPoint, owner.story.flow, owner.anchorIndex(), owner.anchorIndex());
}

const cellText = textMembers(['contents', 'texts', 'paragraphs', 'characters', 'words', 'lines', 'insertionPoints',
  'textStyleRanges', 'textColumns', 'tables', 'findGrep', 'changeGrep']);

dom.Cell = declare('Cell', {
  props: {
    ...cellText.props,
    name: { get: (t) => t.name },
    index: { get: (t) => t.table.cells().indexOf(t) },
    parent: { get: (t) => wrapOnce(dom.Table, t.table) },
  },
  methods: cellText.methods,
});

dom.Cells = collection('Cells', {
  element: dom.Cell,
  byName: true,
  items: (table) => table.cells().map((c) => wrapOnce(dom.Cell, c)),
  valid: (table) => !table.removed,
});

dom.Table = declare('Table', {
  props: {
    cells: { get: (t) => makeCollection(dom.Cells, t) },
    columnCount: { get: (t) => t.columnCount },
    bodyRowCount: { get: (t) => t.rows.length },
    headerRowCount: { get: () => 0 },
    footerRowCount: { get: () => 0 },
    contents: { get: (t) => toArray(t.cells().map((c) => c.flow.text)) },
    storyOffset: { get: (t) => anchorPoint(t) },
    index: { get: (t) => t.story.tables.indexOf(t) },
    id: { get: (t) => t.id },
    // The frame that holds the anchor; the story when the anchor is overset.
    parent: {
      get(t) {
        const f = layout.framesOf(t.story, t.anchorIndex(), t.anchorIndex())[0];
        return f ? wrapOnce(dom.TextFrame, f) : wrapOnce(dom.Story, t.story);
      },
    },
  },
  methods: {
    remove(t) {
      const i = t.anchorIndex();
      t.story.flow.replace(i, i + 1, '');
    },
  },
});

dom.Tables = collection('Tables', {
  element: dom.Table,
  items: (r) => anchoredIn(r, TABLE_ANCHOR, r.flow.owner instanceof StoryModel ? r.flow.owner.tables : [])
    .map((t) => wrapOnce(dom.Table, t)),
  valid: rangeValid,
});

const noteText = textMembers(['contents', 'texts', 'paragraphs', 'characters', 'words', 'lines', 'insertionPoints',
  'textStyleRanges', 'textColumns']);

dom.Footnote = declare('Footnote', {
  props: {
    ...noteText.props,
    storyOffset: { get: (t) => anchorPoint(t) },
    index: { get: (t) => t.story.footnotes.indexOf(t) },
    id: { get: (t) => t.id },
    parent: { get: (t) => wrapOnce(dom.Story, t.story) },
  },
  methods: {
    remove(t) {
      const i = t.anchorIndex();
      t.story.flow.replace(i, i + 1, '');
    },
  },
});

// add([at, reference, withProperties]): a new footnote reference at the reference's place
// (LocationOptions.BEFORE/AFTER an insertion point or text), else at the end of the range.
function addFootnote(r, [at, reference, withProperties]) {
  const story = r.flow.owner;
  if (!(story instanceof StoryModel)) fail('Footnotes cannot be added here.', 30483);
  let pos = r.end;
  if (at === E.LocationOptions.AT_BEGINNING) pos = r.start;
  if ((at === E.LocationOptions.BEFORE || at === E.LocationOptions.AFTER) && reference != null) {
    const ref = reference[TARGET];
    if (!ref || ref.flow !== r.flow || !rangeValid(ref)) fail('Invalid reference for footnotes.add.', 30477);
    pos = at === E.LocationOptions.BEFORE ? ref.start : ref.end;
  }
  const note = new FootnoteModel(story, r.flow.recordAt(pos));
  story.footnotes.splice(r.flow.countBefore(FOOTNOTE_MARK, pos), 0, note);
  r.flow.replace(pos, pos, FOOTNOTE_MARK, r.flow.recordAt(pos));
  const obj = wrapOnce(dom.Footnote, note);
  applyProperties(obj, withProperties);
  return obj;
}

dom.Footnotes = collection('Footnotes', {
  element: dom.Footnote,
  items: (r) => anchoredIn(r, FOOTNOTE_MARK, r.flow.owner instanceof StoryModel ? r.flow.owner.footnotes : [])
    .map((f) => wrapOnce(dom.Footnote, f)),
  valid: rangeValid,
  add: addFootnote,
});


