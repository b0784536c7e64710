// What the three column bodies share (sent ahead of each): the frames in scope and the rules
// drawn for them. Set before: mtype (0 the selection: selected frames and the frames of selected
// text; 1 the frames on the page the layout window shows, kxLayoutPage; 2 every frame on the
// document's pages) and islink (1 leaves out frames whose story has no other frame). Locked
// frames are left alone.
var colRuleLabel = "kestrixColumnRule";

function colIsText(name) {
    return name == "InsertionPoint" || name == "Character" || name == "Word" || name == "Line" ||
        name == "Paragraph" || name == "Text" || name == "TextStyleRange" || name == "TextColumn";
}

function colCandidates(doc) {
    var out = [], items, i, k, name;
    if (mtype == 0) {
        items = app.selection;
        for (i = 0; i < items.length; i++) {
            name = items[i].constructor.name;
            if (name == "TextFrame") out.push(items[i]);
            else if (colIsText(name)) out = out.concat(items[i].parentTextFrames);
        }
        return out;
    }
    var pages = mtype == 1 ? [kxLayoutPage(doc)] : doc.pages;
    for (i = 0; i < pages.length; i++) {
        items = pages[i].textFrames;
        for (k = 0; k < items.length; k++) out.push(items[k]);
    }
    return out;
}

function colScopeFrames(doc) {
    var frames = [], seen = {}, candidates = colCandidates(doc), i, f;
    for (i = 0; i < candidates.length; i++) {
        f = candidates[i];
        if (seen[f.id] || f.locked) continue;
        seen[f.id] = true;
        if (islink == 1 && f.parentStory.textContainers.length == 1) continue;
        frames.push(f);
    }
    return frames;
}

// The rules on the document's pages, by the id of the frame they were drawn for.
function colRulesByFrame(doc) {
    var rules = {}, items = doc.allPageItems, i, owner;
    for (i = 0; i < items.length; i++) {
        if (items[i].constructor.name != "GraphicLine") continue;
        owner = items[i].extractLabel(colRuleLabel);
        if (owner == "") continue;
        if (!rules[owner]) rules[owner] = [];
        rules[owner].push(items[i]);
    }
    return rules;
}

function colRemoveRules(frame, rules) {
    var own = rules[String(frame.id)] || [], removed = 0, i;
    for (i = 0; i < own.length; i++) {
        if (own[i].isValid && !own[i].locked) {
            own[i].remove();
            removed++;
        }
    }
    return removed;
}

// A length of the panel's unit (0 mm, 1 pt) in points.
function colPoints(value) {
    return unit == 0 ? value * 72 / 25.4 : value;
}

// Runs fn with lengths in points, the user's measurement unit restored after.
function colInPoints(fn) {
    var before = app.scriptPreferences.measurementUnit;
    app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        return fn();
    } finally {
        app.scriptPreferences.measurementUnit = before;
    }
}
