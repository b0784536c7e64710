// Copies the files of the front document's fonts (`index` −1) or of font number `index` into the
// folder `fpath`, each file once (a collection several faces use is copied once). Another file of
// a name already copied in this run becomes "name (2).ext", "name (3).ext" ...; a file left there
// by an earlier packaging is replaced. Returns the number of files really copied, as text.

function kxPackFonts() {
    if (app.documents.length === 0) return "0";
    var folder = kxFolder(fpath);
    if (!folder.exists) return "0";
    var fonts = app.activeDocument.fonts.everyItem().getElements();
    if (index >= fonts.length) return "0";
    var chosen = index < 0 ? fonts : [fonts[index]];
    var copiedFiles = {};
    var takenNames = {};
    var copied = 0;
    for (var i = 0; i < chosen.length; i++) {
        var path = chosen[i].location;
        if (!path || copiedFiles["k" + path.toLowerCase()] === true) continue;
        copiedFiles["k" + path.toLowerCase()] = true;
        var source = kxFile(path);
        if (!source.exists) continue;
        // [\s\S], not ".": a folder name may hold a line or paragraph separator.
        var name = kxFreeName(path.replace(/^[\s\S]*[\\\/]/, ""), takenNames);
        if (source.copy(kxFileIn(folder, name))) copied++;
    }
    return String(copied);
}

// The name itself, or "stem (n).ext" with the first n not yet taken in this run.
function kxFreeName(name, takenNames) {
    var dot = name.lastIndexOf(".");
    var stem = dot > 0 ? name.substring(0, dot) : name;
    var extension = dot > 0 ? name.substring(dot) : "";
    var candidate = name;
    for (var n = 2; takenNames["k" + candidate.toLowerCase()] === true; n++) candidate = stem + " (" + n + ")" + extension;
    takenNames["k" + candidate.toLowerCase()] = true;
    return candidate;
}

kxPackFonts();
