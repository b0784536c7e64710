// 导入书版, run in the engine KestrixBook: places the book text that the runs before pushed, in order, into `sd` (this engine's
// array of chunks). A text selection is replaced, as a paste does (an insertion point inserts);
// otherwise the text goes into a new frame on the margins of the active page (in a new document
// when none is open). Either way pages with threaded margin frames are added while the story
// overflows. Returns the number of characters placed.
(function () {
    var text = sd.join("");
    sd = [];
    if (text === "") return "0";
    var TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1,
        InsertionPoint: 1 };

    // A frame on the page's margins; on a left-hand page the inside margin is on the right.
    function marginFrame(page) {
        var m = page.marginPreferences, b = page.bounds;
        var left = page.side == PageSideOptions.LEFT_HAND ? m.right : m.left;
        var right = page.side == PageSideOptions.LEFT_HAND ? m.left : m.right;
        return page.textFrames.add({ geometricBounds: [b[0] + m.top, b[1] + left, b[2] - m.bottom, b[3] - right] });
    }

    var doc, frame;
    if (app.documents.length > 0 && app.selection.length == 1 && TEXT_KINDS[app.selection[0].constructor.name]) {
        doc = app.activeDocument;
        var story = app.selection[0].parentStory;
        app.selection[0].contents = text;
        frame = story.textContainers[story.textContainers.length - 1];
    } else {
        doc = app.documents.length > 0 ? app.activeDocument : app.documents.add();
        frame = marginFrame(kxLayoutPage(doc));
        frame.contents = text;
    }
    // The story goes on in margin frames on pages added after the page of its last frame (at the
    // end of the document when that frame is on no page).
    while (frame.overflows) {
        var page = frame.parentPage != null ? doc.pages.add(LocationOptions.AFTER, frame.parentPage) : doc.pages.add();
        var next = marginFrame(page);
        next.previousTextFrame = frame;
        if (next.characters.length == 0) {
            page.remove();
            break;
        }
        frame = next;
    }
    return String(text.length);
})();
