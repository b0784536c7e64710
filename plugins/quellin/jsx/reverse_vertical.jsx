// 反向竖排: the selected single-column text frame is made vertical if it is not, and its composed
// lines are rebuilt in reverse order, each ended by a forced line break, with the text aligned
// to the frame's left edge (vertical justification), so that the columns read from left to
// right. Run again on such a frame, it puts the lines back in their order and aligns the text to
// the right edge again. Multi-column, threaded and overset frames are left alone. No inputs; the
// result is not read.
(function () {
    if (app.documents.length < 1 || app.selection.length != 1) return "";
    var frame = app.selection[0];
    if (frame.constructor.name != "TextFrame") return "";
    var prefs = frame.textFramePreferences, story = frame.parentStory;
    if (prefs.textColumnCount != 1 || story.textContainers.length != 1 || frame.overflows) return "";

    var orientation = story.storyPreferences;
    var vertical = StoryHorizontalOrVertical.VERTICAL;
    var restoring = orientation.storyOrientation == vertical && prefs.verticalJustification == VerticalJustification.BOTTOM_ALIGN;
    if (orientation.storyOrientation != vertical) orientation.storyOrientation = vertical;

    // The lines as composed now, without the breaks that end them.
    var text = story.contents, lines = frame.lines, pieces = [];
    for (var i = 0; i < lines.length; i++) {
        var piece = text.substr(lines[i].index, lines[i].length);
        var end = piece.charAt(piece.length - 1);
        pieces.push(end == "\r" || end == "\n" ? piece.substr(0, piece.length - 1) : piece);
    }
    pieces.reverse();
    story.contents = pieces.join("\n");
    prefs.verticalJustification = restoring ? VerticalJustification.TOP_ALIGN : VerticalJustification.BOTTOM_ALIGN;
    return "";
})();
