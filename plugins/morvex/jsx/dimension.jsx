// 标注尺寸: dimension lines for each selected item (a selected text's frame stands for it). Defines
// main(), which the panel calls after setting `unit` (0 mm, 1 pt), `dista` (0, 1, 2: extension
// lines 3, 6 or 10 mm long), `fsize` (the label's size in points), `mtype` (0 the width above the
// item, 1 the height right of it, 2 both) and `uflag` (the unit after the number).
// Each item gets one group on its own layer, labelled kestrixDimension: two extension lines, a
// dimension line with bar ends and the label, per measured side. Items on locked layers and our
// own dimension groups are left alone. Returns how many items were dimensioned.
var dimensionLabelKey = "kestrixDimension";
var dimensionMm = 72 / 25.4;

function dimensionItemOf(sel) {
    if (sel == null) return null;
    if (sel.hasOwnProperty("parentTextFrames")) return sel.parentTextFrames.length ? sel.parentTextFrames[0] : null;
    if (!sel.hasOwnProperty("geometricBounds")) return null;
    return sel.extractLabel(dimensionLabelKey) == "" ? sel : null;
}

// The measured length in the chosen unit, rounded to 0.01 without trailing zeros.
function dimensionText(points) {
    var v = unit == 0 ? points / dimensionMm : points;
    return String(Math.round(v * 100) / 100) + (uflag ? (unit == 0 ? "mm" : "pt") : "");
}

function dimensionLine(pen, bounds, ends) {
    var line = pen.page.graphicLines.add(pen.layer);
    line.geometricBounds = bounds;
    line.strokeWeight = 0.5;
    line.strokeColor = pen.black;
    if (ends) {
        line.leftLineEnd = ArrowHead.BAR_ARROW_HEAD;
        line.rightLineEnd = ArrowHead.BAR_ARROW_HEAD;
    }
    pen.parts.push(line);
}

// The label: a frame without insets holding the text in `fsize` pt, aligned toward its line.
function dimensionLabel(pen, bounds, text, justification, vertical) {
    var frame = pen.page.textFrames.add(pen.layer);
    frame.geometricBounds = bounds;
    frame.textFramePreferences.insetSpacing = [0, 0, 0, 0];
    frame.textFramePreferences.verticalJustification = vertical;
    frame.contents = text;
    frame.parentStory.pointSize = fsize;
    frame.parentStory.justification = justification;
    pen.parts.push(frame);
}

// Room for the label on one line even beside a narrow item (an em per character is more than
// digits need in any font).
function dimensionLabelWidth(text) {
    return text.length * fsize + 2;
}

function dimensionItem(doc, item, black) {
    var layer = item.itemLayer;
    if (layer.locked) return false;
    var b = item.geometricBounds, t = b[0], l = b[1], bt = b[2], r = b[3];
    var pen = {
        page: item.parentPage != null ? item.parentPage : kxLayoutPage(doc),
        layer: layer, black: black, parts: []
    };
    var gap = dimensionMm, ext = [3, 6, 10][dista] * dimensionMm, high = 2 * fsize, text, width, mid;
    if (mtype == 0 || mtype == 2) {
        var y = t - gap - ext + dimensionMm;
        dimensionLine(pen, [t - gap - ext, l, t - gap, l], false);
        dimensionLine(pen, [t - gap - ext, r, t - gap, r], false);
        dimensionLine(pen, [y, l, y, r], true);
        text = dimensionText(r - l);
        width = Math.max(r - l, dimensionLabelWidth(text));
        mid = (l + r) / 2;
        dimensionLabel(pen, [y - dimensionMm / 2 - high, mid - width / 2, y - dimensionMm / 2, mid + width / 2], text,
                       Justification.CENTER_ALIGN, VerticalJustification.BOTTOM_ALIGN);
    }
    if (mtype == 1 || mtype == 2) {
        var x = r + gap + ext - dimensionMm;
        dimensionLine(pen, [t, r + gap, t, r + gap + ext], false);
        dimensionLine(pen, [bt, r + gap, bt, r + gap + ext], false);
        dimensionLine(pen, [t, x, bt, x], true);
        text = dimensionText(bt - t);
        mid = (t + bt) / 2;
        dimensionLabel(pen, [mid - high / 2, x + dimensionMm, mid + high / 2, x + dimensionMm + dimensionLabelWidth(text)], text,
                       Justification.LEFT_ALIGN, VerticalJustification.CENTER_ALIGN);
    }
    var group = pen.page.groups.add(pen.parts, layer);
    group.insertLabel(dimensionLabelKey, String(item.id));
    return true;
}

function main() {
    if (app.documents.length == 0) return "0";
    var doc = app.activeDocument, sel = app.selection, items = [], count = 0, item, i;
    var units = app.scriptPreferences.measurementUnit;
    app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        for (i = 0; i < sel.length; i++) {
            item = dimensionItemOf(sel[i]);
            if (item != null) items.push(item);
        }
        var black = doc.swatches.itemByName("Black");
        for (i = 0; i < items.length; i++) {
            if (dimensionItem(doc, items[i], black)) count++;
        }
        return String(count);
    } finally {
        app.scriptPreferences.measurementUnit = units;
    }
}
