// 禁止孤字 / 恢复: the last two letters, digits or ideographs of each target paragraph, with what
// follows them up to the paragraph's return, are kept on one line (noBreak), so that no single
// character stands alone on a paragraph's last line; 恢复 clears that tail again.
//   t1   0: the paragraphs the selection touches (frames: their stories'); 1: every story of the
//        front document with its tables and footnotes; 2: the paragraphs in one paragraph style
//   t2   that style's position in allParagraphStyles (0: none, nothing changes)
//   t3   0: 禁止孤字; 1: 恢复
// A paragraph with fewer than two such characters is left alone. Returns the number of
// paragraphs changed, as text.
function noOrphans() {
    var TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1,
        InsertionPoint: 1 };

    // Letters (Latin, Greek, Cyrillic, kana, Hangul, full-width), digits and ideographs; a
    // surrogate pair is one character (supplementary ideographs).
    function counts(c) {
        return /[0-9A-Za-z\u00C0-\u024F\u0370-\u04FF\u3005\u3040-\u30FF\u3400-\u9FFF\uAC00-\uD7AF\uF900-\uFAFF\uFF10-\uFF19\uFF21-\uFF3A\uFF41-\uFF5A\uDC00-\uDFFF]/.test(c);
    }

    // Where the tail of the last two counted characters starts in `text`, or -1.
    function tailStart(text) {
        var found = 0;
        for (var i = text.length - 1; i >= 0; i--) {
            var c = text.charAt(i);
            if (!counts(c)) continue;
            if (c >= "\uDC00" && c <= "\uDFFF" && i > 0) i--;  // the pair's high half
            if (++found == 2) return i;
        }
        return -1;
    }

    function paragraphsOf(list, out) {
        for (var i = 0; i < list.length; i++) {
            var p = list[i].paragraphs;
            for (var k = 0; k < p.length; k++) out.push(p[k]);
        }
    }

    // A story's paragraphs with those of its tables and footnotes.
    function storyParagraphs(story, out) {
        paragraphsOf([story], out);
        for (var t = 0; t < story.tables.length; t++) paragraphsOf(story.tables[t].cells, out);
        paragraphsOf(story.footnotes, out);
    }

    function targets() {
        var out = [], i;
        if (app.documents.length < 1) return out;
        var doc = app.activeDocument;
        if (t1 == 1 || t1 == 2) {
            var style = t1 == 2 && t2 > 0 && t2 < doc.allParagraphStyles.length ? doc.allParagraphStyles[t2] : null;
            if (t1 == 2 && !style) return out;
            var all = [];
            for (i = 0; i < doc.stories.length; i++) storyParagraphs(doc.stories[i], all);
            for (i = 0; i < all.length; i++) if (!style || all[i].appliedParagraphStyle == style) out.push(all[i]);
            return out;
        }
        var sel = app.selection, seen = {};
        for (i = 0; i < sel.length; i++) {
            var kind = sel[i].constructor.name;
            if (TEXT_KINDS[kind]) paragraphsOf([sel[i]], out);
            else if (kind == "TextFrame" && !seen[sel[i].parentStory.id]) {
                seen[sel[i].parentStory.id] = true;
                storyParagraphs(sel[i].parentStory, out);
            }
        }
        return out;
    }

    var list = targets(), changed = 0;
    for (var i = 0; i < list.length; i++) {
        var text = String(list[i].contents), end = text.length;
        if (text.charAt(end - 1) == "\r") end--;
        var start = tailStart(text.substring(0, end));
        if (start < 0) continue;
        list[i].characters.itemByRange(start, end - 1).noBreak = t3 != 1;
        changed++;
    }
    return String(changed);
}

noOrphans();
