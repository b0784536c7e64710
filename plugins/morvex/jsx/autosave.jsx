// 自动存盘, run in the engine "autosave" after `time` (ms), `pathStr`, `fnum` and `fday`. An idle
// task copies, every `time` ms, each open document changed since its last copy into pathStr as
// <name>_autosave_<yyyymmdd-hhmmss>.indd ("-2", "-3" … when that name is taken); a document keeps
// its own file and state. Copies of unchanged documents are not taken: they would push older,
// different copies out of the limit. Then at most fnum files of that name form are kept per
// document, none older than fday days (−1: no limit); no other file is touched. Starting again
// replaces the task. Answers "1" once the task runs.
var kxAutosave = (function (previous) {
    var TASK = "kestrix autosave", DAY = 86400000;
    // What each document looked like at its last copy (its undo history), by document.
    var copied = previous ? previous.copied : {};
    var folder = kxFolder(pathStr), keepFiles = fnum, keepDays = fday;

    function two(n) {
        return (n < 10 ? "0" : "") + n;
    }

    function stampOf(d) {
        return "" + d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + "-" + two(d.getHours()) +
            two(d.getMinutes()) + two(d.getSeconds());
    }

    function keyOf(doc) {
        try {
            return "file:" + doc.fullName.fsName.toLowerCase();
        } catch (e) {
            return "new:" + doc.id;
        }
    }

    function stateOf(doc) {
        return doc.undoHistory.join("\n");
    }

    function quoted(text) {
        return text.replace(/[\\^$.*+?()[\]{}|]/g, "\\$&");
    }

    // The copies of the documents named `stem`, newest first: [file, time taken, number].
    function copiesOf(stem) {
        var form = new RegExp("^" + quoted(stem) + "_autosave_(\\d{4})(\\d\\d)(\\d\\d)-(\\d\\d)(\\d\\d)(\\d\\d)(?:-(\\d+))?\\.indd$", "i");
        var out = [], files = folder.getFiles();
        for (var i = 0; files && i < files.length; i++) {
            var m = form.exec(File.decode(files[i].name));
            if (!m || !(files[i] instanceof File)) continue;
            var t = new Date(+m[1], m[2] - 1, +m[3], +m[4], +m[5], +m[6]).getTime();
            out.push([files[i], t, m[7] ? +m[7] : 1]);
        }
        out.sort(function (a, b) {
            return b[1] - a[1] || b[2] - a[2];
        });
        return out;
    }

    function prune(stem, now) {
        var list = copiesOf(stem);
        for (var i = 0; i < list.length; i++) {
            var tooMany = keepFiles >= 0 && i >= keepFiles, tooOld = keepDays >= 0 && now - list[i][1] > keepDays * DAY;
            if (tooMany || tooOld) list[i][0].remove();
        }
    }

    function copy(doc, now) {
        var stem = doc.name.replace(/\.indd$/i, ""), base = stem + "_autosave_" + stampOf(new Date(now)), name = base;
        for (var n = 2; new File(folder.fullName + "/" + File.encode(name + ".indd")).exists; n++) name = base + "-" + n;
        doc.saveACopy(new File(folder.fullName + "/" + File.encode(name + ".indd")));
        prune(stem, now);
    }

    function tick() {
        if (!folder.exists && !folder.create()) return;
        var now = new Date().getTime();
        for (var i = 0; i < app.documents.length; i++) {
            try {
                var doc = app.documents[i], key = keyOf(doc), state = stateOf(doc);
                if (!doc.modified || copied[key] === state) continue;
                copy(doc, now);
                copied[key] = state;
            } catch (e) {}
        }
    }

    var old = app.idleTasks.itemByName(TASK);
    if (old.isValid) old.remove();
    if (!folder.exists) folder.create();
    var task = app.idleTasks.add({ name: TASK, sleep: time });
    task.addEventListener(IdleEvent.ON_IDLE, tick);
    return { copied: copied, task: task };
})(typeof kxAutosave == "undefined" ? null : kxAutosave);
kxAutosave.task.isValid ? "1" : "0";
