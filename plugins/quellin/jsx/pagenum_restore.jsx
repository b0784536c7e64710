// 汉字页码 (恢复): takes away every page-number frame 确定 placed (labelled
// "kestrix:pagenumber"), locked ones too. Result: the number removed; "" without a document.
// 确定 sends it before its own body.

var KX_PAGE_NUMBER_LABEL = "kestrix:pagenumber";

function kxRemovePageNumbers() {
    if (app.documents.length === 0) return "";
    var frames = app.activeDocument.textFrames;
    var removed = 0;
    for (var i = frames.length - 1; i >= 0; i--) {
        var frame = frames.item(i);
        if (frame.label != KX_PAGE_NUMBER_LABEL) continue;
        frame.locked = false;
        frame.remove();
        removed++;
    }
    return String(removed);
}

kxRemovePageNumbers();
