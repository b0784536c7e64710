'use strict';
// Windows: layout windows, which show a page, and story windows (the story editor), which show a
// story and no page. A document's windows and the application's (its documents', the front
// document's first) are listed front first; the application's active window is the first.
const { dom, declare, wrapOnce, expect, fail } = require('./base');
const { collection, makeCollection } = require('./collection');
const { openWindows, bringToFront } = require('../model/windows');

function wrapWindow(w) {
  return wrapOnce(w.story ? dom.StoryWindow : dom.LayoutWindow, w);
}

dom.Window = declare('Window', {
  valid: (w) => w != null && w.open,
  props: {
    parent: { get: (w) => wrapOnce(dom.Document, w.doc) },
  },
  methods: { bringToFront },
});

dom.LayoutWindow = declare('LayoutWindow', {
  base: dom.Window,
  props: {
    activePage: {
      get: (w) => wrapOnce(dom.Page, w.shownPage),
      set: (w, v) => { w.page = expect(v, dom.Page, 'activePage'); },
    },
  },
});

dom.StoryWindow = declare('StoryWindow', { base: dom.Window });

// Windows of the application (app.documents) or of one document, of one kind or all.
function windowsOf(target, kind) {
  const all = target.documents ? target.documents.flatMap(openWindows) : openWindows(target);
  return all.filter((w) => !kind || (kind === 'story') === !!w.story).map(wrapWindow);
}

dom.Windows = collection('Windows', { element: dom.Window, items: (t) => windowsOf(t, null) });
dom.LayoutWindows = collection('LayoutWindows', { element: dom.LayoutWindow, items: (t) => windowsOf(t, 'layout') });
dom.StoryWindows = collection('StoryWindows', { element: dom.StoryWindow, items: (t) => windowsOf(t, 'story') });

// The window collections of the application and of a document.
const windowMembers = {
  windows: { get: (t) => makeCollection(dom.Windows, t) },
  layoutWindows: { get: (t) => makeCollection(dom.LayoutWindows, t) },
  storyWindows: { get: (t) => makeCollection(dom.StoryWindows, t) },
};

function activeWindow(app) {
  const front = windowsOf(app, null)[0];
  if (!front) fail(app.documents.length ? 'No windows are open.' : 'No documents are open.', 30476);
  return front;
}

module.exports = { windowMembers, activeWindow };
