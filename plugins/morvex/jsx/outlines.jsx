// 一键转曲: turns the text of the selected text frames, or of every text frame of the front
// document when nothing is selected, into outlines. Frames with overset text are skipped (the
// outlines would lose it), as are locked and empty frames. Returns how many frames were turned.
function framesToOutline() {
    var list = [], items = app.selection, i;
    if (items.length == 0) items = app.activeDocument.allPageItems;
    for (i = 0; i < items.length; i++) {
        if (items[i].constructor.name == "TextFrame") list.push(items[i]);
    }
    return list;
}

function outlineText() {
    if (app.documents.length == 0) return 0;
    var frames = framesToOutline(), turned = 0, i;
    for (i = 0; i < frames.length; i++) {
        if (frames[i].locked || frames[i].overflows || frames[i].characters.length == 0) continue;
        frames[i].createOutlines(true);
        turned++;
    }
    return turned;
}

String(outlineText());
