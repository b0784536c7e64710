'use strict';
// A document's file: save, saveACopy, close with SaveOptions, modified/saved, fullName/filePath and
// app.open. A document file in the sandbox is this stand-in's own format: a first line naming it,
// then the document as a fixture (the one it was built from, with its name, page count and page size
// as saved). Text and items a script changed are not carried into the file; opening gives the
// document its fixture describes. Any other file fails to open as a damaged document does.
const fs = require('fs');
const path = require('path');
const { dom, fail, wrapOnce, toArray } = require('./base');
const E = require('../model/enums');
const { buildDocument } = require('../fixtures');

const MAGIC = 'KESTRIX STAND-IN DOCUMENT 1\n';

function files(app) {
  return app.files;
}

function fileName(v) {
  return v.segments[v.segments.length - 1] || '';
}

function samePath(a, b) {
  return a && b && a.drive === b.drive && a.segments.join('/').toLowerCase() === b.segments.join('/').toLowerCase();
}

// The fixture a saved file holds.
function snapshot(doc) {
  const spec = { ...(doc.source || {}) };
  delete spec.path;
  spec.name = doc.name;
  spec.pageWidth = doc.pageWidth;
  spec.pageHeight = doc.pageHeight;
  spec.facingPages = doc.facingPages;
  if (!Array.isArray(spec.pages)) spec.pages = doc.pages.length;
  return spec;
}

function writeFile(doc, v) {
  if (!files(doc.app).box.write(v, Buffer.from(MAGIC + JSON.stringify(snapshot(doc)) + '\n', 'utf8'))) {
    fail('Cannot save "' + fileName(v) + '". The folder does not exist or the file is in use.', 30614);
  }
}

// Marks a document as held in file v and unchanged since.
function attachFile(doc, v) {
  doc.file = v;
  doc.name = fileName(v);
  doc.savedVersion = doc.version;
}

function targetPath(app, to, what) {
  const v = to === undefined || to === null ? null : files(app).pathOf(to);
  if (to !== undefined && to !== null && !v) fail('Invalid value for parameter "' + what + '".', 30477);
  return v;
}

function save(doc, [to]) {
  const v = targetPath(doc.app, to, 'to') || doc.file;
  if (!v) fail('The document "' + doc.name + '" has no file yet: save it with a file.', 30614);
  writeFile(doc, v);
  attachFile(doc, v);
  return wrapOnce(dom.Document, doc);
}

function saveACopy(doc, [to]) {
  const v = targetPath(doc.app, to, 'to');
  if (!v) fail('Invalid value for parameter "to".', 30477);
  writeFile(doc, v);
}

// close(saving = ASK, savingIn): ASK on a changed document asks (the `confirm` answer: true saves,
// false discards, none cancels), which a script running without interaction cannot do.
function close(doc, [saving, savingIn]) {
  const option = saving === undefined ? E.SaveOptions.ASK : saving;
  if (!Object.values(E.SaveOptions).includes(option)) fail('Invalid value for parameter "saving".', 30477);
  let keep = option === E.SaveOptions.YES;
  if (option === E.SaveOptions.ASK && isModified(doc)) {
    if (doc.app.scriptPreferences.userInteractionLevel === E.UserInteractionLevels.NEVER_INTERACT) {
      fail('The document "' + doc.name + '" has unsaved changes and cannot ask whether to save them.', 30615);
    }
    const answer = doc.app.dialogs.answer('confirm', 'Save changes to the Adobe InDesign document "' + doc.name + '" before closing?');
    if (answer === null) fail('User canceled this action.', 30615);
    keep = /^(true|yes|1)$/i.test(answer);
  }
  if (keep) save(doc, [savingIn]);
  doc.app.closeDocument(doc);
}

function isModified(doc) {
  return doc.version !== doc.savedVersion;
}

function needFile(doc) {
  if (!doc.file) fail('The document has not been saved since it was created.', 30614);
  return doc.file;
}

const documentMembers = {
  props: {
    modified: { get: (d) => isModified(d) },
    saved: { get: (d) => d.file !== null },
    undoHistory: { get: (d) => toArray(d.undoHistory) },
    fullName: { get: (d) => files(d.app).fileAt(needFile(d)) },
    filePath: { get: (d) => files(d.app).folderAt({ drive: needFile(d).drive, segments: needFile(d).segments.slice(0, -1) }) },
  },
  methods: { save, saveACopy, close },
};

// app.open(file or files, showingWindow = true): a document already open is brought back, not
// opened twice. A document opened without a window goes behind the others.
function openFiles(app, [from, showingWindow]) {
  const many = from !== null && typeof from === 'object' && typeof from.length === 'number' && !files(app).pathOf(from);
  const list = many ? Array.prototype.slice.call(from) : [from];
  const out = list.map((f) => openOne(app, f, showingWindow !== false));
  return many ? toArray(out) : out[0];
}

function openOne(app, from, withWindow) {
  const v = files(app).pathOf(from);
  if (!v) fail('Invalid value for parameter "from".', 30477);
  const open = app.documents.find((d) => samePath(d.file, v));
  if (open) return wrapOnce(dom.Document, open);
  const bytes = files(app).box.read(v);
  if (!bytes) fail('Cannot open "' + fileName(v) + '". The file does not exist.', 30614);
  const text = bytes.toString('utf8');
  let spec = null;
  if (text.startsWith(MAGIC)) {
    try {
      spec = JSON.parse(text.slice(MAGIC.length));
    } catch (e) {
      spec = null;
    }
  }
  if (!spec || typeof spec !== 'object') fail('Cannot open the file "' + fileName(v) + '". It may be damaged.', 30614);
  const doc = buildDocument(app, spec);
  doc.source = spec;
  if (!withWindow) doc.windows = [];
  attachFile(doc, v);
  if (withWindow) app.documents.unshift(doc);
  else app.documents.push(doc);
  return wrapOnce(dom.Document, doc);
}

// A fixture that names its file ("path") opens as that saved file; the file is written when missing.
function openFixture(app, spec) {
  const doc = buildDocument(app, spec);
  doc.source = spec;
  if (spec.path) {
    const v = files(app).platformPathOf(String(spec.path));
    if (!files(app).box.read(v)) {
      fs.mkdirSync(path.dirname(files(app).box.real(v)), { recursive: true });
      writeFile(doc, v);
    }
    attachFile(doc, v);
  } else {
    doc.savedVersion = doc.version;
  }
  return doc;
}

module.exports = { documentMembers, openFiles, openFixture };
