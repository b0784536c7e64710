// 转曲导出 (导出转曲的PDF): exports the front document to PDF with all its text turned into
// outlines, without touching the document itself: a temporary copy is saved, opened without a
// window, every text frame of it (master spreads' too, anchored ones too) is outlined, the copy is
// exported and closed unsaved, and its file deleted. The prefix sets preset (a PDF export preset's
// name, "" for none), cmode (0 CMYK, 1 RGB, 2 GRAY), mweight (the mark weight list's entry:
// 0.125pt, 0.25pt, 0.50pt, 0.05mm, 0.07mm, 0.10mm, 0.15mm, 0.20mm, 0.30mm), allpages, prange
// (the page range when allpages is 0), single (one file per page, `<name>_<page name>.pdf`
// beside pdfpath), cmarks (crop marks), dbleed (the document's bleed) and pdfpath. The
// application's PDF export settings (the preset's first, when one is named, then the panel's)
// are put back afterwards. Result: the number of files written; "" without a document.

// PDF mark weights are 0.125, 0.25 or 0.5 pt: a millimetre weight takes the nearest of them
// (0.05 mm = 0.14 pt, 0.07 and 0.10 mm = 0.20 and 0.28 pt, from 0.15 mm = 0.43 pt up 0.5 pt).
function kxMarkWeight(entry) {
    var thin = PDFMarkWeight.P125PT, middle = PDFMarkWeight.P25PT, thick = PDFMarkWeight.P50PT;
    return [thin, middle, thick, thin, middle, middle, thick, thick, thick][entry] || thin;
}

var KX_PDF_SETTINGS = ["pdfColorSpace", "cropMarks", "printerMarkWeight", "useDocumentBleedWithPDF", "pageRange"];

function kxOutlineExport() {
    if (app.documents.length === 0) return "";
    var doc = app.activeDocument;
    var prefs = app.pdfExportPreferences;
    var kept = {};
    for (var i = 0; i < KX_PDF_SETTINGS.length; i++) kept[KX_PDF_SETTINGS[i]] = prefs[KX_PDF_SETTINGS[i]];
    var temp = kxFileIn(Folder.temp, "kestrix_outline_" + new Date().getTime() + ".indd");
    var copy = null;
    try {
        kxTakePreset(prefs);
        prefs.pdfColorSpace = [PDFColorSpace.CMYK, PDFColorSpace.RGB, PDFColorSpace.GRAY][cmode] || PDFColorSpace.CMYK;
        prefs.cropMarks = cmarks == 1;
        prefs.printerMarkWeight = kxMarkWeight(mweight);
        prefs.useDocumentBleedWithPDF = dbleed == 1;
        doc.saveACopy(temp);
        copy = app.open(temp, false);
        kxOutlineAll(copy);
        return String(kxExport(copy, prefs));
    } finally {
        if (copy !== null && copy.isValid) copy.close(SaveOptions.NO);
        if (temp.exists) temp.remove();
        for (var k in kept) {
            if (kept.hasOwnProperty(k)) prefs[k] = kept[k];
        }
    }
}

// The named preset's settings become the application's (what of them InDesign lets a script set).
function kxTakePreset(prefs) {
    if (preset === "") return;
    var p = app.pdfExportPresets.itemByName(preset);
    if (!p.isValid) return;
    for (var i = 0; i < KX_PDF_SETTINGS.length - 1; i++) prefs[KX_PDF_SETTINGS[i]] = p[KX_PDF_SETTINGS[i]];
}

function kxOutlineAll(copy) {
    var frames = [];
    kxCollectFrames(copy.allPageItems, frames);
    for (var i = 0; i < copy.masterSpreads.length; i++) kxCollectFrames(copy.masterSpreads.item(i).allPageItems, frames);
    for (var j = 0; j < frames.length; j++) {
        if (!frames[j].isValid) continue;  // went with a frame outlined before (anchored in it)
        frames[j].locked = false;
        frames[j].createOutlines(true);
    }
}

function kxCollectFrames(items, into) {
    for (var i = 0; i < items.length; i++) {
        if (items[i] instanceof TextFrame) into.push(items[i]);
    }
}

// One file, or one a page: the range's pages, each under its page name.
function kxExport(copy, prefs) {
    var target = kxFile(pdfpath);
    if (single != 1) {
        prefs.pageRange = allpages == 1 ? PageRange.ALL_PAGES : prange;
        copy.exportFile(ExportFormat.PDF_TYPE, target, false);
        return 1;
    }
    var pages = allpages == 1 ? kxAllPages(copy) : kxPagesOf(copy, prange);
    var base = File.decode(target.name).replace(/\.pdf$/i, "");
    for (var i = 0; i < pages.length; i++) {
        prefs.pageRange = "+" + (pages[i].documentOffset + 1);
        var name = base + "_" + pages[i].name.replace(/[\\\/:*?"<>|]/g, "_") + ".pdf";
        copy.exportFile(ExportFormat.PDF_TYPE, kxFileIn(target.parent, name), false);
    }
    return pages.length;
}

function kxAllPages(copy) {
    var out = [];
    for (var i = 0; i < copy.pages.length; i++) out.push(copy.pages.item(i));
    return out;
}

// The pages of a range as typed: pages and first-last items joined by commas, by page name or
// "+n"; items naming no page are left out.
function kxPagesOf(copy, range) {
    var out = [];
    var items = String(range).split(",");
    for (var i = 0; i < items.length; i++) {
        var ends = items[i].split("-");
        var first = kxPageNamed(copy, ends[0]);
        var last = ends.length == 2 ? kxPageNamed(copy, ends[1]) : first;
        if (first === null || last === null || ends.length > 2) continue;
        for (var n = first.documentOffset; n <= last.documentOffset; n++) out.push(copy.pages.item(n));
    }
    return out;
}

function kxPageNamed(copy, text) {
    var name = text.replace(/^\s+|\s+$/g, "");
    if (/^\+\d+$/.test(name)) {
        var n = parseInt(name.substring(1), 10) - 1;
        return n >= 0 && n < copy.pages.length ? copy.pages.item(n) : null;
    }
    var page = copy.pages.itemByName(name);
    return page.isValid ? page : null;
}

kxOutlineExport();
