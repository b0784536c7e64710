// 拆分段落: every paragraph of the selected text frame (or of the frame that holds the selected
// text) becomes a frame of its own where it stood: the same left and right edges, its top at the
// paragraph's first line, its text moved with its formats, the frame fitted to it. Empty
// paragraphs are dropped; the original frame keeps the first paragraph and shrinks to fit it.
// Threaded or overset frames are left alone. No inputs; the result is not read.
(function () {
    if (app.documents.length < 1 || app.selection.length != 1) return "";
    var selected = app.selection[0], frame = null;
    if (selected.constructor.name == "TextFrame") frame = selected;
    else if (selected.hasOwnProperty("parentTextFrames") && selected.parentTextFrames.length == 1) frame = selected.parentTextFrames[0];
    if (frame == null || frame.constructor.name != "TextFrame") return "";
    var story = frame.parentStory;
    if (story.textContainers.length != 1 || frame.overflows) return "";

    // Where each paragraph starts and its top, read before anything moves (the top: the baseline
    // of the line before it).
    var bounds = frame.geometricBounds, paragraphs = story.paragraphs, count = paragraphs.length;
    var starts = [], tops = [bounds[0]];
    for (var i = 0; i < count; i++) {
        starts.push(paragraphs[i].index);
        if (i > 0) tops.push(paragraphs[i - 1].lines[-1].baseline);
    }

    // From the last paragraph back, so that those before it keep their places.
    for (var i = count - 1; i >= 1; i--) {
        // What follows it is gone already, but for the return that ended it.
        var start = starts[i], length = story.characters.length - start;
        if (length > 0 && story.characters[-1].contents == "\r") length--;
        if (length > 0) {
            var piece = story.characters.itemByRange(story.characters[start], story.characters[start + length - 1]);
            var made = frame.parentPage.textFrames.add({ geometricBounds: [tops[i], bounds[1], bounds[2], bounds[3]] });
            piece.move(LocationOptions.AT_BEGINNING, made.parentStory);
            made.fit(FitOptions.FRAME_TO_CONTENT);
        }
        // The paragraph's remains and the return that ended the one before it.
        var last = story.characters.length - 1;
        story.characters.itemByRange(story.characters[start - 1], story.characters[last]).remove();
    }
    frame.fit(FitOptions.FRAME_TO_CONTENT);
    return "";
})();
