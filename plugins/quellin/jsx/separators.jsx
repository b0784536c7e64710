// 添加分隔符 (addSeparators) and 清除分隔符 (clearSeparators): thousands separators in the numbers
// of the front document or the selection. The panel sends the variables, this body and a call of
// one entry.
//   t1   1: every story of the front document with its tables and footnotes; 0: the selected
//        text, or the stories of selected frames
//   t2   1: only text in table cells
//   t3   (add) 0: ","; 1: a four-per-em space (U+2005)
//   t4   (add) prefix 0: none; 1: "￥"; 2: "$"; 3: "€"
// A number is ASCII digits, plain or grouped (1-3 digits, then groups of three after one kind of
// separator: "," U+2005 U+2009 U+202F U+00A0), optionally "." and digits. It is glued, and left
// alone, after a letter or one of _ . + # @ / \, with "-", ":" or a separator between it and
// another digit on either side, or with ".", "," or "/" and a digit after it. Units may follow.
// Characters are inserted, changed or removed where they stand, so the number keeps its
// formatting. Each entry returns the number of numbers changed, as text.
var kxSeparators = (function () {
    var TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1 };
    var SEPARATORS = ",\u2005\u2009\u202F\u00A0";
    var CURRENCIES = "\uFFE5\u00A5$\u20AC";
    // Runs of characters that can be part of a number or glue to one (the currency signs too, to
    // see one already there).
    var TOKEN = "[0-9A-Za-z\\x{C0}-\\x{24F}\\x{5F}\\x{2E}\\x{2B}\\x{23}\\x{40}\\x{2F}\\x{5C}\\x{3A}\\x{2D}" +
        "\\x{2C}\\x{2005}\\x{2009}\\x{202F}\\x{A0}\\x{FFE5}\\x{A5}\\x{24}\\x{20AC}]*[0-9]" +
        "[0-9A-Za-z\\x{C0}-\\x{24F}\\x{5F}\\x{2E}\\x{2B}\\x{23}\\x{40}\\x{2F}\\x{5C}\\x{3A}\\x{2D}" +
        "\\x{2C}\\x{2005}\\x{2009}\\x{202F}\\x{A0}\\x{FFE5}\\x{A5}\\x{24}\\x{20AC}]*";

    function has(set, c) {
        return c !== "" && set.indexOf(c) >= 0;
    }

    function isDigit(c) {
        return c !== "" && c >= "0" && c <= "9";
    }

    function isLetter(c) {
        return /^[A-Za-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u024F]$/.test(c);
    }

    function glued(t, s, e) {
        var before = t.charAt(s - 1), after = t.charAt(e);
        if (isLetter(before) || has("_.+#@/\\", before)) return true;
        if (has("-:" + SEPARATORS, before) && isDigit(t.charAt(s - 2))) return true;
        if (has("-:" + SEPARATORS, after) && isDigit(t.charAt(e + 1))) return true;
        return has(".,/", after) && isDigit(t.charAt(e + 1));
    }

    // The number starting at digit s of t: { start, end, intEnd, dot (-1: none), separators
    // (positions), glued }.
    function numberAt(t, s) {
        var i = s, separators = [];
        while (isDigit(t.charAt(i))) i++;
        var c = t.charAt(i);
        if (i - s <= 3 && has(SEPARATORS, c)) {
            while (t.charAt(i) == c && isDigit(t.charAt(i + 1)) && isDigit(t.charAt(i + 2)) &&
                   isDigit(t.charAt(i + 3)) && !isDigit(t.charAt(i + 4))) {
                separators.push(i);
                i += 4;
            }
        }
        var intEnd = i, dot = -1;
        if (t.charAt(i) == "." && isDigit(t.charAt(i + 1))) {
            dot = i;
            for (i++; isDigit(t.charAt(i)); i++) {}
        }
        return { start: s, intEnd: intEnd, dot: dot, end: i, separators: separators, glued: glued(t, s, i) };
    }

    function numbersIn(t) {
        var out = [], i = 0;
        while (i < t.length) {
            if (!isDigit(t.charAt(i))) {
                i++;
                continue;
            }
            var n = numberAt(t, i);
            if (!n.glued) out.push(n);
            i = n.end;
        }
        return out;
    }

    function integerDigits(t, n) {
        return t.substring(n.start, n.intEnd).replace(/[^0-9]/g, "");
    }

    // Too long, a leading zero, or an 11-digit mobile number: not an amount.
    function excluded(digits) {
        return digits.length > 15 || (digits.length > 1 && digits.charAt(0) == "0") ||
            (digits.length == 11 && digits.charAt(0) == "1");
    }

    // Adds one to a string of decimal digits.
    function increment(digits) {
        var out = "", carry = 1;
        for (var i = digits.length - 1; i >= 0; i--) {
            var d = digits.charCodeAt(i) - 48 + carry;
            carry = d > 9 ? 1 : 0;
            out = String(d % 10) + out;
        }
        return carry ? "1" + out : out;
    }

    function grouped(digits, separator) {
        var out = "";
        for (var i = digits.length; i > 0; i -= 3) out = digits.substring(Math.max(0, i - 3), i) + (out ? separator + out : "");
        return out;
    }

    // Replaces `length` characters at `offset` of a run with `text` (inserts it when 0).
    function edit(offset, length, text) {
        return { offset: offset, length: length, text: text };
    }

    // Insertions of `separator` into the plain integer part of n.
    function groupEdits(n, separator, edits) {
        for (var p = n.intEnd - 3; p > n.start; p -= 3) edits.push(edit(p, 0, separator));
    }

    // The edits (positions in t) that make n an amount: prefix, grouping, two decimals rounded
    // half up on the digits. None when n is excluded.
    function amountEdits(t, n, separator, prefix) {
        var digits = integerDigits(t, n), edits = [];
        if (excluded(digits)) return edits;
        var fraction = n.dot < 0 ? "" : t.substring(n.dot + 1, n.end);
        var all = digits + (fraction + "00").substring(0, 2);
        if (fraction.length > 2 && fraction.charAt(2) >= "5") all = increment(all);
        var whole = all.substring(0, all.length - 2), cents = all.substring(all.length - 2);
        if (n.dot < 0) edits.push(edit(n.end, 0, "." + cents));
        else if (fraction != cents) edits.push(edit(n.dot + 1, n.end - n.dot - 1, cents));
        if (whole.length != digits.length) {
            // A carry into a new digit (999.995): the integer part is written anew.
            edits.push(edit(n.start, n.intEnd - n.start, grouped(whole, separator)));
        } else {
            for (var i = n.start, k = 0; i < n.intEnd; i++) {
                if (!isDigit(t.charAt(i))) continue;
                if (t.charAt(i) != whole.charAt(k)) edits.push(edit(i, 1, whole.charAt(k)));
                k++;
            }
            if (!n.separators.length) groupEdits(n, separator, edits);
        }
        var before = t.charAt(n.start - 1) == "-" ? t.charAt(n.start - 2) : t.charAt(n.start - 1);
        if (!has(CURRENCIES, before)) edits.push(edit(n.start, 0, prefix));
        return edits;
    }

    function addEdits(t) {
        var separator = t3 == 1 ? "\u2005" : ",", prefix = ["", "\uFFE5", "$", "\u20AC"][t4] || "";
        var numbers = numbersIn(t), edits = [], changed = 0;
        for (var i = 0; i < numbers.length; i++) {
            var n = numbers[i], before = edits.length;
            if (prefix) {
                edits = edits.concat(amountEdits(t, n, separator, prefix));
            } else if (!n.separators.length && n.intEnd - n.start >= 5 && !excluded(integerDigits(t, n))) {
                groupEdits(n, separator, edits);
            }
            if (edits.length > before) changed++;
        }
        return { edits: edits, changed: changed };
    }

    function clearEdits(t) {
        var numbers = numbersIn(t), edits = [], changed = 0;
        for (var i = 0; i < numbers.length; i++) {
            var s = numbers[i].separators;
            for (var k = 0; k < s.length; k++) edits.push(edit(s[k], 1, ""));
            if (s.length) changed++;
        }
        return { edits: edits, changed: changed };
    }

    function scopes() {
        if (app.documents.length < 1) return [];
        var out = [], i, seen = {};
        function addStory(story) {
            if (seen[story.id]) return;
            seen[story.id] = true;
            out.push(story);
        }
        if (t1 == 1) {
            var stories = app.activeDocument.stories;
            for (i = 0; i < stories.length; i++) addStory(stories[i]);
        } else {
            var sel = app.selection;
            for (i = 0; i < sel.length; i++) {
                var kind = sel[i].constructor.name;
                if (TEXT_KINDS[kind]) out.push(sel[i]);
                else if (kind == "TextFrame") addStory(sel[i].parentStory);
                else if (t2 == 1 && (kind == "Cell" || kind == "Table")) out.push(sel[i]);
            }
        }
        if (t2 != 1) return out;
        // Only the cells of the tables in these scopes.
        var cells = [];
        for (i = 0; i < out.length; i++) {
            var kind2 = out[i].constructor.name;
            if (kind2 == "Cell") {
                cells.push(out[i]);
                continue;
            }
            var tables = kind2 == "Table" ? [out[i]] : out[i].tables;
            for (var k = 0; k < tables.length; k++) {
                var c = tables[k].cells;
                for (var j = 0; j < c.length; j++) cells.push(c[j]);
            }
        }
        return cells;
    }

    // Finds the runs around numbers in every scope and applies each run's edits from its end, each
    // on a text object taken before any change, so that earlier positions stay where they were.
    function run(editsOf) {
        var targets = scopes(), changed = 0;
        if (!targets.length) return "0";
        var options = app.findChangeGrepOptions;
        var saved = [options.widthSensitive, options.kanaSensitive, options.includeFootnotes];
        try {
            // Width-blind searching would take full-width digits and commas for ASCII ones.
            options.widthSensitive = true;
            options.kanaSensitive = true;
            options.includeFootnotes = true;
            app.findGrepPreferences = NothingEnum.NOTHING;
            app.findGrepPreferences.findWhat = TOKEN;
            for (var s = 0; s < targets.length; s++) {
                var hits = targets[s].findGrep(true);
                for (var h = 0; h < hits.length; h++) {
                    var result = editsOf(String(hits[h].contents));
                    var edits = result.edits;
                    edits.sort(function (a, b) { return a.offset != b.offset ? b.offset - a.offset : b.length - a.length; });
                    var where = [];
                    for (var e = 0; e < edits.length; e++) {
                        var ed = edits[e];
                        where.push(ed.length ? hits[h].characters.itemByRange(ed.offset, ed.offset + ed.length - 1)
                                             : hits[h].insertionPoints.item(ed.offset));
                    }
                    for (e = 0; e < edits.length; e++) where[e].contents = edits[e].text;
                    changed += result.changed;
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

    return {
        add: function () { return run(addEdits); },
        clear: function () { return run(clearEdits); }
    };
})();

function addSeparators() {
    return kxSeparators.add();
}

function clearSeparators() {
    return kxSeparators.clear();
}
