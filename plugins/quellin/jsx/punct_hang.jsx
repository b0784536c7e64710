// 标点悬挂 (确认), after punct_marks: the seven marks 。，、；：？！ shifted and scaled for hanging,
// coloured and unified.
//   xset yset hsca vsca   offsets across and along the line (% of the size), scales (%)
//   cv1 cv2 cv3 cv4       C, M, Y, K (0-100) of the marks' fill; -1: the fill stays
//   peflag                1: every mark becomes 。 first
// The fill is a process colour of the document with those values, else a new one named
// "C=c M=m Y=y K=k". Result: the number of marks changed; "" without a document.

function kxPunctHang() {
    if (app.documents.length === 0) return "";
    var doc = app.activeDocument;
    var fill = cv1 >= 0 && cv2 >= 0 && cv3 >= 0 && cv4 >= 0 ? kxProcessColour(doc, [cv1, cv2, cv3, cv4]) : null;
    return String(kxShapeMarks(doc, KX_HANGING_MARKS, [xset, yset, hsca, vsca], fill, peflag == 1));
}

function kxProcessColour(doc, values) {
    var colours = doc.colors;
    for (var i = 0; i < colours.length; i++) {
        var c = colours[i];
        if (c.model != ColorModel.PROCESS || c.space != ColorSpace.CMYK) continue;
        var v = c.colorValue;
        if (v[0] == values[0] && v[1] == values[1] && v[2] == values[2] && v[3] == values[3]) return c;
    }
    var name = "C=" + values[0] + " M=" + values[1] + " Y=" + values[2] + " K=" + values[3];
    var properties = { model: ColorModel.PROCESS, space: ColorSpace.CMYK, colorValue: values };
    // A colour of that name with other values stays as the user left it.
    if (!colours.itemByName(name).isValid) properties.name = name;
    return colours.add(properties);
}

kxPunctHang();
