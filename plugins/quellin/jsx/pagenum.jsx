// 汉字页码 (确定): puts label i of `plabels` on document page startpage + i (startpage counts
// from 1), each in a text frame of its own labelled "kestrix:pagenumber". Sent after the body
// of 恢复 (pagenum_restore), which takes away the frames an earlier run placed, so a second run
// replaces the first. An empty label leaves its page unnumbered. The prefix sets
// startpage, pmode, unit (0 mm, 1 pt), lx, ly, rx, ry, mirror, vert, plock and plabels.
// pmode 0: the frame's top-left corner at (x, y) from the page's top-left corner; pmode 1:
// centred on the page and in its bottom margin, moved by (x, y). With mirror, left-hand pages
// take (lx, ly) and the others (single-sided pages too) (rx, ry), and in pmode 1 they sit flush
// with the left or the right margin. Result: the number of labels placed; "" without a document.

function kxPageNumbers() {
    if (app.documents.length === 0) return "";
    var doc = app.activeDocument;
    var preferences = app.scriptPreferences;
    var oldUnit = preferences.measurementUnit;
    preferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        var scale = unit == 1 ? 1 : 72 / 25.4;
        var first = Math.max(1, startpage) - 1;
        var placed = 0;
        for (var i = 0; i < plabels.length && first + i < doc.pages.length; i++) {
            if (plabels[i] === "") continue;
            kxPlaceLabel(doc.pages.item(first + i), plabels[i], scale);
            placed++;
        }
        return String(placed);
    } finally {
        preferences.measurementUnit = oldUnit;
    }
}

function kxPlaceLabel(page, label, scale) {
    var leftHand = page.side == PageSideOptions.LEFT_HAND;
    var useLeft = mirror != 1 || leftHand;
    var dx = (useLeft ? lx : rx) * scale;
    var dy = (useLeft ? ly : ry) * scale;
    var frame = page.textFrames.add({label: KX_PAGE_NUMBER_LABEL});
    var story = frame.parentStory;
    story.contents = label;
    if (vert == 1) story.storyPreferences.storyOrientation = StoryHorizontalOrVertical.VERTICAL;
    var text = story.texts.item(0);
    text.justification = kxJustification(leftHand);

    // As long as the label at one em a character (and one more to spare), then as deep as its
    // line: the justification puts the label where the frame's edge or centre says.
    var size = text.pointSize;
    var length = (label.length + 1) * size;
    frame.geometricBounds = vert == 1 ? [0, 0, length, 2 * size] : [0, 0, 2 * size, length];
    frame.fit(FitOptions.FRAME_TO_CONTENT);
    var b = frame.geometricBounds;
    var width = b[3] - b[1];
    var height = b[2] - b[0];

    var p = page.bounds;  // top, left, bottom, right
    var left = p[1] + dx;
    var top = p[0] + dy;
    if (pmode == 1) {
        // On facing pages `right` is the outside margin, the outer end of either page.
        var margins = page.marginPreferences;
        top = p[2] - margins.bottom / 2 - height / 2 + dy;
        if (mirror != 1) left = (p[1] + p[3]) / 2 - width / 2 + dx;
        else if (leftHand) left = p[1] + margins.right + dx;
        else left = p[3] - margins.right - width + dx;
    }
    frame.geometricBounds = [top, left, top + height, left + width];
    if (plock == 1) frame.locked = true;
}

function kxJustification(leftHand) {
    if (pmode != 1) return Justification.LEFT_ALIGN;
    if (mirror != 1 || vert == 1) return Justification.CENTER_ALIGN;
    return leftHand ? Justification.LEFT_ALIGN : Justification.RIGHT_ALIGN;
}

kxPageNumbers();
