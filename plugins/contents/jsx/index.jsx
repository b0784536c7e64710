#targetengine "kestrixindex"
// Index body: builds a back-of-book index of the front document from the texts that the panel's
// search conditions find. Runs in the persistent engine kestrixindex, where the collation table
// dd (character -> [reading position, stroke count]) and the word readings (rdResolve) have been
// loaded. The contents body is sent
// right after this one and supplies the search (decodeConditions, getResArr) and the output
// helpers (pickStyle, addFrame, context, change, output). The panel appends the variables below
// and the call getIndex();
//
//   label            heading line of the output
//   label1..label3   headers of the symbols, English and Chinese groups
//   label4           suffix of stroke-count headers ("画")
//   n_limit, n_file, n_delsym, n_foot, n_pid, n_cid, carr    as for the contents body
//   n_column         non-zero: a column letter after each page
//   n_autocol        > 0: in a single-column frame the column is the frame's place among the
//                    story's frames on its page
//   n_excsymbol      > 0: sort keys keep only CJK ideographs
//   n_sort           Chinese order: 0 as found, 1 reading with letter headers, 2 strokes with
//                    stroke headers
//   n_names          1: reading order reads an entry's start as a person's name (surnames)
//   rarr             the user's readings, "WORD|syl1 syl2 ..." (rdOwn)

// No redraw and no InDesign alerts while the run works; finishRun puts back what the user had.
var savedPreferences = [app.scriptPreferences.enableRedraw, app.scriptPreferences.userInteractionLevel];
app.scriptPreferences.enableRedraw = false;
app.scriptPreferences.userInteractionLevel = UserInteractionLevels.NEVER_INTERACT;

// Entry map: indTexts holds the entry texts in the order they were first found, indPages their
// page lists (marks joined by ","), keyed by "t" + text. columnMaps: each frame's column map, keyed
// by "f" + its id, made once per run however many hits the frame holds.
var indTexts, indPages, columnMaps;

function finishRun() {
    app.scriptPreferences.enableRedraw = savedPreferences[0];
    app.scriptPreferences.userInteractionLevel = savedPreferences[1];
}

function getIndex() {
    try {
        decodeConditions();
        if (app.documents.length < 1) return;
        md = app.documents.item(0);
        emptyIndex();
        getResArr();
        getIndArr();
        indexoutput(sortIndArr());
    } finally {
        finishRun();
    }
}

function emptyIndex() {
    indTexts = [];
    indPages = {};
    columnMaps = {};
}

function addMark(text, mark) {
    var key = "t" + text;
    if (indPages.hasOwnProperty(key)) {
        indPages[key] += "," + mark;
    } else {
        indPages[key] = mark;
        indTexts.push(text);
    }
}

function getIndArr() {
    for (var i = 0; i < resultsArr.length; i++) {
        var hit = resultsArr[i];
        var entry = entryOf(hit);  // the contents body's
        if (entry == null) continue;
        addMark(entry.text, n_column ? entry.page.name + getcolumn(hit, entry.frame) : entry.page.name);
    }
}

// ---- column letters

// "a" for the leftmost column of the hit's frame, "b" for the next...; "0" for a column outside
// the map, "-" when the column cannot be told.
function getcolumn(hit, frame) {
    try {
        var offset = offsetKey(hit.textColumns[0]);
        var map = columnMap(frame);
        if (!map.hasOwnProperty(offset)) return "0";
        return String.fromCharCode(97 + map[offset] % 26);
    } catch (e) {
        return "-";
    }
}

function columnMap(frame) {
    var key = "f" + frame.id;
    if (!columnMaps.hasOwnProperty(key)) {
        columnMaps[key] = n_autocol > 0 && frame.textFramePreferences.textColumnCount == 1 ? getfrmap(frame) : getcolmap(frame);
    }
    return columnMaps[key];
}

function offsetKey(column) {
    return "x" + Math.round(column.horizontalOffset);
}

// Ranks 0, 1, 2... of distinct offsets from the left, keyed by offsetKey.
function rankOffsets(offsets) {
    offsets.sort(function (a, b) { return a - b; });
    var map = {}, rank = 0;
    for (var i = 0; i < offsets.length; i++) {
        if (i > 0 && offsets[i] == offsets[i - 1]) continue;
        map["x" + offsets[i]] = rank++;
    }
    return map;
}

// The frame's own columns that neither span nor split.
function getcolmap(frame) {
    var offsets = [], columns = frame.textColumns;
    for (var i = 0; i < columns.length; i++) {
        var column = columns[i];
        if (column.spanColumnType == SpanColumnTypeOptions.SINGLE_COLUMN) offsets.push(Math.round(column.horizontalOffset));
    }
    return rankOffsets(offsets);
}

// The frames of the thread that sit on the frame's page next to it, backwards and forwards.
function getfrmap(frame) {
    var frames = [frame], f;
    for (f = frame; f.previousTextFrame != null && samePage(f.previousTextFrame, f); f = f.previousTextFrame) {
        frames.push(f.previousTextFrame);
    }
    for (f = frame; f.nextTextFrame != null && samePage(f.nextTextFrame, f); f = f.nextTextFrame) {
        frames.push(f.nextTextFrame);
    }
    var offsets = [];
    for (var i = 0; i < frames.length; i++) {
        // A frame the text has not reached has no column to rank.
        var columns = frames[i].textColumns;
        if (columns.length > 0) offsets.push(Math.round(columns[0].horizontalOffset));
    }
    return rankOffsets(offsets);
}

function samePage(a, b) {
    var pa = a.parentPage, pb = b.parentPage;
    return pa != null && pb != null && pa.id == pb.id;
}

// ---- page lists

// Marks that start with a page number, each once, by number and then by text ("12a" before
// "12b"), joined by ", ".
function removedup(list) {
    var marks = [], seen = {}, parts = list.split(",");
    for (var i = 0; i < parts.length; i++) {
        var number = /^\d+/.exec(parts[i]);
        if (number == null || seen.hasOwnProperty("m" + parts[i])) continue;
        seen["m" + parts[i]] = true;
        marks.push([parseInt(number[0], 10), parts[i]]);
    }
    marks.sort(function (a, b) {
        if (a[0] != b[0]) return a[0] - b[0];
        return a[1] < b[1] ? -1 : a[1] > b[1] ? 1 : 0;
    });
    var out = [];
    for (var k = 0; k < marks.length; k++) out.push(marks[k][1]);
    return out.join(", ");
}

// ---- order

// The run's reading mode: name mode and the user's readings, set by sortIndArr.
var readingNames = false, readingOwn = null;

// A key's reading key and header letter, as the word readings resolve it: each character's place
// up to the first character the table does not hold, which ends the key (a key that ends first
// sorts first).
function readingKey(key) {
    var r = rdResolve(key, readingNames, readingOwn), out = "";
    for (var i = 0; i < r.places.length && r.places[i] != null; i++) out += r.places[i];
    return [out, r.letter];
}

// A key's stroke key: each character's stroke count, then its code (radical and residual
// strokes in this block), so that the entries of one character stay together; it ends as the
// reading key does.
function strokeKey(key) {
    var out = "";
    for (var i = 0; i < key.length; i++) {
        var entry = dd[key.charAt(i)];
        if (!entry) break;
        out += String.fromCharCode(entry[1], key.charCodeAt(i));
    }
    return out;
}

function compareStrings(a, b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

function procompar(a, b) {
    return compareStrings(readingKey(a)[0], readingKey(b)[0]);
}

function strcompar(a, b) {
    return compareStrings(strokeKey(a), strokeKey(b));
}

function byLocale(a, b) {
    return a.localeCompare(b);
}

// Sorts sortable entries [text, key, pages, found] by their keys; entries with equal keys keep
// the order in which they were found.
function sortByKey(entries, compare) {
    entries.sort(function (a, b) {
        return compare(a[1], b[1]) || a[3] - b[3];
    });
}

// Sorts entries by the strings keys[i] of entries[i], made once per entry rather than in every
// comparison (procompar and strcompar make them per comparison).
function sortByStrings(entries, keys) {
    var keyed = [];
    for (var i = 0; i < entries.length; i++) keyed.push([keys[i], entries[i]]);
    keyed.sort(compareKeyed);
    for (var k = 0; k < keyed.length; k++) entries[k] = keyed[k][1];
}

// [key, entry] pairs by key; equal keys keep the order in which their entries were found.
function compareKeyed(a, b) {
    return a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : a[1][3] - b[1][3];
}

// Index rows [left, right]: the group headers with their entries, entries with their page lists.
function sortIndArr() {
    readingNames = n_names > 0;
    readingOwn = rdOwn(rarr);
    var symbols = [], english = [], chinese = [];
    for (var i = 0; i < indTexts.length; i++) {
        var text = indTexts[i];
        var key = n_excsymbol > 0 ? text.replace(/[^\u4E00-\u9FA5]+/g, "") : text;
        var entry = [text, key, removedup(indPages["t" + text]), i];
        if (/^[\u4E00-\u9FA5]/.test(key)) chinese.push(entry);
        else if (/^[A-Za-z]/.test(key)) english.push(entry);
        else symbols.push(entry);
    }
    sortByKey(symbols, byLocale);
    sortByKey(english, byLocale);

    var rows = [[label1, ""]];
    addEntries(rows, symbols);
    rows.push([label2, ""]);
    var letter = null;
    for (var e = 0; e < english.length; e++) {
        var first = english[e][1].charAt(0).toUpperCase();
        if (first != letter) rows.push(["[" + first + "]", ""]);
        letter = first;
        addEntries(rows, [english[e]]);
    }
    rows.push([label3, ""]);
    if (n_sort == 1) readingRows(rows, chinese);
    else if (n_sort == 2) strokeRows(rows, chinese);
    else addEntries(rows, chinese);
    return rows;
}

function addEntries(rows, entries) {
    for (var i = 0; i < entries.length; i++) rows.push([entries[i][0], entries[i][2]]);
}

// The entries by the letter of their header, each letter's in reading order: letter -> entries.
function sortByReading(entries) {
    var groups = {}, keys = {}, i;
    for (i = 0; i < entries.length; i++) {
        var key = readingKey(entries[i][1]), letter = key[1];
        if (!groups.hasOwnProperty(letter)) {
            groups[letter] = [];
            keys[letter] = [];
        }
        groups[letter].push(entries[i]);
        keys[letter].push(key[0]);
    }
    for (var l in groups) {
        if (groups.hasOwnProperty(l)) sortByStrings(groups[l], keys[l]);
    }
    return groups;
}

// Under a header per letter, A to Z, each letter's entries in reading order.
function readingRows(rows, entries) {
    var groups = sortByReading(entries);
    for (var code = 65; code <= 90; code++) {
        var letter = String.fromCharCode(code);
        if (!groups.hasOwnProperty(letter)) continue;
        rows.push(["[" + letter + "]", ""]);
        addEntries(rows, groups[letter]);
    }
}

function sortByStrokes(entries) {
    var keys = [];
    for (var i = 0; i < entries.length; i++) keys.push(strokeKey(entries[i][1]));
    sortByStrings(entries, keys);
}

// Under a header per stroke count of the first character, in stroke order.
function strokeRows(rows, entries) {
    sortByStrokes(entries);
    var strokes = null;
    for (var i = 0; i < entries.length; i++) {
        var count = dd[entries[i][1].charAt(0)][1];
        if (count != strokes) rows.push(["[" + count + label4 + "]", ""]);
        strokes = count;
        addEntries(rows, [entries[i]]);
    }
}

// ---- output

function indexoutput(rows) {
    // A file gets the rows as lines "left<TAB>right" under the heading, as the contents body
    // writes its entries.
    if (n_file > 0) {
        conArr = rows;
        output();
        return;
    }
    var text = label + "\n\n";
    for (var i = 0; i < rows.length; i++) text += rows[i][0] + "\t" + rows[i][1] + "\r";

    var page = md.pages.add(LocationOptions.AT_END);
    getIndexStyles();
    var frame = addFrame(page);
    frame.contents = text;
    var story = frame.parentStory;
    story.appliedParagraphStyle = p_style;
    if (frame.overflows) context(frame);

    resetFind();
    app.changeGrepPreferences = NothingEnum.NOTHING;
    app.changeGrepPreferences.appliedCharacterStyle = c_style;
    change(story, "(?<=\\t)\\d[\\da-z, -]*$", "");
    resetFind();
    app.changeGrepPreferences = NothingEnum.NOTHING;
}

function getIndexStyles() {
    p_style = pickStyle(n_pid, md.allParagraphStyles, 2, "kestrix_pstyle", md.paragraphStyles);
    c_style = pickStyle(n_cid, md.allCharacterStyles, 1, "kestrix_cstyle", md.characterStyles);
    if (p_style.name == "kestrix_pstyle") p_style.justification = Justification.LEFT_ALIGN;
}
