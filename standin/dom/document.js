'use strict';
// Documents and their preferences.
const { dom, declare, make, wrapOnce, toArray, applyProperties, fail, number } = require('./base');
const { collection, makeCollection } = require('./collection');
const { range, findIn, changeIn } = require('./text');
const { marginsOf } = require('./layout');
const { allStyles } = require('./styles');
const { itemMembers, containers } = require('./page_items');
const { labelMethods } = require('./labels');
const conditions = require('./conditions');
const { selectArgument } = require('./selection');
const units = require('./units');
const { Document: DocumentModel } = require('../model/document');
const E = require('../model/enums');
const { searchedInDocument } = require('../model/layers');
const { watermarkPreferences } = require('./watermark');
const { documentMembers } = require('./document_files');
const { exportFile } = require('./export');
const { windowMembers } = require('./windows');

// The whole document as Find/Change searches it under the application's options.
function storyScopes(doc) {
  const options = doc.app.findChangeGrepOptions;
  const withNotes = options.includeFootnotes;
  const out = [];
  for (const story of doc.stories) {
    if (!searchedInDocument(story, options)) continue;
    for (const f of story.flows({ footnotes: withNotes })) out.push(range(f, 0, f.length));
  }
  return out;
}

dom.DocumentPreference = declare('DocumentPreference', {
  props: {
    pageWidth: {
      get: (d) => units.fromPoints(d, 'horizontal', d.pageWidth),
      set(d, v) {
        d.pageWidth = units.toPoints(d, 'horizontal', number(v, 'pageWidth'));
        d.changed();
      },
    },
    pageHeight: {
      get: (d) => units.fromPoints(d, 'vertical', d.pageHeight),
      set(d, v) {
        d.pageHeight = units.toPoints(d, 'vertical', number(v, 'pageHeight'));
        d.changed();
      },
    },
    facingPages: {
      get: (d) => d.facingPages,
      set(d, v) {
        d.facingPages = !!v;
        d.changed();
      },
    },
    pagesPerDocument: {
      get: (d) => d.pages.length,
      set(d, v) {
        const n = number(v, 'pagesPerDocument');
        if (n < 1 || n !== Math.floor(n)) fail('Invalid value for set property "pagesPerDocument".', 30477);
        while (d.pages.length < n) d.addPage();
        while (d.pages.length > n) d.removePage(d.pages[d.pages.length - 1]);
      },
    },
    properties: { set: (d, v, self) => applyProperties(self, v) },
  },
});

// Only the separator: the text a new footnote gets after its number marker.
dom.FootnoteOption = declare('FootnoteOption', {
  props: {
    separatorText: { get: (d) => d.footnoteOptions.separatorText, set: (d, v) => { d.footnoteOptions.separatorText = String(v); } },
    parent: { get: (d) => wrapOnce(dom.Document, d) },
  },
});

dom.Stories = collection('Stories', {
  element: dom.Story,
  byID: true,
  items: (d) => d.stories.map((s) => wrapOnce(dom.Story, s)),
});

dom.Document = declare('Document', {
  props: {
    name: { get: (d) => d.name },
    index: { get: (d) => d.app.documents.indexOf(d) },
    id: { get: (d) => d.id },
    parent: { get: (d) => dom.application(d.app) },
    pages: { get: (d) => makeCollection(dom.Pages, { doc: d }) },
    spreads: { get: (d) => makeCollection(dom.Spreads, d) },
    sections: { get: (d) => makeCollection(dom.Sections, d) },
    stories: { get: (d) => makeCollection(dom.Stories, d) },
    textFrames: { get: (d) => makeCollection(dom.TextFrames, { kind: 'document', doc: d }) },
    ...itemMembers(containers.document),
    allParagraphStyles: { get: (d) => toArray(allStyles(d, 'paragraph').map((s) => wrapOnce(dom.ParagraphStyle, s))) },
    allCharacterStyles: { get: (d) => toArray(allStyles(d, 'character').map((s) => wrapOnce(dom.CharacterStyle, s))) },
    paragraphStyles: { get: (d) => makeCollection(dom.ParagraphStyles, d.paragraphRoot) },
    characterStyles: { get: (d) => makeCollection(dom.CharacterStyles, d.characterRoot) },
    paragraphStyleGroups: { get: (d) => makeCollection(dom.ParagraphStyleGroups, d.paragraphRoot) },
    characterStyleGroups: { get: (d) => makeCollection(dom.CharacterStyleGroups, d.characterRoot) },
    swatches: { get: (d) => makeCollection(dom.Swatches, d) },
    layers: { get: (d) => makeCollection(dom.Layers, d) },
    masterSpreads: { get: (d) => makeCollection(dom.MasterSpreads, d) },
    colors: { get: (d) => makeCollection(dom.Colors, d) },
    gradients: { get: (d) => makeCollection(dom.Gradients, d) },
    fonts: { get: (d) => makeCollection(dom.Fonts, d) },
    crossReferenceSources: { get: (d) => makeCollection(dom.CrossReferenceSources, d) },
    hyperlinks: { get: (d) => makeCollection(dom.Hyperlinks, d) },
    marginPreferences: { get: (d) => marginsOf({ margins: d.margins, removed: false }, d) },
    documentPreferences: { get: (d) => make(dom.DocumentPreference, d) },
    viewPreferences: { get: (d) => make(dom.ViewPreference, d) },
    ...conditions.documentMembers,
    watermarkPreferences,
    footnoteOptions: { get: (d) => make(dom.FootnoteOption, d) },
    ...documentMembers.props,
    htmlExportPreferences: { get: (d) => make(dom.HTMLExportPreference, d.htmlExport) },
    ...windowMembers,
  },
  methods: {
    findGrep: (d, [reverse]) => findIn(storyScopes(d), d.app, reverse),
    changeGrep: (d, [reverse]) => changeIn(storyScopes(d), d.app, reverse),
    ...documentMembers.methods,
    exportFile,
    select: (d, args) => selectArgument(d, args),
    ...labelMethods,
  },
});

// Documents.add([showingWindow, documentPreset, withProperties]): a new one-page document in front,
// its rulers in millimetres as Chinese InDesign's defaults have them.
dom.Documents = collection('Documents', {
  element: dom.Document,
  byName: true,
  byID: true,
  items: (app) => app.documents.map((d) => wrapOnce(dom.Document, d)),
  add(app, args) {
    let n = 1;
    while (app.documents.some((d) => d.name === 'Untitled-' + n)) n++;
    const doc = new DocumentModel(app, { name: 'Untitled-' + n, units: E.MeasurementUnits.MILLIMETERS });
    doc.addPage(E.LocationOptions.AT_END);
    app.documents.unshift(doc);
    const obj = wrapOnce(dom.Document, doc);
    const props = args.find((a) => a != null && typeof a === 'object');
    applyProperties(obj, props);
    doc.savedVersion = doc.version;
    return obj;
  },
});

module.exports = { storyScopes };
