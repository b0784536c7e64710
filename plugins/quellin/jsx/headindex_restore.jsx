// 字典词条 (恢复): takes away the running heads an earlier run made (text frames labelled
// "kestrix:headindex") on the pages from frompage to topage (0-based; frompage -1: every page).
// 自动生成页眉索引 sends it before its own body, so a second run replaces the first. Result:
// the number removed; "" without a document.

var KX_HEAD_INDEX_LABEL = "kestrix:headindex";

function kxRemoveHeads() {
    if (app.documents.length === 0) return "";
    // The labels in one read, the frames once: only the heads are touched one by one.
    var all = app.activeDocument.textFrames;
    if (all.length === 0) return "0";
    var frames = all.everyItem().getElements();
    var labels = all.everyItem().label;
    var removed = 0;
    for (var i = 0; i < frames.length; i++) {
        if (labels[i] != KX_HEAD_INDEX_LABEL) continue;
        var frame = frames[i];
        if (frompage >= 0) {
            var page = frame.parentPage;
            if (page === null || page.documentOffset < frompage || page.documentOffset > topage) continue;
        }
        frame.locked = false;
        frame.remove();
        removed++;
    }
    return String(removed);
}

kxRemoveHeads();
