// 批量位移: moves (`act` 0) or resizes (`act` 1, text frames only, the text keeping its size) the
// top-level items of the chosen pages. `ptype`: 0 every page, 1 the page the window shows, 2 odd
// and 3 even pages by their position in the document from 1. `objtype` for moving: 0 every item,
// 1 the main text frame, 2 every text frame; for resizing: 0 the main text frame, 1 every text
// frame. The main text frame is any frame of the document's longest story (CS4 has no primary
// text frames). Moving goes `px` right (left on left-hand pages) and `py` down; resizing adds
// `py` to the height at the bottom edge and `px` to the width at the right edge (the left edge on
// left-hand pages). `punit` 0: millimetres, 1: points. Locked items and items on locked layers
// stay as they are unless `islock` is 1: then they are unlocked, changed and locked again.
// A frame that resizing would leave with no width or height keeps its size. Returns how many
// items changed.
function offsetPages(doc) {
    var all = doc.pages, pages = [], i;
    if (ptype == 1) return [kxLayoutPage(doc)];
    for (i = 0; i < all.length; i++) {
        if (ptype == 0 || (ptype == 2 && i % 2 == 0) || (ptype == 3 && i % 2 == 1)) pages.push(all[i]);
    }
    return pages;
}

function longestStory(doc) {
    var stories = doc.stories, best = null, most = -1, i, n;
    for (i = 0; i < stories.length; i++) {
        n = stories[i].length;
        if (n > most) {
            best = stories[i];
            most = n;
        }
    }
    return best;
}

function isTextFrame(item) {
    return item.constructor.name == "TextFrame";
}

// Whether the run changes `item`: every item, the main text frame or every text frame.
function wanted(item, main) {
    var kind = act == 1 ? objtype + 1 : objtype;
    if (kind == 0) return true;
    if (!isTextFrame(item)) return false;
    return kind == 2 || (main != null && item.parentStory.id == main.id);
}

// Moves or resizes one item; false for a frame the reduction would leave with no size.
function change(item, page, dx, dy) {
    var mirrored = page.side == PageSideOptions.LEFT_HAND;
    if (act == 0) {
        item.move(undefined, [mirrored ? -dx : dx, dy]);
        return true;
    }
    var b = item.geometricBounds;
    var to = mirrored ? [b[0], b[1] - dx, b[2] + dy, b[3]] : [b[0], b[1], b[2] + dy, b[3] + dx];
    if (to[2] <= to[0] || to[3] <= to[1]) return false;
    item.geometricBounds = to;
    return true;
}

function offsetItems() {
    if (app.documents.length == 0) return 0;
    var doc = app.activeDocument, layers = doc.layers, opened = [], count = 0, i, j, work = [];
    var scale = punit == 0 ? 72 / 25.4 : 1, dx = px * scale, dy = py * scale;
    var units = app.scriptPreferences.measurementUnit;
    app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        var pages = offsetPages(doc), main = longestStory(doc), items;
        // What to change, page by page, before anything moves to another page.
        for (i = 0; i < pages.length; i++) {
            items = pages[i].pageItems;
            for (j = 0; j < items.length; j++) {
                if (wanted(items[j], main)) work.push([items[j], pages[i]]);
            }
        }
        if (islock == 1) {
            for (i = 0; i < layers.length; i++) {
                if (layers[i].locked) {
                    layers[i].locked = false;
                    opened.push(layers[i]);
                }
            }
        }
        for (i = 0; i < work.length; i++) {
            var item = work[i][0], locked = item.locked;
            if (islock != 1 && (locked || item.itemLayer.locked)) continue;
            if (locked) item.locked = false;
            if (change(item, work[i][1], dx, dy)) count++;
            if (locked) item.locked = true;
        }
        return count;
    } finally {
        for (i = 0; i < opened.length; i++) opened[i].locked = true;
        app.scriptPreferences.measurementUnit = units;
    }
}

String(offsetItems());
