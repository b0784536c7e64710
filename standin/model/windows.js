'use strict';
// A document's windows, front first: layout windows, each showing a page, and story windows (the
// story editor), each showing one story. A document opens with one layout window (none when it
// is opened without a window). The application's front window is the front document's first.

class Window {
  constructor(doc, story = null) {
    this.doc = doc;
    this.story = story;  // null for a layout window
    this.page = null;  // the page a layout window shows; null or removed: the first page
  }

  // A story window closes with its story.
  get open() {
    return !this.doc.removed && (!this.story || this.doc.stories.includes(this.story));
  }

  get shownPage() {
    return this.page && !this.page.removed ? this.page : this.doc.pages[0];
  }
}

function openWindows(doc) {
  return doc.windows.filter((w) => w.open);
}

function toFront(list, item) {
  list.splice(list.indexOf(item), 1);
  list.unshift(item);
}

// The story's window in the story editor, opened behind the document's other windows unless it
// is open already.
function storyWindow(story) {
  const doc = story.doc;
  let win = openWindows(doc).find((w) => w.story === story);
  if (!win) {
    win = new Window(doc, story);
    doc.windows.push(win);
  }
  return win;
}

// `win` in front of its document's other windows, its document in front of the other documents.
function bringToFront(win) {
  toFront(win.doc.windows, win);
  toFront(win.doc.app.documents, win.doc);
}

module.exports = { Window, openWindows, toFront, storyWindow, bringToFront };
