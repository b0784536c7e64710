// The front document's fonts that have a file, as "Family Style (n)^file|" records; n is the
// font's number in the document's fonts, which the packaging run takes back. "" without a
// document. Bars and carets in a font's name become spaces so the records stay apart.

function kxFontList() {
    if (app.documents.length === 0) return "";
    var fonts = app.activeDocument.fonts.everyItem().getElements();
    var out = "";
    for (var i = 0; i < fonts.length; i++) {
        var file = fonts[i].location;
        if (!file) continue;
        var name = (fonts[i].fontFamily + " " + fonts[i].fontStyleName).replace(/[|^]/g, " ");
        out += name + " (" + i + ")^" + file + "|";
    }
    return out;
}

kxFontList();
