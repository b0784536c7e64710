// 标点偏移 (确认, 恢复), after punct_marks: the marks of `addStr` shifted and scaled.
//   ntype   0 apply, 1 restore
//   xset yset hsca vsca   offsets across and along the line (% of the size), scales (%)
//   addStr  the marks, as the panel writes them for a GREP class: a backslash before ( ) . - + [ ]
// Applying records its marks in a label of the document (when it changed any), so that 恢复
// (which sends no marks) resets exactly the marks applied so far, and then forgets them. Result: the number of marks
// changed; "" without a document.

var KX_PUNCT_OFFSET_LABEL = "kestrix:punctoffset";

function kxPunctOffset() {
    if (app.documents.length === 0) return "";
    var doc = app.activeDocument;
    var applied = doc.extractLabel(KX_PUNCT_OFFSET_LABEL);
    if (ntype == 1) {
        var reset = kxEachMarkRun(doc, applied, function (run) { return kxShapeRun(run, 0, 0, 100, 100); });
        if (applied !== "") doc.insertLabel(KX_PUNCT_OFFSET_LABEL, "");
        return String(reset);
    }
    var marks = addStr.replace(/\\(.)/g, "$1");
    var changed = kxEachMarkRun(doc, marks, function (run) { return kxShapeRun(run, xset, yset, hsca, vsca); });
    // A run that found no mark leaves nothing to restore.
    if (changed === 0) return "0";
    var all = applied;
    for (var i = 0; i < marks.length; i++) {
        if (all.indexOf(marks.charAt(i)) < 0) all += marks.charAt(i);
    }
    if (all !== applied) doc.insertLabel(KX_PUNCT_OFFSET_LABEL, all);
    return String(changed);
}

kxPunctOffset();
