// 转为全角 / 转为半角: printable ASCII and its full-width forms (U+FF01-U+FF5E), and the space
// and the ideographic space, turned into each other. Nothing else changes (。、“” ￥ ¥, half-width
// katakana, other spaces).
//   t1   1: to full width; 0: to half width
//   t2   1: every story of the front document with its tables and footnotes; 0: the selected
//        text, or the stories of selected frames
//   t3 t4 t5 t6   spaces, punctuation (the rest of ASCII), letters A-Z a-z, digits 0-9 (0 or 1)
// Each character is changed where it stands, so it keeps its own formatting. Returns the number
// of characters changed, as text. The user's Find/Change options come back as they were.
function convertWidth() {
    var TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1 };

    function scopes() {
        if (app.documents.length < 1) return [];
        var out = [], i;
        if (t2 == 1) {
            var stories = app.activeDocument.stories;
            for (i = 0; i < stories.length; i++) out.push(stories[i]);
            return out;
        }
        var seen = {}, sel = app.selection;
        for (i = 0; i < sel.length; i++) {
            var kind = sel[i].constructor.name;
            if (TEXT_KINDS[kind]) {
                out.push(sel[i]);
            } else if (kind == "TextFrame" && !seen[sel[i].parentStory.id]) {
                seen[sel[i].parentStory.id] = true;
                out.push(sel[i].parentStory);
            }
        }
        return out;
    }

    // The half-width side of each chosen class, as GREP ranges of code points.
    function halfRanges() {
        var r = [];
        if (t3 == 1) r.push([0x20, 0x20]);
        if (t4 == 1) r.push([0x21, 0x2F], [0x3A, 0x40], [0x5B, 0x60], [0x7B, 0x7E]);
        if (t5 == 1) r.push([0x41, 0x5A], [0x61, 0x7A]);
        if (t6 == 1) r.push([0x30, 0x39]);
        return r;
    }

    function fullOf(c) {
        return c == 0x20 ? 0x3000 : c + 0xFEE0;
    }

    // A single straight quote reads as its SpecialCharacters value.
    function textOf(t) {
        var c = t.contents;
        if (c == SpecialCharacters.DOUBLE_STRAIGHT_QUOTE) return "\"";
        if (c == SpecialCharacters.SINGLE_STRAIGHT_QUOTE) return "'";
        return String(c);
    }

    function hex(c) {
        return "\\x{" + c.toString(16) + "}";
    }

    var ranges = halfRanges(), targets = scopes();
    if (ranges.length < 1 || targets.length < 1) return "0";
    var cls = "";
    for (var i = 0; i < ranges.length; i++) {
        var a = t1 == 1 ? ranges[i][0] : fullOf(ranges[i][0]), b = t1 == 1 ? ranges[i][1] : fullOf(ranges[i][1]);
        cls += a == b ? hex(a) : hex(a) + "-" + hex(b);
    }

    var options = app.findChangeGrepOptions;
    var saved = [options.widthSensitive, options.kanaSensitive, options.includeFootnotes];
    var changed = 0;
    try {
        // Width-blind searching would take "A" for "Ａ" and turn the wrong side.
        options.widthSensitive = true;
        options.kanaSensitive = true;
        options.includeFootnotes = true;
        app.findGrepPreferences = NothingEnum.NOTHING;
        app.findGrepPreferences.findWhat = "[" + cls + "]+";
        for (var s = 0; s < targets.length; s++) {
            var hits = targets[s].findGrep(true);  // from the end: earlier hits keep their place
            for (var h = 0; h < hits.length; h++) {
                var chars = hits[h].characters, text = textOf(hits[h]);
                for (var k = text.length - 1; k >= 0; k--) {
                    var code = text.charCodeAt(k);
                    var to = t1 == 1 ? fullOf(code) : (code == 0x3000 ? 0x20 : code - 0xFEE0);
                    chars[k].contents = String.fromCharCode(to);
                    changed++;
                }
            }
        }
    } finally {
        app.findGrepPreferences = NothingEnum.NOTHING;
        options.widthSensitive = saved[0];
        options.kanaSensitive = saved[1];
        options.includeFootnotes = saved[2];
    }
    return String(changed);
}

convertWidth();
