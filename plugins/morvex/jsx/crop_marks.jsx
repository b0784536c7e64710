// 裁切标记: crop marks around the bounding box of the selected items (a selected text's frame
// stands for it), on the first item's page and layer, in the Registration colour, `thick` pt wide.
// Eight lines continue the box's edges outward, each starting `bleed` mm off its corner and
// `len` mm long. `ctype` 1 adds, centred `bleed` + `len`/2 mm outside the middle of each side, a
// cross of two `len` mm lines; `ctype` 2 also a circle `len`/2 mm across. Every mark carries the
// label kestrixCropMark. Returns how many marks were drawn.
var cropMarkLabelKey = "kestrixCropMark";
var pointsPerMm = 72 / 25.4;

// The page item standing for a selected object; null for what has no bounds of its own.
function cropItemOf(sel) {
    if (sel == null) return null;
    if (sel.hasOwnProperty("parentTextFrames")) return sel.parentTextFrames.length ? sel.parentTextFrames[0] : null;
    return sel.hasOwnProperty("geometricBounds") ? sel : null;
}

function registrationColour(doc) {
    var colours = doc.colors, i;
    for (i = 0; i < colours.length; i++) {
        if (colours[i].model == ColorModel.REGISTRATION) return colours[i];
    }
    return doc.swatches.itemByName("Black");
}

// One mark on the pen's page and layer.
function mark(pen, kind, bounds) {
    var m = (kind == "oval" ? pen.page.ovals : pen.page.graphicLines).add(pen.layer);
    m.geometricBounds = bounds;
    m.strokeWeight = thick;
    m.strokeColor = pen.colour;
    m.insertLabel(cropMarkLabelKey, "1");
    pen.count++;
}

function line(pen, y1, x1, y2, x2) {
    mark(pen, "line", [y1, x1, y2, x2]);
}

function drawCropMarks() {
    if (app.documents.length == 0) return 0;
    var doc = app.activeDocument, sel = app.selection, box = null, first = null, item, b, i;
    var units = app.scriptPreferences.measurementUnit;
    app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        for (i = 0; i < sel.length; i++) {
            item = cropItemOf(sel[i]);
            if (item == null) continue;
            b = item.geometricBounds;
            if (box == null) {
                box = [b[0], b[1], b[2], b[3]];
                first = item;
            } else {
                box = [Math.min(box[0], b[0]), Math.min(box[1], b[1]), Math.max(box[2], b[2]), Math.max(box[3], b[3])];
            }
        }
        if (box == null) return 0;
        var pen = {
            page: first.parentPage != null ? first.parentPage : kxLayoutPage(doc),
            layer: first.itemLayer,
            colour: registrationColour(doc),
            count: 0
        };
        var off = bleed * pointsPerMm, size = len * pointsPerMm;
        var t = box[0], l = box[1], bt = box[2], r = box[3];

        // Corners: a horizontal and a vertical line at each, outside the box.
        line(pen, t, l - off - size, t, l - off);
        line(pen, t - off - size, l, t - off, l);
        line(pen, t, r + off, t, r + off + size);
        line(pen, t - off - size, r, t - off, r);
        line(pen, bt, l - off - size, bt, l - off);
        line(pen, bt + off, l, bt + off + size, l);
        line(pen, bt, r + off, bt, r + off + size);
        line(pen, bt + off, r, bt + off + size, r);

        if (ctype == 1 || ctype == 2) {
            var reach = off + size / 2, cx = (l + r) / 2, cy = (t + bt) / 2;
            var centres = [[t - reach, cx], [bt + reach, cx], [cy, l - reach], [cy, r + reach]], y, x;
            for (i = 0; i < centres.length; i++) {
                y = centres[i][0];
                x = centres[i][1];
                line(pen, y, x - size / 2, y, x + size / 2);
                line(pen, y - size / 2, x, y + size / 2, x);
                if (ctype == 2) mark(pen, "oval", [y - size / 4, x - size / 4, y + size / 4, x + size / 4]);
            }
        }
        return pen.count;
    } finally {
        app.scriptPreferences.measurementUnit = units;
    }
}

String(drawCropMarks());
