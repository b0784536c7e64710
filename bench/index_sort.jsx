#targetengine "kestrixindex"
// Sent after the index body into the same engine: fills the body's entry map with hits, and sorts
// its Chinese entries either as the body does (keys computed in the sort) or, as the baseline, by
// keys computed beforehand.

// Chinese entries as sortIndArr builds them, [text, sort key, page list, found], followed by their
// precomputed reading and stroke keys.
var benchChinese, benchWork;

function benchFill(texts, pages) {
    emptyIndex();
    for (var i = 0; i < texts.length; i++) addMark(texts[i], pages[i]);
    benchChinese = [];
    for (var k = 0; k < indTexts.length; k++) {
        var text = indTexts[k];
        if (!/^[\u4E00-\u9FA5]/.test(text)) continue;
        benchChinese.push([text, text, removedup(indPages["t" + text]), k, "", ""]);
    }
    benchKeys(READING);
    benchKeys(STROKES);
    return indTexts.length + "/" + benchChinese.length;
}

function benchKeys(field) {
    for (var i = 0; i < benchChinese.length; i++) benchChinese[i][4 + field] = collationKey(benchChinese[i][1], field);
}

function benchTake(n) {
    benchWork = benchChinese.slice(0, n);
}

function benchSortBody(field) {
    sortByCollation(benchWork, field);
}

function benchSortKey(field) {
    var k = 4 + field;
    benchWork.sort(function (a, b) {
        return a[k] < b[k] ? -1 : a[k] > b[k] ? 1 : a[3] - b[3];
    });
}

function benchOrder() {
    var texts = [];
    for (var i = 0; i < benchWork.length; i++) texts.push(benchWork[i][0]);
    return texts.join("\n");
}

// Comparisons while the body sorts the first n entries (its sort compares through compareStrings).
function benchCount(field, n) {
    var compare = compareStrings, calls = 0;
    benchTake(n);
    compareStrings = function (a, b) {
        calls++;
        return compare(a, b);
    };
    try {
        sortByCollation(benchWork, field);
    } finally {
        compareStrings = compare;
    }
    return String(calls);
}

// All rows of the index in reading (1) or stroke (2) order, page lists normalised as well.
function benchRows(sort) {
    label1 = label2 = label3 = "-";
    label4 = "画";
    n_excsymbol = 0;
    n_sort = sort;
    return String(sortIndArr().length);
}
