// 清粘贴板: removes the page items that lie wholly on the pasteboard (touching no page) of every
// spread of the front document. Locked items stay. Returns how many items were removed.
function clearPasteboard() {
    if (app.documents.length == 0) return 0;
    var spreads = app.activeDocument.spreads, removed = 0, s, i, held, items;
    for (s = 0; s < spreads.length; s++) {
        held = spreads[s].pageItems;
        if (held.length == 0) continue;
        items = held.everyItem().getElements();
        for (i = 0; i < items.length; i++) {
            if (items[i].parentPage != null || items[i].locked) continue;
            items[i].remove();
            removed++;
        }
    }
    return removed;
}

String(clearPasteboard());
