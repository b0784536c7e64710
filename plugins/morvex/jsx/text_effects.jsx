// 文字特效, 确定 (after text_effects_state.jsx): `cstr` makes teffects(index) callable; the panel
// then sets the three colours v11..v14, v21..v24, v31..v34 (c, m, y, k; -1 for none) and calls it.
// Each selected text frame first returns to its state before the first effect, then gets the
// effect: frame effects 0–9 set its fill, tint, stroke and corners in the three colours and draw
// ornaments; border effects 10–15 draw ornaments around it in their own colours. Colours are
// process CMYK swatches named as InDesign names them ("C=100 M=60 Y=0 K=0"). Ornaments lie outside
// the frame, on its layer, so they never hide its text. Returns how many frames changed.
var effectMm = 72 / 25.4;
var effectRainbow = [[0, 100, 100, 0], [0, 50, 100, 0], [0, 0, 100, 0], [100, 0, 100, 0], [100, 0, 0, 0],
                     [100, 100, 0, 0], [50, 100, 0, 0]];

function effectPalette(doc) {
    var out = [], i;
    for (i = 0; i < effectRainbow.length; i++) out.push(effectColour(doc, effectRainbow[i]));
    return out;
}

function effectColour(doc, cmyk) {
    if (cmyk[0] < 0 || cmyk[1] < 0 || cmyk[2] < 0 || cmyk[3] < 0) return doc.swatches.itemByName("None");
    var name = "C=" + cmyk[0] + " M=" + cmyk[1] + " Y=" + cmyk[2] + " K=" + cmyk[3];
    var found = doc.colors.itemByName(name);
    if (found.isValid) return found;
    return doc.colors.add({ name: name, model: ColorModel.PROCESS, space: ColorSpace.CMYK, colorValue: cmyk });
}

// One drawn item of the pen's frame: kind "rectangles" or "ovals", bounds, fill, stroke, weight.
function effectOrnament(pen, kind, bounds, fill, stroke, weight) {
    var item = pen.page[kind].add(pen.layer);
    item.geometricBounds = bounds;
    item.fillColor = fill;
    item.strokeColor = stroke;
    if (weight > 0) item.strokeWeight = weight;
    item.insertLabel(effectOrnamentKey, pen.id);
    return item;
}

function effectFrameLook(frame, fill, tint, stroke, weight, corner, radius) {
    var i;
    frame.fillColor = fill;
    frame.fillTint = tint;
    frame.strokeColor = stroke;
    frame.strokeWeight = weight;
    for (i = 0; i < effectCorners.length; i++) {
        frame[effectCorners[i] + "CornerOption"] = corner;
        frame[effectCorners[i] + "CornerRadius"] = radius;
    }
}

// A shadow of `depth` along the frame's right and bottom edges.
function effectShadow(pen, depth, colour) {
    var b = pen.bounds;
    effectOrnament(pen, "rectangles", [b[0] + depth, b[3], b[2] + depth, b[3] + depth], colour, pen.none, 0);
    effectOrnament(pen, "rectangles", [b[2], b[1] + depth, b[2] + depth, b[3]], colour, pen.none, 0);
}

// Centres along the frame's outline pushed `out` outward, about `step` apart, corners included.
function effectOutline(b, out, step) {
    var t = b[0] - out, l = b[1] - out, bt = b[2] + out, r = b[3] + out, points = [], n, i;
    n = Math.max(1, Math.round((r - l) / step));
    for (i = 0; i < n; i++) {
        points.push([t, l + (r - l) * i / n]);
        points.push([bt, r - (r - l) * i / n]);
    }
    n = Math.max(1, Math.round((bt - t) / step));
    for (i = 0; i < n; i++) {
        points.push([t + (bt - t) * i / n, r]);
        points.push([bt - (bt - t) * i / n, l]);
    }
    return points;
}

function effectDot(pen, centre, diameter, fill, stroke, weight) {
    var h = diameter / 2;
    return effectOrnament(pen, "ovals", [centre[0] - h, centre[1] - h, centre[0] + h, centre[1] + h], fill, stroke, weight);
}

// Dots of `diameter` mm, `step` mm apart, around the frame, taking the colours in turn.
function effectRing(pen, diameter, step, colours, stroke) {
    var points = effectOutline(pen.bounds, (diameter / 2 + 1) * effectMm, step * effectMm), i;
    for (i = 0; i < points.length; i++) {
        effectDot(pen, points[i], diameter * effectMm, colours[i % colours.length], stroke, stroke == pen.none ? 0 : 0.5);
    }
}

// Dots of `diameter` mm spread along the outside of the frame's top edge.
function effectTopRow(pen, count, diameter, fill, stroke) {
    var b = pen.bounds, d = diameter * effectMm, i;
    for (i = 0; i < count; i++) {
        effectDot(pen, [b[0] - effectMm - d / 2, b[1] + (b[3] - b[1]) * (i + 0.5) / count], d, fill, stroke, stroke == pen.none ? 0 : 0.5);
    }
}

// Rectangles around the frame, 0.8 mm apart outward, one stroke colour each.
function effectBands(pen, colours, weight) {
    var b = pen.bounds, o, i;
    for (i = 0; i < colours.length; i++) {
        o = (i + 1) * 0.8 * effectMm;
        effectOrnament(pen, "rectangles", [b[0] - o, b[1] - o, b[2] + o, b[3] + o], pen.none, colours[i], weight);
    }
}

function effectApply(pen, frame, index) {
    var doc = pen.doc, b = pen.bounds, none = pen.none, mm = effectMm, i, w;
    // Colour k of the panel, made when the effect uses it.
    var c = function (k) { return effectColour(doc, pen.colours[k - 1]); };
    var none_ = CornerOptions.NONE, round = CornerOptions.ROUNDED_CORNER;
    var palette = index == 3 || index == 11 || index == 12 || index == 14 ? effectPalette(doc) : [];
    switch (index) {
    case 0:  // 蓝云: light fill, rounded blue border, clouds above
        effectFrameLook(frame, c(3), -1, c(1), 2, round, 3 * mm);
        effectTopRow(pen, 3, 5, c(2), none);
        break;
    case 1:  // 水晶: pale fill, bevelled edge, a shadow
        effectFrameLook(frame, c(1), 20, c(2), 0.5, CornerOptions.BEVEL_CORNER, 2 * mm);
        effectShadow(pen, 1.5 * mm, c(1));
        break;
    case 2:  // 浮雕: tinted fill, heavy border, a deep shadow
        effectFrameLook(frame, c(1), 25, c(2), 1.5, none_, 0);
        effectShadow(pen, 2 * mm, c(2));
        break;
    case 3:  // 七彩: a band of seven colours under the frame
        effectFrameLook(frame, c(1), 10, c(1), 1, none_, 0);
        w = (b[3] - b[1]) / palette.length;
        for (i = 0; i < palette.length; i++) {
            effectOrnament(pen, "rectangles", [b[2] + mm, b[1] + i * w, b[2] + 2.5 * mm, b[1] + (i + 1) * w], palette[i], none, 0);
        }
        break;
    case 4:  // 渐变: strips fading from the colour under the frame
        effectFrameLook(frame, c(1), 15, c(1), 0.5, none_, 0);
        for (i = 0; i < 5; i++) {
            effectOrnament(pen, "rectangles", [b[2] + (0.5 + i) * mm, b[1], b[2] + (1.5 + i) * mm, b[3]], c(1), none, 0).fillTint = 100 - 20 * i;
        }
        break;
    case 5:  // 标题: a bar before the frame and a rule under it
        effectFrameLook(frame, none, -1, none, 0, none_, 0);
        effectOrnament(pen, "rectangles", [b[0], b[1] - 3 * mm, b[2], b[1] - mm], c(1), none, 0);
        effectOrnament(pen, "rectangles", [b[2] + 0.5 * mm, b[1] - 3 * mm, b[2] + 1.25 * mm, b[3]], c(1), none, 0);
        break;
    case 6:  // 立体: a solid side and bottom
        effectFrameLook(frame, c(1), 20, c(1), 1, none_, 0);
        effectShadow(pen, 3 * mm, c(1));
        break;
    case 7:  // 太空: dark fill, rounded border, stars above
        effectFrameLook(frame, c(2), -1, c(1), 2, round, 2 * mm);
        effectTopRow(pen, 7, 1.5, c(3), none);
        break;
    case 8:  // 青竹: a bamboo stalk with joints before the frame
        effectFrameLook(frame, c(1), 20, c(2), 1.5, none_, 0);
        effectOrnament(pen, "rectangles", [b[0], b[1] - 3.5 * mm, b[2], b[1] - mm], c(2), none, 0);
        for (i = 1; i <= 3; i++) {
            var y = b[0] + (b[2] - b[0]) * i / 4;
            effectOrnament(pen, "rectangles", [y - 0.4 * mm, b[1] - 4 * mm, y + 0.4 * mm, b[1] - 0.5 * mm], c(3), none, 0);
        }
        break;
    case 9:  // 白雪: paper fill, rounded border, snowflakes above
        effectFrameLook(frame, doc.swatches.itemByName("Paper"), -1, c(1), 1, round, 4 * mm);
        effectTopRow(pen, 7, 2, doc.swatches.itemByName("Paper"), c(1));
        break;
    case 10:  // 脚印
        effectRing(pen, 2, 5, [effectColour(doc, [0, 0, 0, 60])], none);
        break;
    case 11:  // 笑脸
        effectRing(pen, 4, 8, [palette[2]], doc.swatches.itemByName("Black"));
        break;
    case 12:  // 彩灯
        effectRing(pen, 3, 5, [palette[0], palette[2], palette[3], palette[5]], none);
        break;
    case 13:  // 爪印: a pad and three toes
        var points = effectOutline(b, 3 * mm, 10 * mm), p;
        for (i = 0; i < points.length; i++) {
            p = points[i];
            effectDot(pen, p, 2.5 * mm, effectColour(doc, [0, 50, 100, 40]), none, 0);
            effectDot(pen, [p[0] - 1.8 * mm, p[1] - 1.2 * mm], mm, effectColour(doc, [0, 50, 100, 40]), none, 0);
            effectDot(pen, [p[0] - 2.2 * mm, p[1]], mm, effectColour(doc, [0, 50, 100, 40]), none, 0);
            effectDot(pen, [p[0] - 1.8 * mm, p[1] + 1.2 * mm], mm, effectColour(doc, [0, 50, 100, 40]), none, 0);
        }
        break;
    case 14:  // 彩虹
        effectBands(pen, palette, 0.8);
        break;
    case 15:  // 三彩
        effectBands(pen, [effectColour(doc, [0, 20, 100, 0]), effectColour(doc, [80, 0, 100, 20]),
                          effectColour(doc, [0, 60, 100, 40])], 1.5);
        break;
    }
}

function applyTextEffects(index) {
    if (app.documents.length == 0 || index < 0 || index > 15) return "0";
    var doc = app.activeDocument, frames = [], frame, i, selected = effectSelectedFrames();
    for (i = 0; i < selected.length; i++) {
        if (effectChangeable(selected[i])) frames.push(selected[i]);
    }
    if (frames.length == 0) return "0";
    var units = app.scriptPreferences.measurementUnit;
    app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        var pen = {
            doc: doc, none: doc.swatches.itemByName("None"),
            colours: [[v11, v12, v13, v14], [v21, v22, v23, v24], [v31, v32, v33, v34]]
        };
        for (i = 0; i < frames.length; i++) {
            frame = frames[i];
            effectRestoreState(doc, frame);
            effectKeepState(frame);
            pen.page = frame.parentPage != null ? frame.parentPage : kxLayoutPage(doc);
            pen.layer = frame.itemLayer;
            pen.bounds = frame.geometricBounds;
            pen.id = String(frame.id);
            effectApply(pen, frame, index);
        }
        return String(frames.length);
    } finally {
        app.scriptPreferences.measurementUnit = units;
    }
}

var cstr = "var teffects = applyTextEffects;";
