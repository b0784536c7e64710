// 适应页面: resizes every selected page item to the bounds of the page it lies on. Text
// selections, items on the pasteboard and locked items stay as they are; nothing selected
// changes nothing. Returns how many items were resized.
function isPageItem(item) {
    var name = item == null ? "" : item.constructor.name;
    return name == "TextFrame" || name == "Rectangle" || name == "Oval" || name == "Polygon" ||
        name == "GraphicLine" || name == "Group";
}

function fitPage() {
    if (app.documents.length == 0) return 0;
    var items = app.selection, resized = 0, i, page;
    for (i = 0; i < items.length; i++) {
        if (!isPageItem(items[i]) || items[i].locked) continue;
        page = items[i].parentPage;
        if (page == null) continue;
        items[i].geometricBounds = page.bounds;
        resized++;
    }
    return resized;
}

String(fitPage());
