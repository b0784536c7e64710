// 脚注->仿尾注: the footnotes of the stories in scope become an imitation endnote list. Each
// reference becomes nprefix + number + nsuffix; after the story's last paragraph follow the title
// namestr and one paragraph per note: nprefix + number + nsuffix + nsepstr + the note's text
// (formats kept). Numbers count from nstart in style numtype: 0 1, 1 01, 2 001, 3 ①... to 50,
// 4 ➊... to 20 (then digits), 5 full-width digits, 6 一 (十, 十一, 一百零一), 7 壹 (拾, 拾壹,
// 壹佰零壹), 8 n asterisks, 9 customSym (comma-separated): symbol (n-1) mod k + 1, ceil(n/k)
// times. What it makes carries the character styles fnEndnoteStyles and the story the label
// fnEndnoteLabel (footnote_common), so that 仿尾注->脚注 gives the footnotes back; a story that holds such a list
// already is left alone. The body defines main() through codeStr, which the plug-in evaluates
// before calling it. Result: the number of notes converted; "" without a document.

function fnCircled(n) {
    if (n <= 20) return String.fromCharCode(0x245F + n);
    if (n <= 35) return String.fromCharCode(0x323C + n);
    return String.fromCharCode(0x328D + n);
}

function fnNegativeCircled(n) {
    return String.fromCharCode(n <= 10 ? 0x2789 + n : 0x24E0 + n);
}

// Chinese numerals: digits and units of 一 or 壹; ten to nineteen without the leading one.
function fnChinese(n, digits, units) {
    var out = "", zero = false, place, d;
    if (n >= 10000) {
        out = fnChinese(Math.floor(n / 10000), digits, units) + units[4];
        n %= 10000;
        if (n == 0) return out;
        zero = n < 1000;
    }
    for (place = 3; place >= 0; place--) {
        d = Math.floor(n / Math.pow(10, place)) % 10;
        if (d == 0) {
            zero = zero || out != "";
            continue;
        }
        if (zero) out += digits.charAt(0);
        zero = false;
        out += digits.charAt(d) + units[place];
    }
    if (out == "") return digits.charAt(0);
    return n >= 10 && n < 20 && out.length > 1 && out.charAt(0) == digits.charAt(1) && out.charAt(1) == units[1]
        ? out.substring(1) : out;
}

function fnRepeat(s, times) {
    var out = "";
    while (times-- > 0) out += s;
    return out;
}

function fnNumberText(n) {
    var digits = String(n), symbols, out, i;
    switch (numtype) {
    case 1: return n < 10 ? "0" + digits : digits;
    case 2: return n < 10 ? "00" + digits : n < 100 ? "0" + digits : digits;
    case 3: return n <= 50 ? fnCircled(n) : digits;
    case 4: return n <= 20 ? fnNegativeCircled(n) : digits;
    case 5:
        out = "";
        for (i = 0; i < digits.length; i++) out += String.fromCharCode(0xFF10 + digits.charCodeAt(i) - 48);
        return out;
    case 6: return fnChinese(n, "零一二三四五六七八九", ["", "十", "百", "千", "万"]);
    case 7: return fnChinese(n, "零壹贰叁肆伍陆柒捌玖", ["", "拾", "佰", "仟", "万"]);
    case 8: return fnRepeat("*", n);
    case 9:
        symbols = [];
        for (i = 0, out = customSym.split(","); i < out.length; i++) if (out[i] != "") symbols.push(out[i]);
        if (symbols.length == 0) return digits;
        return fnRepeat(symbols[(n - 1) % symbols.length], Math.ceil(n / symbols.length));
    }
    return digits;
}

function fnCharacterStyle(doc, name) {
    var style = doc.characterStyles.itemByName(name);
    return style.isValid ? style : doc.characterStyles.add({name: name});
}

// Appends text to the story; `style` (or null) goes on the text from `styledFrom` on.
function fnAppend(story, text, styledFrom, style) {
    var at = story.length;
    story.insertionPoints.item(-1).contents = text;
    if (style !== null && styledFrom < text.length) {
        story.characters.itemByRange(at + styledFrom, at + text.length - 1).appliedCharacterStyle = style;
    }
}

// The character styles fnEndnoteStyles, made when the first list needs them.
function fnEndnoteCharacterStyles(doc) {
    var styles = [], i;
    for (i = 0; i < fnEndnoteStyles.length; i++) styles.push(fnCharacterStyle(doc, fnEndnoteStyles[i]));
    return styles;
}

function fnStoryToEndnotes(doc, story, separator) {
    var notes = fnElements(story.footnotes), lengths = [], number, body, reference, at, k, styles;
    if (notes.length == 0 || story.extractLabel(fnEndnoteLabel) != "") return 0;
    styles = fnEndnoteCharacterStyles(doc);
    fnAppend(story, "\r" + namestr, 1, styles[2]);
    for (k = 0; k < notes.length; k++) {
        number = nprefix + fnNumberText(nstart + k) + nsuffix;
        fnAppend(story, "\r" + number + nsepstr, 1, styles[1]);
        body = fnNoteBody(notes[k], separator);
        if (body.range !== null) body.range.move(LocationOptions.AT_END, story);
        reference = notes[k].storyOffset;
        at = reference.index;
        reference.contents = number;
        if (number != "") story.characters.itemByRange(at, at + number.length - 1).appliedCharacterStyle = styles[0];
        notes[k].remove();
        lengths.push(number.length);
    }
    story.insertLabel(fnEndnoteLabel, lengths.join(","));
    return notes.length;
}

function fnFootnotesToEndnotes(doc) {
    var stories = fnScopeStories(doc), separator = fnSeparator(doc), made = 0, i;
    for (i = 0; i < stories.length; i++) made += fnStoryToEndnotes(doc, stories[i], separator);
    return made;
}

var codeStr = "function main() { return fnRun(fnFootnotesToEndnotes); }";
