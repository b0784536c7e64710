// 缩进对齐 (确定): aligns the selected paragraphs. Sent after indent_common; a second run
// replaces what the first added. The prefix sets stype (the mode), atype (the list's entry, -1
// when the mode has none), t0 (first number), t1 (left indent in characters, 0-6) and t2 (mode
// 4's offset, 0-100 %).
//   0: an indent-here character after a leading label ((1), （一）, [1], 1、, 1., 一、, ①-⑳ or
//      one of the bullets) and the spaces after it;
//   1: "(n)", "[n]", "n、" or "n." (atype) and an indent-here character, n counting from t0
//      over the non-empty paragraphs;
//   2: the bullet atype and an indent-here character;
//   3: an indent-here character after the first "：" or ":" and the spaces after it;
//   0 and 1 indent those paragraphs by t1 times their point size;
//   4: the paragraphs as one block as wide as its widest line, placed t2 % across the room the
//      column leaves beside it, its lines aligned left, centred or right (atype) in it.
// Result: the number of paragraphs; "" without a document.

var KX_BULLETS = "▲△◆◇●○★☆☉※";
var KX_LABEL = /^(\(\s*[0-9一二三四五六七八九十百〇零]+\s*\)|（\s*[0-9一二三四五六七八九十百〇零]+\s*）|\[\s*[0-9]+\s*\]|【\s*[0-9]+\s*】|[0-9]+\s*[、.．]|[一二三四五六七八九十百〇零]+、|[\u2460-\u2473]|[▲△◆◇●○★☆☉※])[ \u3000\t]*/;

function kxAlign(doc) {
    var scopes = kxIndentScopes();
    var lists = [];
    var total = 0;
    for (var i = 0; i < scopes.length; i++) {
        var list = kxReadParagraphs(scopes[i]);
        if (list === null) continue;
        total += list.count;
        lists.push(kxRemoveAdded(scopes[i], list, "", null));
    }
    // Stories in the order they were made, as numbers count on from one to the next.
    lists.sort(function (a, b) { return a.scope.id - b.scope.id; });
    if (stype == 4) {
        kxAlignBlock(lists);
        return String(total);
    }
    var n = t0;
    for (var j = 0; j < lists.length; j++) n = kxAlignParagraphs(doc, lists[j], n);
    return String(total);
}

// Modes 0-3 in one scope: the style's indents (in modes 0 and 1, t1 times its point size left
// of a paragraph that takes something), then what goes in, last first, in the character style
// (made when something first goes in). Numbers count from n over the non-empty paragraphs;
// returns the next one.
function kxAlignParagraphs(doc, list, n) {
    var indents = kxStyleIndents(list);
    var sizes = stype <= 1 ? list.scope.paragraphs.everyItem().pointSize : null;
    var inserts = [];
    for (var k = 0; k < list.count; k++) {
        var inserted = list.texts[k] === "" ? null : kxInsertionFor(list.texts[k], n++);
        if (inserted === null) continue;
        inserts.push([list.starts[k] + inserted[0], inserted[1]]);
        if (stype <= 1) indents[k] = [Math.max(0, Math.min(6, t1)) * sizes[k], indents[k][1], indents[k][2]];
    }
    kxWriteIndents(list.scope, indents);
    var story = list.scope.story;
    var style = inserts.length > 0 ? kxIndentStyle(doc) : null;
    for (var m = inserts.length - 1; m >= 0; m--) {
        var at = inserts[m][0], text = inserts[m][1];
        story.insertionPoints.item(at).contents = text;
        story.characters.itemByRange(at, at + text.length - 1).appliedCharacterStyle = style;
    }
    return n;
}

// [where in the paragraph's text, what] goes in, or null when the paragraph has no place for it.
function kxInsertionFor(text, number) {
    var tab = "\u0007";
    if (stype == 0) {
        var label = KX_LABEL.exec(text);
        return label === null ? null : [label[0].length, tab];
    }
    if (stype == 1) {
        var forms = ["(n)", "[n]", "n、", "n."];
        return [0, forms[Math.max(0, Math.min(3, atype))].replace("n", String(number)) + tab];
    }
    if (stype == 2) return [0, KX_BULLETS.charAt(Math.max(0, Math.min(9, atype))) + tab];
    var colon = text.search(/[：:]/);
    if (colon < 0) return null;
    var after = colon + 1;
    while (after < text.length && " \u3000\t".indexOf(text.charAt(after)) >= 0) after++;
    return [after, tab];
}

// Mode 4: the style's indents, left aligned, first (a second run starts afresh), then the
// block's place. The room is what the last paragraph's column leaves.
function kxAlignBlock(lists) {
    var widest = 0;
    var free = null;
    var left = [];
    for (var i = lists.length - 1; i >= 0; i--) {
        var list = lists[i], indents = kxStyleIndents(list), last = list.count - 1;
        for (var k = 0; k < list.count; k++) indents[k] = [indents[k][0], indents[k][1], Justification.LEFT_ALIGN];
        kxWriteIndents(list.scope, indents);
        left[i] = indents;
        if (free === null) free = kxColumnWidth(list.scope.paragraphs.item(last)) - indents[last][0] - indents[last][1];
        widest = Math.max(widest, kxWidestLine(list));
    }
    if (free === null || free <= widest) return;
    var room = free - widest;
    var before = room * Math.max(0, Math.min(100, t2)) / 100;
    var justification = [Justification.LEFT_ALIGN, Justification.CENTER_ALIGN, Justification.RIGHT_ALIGN][Math.max(0, Math.min(2, atype))];
    for (var j = 0; j < lists.length; j++) {
        var placed = [];
        for (var m = 0; m < lists[j].count; m++) {
            var q = left[j][m];
            placed.push([q[0] + before, q[1] + room - before, justification]);
        }
        kxWriteIndents(lists[j].scope, placed);
    }
}

// The widest of the scope's non-empty lines, their offsets read at once.
function kxWidestLine(list) {
    var scope = list.scope, end = list.ends[list.count - 1];
    if (end <= list.starts[0]) return 0;
    var lines = (scope.whole ? scope.story : scope.story.characters.itemByRange(list.starts[0], end - 1).texts[0]).lines;
    if (lines.length === 0) return 0;
    var every = lines.everyItem(), lengths = every.length, from = every.horizontalOffset, to = every.endHorizontalOffset;
    var widest = 0;
    for (var k = 0; k < lengths.length; k++) {
        if (lengths[k] !== 0) widest = Math.max(widest, to[k] - from[k]);
    }
    return widest;
}

// The width of one column of the paragraph's frame, less the frame's insets.
function kxColumnWidth(p) {
    var frames = p.parentTextFrames;
    if (frames.length === 0) return 0;
    var frame = frames[0];
    var b = frame.geometricBounds;
    var prefs = frame.textFramePreferences;
    var inset = prefs.insetSpacing;
    var columns = prefs.textColumnCount;
    return (b[3] - b[1] - inset[1] - inset[3] - prefs.textColumnGutter * (columns - 1)) / columns;
}

kxInPoints(kxAlign);
