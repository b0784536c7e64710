// What 标点偏移 and 标点悬挂 share, sent before each of their bodies: where they work, how marks
// are found, how marks are shifted and scaled, and the settings they touch and put back.
//
// Where: the paragraphs of the selected text, or the stories of the selected frames; with
// nothing of that selected, every story set vertically (the tools are for vertical text).
// Marks are matched literally, full and half width told apart ("，" is not ","), footnotes
// included. Lengths are points: baseline shift as a share of each mark's own size.
// Each place is changed by Find/Change at once (one change for each point size its marks have);
// only the kerning around each run of marks is set run by run, at its insertion points.

// The marks 标点悬挂 works on: 。，、；：？！
var KX_HANGING_MARKS = "\u3002\uFF0C\u3001\uFF1B\uFF1A\uFF1F\uFF01";

// The fill argument of kxShapeMarks that gives each mark the fill its styles give.
var KX_STYLE_FILL = "styles";

var KX_TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1,
    InsertionPoint: 1 };

// The texts to work on: for selected text the span of its paragraphs, for selected frames their
// stories (each once); with neither selected, every vertical story.
function kxPunctScope(doc) {
    var out = [], seen = {}, sel = app.selection, chosen = false, i;
    for (i = 0; i < sel.length; i++) {
        var kind = sel[i].constructor.name;
        if (KX_TEXT_KINDS[kind]) {
            chosen = true;
            var paragraphs = sel[i].paragraphs, first = paragraphs.firstItem(), last = paragraphs.lastItem();
            var end = last.index + last.length - 1;
            if (end >= first.index) out.push(first.parent.characters.itemByRange(first.index, end).texts[0]);
        } else if (kind == "TextFrame") {
            chosen = true;
            if (seen[sel[i].parentStory.id]) continue;
            seen[sel[i].parentStory.id] = true;
            out.push(sel[i].parentStory);
        }
    }
    if (chosen) return out;
    var stories = doc.stories;
    for (i = 0; i < stories.length; i++) {
        if (stories[i].storyPreferences.storyOrientation == StoryHorizontalOrVertical.VERTICAL) out.push(stories[i]);
    }
    return out;
}

// GREP alternatives for the characters of `marks`, each written as \x{HHHH} so that no
// character means anything to GREP, as one group matching a single mark; "" when there are
// none. A surrogate pair is one character.
function kxOneMark(marks) {
    var singles = "", pairs = [];
    for (var i = 0; i < marks.length; i++) {
        var c = marks.charCodeAt(i);
        var next = i + 1 < marks.length ? marks.charCodeAt(i + 1) : 0;
        if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            pairs.push(kxHex(c) + kxHex(next));
            i++;
        } else if (c < 0xD800 || c > 0xDFFF) {
            singles += kxHex(c);
        }
    }
    if (singles !== "") pairs.push("[" + singles + "]");
    if (pairs.length === 0) return "";
    return "(?:" + pairs.join("|") + ")";
}

function kxHex(code) {
    var h = code.toString(16);
    while (h.length < 4) h = "0" + h;
    return "\\x{" + h + "}";
}

// Shifts and scales every mark of `marks` in the scope: baseline shift values[0] % of the mark's
// size, horizontal and vertical scale values[2] and values[3] %, kerning values[1] % of an em at
// the point before each run of marks and back after it (nothing between two marks). `fill` is a
// swatch for their fill, null to leave it, or KX_STYLE_FILL; with `unify` every mark becomes 。
// first, keeping its formatting. Values are set, not added, so a second run gives the same
// result as the first. Returns the number of marks.
// Points are the unit meanwhile; the unit and the Find/Change settings come back as they were.
function kxShapeMarks(doc, marks, values, fill, unify) {
    var one = kxOneMark(marks);
    if (one === "") return 0;
    var scope = kxPunctScope(doc);
    var preferences = app.scriptPreferences, options = app.findChangeGrepOptions;
    var saved = [preferences.measurementUnit, options.widthSensitive, options.kanaSensitive, options.includeFootnotes];
    var found = 0;
    try {
        preferences.measurementUnit = MeasurementUnits.POINTS;
        options.widthSensitive = true;
        options.kanaSensitive = true;
        options.includeFootnotes = true;
        var others = kxOneMark(marks.replace(/\u3002/g, ""));
        for (var s = 0; s < scope.length; s++) {
            if (unify && others !== "") kxChange(scope[s], { findWhat: others }, { changeTo: "\u3002" });
            var all = kxFind(scope[s], { findWhat: one });
            if (all.length === 0) continue;
            kxShapeBySize(scope[s], one, all, values, fill);
            if (fill === KX_STYLE_FILL) kxStyleFills(doc, scope[s], one);
            kxKernRuns(scope[s], one, values[1]);
            found += all.length;
        }
    } finally {
        app.findGrepPreferences = NothingEnum.NOTHING;
        app.changeGrepPreferences = NothingEnum.NOTHING;
        preferences.measurementUnit = saved[0];
        options.widthSensitive = saved[1];
        options.kanaSensitive = saved[2];
        options.includeFootnotes = saved[3];
    }
    return found;
}

function kxFind(text, find) {
    app.findGrepPreferences = NothingEnum.NOTHING;
    app.findGrepPreferences.properties = find;
    return text.findGrep();
}

// The matches changed.
function kxChange(text, find, change) {
    app.findGrepPreferences = NothingEnum.NOTHING;
    app.findGrepPreferences.properties = find;
    app.changeGrepPreferences = NothingEnum.NOTHING;
    app.changeGrepPreferences.properties = change;
    return text.changeGrep();
}

// Scales (and the fill) of every mark, and the baseline shift of the marks of each point size:
// the sizes are those of the text's and its footnotes' runs, then those of any mark still left.
function kxShapeBySize(text, one, all, values, fill) {
    var change = { horizontalScale: values[2], verticalScale: values[3], baselineShift: 0 };
    if (fill !== null && fill !== KX_STYLE_FILL) change.fillColor = fill;
    if (values[0] === 0) {
        kxChange(text, { findWhat: one }, change);
        return;
    }
    var sizes = kxRunSizes(text.textStyleRanges, {});
    var notes = text.footnotes;
    for (var n = notes.length - 1; n >= 0; n--) sizes = kxRunSizes(notes.item(n).textStyleRanges, sizes);
    var done = kxChangeSizes(text, one, sizes, values[0], change);
    if (done == all.length) return;
    var left = {};
    for (var m = 0; m < all.length; m++) {
        var size = all[m].pointSize;
        if (!sizes.hasOwnProperty("p" + size)) left["p" + size] = size;
    }
    kxChangeSizes(text, one, left, values[0], change);
}

// The point sizes of a collection of runs, added to `sizes` (keyed "p" + size).
function kxRunSizes(runs, sizes) {
    if (runs.length === 0) return sizes;
    var list = runs.everyItem().pointSize;
    for (var i = 0; i < list.length; i++) sizes["p" + list[i]] = list[i];
    return sizes;
}

// Changes the marks of each size in `sizes`, their baseline shift `shift` % of it; returns how
// many were changed.
function kxChangeSizes(text, one, sizes, shift, change) {
    var done = 0;
    for (var key in sizes) {
        if (!sizes.hasOwnProperty(key)) continue;
        change.baselineShift = shift * sizes[key] / 100;
        done += kxChange(text, { findWhat: one, pointSize: sizes[key] }, change).length;
    }
    return done;
}

// The fill the styles give each mark: its character style's, else its paragraph style's. Every
// paragraph style's fill goes first, then those of the character styles that have one.
function kxStyleFills(doc, text, one) {
    var k, fill;
    var paragraphStyles = doc.allParagraphStyles;
    for (k = 0; k < paragraphStyles.length; k++) {
        fill = paragraphStyles[k].fillColor;
        if (fill != NothingEnum.NOTHING) kxChange(text, { findWhat: one, appliedParagraphStyle: paragraphStyles[k] }, { fillColor: fill });
    }
    var characterStyles = doc.allCharacterStyles;
    for (k = 0; k < characterStyles.length; k++) {
        fill = characterStyles[k].fillColor;
        if (fill != NothingEnum.NOTHING) kxChange(text, { findWhat: one, appliedCharacterStyle: characterStyles[k] }, { fillColor: fill });
    }
}

// Kerning `kern` % of an em at the point before each run of marks, its opposite at the point
// after it and none between two marks of a run; without `kern` none at any of those points.
function kxKernRuns(text, one, kern) {
    var runs = kxFind(text, { findWhat: one + "+" }), r;
    if (kern === 0) {
        for (r = 0; r < runs.length; r++) runs[r].kerningValue = 0;
        return;
    }
    for (r = 0; r < runs.length; r++) {
        runs[r].kerningValue = -10 * kern;
        runs[r].insertionPoints.firstItem().kerningValue = 10 * kern;
    }
    var longer = kxFind(text, { findWhat: one + "{2,}" });
    for (r = 0; r < longer.length; r++) {
        longer[r].insertionPoints.itemByRange(1, longer[r].length - 1).kerningValue = 0;
    }
}
