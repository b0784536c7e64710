'use strict';
// One application session: the application model (with the fixture's document, if any), the
// sandbox behind File/Folder, and the script engines that see them. As InDesign does when it
// starts, a session runs the start-up scripts of the user's scripts folder (the folder
// "startup scripts" beside app.scriptPreferences.scriptsFolder, in name order).
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Engines } = require('./es3');
const { Application } = require('./model/application');
const { readFixture } = require('./fixtures');
const { Sandbox, makeFileClasses, SCRIPTS_PANEL } = require('./files');
const { openFixture } = require('./dom/document_files');
const { advanceClock } = require('./dom/idle');
const { Dialogs } = require('./dialogs');
const { installDom } = require('./dom');
const { meter, zeroCost } = require('./dom/base');
const { dumpApplication, textView } = require('./dump');

class Session {
  // doc: fixture path or parsed fixture; state: sandbox folder (default: a temporary one, removed
  // on close); answers: [{ dialog, value }]; cost: count the DOM operations of every run (each
  // run's result then has `cost`, its counts by kind).
  constructor({ doc, state, answers = [], timeoutMs, console, cost = false } = {}) {
    this.cost = cost;
    const fixture = typeof doc === 'string' ? readFixture(doc) : doc;
    const appSpec = (fixture && fixture.application) || {};
    this.app = new Application({ presets: appSpec.pdfExportPresets, fonts: appSpec.fonts });
    this.ownState = !state;
    this.stateDir = state || fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-state-'));
    this.dialogs = new Dialogs(answers);
    this.sandbox = new Sandbox(this.stateDir, this.dialogs);
    const files = makeFileClasses(this.sandbox);
    this.app.files = { box: this.sandbox, ...files };
    this.app.dialogs = this.dialogs;
    if (fixture) this.app.documents.unshift(openFixture(this.app, fixture));
    const dialogGlobals = this.dialogs.globals();
    this.engines = new Engines({
      timeoutMs,
      console,
      install: (realm) => {
        installDom(realm, this.app);
        realm.global.File = files.File;
        realm.global.Folder = files.Folder;
        Object.assign(realm.global, dialogGlobals);
      },
    });
    this.app.engines = this.engines;
    this.undoNames = [];
    this.console = console || ((text) => process.stderr.write(text));
    this.runStartupScripts();
  }

  runStartupScripts() {
    const folder = this.sandbox.parse(SCRIPTS_PANEL.replace(/\/[^/]*$/, '/startup scripts'));
    let names = [];
    try {
      names = fs.readdirSync(this.sandbox.real(folder)).filter((n) => /\.(jsx|js)$/i.test(n)).sort();
    } catch (e) {
      return;
    }
    for (const n of names) {
      const text = this.sandbox.read({ drive: folder.drive, segments: folder.segments.concat([n]) });
      if (!text) continue;
      const r = this.engines.run(text.toString('utf8').replace(/^\uFEFF/, ''));
      if (r.error) this.console('startup script ' + n + ': ' + r.error + '\n');
    }
  }

  // Moves the virtual clock on by ms: the idle tasks falling due run (dom/idle.js).
  advance(ms) {
    advanceClock(this.app, ms, this.console);
  }

  // Runs one script as doScript does; the undo name is kept for the dump and goes into the undo
  // history of each document the run changed (one step per run, "Script" when it has no name).
  run(script, undoName = '') {
    this.undoNames.push(undoName);
    const before = new Map(this.app.documents.map((d) => [d, d.version]));
    try {
      return this.runMetered(script);
    } finally {
      for (const d of this.app.documents) {
        if (before.has(d) && before.get(d) !== d.version) d.undoHistory.unshift(undoName || 'Script');
      }
    }
  }

  runMetered(script) {
    if (!this.cost) return this.engines.run(script);
    const counts = zeroCost();
    meter.counts = counts;
    try {
      return { ...this.engines.run(script), cost: counts };
    } finally {
      // A run stopped by the time limit ends inside an operation without unwinding it.
      meter.counts = null;
      meter.depth = 0;
    }
  }

  dump() {
    return { ...dumpApplication(this.app), dialogs: this.dialogs.log, undoNames: this.undoNames };
  }

  // Writes OUT.json and, beside it, the readable page view OUT.txt.
  writeDump(file) {
    fs.writeFileSync(file, JSON.stringify(this.dump(), null, 1) + '\n');
    fs.writeFileSync(file.replace(/\.json$/i, '') + '.txt', textView(this.app));
  }

  close() {
    if (this.ownState) fs.rmSync(this.stateDir, { recursive: true, force: true });
  }
}

module.exports = { Session };
