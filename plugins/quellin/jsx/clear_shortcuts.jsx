// 清快捷键: removes the keyboard shortcuts of the front document's paragraph, character or object
// styles. InDesign's scripting DOM has no member for a style's shortcut, so each style is replaced
// by a duplicate, which carries none: the duplicate moves next to the original, every style based
// on the original (or following it as next style) turns to the duplicate, the original is removed
// with the duplicate replacing it wherever it was applied, and the duplicate takes its name. Names,
// groups, order, basedOn, nextStyle and applied styles stay as they were; the application's
// shortcut sets are not touched. The default styles cannot be removed and keep theirs.
//   p1, p2, p3   1: paragraph, character, object styles
// The panel sends the variables, then this body, which calls its entry at its end. Returns the
// number of styles replaced, as text.
function clearShortcuts() {
    // The id of a base or next style, null for none.
    function idOf(x) {
        return x != null && typeof x == "object" && x.isValid ? x.id : null;
    }

    function point(refs, to) {
        for (var i = 0; i < refs.length; i++) refs[i][0][refs[i][1]] = to;
    }

    // One kind's styles, read once: each style's id, and for each id the styles naming it as
    // their base (or, for paragraph styles, next) style, as [position, property]. `current`
    // holds what stands for each style now: its copy once it is replaced.
    function kindOf(list, hasNext) {
        var kind = { list: list, ids: [], refs: {}, current: [], hasNext: hasNext };
        var add = function (id, ref) {
            if (id === null) return;
            if (!kind.refs.hasOwnProperty("s" + id)) kind.refs["s" + id] = [];
            kind.refs["s" + id].push(ref);
        };
        for (var i = 0; i < list.length; i++) {
            kind.ids.push(list[i].id);
            kind.current.push(list[i]);
            add(idOf(list[i].basedOn), [i, "basedOn"]);
            if (hasNext) add(idOf(list[i].nextStyle), [i, "nextStyle"]);
        }
        return kind;
    }

    // Replaces style i of the kind by its duplicate; false for a style InDesign will not
    // duplicate or remove (the default styles), which stays as it was.
    function replace(kind, i) {
        var style = kind.list[i], id = kind.ids[i], name = style.name, copy;
        try {
            copy = style.duplicate();
        } catch (e) {
            return false;
        }
        copy.move(LocationOptions.AFTER, style);
        var refs = [], own = kind.refs["s" + id] || [];
        for (var k = 0; k < own.length; k++) refs.push([kind.current[own[k][0]], own[k][1]]);
        // The copy itself names the original where the original named itself.
        if (idOf(copy.basedOn) === id) refs.push([copy, "basedOn"]);
        if (kind.hasNext && idOf(copy.nextStyle) === id) refs.push([copy, "nextStyle"]);
        point(refs, copy);
        try {
            style.remove(copy);
        } catch (e2) {
            point(refs, style);
            copy.remove();
            return false;
        }
        copy.name = name;
        kind.current[i] = copy;
        return true;
    }

    if (app.documents.length < 1) return "0";
    var doc = app.activeDocument, replaced = 0;
    // [chosen, the kind's full list, whether its styles have a next style]
    var kinds = [[p1, function () { return doc.allParagraphStyles; }, true],
        [p2, function () { return doc.allCharacterStyles; }, false],
        [p3, function () { return doc.allObjectStyles; }, false]];
    for (var k = 0; k < kinds.length; k++) {
        if (kinds[k][0] != 1) continue;
        var kind = kindOf(kinds[k][1](), kinds[k][2]);
        for (var i = 0; i < kind.list.length; i++) {
            if (replace(kind, i)) replaced++;
        }
    }
    return String(replaced);
}

clearShortcuts();
