// 取消编组: ungroups the selected groups, or every group of the front document when nothing is
// selected, and the groups nested in them. Locked groups stay grouped, and so does what they hold.
// Returns how many groups were ungrouped.
function isGroup(item) {
    return item != null && item.constructor.name == "Group";
}

function ungroupAll(group) {
    if (group.locked) return 0;
    var inner = group.allPageItems, count = 1, i;
    group.ungroup();
    for (i = 0; i < inner.length; i++) {
        if (isGroup(inner[i]) && inner[i].isValid) count += ungroupAll(inner[i]);
    }
    return count;
}

function ungroupGroups() {
    if (app.documents.length == 0) return 0;
    var items = app.selection, count = 0, i;
    if (items.length == 0) items = app.activeDocument.allPageItems;
    for (i = 0; i < items.length; i++) {
        if (isGroup(items[i]) && items[i].isValid) count += ungroupAll(items[i]);
    }
    return count;
}

String(ungroupGroups());
