// 缩进对齐 (清除序号): in the selected paragraphs, takes out the numbers and bullets aligning
// added, with their indent-here characters. Sent after indent_common. Result: the number of
// paragraphs; "" without a document.

kxInPoints(function () {
    var scopes = kxIndentScopes();
    var total = 0;
    var isLabel = function (run) { return !kxIsIndentHere(run); };
    for (var i = 0; i < scopes.length; i++) {
        var list = kxReadParagraphs(scopes[i]);
        if (list === null) continue;
        kxRemoveAdded(scopes[i], list, "", isLabel);
        total += list.count;
    }
    return String(total);
});
