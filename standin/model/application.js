'use strict';
// The application: its documents (frontmost first), preferences, PDF export presets and installed
// fonts.
const E = require('./enums');
const { emptyPreferences } = require('./search');
const { Font } = require('./styles');
const { defaultExportPreferences, presetSettings } = require('./export');

const DEFAULT_PRESETS = ['[High Quality Print]', '[PDF/X-1a:2001]', '[PDF/X-3:2002]', '[PDF/X-4:2008]',
  '[Press Quality]', '[Smallest File Size]'];

const DEFAULT_FONTS = ['Adobe Song Std\tL', 'Adobe Heiti Std\tR', 'Adobe Kaiti Std\tR', 'Adobe Fangsong Std\tR',
  'Minion Pro\tRegular', 'Minion Pro\tBold', 'Minion Pro\tItalic', 'Myriad Pro\tRegular', 'Myriad Pro\tBold',
  'Times New Roman\tRegular', 'SimSun\tRegular', 'SimHei\tRegular', 'KaiTi\tRegular', 'FangSong\tRegular'];

class Application {
  constructor({ presets = DEFAULT_PRESETS, fonts = DEFAULT_FONTS } = {}) {
    this.documents = [];
    // A preset is its name, or { name, pdfColorSpace, cropMarks, printerMarkWeight, useDocumentBleedWithPDF }.
    this.presets = presets.map((p) => {
      const spec = typeof p === 'string' ? { name: p } : p;
      return { name: String(spec.name), settings: presetSettings(spec), removed: false };
    });
    this.fonts = [];
    // "Family\tStyle" or "Family\tStyle\tfont file" (a script path in the sandbox).
    for (const n of fonts) {
      const [family, style, location] = String(n).split('\t');
      const font = new Font(family, style || 'Regular', this.fonts);
      font.app = this;
      font.location = location || '';
      this.fonts.push(font);
    }
    this.findGrep = emptyPreferences('findWhat');
    this.changeGrep = emptyPreferences('changeTo');
    this.findChangeGrepOptions = {
      includeFootnotes: true,
      includeHiddenLayers: false,
      includeLockedLayersForFind: false,
      includeLockedStoriesForFind: false,
      includeMasterPages: false,
      kanaSensitive: true,
      widthSensitive: true,
    };
    this.scriptPreferences = {
      enableRedraw: true,
      userInteractionLevel: E.UserInteractionLevels.INTERACT_WITH_ALL,
      // AUTO_VALUE: lengths in each document's ruler units (its viewPreferences).
      measurementUnit: E.AutoEnum.AUTO_VALUE,
    };
    Object.defineProperty(this.scriptPreferences, 'app', { value: this });
    this.version = '18.0.0.312';
    this.exportPreferences = defaultExportPreferences();
    // Idle tasks and the virtual clock (ms) that runs them (dom/idle.js).
    this.idleTasks = [];
    this.clock = 0;
    this.labels = new Map();  // the application's keyed labels (insertLabel)
    this.files = null;  // the session's sandbox: { box, pathOf, platformPathOf, fileAt, folderAt }
    this.dialogs = null;
  }

  // The installed font of that name, or undefined.
  installedFont(family, style) {
    return this.fonts.find((f) => f.family === family && f.style === style);
  }

  hasFont(family, style) {
    return this.installedFont(family, style) !== undefined;
  }

  resetFind() {
    this.findGrep = emptyPreferences('findWhat');
  }

  resetChange() {
    this.changeGrep = emptyPreferences('changeTo');
  }

  closeDocument(doc) {
    this.documents.splice(this.documents.indexOf(doc), 1);
    doc.removed = true;
  }
}

module.exports = { Application, DEFAULT_FONTS };
