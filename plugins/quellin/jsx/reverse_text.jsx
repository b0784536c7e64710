// 文字反序: the selected text of each paragraph in reverse order (a cursor: its paragraph;
// frames: every paragraph of their stories), the return staying last. Each character keeps its
// formatting; a surrogate pair stays whole. Paragraphs holding tables or footnotes are left alone.
// Calls its entry at its end; returns the number of paragraphs reversed, as text.
function reverseText() {
    var TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1 };
    // Characters that are markers or anchors rather than text: they cannot be written back as
    // contents, so a run holding one has its characters moved one by one.
    var MARKERS = /[\u0000-\u0008\u000B-\u001F\uFEFF\uFFF9-\uFFFC]/;

    // [start, end) character ranges to reverse: a whole paragraph less its return, or the part
    // of it the selection covers; frames of one story stand for it once. Each paragraph list is
    // read at once.
    function pieces() {
        var out = [], sel = app.documents.length ? app.selection : [], seen = {}, i, k;
        for (i = 0; i < sel.length; i++) {
            var kind = sel[i].constructor.name, paragraphs;
            if (kind == "TextFrame") {
                var story = sel[i].parentStory;
                if (seen[story.id]) continue;
                seen[story.id] = true;
                paragraphs = story.paragraphs;
            } else if (TEXT_KINDS[kind] || kind == "InsertionPoint") paragraphs = sel[i].paragraphs;
            else continue;
            if (paragraphs.length === 0) continue;
            var every = paragraphs.everyItem(), starts = every.index, texts = every.contents, holders = every.parent;
            var whole = kind == "TextFrame" || kind == "InsertionPoint";
            var from = whole ? 0 : sel[i].index, to = whole ? 0 : sel[i].index + sel[i].length;
            for (k = 0; k < starts.length; k++) {
                var start = starts[k], text = String(texts[k]);
                var end = start + text.replace(/\r$/, "").length;
                var first = start;
                if (!whole) {
                    start = Math.max(start, from);
                    end = Math.min(end, to);
                }
                var piece = { holder: holders[k], start: start, end: end, text: text.substring(start - first, end - first) };
                if (end - start > 1 && !/[\u0004\u0016]/.test(text)) out.push(piece);
            }
        }
        return out;
    }

    // The characters of `text` as units, a surrogate pair as one, each [offset, size].
    function units(text) {
        var out = [], i = 0;
        while (i < text.length) {
            var c = text.charAt(i), size = c >= "\uD800" && c <= "\uDBFF" && i + 1 < text.length ? 2 : 1;
            out.push([i, size]);
            i += size;
        }
        return out;
    }

    // Moves each unit of [at, at + text.length) from the second on in front of the first; what
    // was moved before lies in front of it, so it is still where it was.
    function moveUnits(chars, front, at, text) {
        var list = units(text);
        for (var k = 1; k < list.length; k++) {
            var u = list[k];
            chars.itemByRange(at + u[0], at + u[0] + u[1] - 1).texts[0].move(LocationOptions.BEFORE, front);
        }
    }

    // The piece's runs of one formatting reversed in place (their text written back at once, or
    // their characters moved where they hold markers), then the runs themselves put in reverse
    // order by moving each from the second on in front of the first. A range of characters is
    // taken as one text (texts[0]) wherever it is read, written or moved whole.
    function reverse(piece) {
        var chars = piece.holder.characters;
        var styleRanges = chars.itemByRange(piece.start, piece.end - 1).texts[0].textStyleRanges.everyItem();
        var starts = styleRanges.index, lengths = styleRanges.length, runs = [];
        for (var r = 0; r < starts.length; r++) {
            var a = Math.max(starts[r], piece.start), b = Math.min(starts[r] + lengths[r], piece.end);
            if (b > a) runs.push([a, piece.text.substring(a - piece.start, b - piece.start)]);
        }
        var front = piece.holder.insertionPoints.item(piece.start);
        for (var k = 0; k < runs.length; k++) {
            var at = runs[k][0], text = runs[k][1], list = units(text);
            if (list.length < 2) continue;
            if (MARKERS.test(text)) {
                moveUnits(chars, piece.holder.insertionPoints.item(at), at, text);
                continue;
            }
            var reversed = "";
            for (var u = list.length - 1; u >= 0; u--) reversed += text.substr(list[u][0], list[u][1]);
            chars.itemByRange(at, at + text.length - 1).texts[0].contents = reversed;
        }
        for (var m = 1; m < runs.length; m++) {
            chars.itemByRange(runs[m][0], runs[m][0] + runs[m][1].length - 1).texts[0].move(LocationOptions.BEFORE, front);
        }
    }

    var list = pieces();
    // From the end, so earlier pieces keep their places.
    for (var i = list.length - 1; i >= 0; i--) reverse(list[i]);
    return String(list.length);
}

reverseText();
