// 文字特效, first piece of both 确定 and 恢复: the text frames an effect works on, and a frame's
// state before its first effect. The state (fill, tint, stroke, weight, corners) is kept in the
// frame's label kestrixEffectState; the items an effect draws carry kestrixEffectOrnament with
// their frame's id. Lengths in points (the caller sets the measurement unit).
var effectStateKey = "kestrixEffectState";
var effectOrnamentKey = "kestrixEffectOrnament";
var effectCorners = ["topLeft", "topRight", "bottomLeft", "bottomRight"];

// The selected text frames (a selected text stands for its frame), each once.
function effectSelectedFrames() {
    var sel = app.selection, out = [], seen = {}, f, i;
    for (i = 0; i < sel.length; i++) {
        f = sel[i];
        if (f.hasOwnProperty("parentTextFrames")) f = f.parentTextFrames.length ? f.parentTextFrames[0] : null;
        if (f == null || !(f instanceof TextFrame) || seen[f.id]) continue;
        seen[f.id] = true;
        out.push(f);
    }
    return out;
}

function effectChangeable(frame) {
    return !frame.locked && !frame.itemLayer.locked;
}

function effectStateOf(frame) {
    var s = [frame.fillColor.name, frame.fillTint, frame.strokeColor.name, frame.strokeWeight], i;
    for (i = 0; i < effectCorners.length; i++) {
        // Number(): an enumerator reads back as its name in text, its value as a number.
        s.push(Number(frame[effectCorners[i] + "CornerOption"]), frame[effectCorners[i] + "CornerRadius"]);
    }
    for (i = 0; i < s.length; i++) s[i] = encodeURIComponent(String(s[i]));
    return s.join("|");
}

// Keeps the state once: a second effect does not overwrite what the first found.
function effectKeepState(frame) {
    if (frame.extractLabel(effectStateKey) == "") frame.insertLabel(effectStateKey, effectStateOf(frame));
}

function effectSwatch(doc, name) {
    var s = doc.swatches.itemByName(name);
    return s.isValid ? s : doc.swatches.itemByName("None");
}

// The ornaments of every frame, by the frame's id, from one pass over the document's items.
function effectOrnamentsByFrame(doc) {
    var all = doc.allPageItems, out = {}, id, i;
    for (i = 0; i < all.length; i++) {
        id = all[i].extractLabel(effectOrnamentKey);
        if (id == "") continue;
        if (!out.hasOwnProperty("f" + id)) out["f" + id] = [];
        out["f" + id].push(all[i]);
    }
    return out;
}

// Gives the frame its state before the first effect back (without the ornaments). Returns
// whether it had one. `found.ornaments` holds every frame's ornaments once read.
function effectRestoreState(doc, frame, found) {
    var saved = frame.extractLabel(effectStateKey), s, i;
    if (saved == "") return false;
    s = saved.split("|");
    for (i = 0; i < s.length; i++) s[i] = decodeURIComponent(s[i]);
    var look = { fillColor: effectSwatch(doc, s[0]), fillTint: Number(s[1]), strokeColor: effectSwatch(doc, s[2]),
        strokeWeight: Number(s[3]) };
    for (i = 0; i < effectCorners.length; i++) {
        look[effectCorners[i] + "CornerOption"] = Number(s[4 + 2 * i]);
        look[effectCorners[i] + "CornerRadius"] = Number(s[5 + 2 * i]);
    }
    frame.properties = look;
    if (found.ornaments === null) found.ornaments = effectOrnamentsByFrame(doc);
    var own = found.ornaments["f" + frame.id] || [];
    for (i = 0; i < own.length; i++) {
        if (own[i].isValid && effectChangeable(own[i])) own[i].remove();
    }
    return true;
}
