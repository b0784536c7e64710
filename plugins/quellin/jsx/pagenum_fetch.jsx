// 汉字页码 (取坐标值): where the first selected item sits on its page, as "x|x2|y" in `unit`
// (0 mm, 1 pt) with two decimals: x its left edge from the page's left, x2 the page's width less
// x and the item's width (its place measured from the right, for the facing page), y its top
// from the page's top. Text selected counts as its frame. "" without a document, a selection or
// a page under the item (the pasteboard). The prefix sets unit and mirror.

var KX_TEXT_KINDS = {InsertionPoint: true, Character: true, Word: true, Line: true, Paragraph: true,
                     Text: true, TextStyleRange: true, TextColumn: true};

function kxFetchPosition() {
    if (app.documents.length === 0 || app.selection.length === 0) return "";
    var item = app.selection[0];
    if (KX_TEXT_KINDS[item.constructor.name] === true) {
        if (item.parentTextFrames.length === 0) return "";
        item = item.parentTextFrames[0];
    }
    var preferences = app.scriptPreferences;
    var oldUnit = preferences.measurementUnit;
    preferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        var page = item.parentPage;
        if (page === null) return "";
        var b = item.geometricBounds;
        var p = page.bounds;
        var scale = unit == 1 ? 1 : 25.4 / 72;
        var x = b[1] - p[1];
        var x2 = (p[3] - p[1]) - x - (b[3] - b[1]);
        var y = b[0] - p[0];
        return [(x * scale).toFixed(2), (x2 * scale).toFixed(2), (y * scale).toFixed(2)].join("|");
    } finally {
        preferences.measurementUnit = oldUnit;
    }
}

kxFetchPosition();
