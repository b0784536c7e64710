// 标注日期: writes the panel's date text into the document.
// Set before this body: type (0 = the selected text object, 1 = every text frame of the front
// document that carries the date label), overw (1 = the date replaces the frame's text) and
// dateStr (the date text).
// A text selection (a cursor or a range) gets the date in its place, as typing would; with overw
// the date replaces the text of the frame that holds the selection instead. A text frame gets the
// date added at the end of its own text, or with overw in place of its own text; the text that
// the story has in other frames of a thread stays. Locked frames are left alone.
// Returns how many places were written.
var dateLabelKey = "kestrixDate";

function isTextFrame(item) {
    return item != null && item.constructor.name == "TextFrame";
}

function isText(item) {
    var name = item == null ? "" : item.constructor.name;
    return name == "InsertionPoint" || name == "Character" || name == "Word" || name == "Line" ||
        name == "Paragraph" || name == "Text" || name == "TextStyleRange" || name == "TextColumn";
}

function writeIntoFrame(frame) {
    if (frame.locked) return 0;
    if (overw == 1) frame.texts[0].contents = dateStr;
    else frame.insertionPoints[-1].contents = dateStr;
    return 1;
}

function writeIntoSelection() {
    var items = app.selection, written = 0, i;
    for (i = 0; i < items.length; i++) {
        if (isTextFrame(items[i])) {
            written += writeIntoFrame(items[i]);
        } else if (isText(items[i])) {
            if (overw == 1) {
                if (items[i].parentTextFrames.length) written += writeIntoFrame(items[i].parentTextFrames[0]);
            } else {
                items[i].contents = dateStr;
                written++;
            }
        }
    }
    return written;
}

function writeIntoLabelledFrames() {
    var items = app.activeDocument.allPageItems, written = 0, i;
    for (i = 0; i < items.length; i++) {
        if (isTextFrame(items[i]) && items[i].extractLabel(dateLabelKey) != "") written += writeIntoFrame(items[i]);
    }
    return written;
}

function markDate() {
    if (app.documents.length == 0) return 0;
    return type == 1 ? writeIntoLabelledFrames() : writeIntoSelection();
}

String(markDate());
