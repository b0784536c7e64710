// What the manual's picture of a document page shows, as JSON: the page's size and margins, its
// items (kind, bounds, turn, fill, stroke; a text frame's lines, each with its place and size) and
// the document's watermark. Page `kxPage` (set in front of this script; from 0, negative from
// the end), lengths in points from the page's top-left corner. Nothing is changed.
function kxJson(value) {
    if (value === null || value === undefined) return "null";
    if (typeof value == "number") return isFinite(value) ? String(Math.round(value * 100) / 100) : "null";
    if (typeof value == "boolean") return String(value);
    if (typeof value == "string") {
        var out = "";
        for (var i = 0; i < value.length; i++) {
            var c = value.charCodeAt(i);
            if (c == 34 || c == 92) out += "\\" + value.charAt(i);
            else if (c < 32) out += "\\u" + ("000" + c.toString(16)).slice(-4);
            else out += value.charAt(i);
        }
        return "\"" + out + "\"";
    }
    var parts = [];
    if (value instanceof Array) {
        for (var k = 0; k < value.length; k++) parts.push(kxJson(value[k]));
        return "[" + parts.join(",") + "]";
    }
    for (var key in value) parts.push(kxJson(key) + ":" + kxJson(value[key]));
    return "{" + parts.join(",") + "}";
}

// A swatch as its name and, for a colour, its space and values.
function kxSwatch(swatch) {
    if (!swatch || !swatch.isValid) return null;
    var out = { name: swatch.name };
    if (swatch.constructor.name == "Color") {
        out.space = String(swatch.space);
        out.value = swatch.colorValue;
    }
    return out;
}

function kxPageItems() {
    if (!app.documents.length) return "";
    var d = app.documents[0];
    var n = typeof kxPage == "number" ? kxPage : 0;
    var page = d.pages[n < 0 ? d.pages.length + n : n];
    var p = page.bounds, m = page.marginPreferences;
    var out = {
        name: page.name, width: p[3] - p[1], height: p[2] - p[0],
        margins: [m.top, m.left, m.bottom, m.right], items: [], watermark: null
    };
    var items = page.allPageItems;
    for (var i = 0; i < items.length; i++) {
        var it = items[i], kind = it.constructor.name;
        if (kind == "Group") continue;
        var g = it.geometricBounds;
        var item = {
            kind: kind, bounds: [g[0] - p[0], g[1] - p[1], g[2] - p[0], g[3] - p[1]],
            rotation: it.rotationAngle, fill: kxSwatch(it.fillColor),
            stroke: kxSwatch(it.strokeColor), weight: it.strokeWeight
        };
        if (kind == "TextFrame") {
            item.lines = [];
            var lines = it.lines;
            for (var l = 0; l < lines.length; l++) {
                var line = lines[l], first = line.characters[0], text = line.contents;
                item.lines.push({
                    // A line of one special character reads as its SpecialCharacters value.
                    text: typeof text == "string" ? text : "", x: first.horizontalOffset - p[1], baseline: first.baseline - p[0],
                    size: first.pointSize, color: kxSwatch(first.fillColor)
                });
            }
        }
        out.items.push(item);
    }
    var w = d.watermarkPreferences;
    if (w.watermarkVisibility) {
        out.watermark = {
            text: w.watermarkText, size: w.watermarkFontPointSize, rotation: w.watermarkRotation,
            opacity: w.watermarkOpacity, color: String(w.watermarkFontColor)
        };
    }
    return kxJson(out);
}

(function () {
    var old = app.scriptPreferences.measurementUnit;
    app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        return kxPageItems();
    } finally {
        app.scriptPreferences.measurementUnit = old;
    }
})();
