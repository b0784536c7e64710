// 缩进对齐 (恢复): in the selected paragraphs, takes out the indent-here characters aligning
// added (numbers and bullets stay) and gives the paragraphs their style's indents and
// justification again. Sent after indent_common. Result: the number of paragraphs; "" without
// a document.

kxInPoints(function () {
    var scopes = kxIndentScopes();
    var total = 0;
    for (var i = 0; i < scopes.length; i++) {
        var list = kxReadParagraphs(scopes[i]);
        if (list === null) continue;
        total += list.count;
        kxWriteIndents(scopes[i], kxStyleIndents(kxRemoveAdded(scopes[i], list, "~i", null)));
    }
    return String(total);
});
