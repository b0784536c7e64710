// 字典词条 (自动生成页眉索引), after headindex_restore (an earlier run's heads go) and
// headindex_keys: a running head on every page of the range, from the keywords of the whole
// document. The prefix sets, besides ktype and kn:
//   layout   0 "first—last" at the outside edge; 1 first at the inside edge, last at the outside;
//            2 left-hand pages their first keyword, the others their last, at the outside edge;
//            3 as 0, centred
//   frompage topage   0-based pages; frompage -1: every page
//   outside inside vm the head's distance from the text area's outer and spine edges, and of its
//            bottom above the top margin, in `unit` (0 mm, 1 pt)
//   sname    the heads' name and paragraph style (made when missing)
// Single-sided pages count as right-hand (their spine on the left). A page without keywords
// shows the entry running into it; pages before the first keyword get no head. Result: the
// number of heads made; "" without a document.

function kxHeadIndex() {
    if (app.documents.length === 0) return "";
    var doc = app.activeDocument;
    var preferences = app.scriptPreferences;
    var oldUnit = preferences.measurementUnit;
    preferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        var pages = kxKeywordsByPage(doc);
        var pageList = doc.pages.everyItem().getElements();
        var count = pageList.length;
        var first = frompage < 0 ? 0 : frompage;
        var last = frompage < 0 ? count - 1 : Math.min(topage, count - 1);
        var style = null;  // made for the first head
        var scale = unit == 1 ? 1 : 72 / 25.4;
        var made = 0;
        for (var i = first; i <= last; i++) {
            var words = kxHeadWords(pages, i);
            if (!words) continue;
            if (style === null) style = kxHeadStyle(doc);
            kxPlaceHead(pageList[i], words, style, scale);
            made++;
        }
        return String(made);
    } finally {
        preferences.measurementUnit = oldUnit;
    }
}

function kxHeadStyle(doc) {
    var style = doc.paragraphStyles.itemByName(sname);
    return style.isValid ? style : doc.paragraphStyles.add({name: sname});
}

function kxPlaceHead(page, words, style, scale) {
    var leftHand = page.side == PageSideOptions.LEFT_HAND;
    var frame = page.textFrames.add({label: KX_HEAD_INDEX_LABEL, name: sname});
    var story = frame.parentStory;
    story.contents = kxHeadText(words, leftHand);
    var twoWords = layout == 1 && words[0] != words[1];
    if (twoWords) {
        // The left word, a right indent tab, the right word.
        story.insertionPoints.item((leftHand ? words[1] : words[0]).length).contents = SpecialCharacters.RIGHT_INDENT_TAB;
    }
    var text = story.texts.item(0);
    text.appliedParagraphStyle = style;
    if (layout == 3) text.justification = Justification.CENTER_ALIGN;
    else text.justification = twoWords || leftHand ? Justification.LEFT_ALIGN : Justification.RIGHT_ALIGN;

    // On facing pages `left` is the inside margin and `right` the outside one, on either side.
    var b = page.bounds, m = page.marginPreferences;
    var left = b[1] + (leftHand ? m.right + outside * scale : m.left + inside * scale);
    var right = b[3] - (leftHand ? m.left + inside * scale : m.right + outside * scale);
    var bottom = b[0] + m.top - vm * scale;
    frame.geometricBounds = [0, left, 2 * text.pointSize, right];
    frame.fit(FitOptions.FRAME_TO_CONTENT);
    var g = frame.geometricBounds;
    frame.geometricBounds = [bottom - (g[2] - g[0]), left, bottom, right];
}

// The head's text; layout 1 gets its tab afterwards, between the two words.
function kxHeadText(words, leftHand) {
    if (layout == 2) return leftHand ? words[0] : words[1];
    if (layout == 1) return words[0] == words[1] ? words[0] : (leftHand ? words[1] + words[0] : words[0] + words[1]);
    return kxSpan(words);
}

kxHeadIndex();
