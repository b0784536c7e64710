#targetengine "kestrixindex"
// Sent after the index body into the same engine: fills the body's entry map with hits, and sorts
// its Chinese entries either as the body does (sortByReading, sortByStrokes: each entry's key made
// in the sort) or, as the baseline, by keys made beforehand with the same word readings.

var READING = 0, STROKES = 1;

// Chinese entries as sortIndArr builds them, [text, sort key, page list, found], followed by their
// precomputed reading key (the header letter, then the places) and stroke key.
var benchChinese, benchWork, benchSorted;

function benchFill(texts, pages) {
    emptyIndex();
    for (var i = 0; i < texts.length; i++) addMark(texts[i], pages[i]);
    benchChinese = [];
    for (var k = 0; k < indTexts.length; k++) {
        var text = indTexts[k];
        if (!/^[\u4E00-\u9FA5]/.test(text)) continue;
        benchChinese.push([text, text, removedup(indPages["t" + text]), k, "", ""]);
    }
    label4 = "画";
    benchMode(0, []);
    benchKeys(READING);
    benchKeys(STROKES);
    return indTexts.length + "/" + benchChinese.length;
}

// The run's reading mode, as sortIndArr sets it from n_names and rarr.
function benchMode(names, own) {
    readingNames = names > 0;
    readingOwn = rdOwn(own);
}

function benchKey(key, field) {
    if (field == STROKES) return strokeKey(key);
    var reading = readingKey(key);
    return reading[1] + reading[0];
}

function benchKeys(field) {
    for (var i = 0; i < benchChinese.length; i++) benchChinese[i][4 + field] = benchKey(benchChinese[i][1], field);
}

// Keys as the reading order was before word readings: each character's table position.
function benchCharacterKeys() {
    for (var i = 0; i < benchWork.length; i++) {
        var key = benchWork[i][1], out = "";
        for (var k = 0; k < key.length && dd[key.charAt(k)]; k++) out += String.fromCharCode(dd[key.charAt(k)][0]);
        benchWork[i][6] = out;
    }
}

function benchResolvedKeys() {
    for (var i = 0; i < benchWork.length; i++) benchWork[i][6] = benchKey(benchWork[i][1], READING);
}

function benchTake(n) {
    benchWork = benchChinese.slice(0, n);
}

// benchWork sorted as the body sorts (letter by letter for reading), the texts in benchSorted.
function benchSortBody(field) {
    var i;
    benchSorted = [];
    if (field == STROKES) {
        sortByStrokes(benchWork);
        for (i = 0; i < benchWork.length; i++) benchSorted.push(benchWork[i][0]);
        return;
    }
    var groups = sortByReading(benchWork);
    for (var code = 65; code <= 90; code++) {
        var group = groups[String.fromCharCode(code)];
        for (i = 0; group && i < group.length; i++) benchSorted.push(group[i][0]);
    }
}

function benchSortKey(field) {
    var k = 4 + field;
    benchWork.sort(function (a, b) {
        return a[k] < b[k] ? -1 : a[k] > b[k] ? 1 : a[3] - b[3];
    });
    benchSorted = [];
    for (var i = 0; i < benchWork.length; i++) benchSorted.push(benchWork[i][0]);
}

function benchOrder() {
    return benchSorted.join("\n");
}

// Comparisons while the body sorts the first n entries (its sort compares through compareKeyed).
function benchCount(field, n) {
    var compare = compareKeyed, calls = 0;
    benchTake(n);
    compareKeyed = function (a, b) {
        calls++;
        return compare(a, b);
    };
    try {
        benchSortBody(field);
    } finally {
        compareKeyed = compare;
    }
    return String(calls);
}

// All rows of the index in reading (1) or stroke (2) order, page lists normalised as well.
function benchRows(sort) {
    label1 = label2 = label3 = "-";
    label4 = "画";
    n_excsymbol = 0;
    n_names = 0;
    rarr = [];
    n_sort = sort;
    return String(sortIndArr().length);
}
