// Serial codes (自动编码): makes the codes of type `ntype` and places them, either as a grid of
// numbered frames on a new document (`output` 0) or as paragraphs in the selected text
// (`output` 1). The prefix sets ntype, output, nsta, nend, stp, s_xn, s_yn, s_xs, s_ys, s_ww,
// s_hh, s_unit, s_fil, s_cap, pstr, sstr and customPath; evaluating `codestr` gives the number
// of codes placed. Impossible requests (too many codes, more random codes than values, no data
// file, cells below 1, pages larger or more than InDesign allows) place nothing.

var codestr = "kxSerialCodes()";

var KX_MAX_CODES = 100000;
var KX_LARGEST_PAGE_PT = 5486.4 * 72 / 25.4;
var KX_MOST_PAGES = 9999;

function kxSerialCodes() {
    var codes = kxCodes();
    if (codes === null || codes.length === 0 || app.documents.length === 0 && output == 1) return 0;
    return output == 1 ? kxPlaceInText(codes) : kxImpose(codes);
}

// ---- the codes

function kxCodes() {
    var values;
    if (ntype >= 0 && ntype <= 2) values = kxSeries();
    else if (ntype >= 3 && ntype <= 5) values = kxRandomCodes();
    else if (ntype == 6) values = kxCustomLines();
    else return null;
    if (values === null) return null;
    for (var i = 0; i < values.length; i++) values[i] = pstr + values[i] + sstr;
    return values;
}

// From nsta towards nend by |stp| (0 counts as 1), downwards when nsta > nend.
function kxSeries() {
    var step = Math.abs(stp) || 1;
    var count = Math.floor(Math.abs(nend - nsta) / step) + 1;
    if (count > KX_MAX_CODES) return null;
    var direction = nsta <= nend ? 1 : -1;
    var out = [];
    for (var i = 0; i < count; i++) {
        var n = nsta + direction * i * step;
        if (ntype == 1) out.push(kxChineseNumber(n, s_cap == 1));
        else if (ntype == 2) out.push(kxHex(n));
        else out.push(String(n));
    }
    return out;
}

function kxHex(n) {
    var digits = Math.abs(n).toString(16);
    if (s_cap == 1) digits = digits.toUpperCase();
    return (n < 0 ? "-" : "") + digits;
}

// A number read in Chinese: groups of four digits under 万 and 亿, one 零 for the zeros inside a
// group and before a group under 1000 that follows a higher one; a leading 一十 reads 十 in the
// plain form (capitals keep 壹拾).
function kxChineseNumber(n, capitals) {
    var digits = capitals ? "零壹贰叁肆伍陆柒捌玖" : "零一二三四五六七八九";
    var places = capitals ? ["", "拾", "佰", "仟"] : ["", "十", "百", "千"];
    var groupNames = ["", "万", "亿"];
    if (n === 0) return digits.charAt(0);
    var rest = Math.abs(n);
    var groups = [];
    while (rest > 0) {
        groups.push(rest % 10000);
        rest = Math.floor(rest / 10000);
    }
    var out = "";
    var zeroBefore = false;
    for (var g = groups.length - 1; g >= 0; g--) {
        var value = groups[g];
        if (value === 0) {
            zeroBefore = out !== "";
            continue;
        }
        if (out !== "" && (zeroBefore || value < 1000)) out += digits.charAt(0);
        out += kxChineseGroup(value, digits, places) + groupNames[g];
        zeroBefore = false;
    }
    if (!capitals && out.indexOf(digits.charAt(1) + places[1]) === 0) out = out.substring(1);
    return (n < 0 ? "负" : "") + out;
}

function kxChineseGroup(value, digits, places) {
    var out = "";
    var zero = false;
    for (var place = 3; place >= 0; place--) {
        var d = Math.floor(value / Math.pow(10, place)) % 10;
        if (d === 0) {
            zero = out !== "";
        } else {
            if (zero) out += digits.charAt(0);
            out += digits.charAt(d) + places[place];
            zero = false;
        }
    }
    return out;
}

// nend distinct codes of nsta characters (1 to 32) drawn from digits, letters or both.
function kxRandomCodes() {
    var letters = s_cap == 1 ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "abcdefghijklmnopqrstuvwxyz";
    var alphabet = ntype == 3 ? "0123456789" : ntype == 4 ? letters : "0123456789" + letters;
    var length = nsta;
    var count = nend;
    if (length < 1 || length > 32 || count < 1 || count > KX_MAX_CODES) return null;
    var possible = Math.pow(alphabet.length, length);
    if (count > possible) return null;
    // Where the codes would fill most of what is possible, drawing until a new one comes up
    // could take long: shuffle all of them instead.
    if (possible <= 2 * count) return kxShuffledCodes(alphabet, length, possible, count);
    var seen = {};
    var out = [];
    while (out.length < count) {
        var code = "";
        for (var i = 0; i < length; i++) code += alphabet.charAt(Math.floor(Math.random() * alphabet.length));
        if (seen["k" + code] === true) continue;
        seen["k" + code] = true;
        out.push(code);
    }
    return out;
}

function kxShuffledCodes(alphabet, length, possible, count) {
    var all = [];
    for (var n = 0; n < possible; n++) {
        var code = "";
        for (var i = 0, rest = n; i < length; i++, rest = Math.floor(rest / alphabet.length)) {
            code = alphabet.charAt(rest % alphabet.length) + code;
        }
        all.push(code);
    }
    for (var j = 0; j < count; j++) {
        var k = j + Math.floor(Math.random() * (all.length - j));
        var swap = all[j];
        all[j] = all[k];
        all[k] = swap;
    }
    return all.slice(0, count);
}

// The non-blank lines of the data file as they stand: a byte-order mark decides its encoding,
// else UTF-8 when the bytes are valid UTF-8, else the system's code page.
function kxCustomLines() {
    var text = kxReadData(customPath);
    if (text === null) return null;
    var lines = text.split(/\r\n|\r|\n/);
    var out = [];
    for (var i = 0; i < lines.length; i++) {
        if (/\S/.test(lines[i])) out.push(lines[i]);
        if (out.length > KX_MAX_CODES) return null;
    }
    return out;
}

function kxReadData(path) {
    if (path === "") return null;
    var file = kxFile(path);
    if (!file.exists) return null;
    file.encoding = "BINARY";
    if (!file.open("r")) return null;
    var fromMark = file.encoding != "BINARY";
    var content = file.read();
    file.close();
    if (fromMark) return content;
    var decoded = kxUtf8(content);
    if (decoded !== null) return decoded;
    var system = kxFile(path);
    if (!system.open("r")) return null;
    content = system.read();
    system.close();
    return content;
}

// Bytes (one character each) read as UTF-8; null when they are not valid UTF-8.
function kxUtf8(bytes) {
    if (!/[\x80-\xff]/.test(bytes)) return bytes;
    var escaped = "";
    for (var i = 0; i < bytes.length; i++) {
        var c = bytes.charCodeAt(i);
        escaped += c < 0x80 ? bytes.charAt(i).replace(/[%]/, "%25") : "%" + (c < 16 ? "0" : "") + c.toString(16);
    }
    try {
        return decodeURIComponent(escaped);
    } catch (e) {
        return null;
    }
}

// ---- placing them

// One paragraph per code, replacing the selected text or at the insertion point; a selected
// frame gets them at the end of its story, after a new paragraph if the story has text.
function kxPlaceInText(codes) {
    var selection = app.selection;
    if (selection.length !== 1) return 0;
    var target = selection[0];
    var kind = target.constructor.name;
    var text = codes.join("\r");
    if (kind == "TextFrame") {
        var story = target.parentStory;
        var end = story.insertionPoints.item(-1);
        end.contents = (story.characters.length > 0 ? "\r" : "") + text;
    } else if (kind == "InsertionPoint" || kind == "Text" || kind == "Character" || kind == "Word" ||
               kind == "Line" || kind == "Paragraph" || kind == "TextStyleRange" || kind == "TextColumn") {
        target.contents = text;
    } else {
        return 0;
    }
    return codes.length;
}

// A new document of single pages without margins, each holding s_xn × s_yn cells of
// s_ww × s_hh with gaps s_xs and s_ys around them (in millimetres or points); cell j of a page
// sits at row j div s_xn, column j mod s_xn.
function kxImpose(codes) {
    var unit = s_unit == 1 ? 1 : 72 / 25.4;
    var xs = Math.max(0, s_xs) * unit;
    var ys = Math.max(0, s_ys) * unit;
    var ww = s_ww * unit;
    var hh = s_hh * unit;
    if (s_xn < 1 || s_yn < 1 || s_ww < 1 || s_hh < 1) return 0;
    var pageWidth = s_xn * ww + (s_xn + 1) * xs;
    var pageHeight = s_yn * hh + (s_yn + 1) * ys;
    if (pageWidth > KX_LARGEST_PAGE_PT || pageHeight > KX_LARGEST_PAGE_PT) return 0;

    var perPage = s_xn * s_yn;
    var pageCount = Math.ceil(codes.length / perPage);
    if (pageCount > KX_MOST_PAGES) return 0;
    var preferences = app.scriptPreferences;
    var oldUnit = preferences.measurementUnit;
    preferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        var doc = app.documents.add();
        doc.documentPreferences.properties = {facingPages: false, pageWidth: pageWidth, pageHeight: pageHeight};
        var ruler = s_unit == 1 ? MeasurementUnits.POINTS : MeasurementUnits.MILLIMETERS;
        doc.viewPreferences.properties = {horizontalMeasurementUnits: ruler, verticalMeasurementUnits: ruler};
        var noMargins = {top: 0, bottom: 0, left: 0, right: 0};
        doc.marginPreferences.properties = noMargins;
        doc.documentPreferences.pagesPerDocument = pageCount;
        var look = kxCellLook(ww, hh);
        var pointSize = Math.min(1296, Math.max(0.1, hh / 2));
        for (var p = 0; p < pageCount; p++) {
            var page = doc.pages.item(p);
            page.marginPreferences.properties = noMargins;
            for (var j = 0; j < perPage && p * perPage + j < codes.length; j++) {
                var row = Math.floor(j / s_xn);
                var column = j % s_xn;
                var left = xs + column * (ww + xs);
                var top = ys + row * (hh + ys);
                look.geometricBounds = [top, left, top + hh, left + ww];
                var frame = page.textFrames.add(look);
                frame.textFramePreferences.verticalJustification = VerticalJustification.CENTER_ALIGN;
                // Through the story: its text is there whether or not the frame shows it all.
                var story = frame.parentStory;
                story.contents = codes[p * perPage + j];
                story.texts.item(0).properties = {pointSize: pointSize, justification: Justification.CENTER_ALIGN};
            }
        }
    } finally {
        preferences.measurementUnit = oldUnit;
    }
    return codes.length;
}

// A 0.25 pt black outline; corners rounded by a fifth of the shorter side when s_fil is set.
function kxCellLook(ww, hh) {
    var look = {strokeWeight: 0.25, strokeColor: "Black"};
    if (s_fil == 1) {
        var radius = Math.min(ww, hh) / 5;
        var corners = ["topLeft", "topRight", "bottomLeft", "bottomRight"];
        for (var i = 0; i < corners.length; i++) {
            look[corners[i] + "CornerOption"] = CornerOptions.ROUNDED_CORNER;
            look[corners[i] + "CornerRadius"] = radius;
        }
    }
    return look;
}
