// Batch replace: each find text, as a GREP expression, replaced by its replacement, in order.
//   optype   1: the front document; 0: the selected text, or the stories of selected frames
//   pr1 pr2 pr3   include hidden layers, master pages, footnotes (0 or 1)
//   repArr1 repArr2   find texts and replacements, in the same order
// Returns the number of changes followed by one line per find text InDesign refused, or "-1"
// when there is nothing to search (no document, or nothing suitable selected).
// The user's find/change options come back as they were, and the GREP preferences are cleared
// before and after, so formats left in Find/Change neither narrow nor restyle the changes.
(function () {
    var TEXT_KINDS = { Text: 1, Character: 1, Word: 1, Line: 1, Paragraph: 1, TextColumn: 1, TextStyleRange: 1 };

    function targets() {
        if (app.documents.length < 1) return [];
        if (optype == 1) return [app.activeDocument];
        var out = [], stories = [], sel = app.selection;
        for (var i = 0; i < sel.length; i++) {
            var kind = sel[i].constructor.name;
            if (TEXT_KINDS[kind]) {
                out.push(sel[i]);
            } else if (kind == "TextFrame") {
                var story = sel[i].parentStory, seen = false;
                for (var k = 0; k < stories.length; k++) if (stories[k] == story) seen = true;
                if (!seen) {
                    stories.push(story);
                    out.push(story);
                }
            }
        }
        return out;
    }

    var scopes = targets();
    if (scopes.length < 1) return "-1";
    var options = app.findChangeGrepOptions;
    var saved = [options.includeHiddenLayers, options.includeMasterPages, options.includeFootnotes];
    var changes = 0, refused = [];
    try {
        options.includeHiddenLayers = pr1 == 1;
        options.includeMasterPages = pr2 == 1;
        options.includeFootnotes = pr3 == 1;
        for (var i = 0; i < repArr1.length; i++) {
            if (repArr1[i] === "") continue;
            try {
                app.findGrepPreferences = NothingEnum.NOTHING;
                app.changeGrepPreferences = NothingEnum.NOTHING;
                app.findGrepPreferences.findWhat = repArr1[i];
                app.changeGrepPreferences.changeTo = repArr2[i];
                for (var s = 0; s < scopes.length; s++) changes += scopes[s].changeGrep().length;
            } catch (e) {
                refused.push(repArr1[i]);
            }
        }
    } finally {
        app.findGrepPreferences = NothingEnum.NOTHING;
        app.changeGrepPreferences = NothingEnum.NOTHING;
        options.includeHiddenLayers = saved[0];
        options.includeMasterPages = saved[1];
        options.includeFootnotes = saved[2];
    }
    return String(changes) + (refused.length ? "\n" + refused.join("\n") : "");
})();
