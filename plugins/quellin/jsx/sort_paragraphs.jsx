#targetengine "kestrixindex"
// 段落排序: sorts the paragraphs the selection touches (selected frames: their stories' paragraphs)
// by a key. Runs in the persistent engine kestrixindex, where the collation table dd (ideograph ->
// [reading position, stroke count]) and the word readings (rdResolve) have been loaded; the index
// body shares this engine, so every name but the entry function lives inside it. Readings are
// resolved as the index's, always without name mode or the user's readings. The panel appends the variables and the call
// sortParagraphs();
//   s1   key: 0 reading, 1 stroke count (then reading), 2 character code, 3 serial number (序号)
//   s2   0 ascending, 1 descending
//   s3   1: keys keep only ideographs (忽略非汉字符号; keys 0-2)
//   s4   1: letters compare lower-cased (忽略大小写字母)
// Keys compare character by character and a key that ends first sorts first. Reading and strokes
// put other characters first (by code point), then the table's ideographs, then ideographs the
// table lacks (by code point). 序号 is the number at the start, after spaces, opening brackets or
// quotes and 第: digits of either width, dotted levels compared as numbers (1.2 < 1.10), or Chinese
// numerals by value; paragraphs without one go last in both orders. Equal keys keep their order.
// Each paragraph moves whole, with its formatting, tables and footnotes; the sorted block keeps its
// returns (the last paragraph of a story has none). Returns the number of paragraphs sorted.
function sortParagraphs() {
    var TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1,
        InsertionPoint: 1 };
    var OPENERS = " \t\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u202F\u205F\u3000" +
        "([{\uFF08\uFF3B\uFF5B\u3010\u3014\u3016\u3018\u301A\u300C\u300E\u300A\u3008\"'\u201C\u2018\u00AB\u2039\u301D\u7B2C";
    var CN_DIGITS = { "\u3007": 0, "\u96F6": 0, "\u4E00": 1, "\u4E8C": 2, "\u4E24": 2, "\u4E09": 3, "\u56DB": 4,
        "\u4E94": 5, "\u516D": 6, "\u4E03": 7, "\u516B": 8, "\u4E5D": 9 };
    var CN_UNITS = { "\u5341": 10, "\u767E": 100, "\u5343": 1000 };
    var CN_SECTIONS = { "\u4E07": 10000, "\u4EBF": 100000000 };

    function unit(n) {
        return String.fromCharCode(n);
    }

    // A code point as two code units, so that string comparison follows code points.
    function codeKey(cp) {
        return unit(Math.floor(cp / 65536)) + unit(cp % 65536);
    }

    function isIdeograph(cp) {
        return (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
            (cp >= 0x20000 && cp <= 0x3FFFF);
    }

    // One character of a reading or stroke key: class (0 other, 1 in the table, 2 an ideograph the
    // table lacks), then values; every character takes five code units. `place` is the
    // character's reading place (rdResolve).
    function collationUnits(ch, cp, place) {
        var e = cp >= 0x4E00 && cp <= 0x9FA5 ? dd[ch] : null;
        if (e) return unit(1) + (s1 == 1 ? unit(e[1]) + unit(e[0]) + unit(0) + unit(0) : place);
        return unit(isIdeograph(cp) ? 2 : 0) + codeKey(cp) + unit(0) + unit(0);
    }

    // The paragraph's text as the key of s1 0-2 (anchors of tables and footnotes are not text).
    function textKey(text) {
        if (s4 == 1) text = text.toLowerCase();
        var kept = [], keptText = "";   // the characters the key is made of: [character, code point, offset]
        for (var i = 0; i < text.length; i++) {
            var ch = text.charAt(i), cp = text.charCodeAt(i);
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.length) {
                var low = text.charCodeAt(i + 1);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    ch = text.substr(i, 2);
                    cp = (cp - 0xD800) * 1024 + (low - 0xDC00) + 0x10000;
                    i++;
                }
            }
            if (ch == "\u0016" || ch == "\u0004") continue;
            if (s3 == 1 && !isIdeograph(cp)) continue;
            kept.push([ch, cp, keptText.length]);
            keptText += ch;
        }
        var places = s1 == 0 ? rdResolve(keptText, false, null).places : null, out = "";
        for (var k = 0; k < kept.length; k++) {
            out += s1 == 2 ? codeKey(kept[k][1]) : collationUnits(kept[k][0], kept[k][1], places ? places[kept[k][2]] : null);
        }
        return out;
    }

    // A number as a comparable string: its digit count, then its digits (no leading zeros).
    function numberPart(digits) {
        digits = digits.replace(/^0+/, "");
        return unit(digits.length) + digits;
    }

    function digitAt(text, i) {
        var c = text.charCodeAt(i);
        if (c >= 0x30 && c <= 0x39) return String.fromCharCode(c);
        if (c >= 0xFF10 && c <= 0xFF19) return String.fromCharCode(c - 0xFF10 + 0x30);
        return "";
    }

    // Chinese numerals from i: their value as digits, or "" when there are none. Without 十百千万亿
    // they read digit by digit (二〇二四 = 2024).
    function chineseNumber(text, i) {
        var end = i;
        while (end < text.length) {
            var c = text.charAt(end);
            if (!(c in CN_DIGITS || c in CN_UNITS || c in CN_SECTIONS)) break;
            end++;
        }
        var run = text.substring(i, end);
        if (!run.length || run.charAt(0) in CN_SECTIONS) return "";
        if (!/[\u5341\u767E\u5343\u4E07\u4EBF]/.test(run)) {
            var digits = "";
            for (var k = 0; k < run.length; k++) digits += CN_DIGITS[run.charAt(k)];
            return digits;
        }
        var total = 0, section = 0, digit = 0;
        for (var j = 0; j < run.length; j++) {
            var ch = run.charAt(j);
            if (ch in CN_DIGITS) digit = CN_DIGITS[ch];
            else if (ch in CN_UNITS) {
                section += (digit || 1) * CN_UNITS[ch];
                digit = 0;
            } else {
                total = (total + section + digit) * CN_SECTIONS[ch];
                section = digit = 0;
            }
        }
        return String(total + section + digit);
    }

    // The 序号 key, or null when the paragraph does not start with a number.
    function serialKey(text) {
        var i = 0;
        while (i < text.length && OPENERS.indexOf(text.charAt(i)) >= 0) i++;
        if (!digitAt(text, i)) {
            var value = chineseNumber(text, i);
            return value ? numberPart(value) : null;
        }
        var key = "";
        for (;;) {
            var digits = "";
            while (digitAt(text, i)) digits += digitAt(text, i++);
            key += numberPart(digits);
            var dot = text.charAt(i);
            if ((dot != "." && dot != "\uFF0E") || !digitAt(text, i + 1)) return key;
            i++;
        }
    }

    // Sorted order of the paragraphs (indices into texts), stable in both directions.
    function order(texts) {
        var keyed = [], unnumbered = [], i;
        for (i = 0; i < texts.length; i++) {
            var key = s1 == 3 ? serialKey(texts[i]) : textKey(texts[i]);
            if (key === null) unnumbered.push(i);
            else keyed.push([key, i]);
        }
        var sign = s2 == 1 ? -1 : 1;
        keyed.sort(function (a, b) {
            if (a[0] != b[0]) return a[0] < b[0] ? -sign : sign;
            return a[1] - b[1];
        });
        var out = [];
        for (i = 0; i < keyed.length; i++) out.push(keyed[i][1]);
        return out.concat(unnumbered);
    }

    function stripReturn(text) {
        return text.charAt(text.length - 1) == "\r" ? text.substring(0, text.length - 1) : text;
    }

    // Sums of lengths over index prefixes, kept up to date as lengths change (a Fenwick tree).
    function lengthSums(lengths) {
        var tree = [], n = lengths.length, i;
        for (i = 0; i <= n; i++) tree.push(0);
        function add(i, delta) {
            for (i++; i <= n; i += i & -i) tree[i] += delta;
        }
        for (i = 0; i < n; i++) add(i, lengths[i]);
        return {
            add: add,
            // The lengths of indices below i.
            sum: function (i) {
                var total = 0;
                for (; i > 0; i -= i & -i) total += tree[i];
                return total;
            }
        };
    }

    // Sorts the paragraphs of parent (a story, cell or footnote) between from and to, which are
    // paragraph boundaries; returns how many paragraphs the block holds.
    function sortBlock(parent, from, to) {
        if (to <= from) return 0;
        var block = parent.characters.itemByRange(from, to - 1).paragraphs;
        var count = block.length;
        if (count < 2) return count;
        var contents = block.everyItem().contents, starts = block.everyItem().index, i;
        var texts = [], lengths = [];
        for (i = 0; i < count; i++) {
            texts.push(stripReturn(String(contents[i])));
            lengths.push((i + 1 < count ? starts[i + 1] : to) - starts[i]);
        }
        var sorted = order(texts);
        // The last paragraph of a story has no return: it gets one while paragraphs move, and the
        // paragraph that ends up last gives it back.
        var addedReturn = String(contents[count - 1]).charAt(String(contents[count - 1]).length - 1) != "\r";
        if (addedReturn) {
            parent.insertionPoints.item(to).contents = "\r";
            lengths[count - 1]++;
            to++;
        }
        // Place sorted[k] at the head of the paragraphs not yet placed; those keep their first
        // order, so a paragraph's offset is `at` plus the lengths of the unplaced ones before it.
        var unplaced = lengthSums(lengths), at = from;
        for (var k = 0; k < count; k++) {
            var p = sorted[k], before = unplaced.sum(p);
            if (before > 0) parent.characters.itemByRange(at + before, at + before + lengths[p] - 1)
                .move(LocationOptions.BEFORE, parent.insertionPoints.item(at));
            unplaced.add(p, -lengths[p]);
            at += lengths[p];
        }
        if (addedReturn) parent.characters.item(to - 1).remove();
        return count;
    }

    // The blocks to sort: [parent, from, to] per selected text or selected frame's story.
    function blocks() {
        var out = [], seen = {}, sel = app.selection;
        for (var i = 0; i < sel.length; i++) {
            var kind = sel[i].constructor.name;
            if (TEXT_KINDS[kind]) {
                var paras = sel[i].paragraphs;
                if (!paras.length) continue;
                var first = paras.item(0), last = paras.item(-1);
                out.push([sel[i].parent, first.index, last.index + last.length]);
            } else if (kind == "TextFrame" && !seen[sel[i].parentStory.id]) {
                var story = sel[i].parentStory;
                seen[story.id] = true;
                out.push([story, 0, story.length]);
            }
        }
        return out;
    }

    if (app.documents.length < 1) return "0";
    var list = blocks(), sortedCount = 0;
    for (var b = 0; b < list.length; b++) sortedCount += sortBlock(list[b][0], list[b][1], list[b][2]);
    return String(sortedCount);
}
