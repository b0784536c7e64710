// 缩进对齐: what aligning, restoring and clearing numbers share, sent before each of their
// bodies. Whatever aligning inserts (indent-here characters, numbers, bullets) carries the
// formatless character style "Kestrix_缩进对齐", so that only that is ever taken out again.
// Each selected text, or each story of selected frames, is worked on whole: its paragraphs read
// at once, what aligning added found by one search, indents written to runs of neighbouring
// paragraphs that take the same ones.

var KX_INDENT_STYLE = "Kestrix_缩进对齐";

// The selected texts and the stories of selected frames (each story once), as
// { story, id (the story's), paragraphs, whole }. Cells, which belong to no story's text, are
// left out.
function kxIndentScopes() {
    var out = [];
    var seen = {};
    var selection = app.selection;
    for (var i = 0; i < selection.length; i++) {
        var item = selection[i];
        var whole = item instanceof TextFrame;
        if (!whole && !(item.hasOwnProperty("paragraphs") && item.hasOwnProperty("parentStory"))) continue;
        var story = item.parentStory;
        var scope = { story: story, id: story.id, paragraphs: whole ? story.paragraphs : item.paragraphs, whole: whole };
        if (whole && seen.hasOwnProperty("s" + scope.id)) continue;
        if (whole) seen["s" + scope.id] = true;
        out.push(scope);
    }
    return out;
}

// The scope's paragraphs read at once: count, starts (in the story), ends, texts (without their
// return) and paragraph styles; null when it has none.
function kxReadParagraphs(scope) {
    var count = scope.paragraphs.length;
    if (count === 0) return null;
    var every = scope.paragraphs.everyItem();
    var list = { scope: scope, count: count, starts: every.index, texts: every.contents, styles: every.appliedParagraphStyle,
        ends: [] };
    for (var k = 0; k < count; k++) {
        var text = String(list.texts[k]);
        list.ends.push(list.starts[k] + text.length);
        list.texts[k] = text.charAt(text.length - 1) == "\r" ? text.substring(0, text.length - 1) : text;
    }
    return list;
}

function kxIndentStyle(doc) {
    var style = doc.characterStyles.itemByName(KX_INDENT_STYLE);
    return style.isValid ? style : doc.characterStyles.add({name: KX_INDENT_STYLE});
}

// Takes out of the scope's paragraphs what aligning added that `findWhat` matches ("": every run
// of the style) and `pick(run)` chooses (null: all), last first. A selected text's paragraphs are
// then those of the story range they spanned, which shrank by what went. Returns the list read
// again, or the same list when nothing went.
function kxRemoveAdded(scope, list, findWhat, pick) {
    var style = app.activeDocument.characterStyles.itemByName(KX_INDENT_STYLE);
    var last = list.count - 1;
    if (!style.isValid || list.ends[last] <= list.starts[0]) return list;
    var text = scope.whole ? scope.story : scope.story.characters.itemByRange(list.starts[0], list.ends[last] - 1).texts[0];
    var runs = kxFindInStyle(text, findWhat, style), removed = 0, any = false;
    for (var j = runs.length - 1; j >= 0; j--) {
        if (pick !== null && !pick(runs[j])) continue;
        if (!scope.whole) removed += runs[j].length;
        runs[j].remove();
        any = true;
    }
    if (!any) return list;
    if (!scope.whole) {
        scope.paragraphs = list.ends[last] - removed > list.starts[0]
            ? scope.story.characters.itemByRange(list.starts[0], list.ends[last] - removed - 1).texts[0].paragraphs
            : scope.story.insertionPoints.item(list.starts[0]).paragraphs;
    }
    return kxReadParagraphs(scope);
}

// Runs of the style in `text` matching `findWhat`, footnotes left out; the Find/Change settings
// are emptied again and the footnote option put back.
function kxFindInStyle(text, findWhat, style) {
    var options = app.findChangeGrepOptions;
    var footnotes = options.includeFootnotes;
    try {
        options.includeFootnotes = false;
        app.findGrepPreferences = NothingEnum.NOTHING;
        if (findWhat !== "") app.findGrepPreferences.findWhat = findWhat;
        app.findGrepPreferences.appliedCharacterStyle = style;
        return text.findGrep();
    } finally {
        app.findGrepPreferences = NothingEnum.NOTHING;
        options.includeFootnotes = footnotes;
    }
}

// Each paragraph's style indents and justification, [left, right, justification], read once a
// style.
function kxStyleIndents(list) {
    var seen = {};
    var out = [];
    for (var k = 0; k < list.count; k++) {
        var style = list.styles[k];
        var key = "s" + style.id;
        if (!seen.hasOwnProperty(key)) seen[key] = [style.leftIndent, style.rightIndent, style.justification];
        out.push(seen[key]);
    }
    return out;
}

// Gives the scope's paragraphs the indents and justification of `values` ([left, right,
// justification] each), neighbours taking the same ones at once.
function kxWriteIndents(scope, values) {
    var from = 0;
    for (var k = 1; k <= values.length; k++) {
        var a = values[from], b = values[k];
        if (k < values.length && a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
        scope.paragraphs.itemByRange(from, k - 1).properties = { leftIndent: a[0], rightIndent: a[1], justification: a[2] };
        from = k;
    }
}

// An indent-here character alone reads back as its SpecialCharacters value.
function kxIsIndentHere(run) {
    return run.contents == SpecialCharacters.INDENT_HERE_TAB;
}

// Runs the work in points, putting the measurement unit back whatever happens.
function kxInPoints(work) {
    if (app.documents.length === 0) return "";
    var preferences = app.scriptPreferences;
    var oldUnit = preferences.measurementUnit;
    preferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        return work(app.activeDocument);
    } finally {
        preferences.measurementUnit = oldUnit;
    }
}
