// 字典词条 (测试当前页词条), after layout_page and headindex_keys: the keywords found on the page
// the layout window shows, as "first—last" (one word when the page has one); "" when it has none
// or no document is open.

function kxHeadIndexTest() {
    if (app.documents.length === 0) return "";
    var words = kxKeywordsByPage(app.activeDocument)[kxLayoutPage(app.activeDocument).documentOffset];
    return words ? kxSpan(words) : "";
}

kxHeadIndexTest();
