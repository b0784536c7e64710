// 文字特效, 恢复 (after text_effects_state.jsx): the selected text frames, or with none selected
// every frame of the front document that had an effect, get their state before the first effect
// back; their ornaments go and the kept state with them. Returns how many frames were restored.
function restoreTextEffects() {
    if (app.documents.length == 0) return 0;
    var doc = app.activeDocument, frames = effectSelectedFrames(), count = 0, found = { ornaments: null }, all, i;
    if (frames.length == 0) {
        all = doc.allPageItems;
        for (i = 0; i < all.length; i++) {
            if (all[i] instanceof TextFrame && all[i].extractLabel(effectStateKey) != "") frames.push(all[i]);
        }
    }
    var units = app.scriptPreferences.measurementUnit;
    app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        for (i = 0; i < frames.length; i++) {
            if (!effectChangeable(frames[i]) || !effectRestoreState(doc, frames[i], found)) continue;
            frames[i].insertLabel(effectStateKey, "");
            count++;
        }
    } finally {
        app.scriptPreferences.measurementUnit = units;
    }
    return count;
}

String(restoreTextEffects());
