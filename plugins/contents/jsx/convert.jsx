// Conversion between a table of contents and an index, on InDesign's selection: a text
// selection, or a text frame (its whole story). Sent after the index body and the contents body,
// whose sorting and output it uses, in the engine kestrixindex; the panel appends the variables
// below and the call convertSelection(), whose value is "1" when the selection held lines to
// convert and "0" when it held none (nothing is changed then).
//
//   n_mode        0: contents lines (entry, right indent tab or tab, page) become an index;
//                 1: index lines (entry, tab, page list) become contents lines by page
//   label, label1..label4, n_sort, n_excsymbol, n_names, rarr    as for the index body (mode 0)
//   n_file, n_pid, n_cid, n_confirst              as for the contents body

var TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1,
    InsertionPoint: 1 };

function convertSelection() {
    try {
        if (app.documents.length < 1) return "0";
        md = app.documents.item(0);
        var lines = selectedLines();
        return (n_mode == 1 ? indexToContents(lines) : contentsToIndex(lines)) ? "1" : "0";
    } finally {
        finishRun();
    }
}

function selectedLines() {
    if (app.selection.length < 1) return [];
    var selected = app.selection[0], text;
    var kind = selected.constructor.name;
    if (kind == "TextFrame") text = selected.parentStory.contents;
    else if (TEXT_KINDS.hasOwnProperty(kind)) text = selected.contents;
    if (typeof text != "string") return [];
    return text.split(/[\r\n]/);
}

// Entries merge into page lists as the search's hits do; the heading and empty lines have no
// page and are passed over. An entry may hold a forced line break (U+2028, U+2029), which "."
// does not match: here and below any character is [\s\S].
function contentsToIndex(lines) {
    emptyIndex();
    for (var i = 0; i < lines.length; i++) {
        var line = /^([\s\S]+)[\t\u0008]([^\t\u0008,]+)$/.exec(lines[i]);
        if (line != null) addMark(line[1], line[2]);
    }
    if (indTexts.length == 0) return false;
    indexoutput(sortIndArr());
    return true;
}

// One contents line per entry and page (a column letter dropped), by page number and, within a
// page, in index order. Headers have no page list and are passed over.
function indexToContents(lines) {
    var found = [], seen = {};
    for (var i = 0; i < lines.length; i++) {
        var line = /^([\s\S]+)\t(\d[^\t]*)$/.exec(lines[i]);
        if (line == null) continue;
        var marks = line[2].split(",");
        for (var k = 0; k < marks.length; k++) {
            var number = /^\s*(\d+)/.exec(marks[k]);
            if (number == null) continue;
            var page = parseInt(number[1], 10);
            if (seen.hasOwnProperty(page + "\t" + line[1])) continue;
            seen[page + "\t" + line[1]] = true;
            found.push([line[1], page, found.length]);
        }
    }
    if (found.length == 0) return false;
    found.sort(function (a, b) {
        return a[1] - b[1] || a[2] - b[2];
    });
    conArr = [];
    for (var f = 0; f < found.length; f++) conArr.push([found[f][0], String(found[f][1])]);
    output();
    return true;
}
