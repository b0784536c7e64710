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
    var style = null;  // made when the first paragraph takes an added character
    var targets = kxIndentTargets();
    kxClearTargets(targets, function (p) { kxRemoveAdded(p, function () { return true; }); });
    if (stype == 4) {
        kxAlignBlock(targets);
        return String(targets.length);
    }
    var numbers = kxNumbers(targets);
    for (var j = 0; j < targets.length; j++) {
        var p = kxParagraphAt(targets[j]);
        kxStyleIndents(p);
        if (kxText(p) === "") continue;
        var inserted = kxInsertionFor(p, numbers[j]);
        if (inserted === null) continue;
        var at = p.insertionPoints.item(inserted[0]);
        at.contents = inserted[1];
        var added = kxParagraphAt(targets[j]).characters.itemByRange(inserted[0], inserted[0] + inserted[1].length - 1);
        if (style === null) style = kxIndentStyle(doc);
        added.appliedCharacterStyle = style;
        p = kxParagraphAt(targets[j]);
        if (stype <= 1) p.leftIndent = Math.max(0, Math.min(6, t1)) * p.pointSize;
    }
    return String(targets.length);
}

// The paragraph's text without its return.
function kxText(p) {
    var text = p.contents;
    if (typeof text != "string") return String(text);
    return text.charAt(text.length - 1) == "\r" ? text.substring(0, text.length - 1) : text;
}

// Numbers of mode 1, first paragraph first (the targets run last first).
function kxNumbers(targets) {
    var numbers = [];
    var n = t0;
    for (var i = targets.length - 1; i >= 0; i--) {
        numbers[i] = n;
        if (kxText(kxParagraphAt(targets[i])) !== "") n++;
    }
    return numbers;
}

// [where in the paragraph, what] goes in, or null when the paragraph has no place for it.
function kxInsertionFor(p, number) {
    var tab = "\u0007";
    var text = kxText(p);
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

// Mode 4: the style's indents first (a second run starts afresh), then the block's place.
function kxAlignBlock(targets) {
    var widest = 0;
    var free = null;
    for (var i = 0; i < targets.length; i++) {
        var p = kxParagraphAt(targets[i]);
        kxStyleIndents(p);
        p.justification = Justification.LEFT_ALIGN;
        if (free === null) free = kxColumnWidth(p) - p.leftIndent - p.rightIndent;
        var lines = p.lines;
        for (var j = 0; j < lines.length; j++) {
            var line = lines.item(j);
            if (line.length === 0) continue;
            widest = Math.max(widest, line.endHorizontalOffset - line.horizontalOffset);
        }
    }
    if (free === null || free <= widest) return;
    var room = free - widest;
    var before = room * Math.max(0, Math.min(100, t2)) / 100;
    var justification = [Justification.LEFT_ALIGN, Justification.CENTER_ALIGN, Justification.RIGHT_ALIGN][Math.max(0, Math.min(2, atype))];
    for (var k = 0; k < targets.length; k++) {
        var q = kxParagraphAt(targets[k]);
        q.leftIndent = q.leftIndent + before;
        q.rightIndent = q.rightIndent + room - before;
        q.justification = justification;
    }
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
