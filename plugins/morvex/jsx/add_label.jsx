// 添加标签: gives the selected text frames, or the frame that holds the selected text, the date
// label that 标注日期 looks for. The label is a keyed one (insertLabel), so the frame's script
// label stays as users and other scripts set it. Returns how many frames were labelled.
var dateLabelKey = "kestrixDate";

function frameOf(item) {
    if (item == null) return null;
    var name = item.constructor.name;
    if (name == "TextFrame") return item;
    if (name == "InsertionPoint" || name == "Character" || name == "Word" || name == "Line" || name == "Paragraph" ||
        name == "Text" || name == "TextStyleRange") return item.parentTextFrames.length ? item.parentTextFrames[0] : null;
    return null;
}

function addDateLabels() {
    if (app.documents.length == 0) return 0;
    var items = app.selection, labelled = 0, i, frame;
    for (i = 0; i < items.length; i++) {
        frame = frameOf(items[i]);
        if (frame == null || frame.locked) continue;
        frame.insertLabel(dateLabelKey, "1");
        labelled++;
    }
    return labelled;
}

String(addDateLabels());
