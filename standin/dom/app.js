'use strict';
// The application object `app` and its preferences.
const { dom, declare, make, wrapOnce, toArray, applyProperties, fail, expect, number, asScript } = require('./base');
const { collection, makeCollection } = require('./collection');
const { attributeValue, findIn, changeIn } = require('./text');
const { storyScopes } = require('./document');
const { measurementUnitArg } = require('./units');
const { FORMAT_KEYS } = require('../model/search');
const E = require('../model/enums');
const { selectArgument } = require('./selection');
const { pdfPlacePreferences } = require('./graphics');
const { openFiles } = require('./document_files');
const { SCRIPTS_PANEL } = require('../files');
const { windowMembers, activeWindow } = require('./windows');
require('./export');
require('./idle');

const NOTHING = E.NothingEnum.NOTHING;

function isNothing(v) {
  return v === null || v === undefined || v === NOTHING;
}

function frontDocument(app) {
  if (!app.documents.length) fail('No documents are open.', 30476);
  return app.documents[0];
}

// A find/change format value given by a script (an object, or a name looked up in the front
// document).
function formatArg(app, key, value) {
  if (isNothing(value)) return null;
  const lookUp = (kind) => {
    if (typeof value !== 'string') return expect(value, kind === 'paragraph' ? dom.ParagraphStyle : dom.CharacterStyle, key);
    const root = kind === 'paragraph' ? frontDocument(app).paragraphRoot : frontDocument(app).characterRoot;
    const s = root.allStyles().find((x) => x.name === value);
    if (!s) fail('Invalid value for set property "' + key + '".', 30477);
    return s;
  };
  switch (key) {
    case 'appliedParagraphStyle': return lookUp('paragraph');
    case 'appliedCharacterStyle': return lookUp('character');
    case 'pointSize': return number(value, key);
    case 'fillColor': {
      if (typeof value !== 'string') return expect(value, dom.Swatch, key);
      const s = frontDocument(app).swatch(value);
      if (!s) fail('Invalid value for set property "fillColor".', 30477);
      return s;
    }
    case 'appliedFont': return typeof value === 'string' ? value.split('\t')[0] : expect(value, dom.Font, key).family;
    case 'noBreak': return !!value;
    default: return String(value);
  }
}

function formatValue(app, key, value) {
  if (value === null) return NOTHING;
  if (key === 'appliedFont' || key === 'fontStyle' || key === 'pointSize') return value;
  return attributeValue(null, key, value);
}

function grepPreference(name, textKey, slot) {
  const props = {
    [textKey]: {
      get: (app) => app[slot][textKey],
      set(app, v) {
        app[slot][textKey] = isNothing(v) ? '' : String(v);
      },
    },
    properties: { set: (app, v, self) => applyProperties(self, v) },
  };
  for (const key of FORMAT_KEYS) {
    props[key] = {
      get: (app) => formatValue(app, key, app[slot][key]),
      set(app, v) {
        app[slot][key] = formatArg(app, key, v);
      },
    };
  }
  return declare(name, { props });
}

dom.FindGrepPreference = grepPreference('FindGrepPreference', 'findWhat', 'findGrep');
dom.ChangeGrepPreference = grepPreference('ChangeGrepPreference', 'changeTo', 'changeGrep');

const OPTION_KEYS = ['includeFootnotes', 'includeHiddenLayers', 'includeLockedLayersForFind', 'includeLockedStoriesForFind',
  'includeMasterPages', 'kanaSensitive', 'widthSensitive'];

dom.FindChangeGrepOption = declare('FindChangeGrepOption', {
  props: {
    ...Object.fromEntries(OPTION_KEYS.map((k) => [k, {
      get: (o) => o[k],
      set: (o, v) => { o[k] = !!v; },
    }])),
    properties: { set: (o, v, self) => applyProperties(self, v) },
  },
});

dom.ScriptPreference = declare('ScriptPreference', {
  props: {
    enableRedraw: { get: (p) => p.enableRedraw, set: (p, v) => { p.enableRedraw = !!v; } },
    userInteractionLevel: {
      get: (p) => p.userInteractionLevel,
      set(p, v) {
        const levels = Object.values(E.UserInteractionLevels);
        if (!levels.includes(v)) fail('Invalid enumeration value for userInteractionLevel.', 30477);
        p.userInteractionLevel = v;
      },
    },
    measurementUnit: { get: (p) => p.measurementUnit, set: (p, v) => { p.measurementUnit = measurementUnitArg(v); } },
    version: { get: () => '18.0' },
    // The user's Scripts Panel folder; start-up scripts are in "startup scripts" beside it.
    scriptsFolder: { get: (p) => p.app.files.folderAt(p.app.files.pathOf(SCRIPTS_PANEL)) },
    properties: { set: (p, v, self) => applyProperties(self, v) },
  },
});

dom.PDFExportPreset = declare('PDFExportPreset', {
  props: {
    name: { get: (p) => p.name },
    index: { get: (p) => p.app.presets.indexOf(p) },
    pdfColorSpace: { get: (p) => p.settings.pdfColorSpace },
    cropMarks: { get: (p) => p.settings.cropMarks },
    printerMarkWeight: { get: (p) => p.settings.printerMarkWeight },
    useDocumentBleedWithPDF: { get: (p) => p.settings.useDocumentBleedWithPDF },
  },
});

dom.PDFExportPresets = collection('PDFExportPresets', {
  element: dom.PDFExportPreset,
  byName: true,
  items: (app) => app.presets.map((p) => {
    p.app = app;
    return wrapOnce(dom.PDFExportPreset, p);
  }),
});

// doScript with a function (called with withArguments) or a JavaScript string (run in its own
// engine, or the one its #targetengine names). Other languages do not exist here.
function doScript(app, [script, language, withArguments]) {
  if (language !== undefined && language !== E.ScriptLanguage.JAVASCRIPT) {
    fail('Only JavaScript can be run by this application.', 30477);
  }
  const args = withArguments == null ? [] : Array.prototype.slice.call(withArguments);
  if (typeof script === 'function') return asScript(() => script.apply(null, args));
  if (typeof script === 'string') return asScript(() => app.engines.evaluate(script));
  return fail('Invalid value for parameter "script" of method "doScript".', 30477);
}

function resetter(reset) {
  return (app, v) => {
    if (!isNothing(v)) fail('Invalid value: only NothingEnum.NOTHING can be assigned.', 30477);
    reset(app);
  };
}

dom.Application = declare('Application', {
  props: {
    name: { get: () => 'Adobe InDesign' },
    version: { get: (app) => app.version },
    documents: { get: (app) => makeCollection(dom.Documents, app) },
    activeDocument: {
      get: (app) => wrapOnce(dom.Document, frontDocument(app)),
      set(app, v) {
        const d = expect(v, dom.Document, 'activeDocument');
        app.documents.splice(app.documents.indexOf(d), 1);
        app.documents.unshift(d);
      },
    },
    // The selection is the front document's: a new document has none, and closing a document
    // takes its selection with it. Without a document nothing is selected.
    selection: {
      get: (app) => toArray(app.documents.length ? app.documents[0].selection : []),
      set: (app, v) => { frontDocument(app).selection = isNothing(v) ? [] : Array.prototype.slice.call(v); },
    },
    activeWindow: { get: (app) => activeWindow(app) },
    ...windowMembers,
    scriptPreferences: { get: (app) => make(dom.ScriptPreference, app.scriptPreferences) },
    findGrepPreferences: { get: (app) => make(dom.FindGrepPreference, app), set: resetter((app) => app.resetFind()) },
    changeGrepPreferences: { get: (app) => make(dom.ChangeGrepPreference, app), set: resetter((app) => app.resetChange()) },
    findChangeGrepOptions: { get: (app) => make(dom.FindChangeGrepOption, app.findChangeGrepOptions) },
    pdfExportPresets: { get: (app) => makeCollection(dom.PDFExportPresets, app) },
    pdfPlacePreferences,
    fonts: { get: (app) => makeCollection(dom.Fonts, app) },
    pdfExportPreferences: { get: (app) => make(dom.PDFExportPreference, app.exportPreferences.pdf) },
    jpegExportPreferences: { get: (app) => make(dom.JPEGExportPreference, app.exportPreferences.jpeg) },
    epsExportPreferences: { get: (app) => make(dom.EPSExportPreference, app.exportPreferences.eps) },
    idleTasks: { get: (app) => makeCollection(dom.IdleTasks, app) },
  },
  methods: {
    doScript,
    open: openFiles,
    insertLabel: (app, [key, value]) => { app.labels.set(String(key), String(value)); },
    extractLabel: (app, [key]) => app.labels.get(String(key)) || '',
    // Searches the front document, as the Find/Change dialog does with its default scope.
    findGrep: (app, [reverse]) => findIn(storyScopes(frontDocument(app)), app, reverse),
    changeGrep: (app, [reverse]) => changeIn(storyScopes(frontDocument(app)), app, reverse),
    select: (app, args) => selectArgument(frontDocument(app), args),
  },
});

dom.application = (app) => wrapOnce(dom.Application, app);


