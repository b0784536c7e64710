// Contents body: builds a table of contents of the front document from the texts that the
// panel's search conditions find. Holds function definitions only; the panel appends the
// variables below and the call getContent();
//
//   label       heading line of the output
//   n_limit     characters kept of each entry
//   n_file      > 0: write a text file instead of new pages
//   n_delsym    > 0: keep only CJK ideographs, ASCII letters, digits and commas in entries
//   n_confirst  > 0: the contents page goes before the first page, whose numbering restarts at 1
//   n_foot      include footnote text in the searches (0 or 1)
//   n_deldup    > 0: each text once per page
//   n_pid       entry paragraph style: 0 kestrix_pstyle, 1 none, k >= 2 allParagraphStyles[k - 1]
//   n_cid       page-number character style: 0 kestrix_cstyle, 1 none, k >= 2 allCharacterStyles[k - 1]
//   carr        condition codes: "A|size", "B|c|m|y|k", "C|word|word...", "D|grep" (a bar of the
//               expression written as <<VER>>), "E|index", "F|index" (paragraph / character
//               style, index into the document's full style list)

var md, sArr, oArr, kArr, gArr, pArr, cArr, resultsArr, conArr, p_style, c_style, c_sepstyle;

function getContent() {
    decodeConditions();
    if (app.documents.length < 1) return;
    md = app.documents.item(0);
    conArr = [];
    getResArr();
    sortConArr();
    if (n_deldup > 0 && conArr.length >= 2) removeDuplicates();
    output();
}

function decodeConditions() {
    sArr = []; oArr = []; kArr = []; gArr = []; pArr = []; cArr = [];
    for (var i = 0; i < carr.length; i++) {
        var f = carr[i].split("|");
        switch (f[0]) {
            case "A": sArr.push(f[1]); break;
            case "B": if (f.length > 4) oArr.push(f.slice(1, 5).join("|")); break;
            case "C": for (var k = 1; k < f.length; k++) kArr.push(f[k]); break;
            case "D": gArr.push(f[1].split("<<VER>>").join("|")); break;
            case "E": pArr.push(f[1]); break;
            case "F": cArr.push(f[1]); break;
        }
    }
}

// ---- search

function resetFind() {
    app.findGrepPreferences = NothingEnum.NOTHING;
}

// The document's hits, in InDesign's order, for one find preference set to toValue(text). Any
// failure (a malformed expression, a value InDesign rejects) drops only this search.
function found(preference, text, toValue) {
    try {
        app.findGrepPreferences[preference] = toValue(text);
        return md.findGrep();
    } catch (e) {
        return [];
    }
}

// hits: an array, or a DOM collection, whose length is a round trip to InDesign: read it once.
function keep(hits) {
    for (var i = 0, n = hits.length; i < n; i++) resultsArr.push(hits[i]);
}

function asIs(value) {
    return value;
}

function colourOf(text) {
    var v = text.split("|");
    return getcolor(v[0], v[1], v[2], v[3]);
}

function getResArr() {
    var i;
    resultsArr = [];
    app.findChangeGrepOptions.includeFootnotes = n_foot > 0;
    resetFind();
    app.changeGrepPreferences = NothingEnum.NOTHING;

    for (i = 0; i < sArr.length; i++) keep(found("pointSize", sArr[i], parseFloat));
    resetFind();
    for (i = 0; i < oArr.length; i++) {
        if (oArr[i].split("|").length == 4) keep(found("fillColor", oArr[i], colourOf));
    }
    resetFind();
    for (i = 0; i < kArr.length; i++) keep(found("findWhat", kArr[i], asIs));
    resetFind();
    for (i = 0; i < gArr.length; i++) keep(found("findWhat", gArr[i], asIs));
    resetFind();
    // A paragraph style hit stands for the whole paragraphs it touches.
    for (i = 0; i < pArr.length; i++) {
        var hits = styleHits(md.allParagraphStyles, pArr[i], "appliedParagraphStyle");
        for (var h = 0; h < hits.length; h++) keep(hits[h].paragraphs);
    }
    resetFind();
    for (i = 0; i < cArr.length; i++) keep(styleHits(md.allCharacterStyles, cArr[i], "appliedCharacterStyle"));
    resetFind();
}

// Hits of styles[index]; none when the index is beyond the list.
function styleHits(styles, index, preference) {
    var style = styles[parseInt(index, 10)];
    return style == null ? [] : found(preference, style, asIs);
}

// The swatch for CMYK values given as texts; a process colour named after them is added when
// the document has none of that name.
function getcolor(c, m, y, k) {
    var v = [Number(c), Number(m), Number(y), Number(k)];
    if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0) return md.swatches.item("None");
    if (v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 0) return md.swatches.item("Paper");
    if (v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 100) return md.swatches.item("Black");
    var name = "C=" + c + " M=" + m + " Y=" + y + " K=" + k;
    var swatch = md.swatches.item(name);
    if (swatch.isValid) return swatch;
    return md.colors.add({ name: name, model: ColorModel.PROCESS, space: ColorSpace.CMYK, colorValue: v });
}

// ---- entries

// A search hit as an entry: its cleaned text (n_delsym, n_limit), the frame it starts in and the
// page that lies on; null when it lies on no page or nothing of it is left.
function entryOf(hit) {
    var frames = hit.parentTextFrames;
    if (frames.length < 1) return null;
    var frame = frames[0], page = frame.parentPage;
    if (page == null) return null;
    var text = hit.contents;
    if (typeof text != "string" || text == "") return null;
    text = text.replace(/[\r\n\u0004\u3000\uFEFF]/g, "");
    if (n_delsym > 0) text = text.replace(/[^\u4E00-\u9FA5A-Za-z0-9\uFF0C,]+/g, "");
    text = text.substr(0, n_limit);
    if (text == "") return null;
    return {text: text, page: page, frame: frame};
}

// Entries [text, page name, story position, page offset] in page order. Only pages without a
// decimal name need their offset, so only those cost the read.
function sortConArr() {
    for (var i = 0; i < resultsArr.length; i++) {
        var hit = resultsArr[i];
        var entry = entryOf(hit);
        if (entry == null) continue;
        var text = entry.text, page = entry.page, name = page.name;
        var position = hit.index;
        // Text that starts a table cell counts from the cell; the table's place tells more.
        if (position == 0 && hit.parent instanceof Cell) position = hit.parent.parent.storyOffset.index;
        conArr.push([text, name, position, pageNumber(name) < 0 ? page.documentOffset : -1]);
    }
    conArr.sort(byPlace);
}

// Decimal page number, or -1 for names that are none (roman numerals, section prefixes).
function pageNumber(name) {
    return /^\d+$/.test(name) ? parseInt(name, 10) : -1;
}

// Pages by number; pages without a decimal name before them, in document order.
function byPlace(a, b) {
    var na = pageNumber(a[1]), nb = pageNumber(b[1]);
    if ((na < 0) != (nb < 0)) return na < 0 ? -1 : 1;
    var pa = na < 0 ? a[3] : na, pb = nb < 0 ? b[3] : nb;
    if (pa != pb) return pa - pb;
    return a[2] - b[2];
}

// Each text once per page, in the order of its first occurrence.
function removeDuplicates() {
    var kept = [], seen = {}, pageKey = null;
    for (var i = 0; i < conArr.length; i++) {
        var n = pageNumber(conArr[i][1]);
        var key = n < 0 ? "name:" + conArr[i][1] : "number:" + n;
        if (key != pageKey) {
            pageKey = key;
            seen = {};
        }
        var text = conArr[i][0];
        if (seen.hasOwnProperty("t" + text)) continue;
        seen["t" + text] = true;
        kept.push([text, n < 0 ? conArr[i][1] : String(n), 0]);
    }
    conArr = kept;
}

// ---- output

function output() {
    var text = label + "\n\n";
    for (var i = 0; i < conArr.length; i++) text += conArr[i][0] + "\t" + conArr[i][1] + "\n";

    if (n_file > 0) {
        var file = File.saveDialog("Save a TXT file", "*.txt");
        if (!file) return;
        // UTF-8 with its byte order mark, whatever the system code page: Chinese text survives and
        // editors (and InDesign's text import) recognise the encoding.
        file.encoding = "UTF-8";
        file.open("w");
        file.write("\uFEFF");
        file.writeln(text);
        file.close();
        return;
    }

    var page = n_confirst > 0 ? newcPage() : md.pages.add(LocationOptions.AT_END);
    getstyle();
    var frame = addFrame(page);
    frame.contents = text;
    var story = frame.parentStory;
    story.appliedParagraphStyle = p_style;
    story.justification = Justification.LEFT_ALIGN;

    resetFind();
    app.changeGrepPreferences = NothingEnum.NOTHING;
    change(story, "\\n", "\\r");
    change(story, "\\t", "~y");
    resetFind();
    app.changeGrepPreferences = NothingEnum.NOTHING;
    app.changeGrepPreferences.appliedCharacterStyle = c_style;
    change(story, "(?<=~y)\\d+$", "");
    app.changeGrepPreferences.appliedCharacterStyle = c_sepstyle;
    change(story, "~y", "");
    resetFind();
    app.changeGrepPreferences = NothingEnum.NOTHING;

    if (frame.overflows) context(frame);
    story.tabStops.add({ leader: "\u2026" });
}

function change(story, what, to) {
    app.findGrepPreferences.findWhat = what;
    app.changeGrepPreferences.changeTo = to;
    story.changeGrep();
}

// A text frame filling the page inside its margins.
function addFrame(page) {
    var b = page.bounds, m = page.marginPreferences;
    var frame = page.textFrames.add();
    frame.geometricBounds = [b[0] + m.top, b[1] + m.left, b[2] - m.bottom, b[3] - m.right];
    return frame;
}

// Threads new pages after the frame's page until the text fits.
function context(frame) {
    while (frame.overflows) {
        var page = frame.parentPage;
        if (page == null) return;
        var next = addFrame(md.pages.add(LocationOptions.AFTER, page));
        next.previousTextFrame = frame;
        // A frame that takes no character would be followed by empty pages forever.
        if (next.overflows && next.characters.length < 1) return;
        frame = next;
    }
}

// A new first page; the former first page keeps number 1.
function newcPage() {
    // The first page always starts a section.
    var section = md.pages.item(0).appliedSection;
    section.continueNumbering = false;
    section.pageNumberStart = 1;
    return md.pages.add(LocationOptions.AT_BEGINNING);
}

function getstyle() {
    p_style = pickStyle(n_pid, md.allParagraphStyles, 2, "kestrix_pstyle", md.paragraphStyles);
    c_style = pickStyle(n_cid, md.allCharacterStyles, 1, "kestrix_cstyle", md.characterStyles);
    c_sepstyle = pickStyle(0, md.allCharacterStyles, 1, "kestrix_sep", md.characterStyles);
}

// k >= 2: styles[k - 1] if it exists; 0 (or k beyond the list): the style named `name`, the last
// one from `from` on, created when missing; otherwise the first style, which means none.
function pickStyle(k, styles, from, name, collection) {
    if (k >= 2 && k - 1 < styles.length) return styles[k - 1];
    if (k != 0 && k < 2) return styles[0];
    var named = null;
    for (var i = from; i < styles.length; i++) {
        if (styles[i].name == name) named = styles[i];
    }
    return named != null ? named : collection.add({ name: name });
}
