// 标点悬挂 (恢复), after punct_marks: the seven marks 。，、；：？！ back to no shift, full
// scales, no kerning around them and the fill their styles give. Marks unified to 。 stay 。.
// Result: the number of marks reset; "" without a document.

function kxPunctHangRestore() {
    if (app.documents.length === 0) return "";
    return String(kxShapeMarks(app.activeDocument, KX_HANGING_MARKS, [0, 0, 100, 100], KX_STYLE_FILL, false));
}

kxPunctHangRestore();
