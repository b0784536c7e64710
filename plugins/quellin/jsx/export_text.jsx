// 导出文本: the text of the front document, or of the selection, written to a text file.
//   pr1_1  0: page order (each page's frames top to bottom, then left to right, each frame's own
//          text, a story's overset text after its last frame); 1: story order (document order);
//          2: the selection (selected text, or the stories of selected frames)
//   pr1_2  1: stories in a single frame are left out (not in mode 2)
//   pr1_3  1: anchored frames' text at their anchor, on lines of its own; 0: left out
//   pr1_4  1: ruby as base(ruby); 0: the base text only
//   pr1_5  1: "==== <page name> ====" before each page, "==== <n> ====" before each story (n
//          counts the stories exported; not in mode 2)
//   pstr   the file (full path)
// The file is UTF-8 with a byte-order mark and CR LF line ends: a paragraph a line, a table a
// line per row with its cells tab-separated, footnote texts after the paragraph that refers to
// them. It is written to a file of its own beside the target, which then takes the target's place,
// so an old file is replaced whole or not at all and nothing else is left behind.
// Returns the number of characters written, or "!" and the reason nothing was written.
function exportText() {
    var TABLE = "\u0016", NOTE = "\u0004", OBJECT = "\uFFFC";
    var TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1 };

    // A range's text with ruby written out; a single special character reads back as a number.
    function textOf(text) {
        if (pr1_4 != 1) return plain(text.contents);
        var ranges = text.textStyleRanges;
        if (ranges.length == 0) return "";
        var all = ranges.everyItem(), parts = all.contents, flags = all.rubyFlag, rubies = all.rubyString, out = "";
        for (var i = 0; i < parts.length; i++) {
            out += plain(parts[i]);
            if (flags[i] && rubies[i]) out += "(" + rubies[i] + ")";
        }
        return out;
    }

    // A range of one special character reads back as its SpecialCharacters value: the
    // character it stands for (markers and other values give nothing).
    var SPECIAL = {};
    (function () {
        var pairs = [
            [SpecialCharacters.FORCED_LINE_BREAK, "\n"], [SpecialCharacters.FOOTNOTE_SYMBOL, NOTE],
            [SpecialCharacters.RIGHT_INDENT_TAB, "\t"], [SpecialCharacters.BULLET_CHARACTER, "\u2022"],
            [SpecialCharacters.COPYRIGHT_SYMBOL, "\u00A9"], [SpecialCharacters.DEGREE_SYMBOL, "\u00B0"],
            [SpecialCharacters.DOUBLE_LEFT_QUOTE, "\u201C"], [SpecialCharacters.DOUBLE_RIGHT_QUOTE, "\u201D"],
            [SpecialCharacters.DOUBLE_STRAIGHT_QUOTE, "\""], [SpecialCharacters.SINGLE_LEFT_QUOTE, "\u2018"],
            [SpecialCharacters.SINGLE_RIGHT_QUOTE, "\u2019"], [SpecialCharacters.SINGLE_STRAIGHT_QUOTE, "'"],
            [SpecialCharacters.ELLIPSIS_CHARACTER, "\u2026"], [SpecialCharacters.EM_DASH, "\u2014"],
            [SpecialCharacters.EN_DASH, "\u2013"], [SpecialCharacters.EM_SPACE, "\u2003"],
            [SpecialCharacters.EN_SPACE, "\u2002"], [SpecialCharacters.FIGURE_SPACE, "\u2007"],
            [SpecialCharacters.FIXED_WIDTH_NONBREAKING_SPACE, "\u202F"], [SpecialCharacters.FLUSH_SPACE, "\u2001"],
            [SpecialCharacters.HAIR_SPACE, "\u200A"], [SpecialCharacters.NONBREAKING_HYPHEN, "\u2011"],
            [SpecialCharacters.NONBREAKING_SPACE, "\u00A0"], [SpecialCharacters.PARAGRAPH_SYMBOL, "\u00B6"],
            [SpecialCharacters.PUNCTUATION_SPACE, "\u2008"], [SpecialCharacters.QUARTER_SPACE, "\u2005"],
            [SpecialCharacters.REGISTERED_TRADEMARK, "\u00AE"], [SpecialCharacters.SECTION_SYMBOL, "\u00A7"],
            [SpecialCharacters.SIXTH_SPACE, "\u2006"], [SpecialCharacters.THIN_SPACE, "\u2009"],
            [SpecialCharacters.THIRD_SPACE, "\u2004"], [SpecialCharacters.TRADEMARK_SYMBOL, "\u2122"]];
        for (var i = 0; i < pairs.length; i++) SPECIAL[pairs[i][0]] = pairs[i][1];
    })();

    function plain(contents) {
        if (typeof contents == "string") return contents;
        return SPECIAL[contents] || "";
    }

    // The lines of a piece of text: a line per paragraph (a forced break starts a line too), a
    // table's rows at its anchor, footnote texts after their paragraph.
    function linesOf(text, out, isNote) {
        var s = textOf(text), tables = s.indexOf(TABLE) >= 0 ? text.tables : null;
        var notes = s.indexOf(NOTE) >= 0 ? text.footnotes : null, t = 0, n = 0, line = "", pending = [];
        var anchored = pr1_3 == 1 && s.indexOf(OBJECT) >= 0 ? text.textFrames : null, a = 0;
        for (var i = isNote ? noteLead(s) : 0; i < s.length; i++) {
            var c = s.charAt(i);
            if (c == "\r" && line == "" && i > 0 && s.charAt(i - 1) == TABLE) {
                flushNotes();  // the table ended its paragraph: no empty line after its rows
            } else if (c == "\r" || c == "\n") {
                out.push(line);
                line = "";
                if (c == "\r") flushNotes();
            } else if (c == TABLE) {
                if (line) out.push(line);
                line = "";
                if (tables && t < tables.length) tableLines(tables[t++], out);
            } else if (c == OBJECT) {
                if (!anchored || a >= anchored.length) continue;
                if (line) out.push(line);
                line = "";
                linesOf(anchored[a++].parentStory.texts[0], out);
            } else if (c == NOTE) {
                if (notes && n < notes.length) pending.push(notes[n++]);
            } else if (c == "\u0008") {
                line += "\t";  // right indent tab
            } else if ((c >= " " || c == "\t") && c != "\uFEFF") {
                line += c;  // markers (anchors, page numbers, nested-style ends ...) are left out
            }
        }
        if (line) out.push(line);
        flushNotes();

        function flushNotes() {
            for (var k = 0; k < pending.length; k++) linesOf(pending[k].texts[0], out, true);
            pending = [];
        }
    }

    // Where a footnote's own text starts: after the number marker and the separator of the
    // document's footnote options that InDesign starts it with (the options write tabs and
    // spaces as ^ codes).
    function noteLead(s) {
        if (s.charAt(0) != NOTE) return 0;
        var codes = { "t": "\t", "m": "\u2003", ">": "\u2002", "s": "\u00A0", "n": "\n", "^": "^" };
        var written = String(app.activeDocument.footnoteOptions.separatorText), separator = "";
        for (var i = 0; i < written.length; i++) {
            var code = written.charAt(i) == "^" ? codes[written.charAt(i + 1)] : undefined;
            if (code === undefined) {
                separator += written.charAt(i);
            } else {
                separator += code;
                i++;
            }
        }
        return separator != "" && s.substr(1, separator.length) == separator ? 1 + separator.length : 1;
    }

    function tableLines(table, out) {
        var cells = table.cells, columns = table.columnCount, row = [];
        for (var i = 0; i < cells.length; i++) {
            var lines = [];
            linesOf(cells[i].texts[0], lines);
            row.push(lines.join(" "));
            if (row.length == columns) {
                out.push(row.join("\t"));
                row = [];
            }
        }
        if (row.length) out.push(row.join("\t"));
    }

    function mark(title, out) {
        if (pr1_5 == 1) out.push("==== " + title + " ====");
    }

    // Anchored frames' stories are exported at their anchors only.
    function exported(story) {
        var frames = story.textContainers;
        if (frames.length && frames[0].parent.constructor.name == "Character") return false;
        return pr1_2 != 1 || frames.length != 1;
    }

    // Characters of a story shown in its frames; the rest is overset.
    function shownLength(story) {
        var frames = story.textContainers, n = 0;
        for (var i = 0; i < frames.length; i++) n += frames[i].characters.length;
        return n;
    }

    function pageOrder(doc, out) {
        for (var p = 0; p < doc.pages.length; p++) {
            var page = doc.pages[p], frames = [], i;
            mark(page.name, out);
            for (i = 0; i < page.textFrames.length; i++) {
                var f = page.textFrames[i];
                var placed = { frame: f, bounds: f.geometricBounds };
                if (exported(f.parentStory)) frames.push(placed);
            }
            frames.sort(function (a, b) { return a.bounds[0] - b.bounds[0] || a.bounds[1] - b.bounds[1]; });
            for (i = 0; i < frames.length; i++) {
                var frame = frames[i].frame, story = frame.parentStory;
                if (frame.characters.length) linesOf(frame.texts[0], out);
                if (frame.nextTextFrame || !story.overflows) continue;
                var shown = shownLength(story), all = story.characters.length;
                if (all > shown) linesOf(story.characters.itemByRange(shown, all - 1).texts[0], out);
            }
        }
    }

    function storyOrder(doc, out) {
        var n = 0;
        for (var i = 0; i < doc.stories.length; i++) {
            var story = doc.stories[i];
            if (!exported(story)) continue;
            mark(String(++n), out);
            linesOf(story.texts[0], out);
        }
    }

    // False when nothing is selected that holds text.
    function selectionOrder(out) {
        var sel = app.selection, seen = {}, any = false;
        for (var i = 0; i < sel.length; i++) {
            var kind = sel[i].constructor.name;
            if (TEXT_KINDS[kind]) {
                linesOf(sel[i], out);
                any = true;
            } else if (kind == "TextFrame" && !seen[sel[i].parentStory.id]) {
                seen[sel[i].parentStory.id] = true;
                linesOf(sel[i].parentStory.texts[0], out);
                any = true;
            }
        }
        return any;
    }

    // Writes `text` in place of `target`. The new file is written whole beside it first; only then
    // does the old file step aside (under a name of its own), the new one take the target's name and
    // the old one go. A step that fails puts back what was done: the old file stays as it was and
    // nothing else is left behind. File.rename takes the name as it is, so it gets the plain name.
    function write(target, text) {
        var folder = target.parent, name = File.decode(target.name);
        if (!folder || !folder.exists) return "!folder not found: " + (folder ? folder.fsName : pstr);
        if (target.exists && target.readonly) return "!file is read-only: " + target.fsName;
        var temp = besides(folder, name + ".kestrix-export");
        temp.encoding = "UTF-8";
        temp.lineFeed = "Unix";  // the text carries its own CR LF
        if (!temp.open("w")) return "!cannot write in " + folder.fsName;
        var written = temp.write("\uFEFF" + text);
        if (!temp.close() || !written) {
            temp.remove();
            return "!cannot write in " + folder.fsName;
        }
        var old = target.exists ? besides(folder, name + ".kestrix-old") : null;
        if (old && !kxFile(target.fsName).rename(File.decode(old.name))) {
            temp.remove();
            return "!file is locked: " + target.fsName;
        }
        if (!temp.rename(name)) {
            temp.remove();
            if (old && !old.rename(name)) return "!cannot replace " + target.fsName + "; the old file is " + old.fsName;
            return "!cannot replace " + target.fsName;
        }
        if (old) old.remove();
        return String(text.length);
    }

    // A file in `folder` that is not there yet: `name`, else name-2, name-3 …
    function besides(folder, name) {
        var file = kxFileIn(folder, name);
        for (var n = 2; file.exists; n++) file = kxFileIn(folder, name + "-" + n);
        return file;
    }

    if (app.documents.length < 1) return "!no document";
    var doc = app.activeDocument, lines = [];
    if (pr1_1 == 2) {
        if (!selectionOrder(lines)) return "!nothing selected";
    } else if (pr1_1 == 1) {
        storyOrder(doc, lines);
    } else {
        pageOrder(doc, lines);
    }
    return write(kxFile(pstr), lines.length ? lines.join("\r\n") + "\r\n" : "");
}

exportText();
