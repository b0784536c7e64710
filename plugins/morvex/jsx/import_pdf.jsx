// 导入PDF: places every page of the PDF file `fpath`, one page of the document per PDF page,
// cropped to the media box. PDF page n is placed until InDesign hands back page 1 for it (its
// way of saying the file has no page n). `sp` −1: into a new document of the first PDF page's
// size, margins `nmt`, `nmb`, `nml`, `nmr`, facing pages by `nflag`, PDF page k on page k;
// otherwise into the front document, PDF page k on page `sp` + k (pages added as needed). Each
// page is scaled `nzx` % across and `nzy` % down, its top-left corner `nh` right and `nv` down
// from the page's. `unit` 0: points, 1: millimetres. The place preferences are left as found.
// Returns how many PDF pages were placed.
function placePdfPage(doc, pageIndex, file) {
    var added = false;
    while (doc.pages.length <= pageIndex) {
        doc.pages.add(LocationOptions.AT_END);
        added = true;
    }
    var page = doc.pages[pageIndex];
    return { page: page, graphic: page.place(file)[0], added: added };
}

// Scales the placed page and puts its top-left corner where the offsets say.
function positionPdfPage(placed, scale) {
    var graphic = placed.graphic, frame = graphic.parent;
    graphic.horizontalScale = nzx;
    graphic.verticalScale = nzy;
    frame.fit(FitOptions.FRAME_TO_CONTENT);
    var b = frame.geometricBounds, pb = placed.page.bounds;
    frame.move(undefined, [pb[1] + nh * scale - b[1], pb[0] + nv * scale - b[0]]);
}

function newPdfDocument(scale) {
    var doc = app.documents.add();
    doc.documentPreferences.facingPages = nflag;
    var margins = [doc.marginPreferences, doc.pages[0].marginPreferences], i;
    for (i = 0; i < margins.length; i++) {
        margins[i].top = nmt * scale;
        margins[i].bottom = nmb * scale;
        margins[i].left = nml * scale;
        margins[i].right = nmr * scale;
    }
    return doc;
}

function importPdf() {
    var file = kxFile(fpath);
    if (!file.exists || (sp >= 0 && app.documents.length == 0)) return 0;
    var scale = unit == 1 ? 72 / 25.4 : 1, count = 0, n, placed, size;
    var units = app.scriptPreferences.measurementUnit, prefs = app.pdfPlacePreferences;
    var oldPage = prefs.pageNumber, oldCrop = prefs.pdfCrop;
    app.scriptPreferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        prefs.pdfCrop = PDFCrop.CROP_MEDIA;
        var doc = sp < 0 ? newPdfDocument(scale) : app.activeDocument;
        for (n = 1; n < 10000; n++) {
            prefs.pageNumber = n;
            placed = placePdfPage(doc, sp < 0 ? n - 1 : sp + n - 1, file);
            if (n > 1 && placed.graphic.pdfAttributes.pageNumber == 1) {
                placed.graphic.parent.remove();
                if (placed.added) placed.page.remove();
                break;
            }
            if (sp < 0 && n == 1) {
                size = placed.graphic.geometricBounds;
                doc.documentPreferences.pageWidth = size[3] - size[1];
                doc.documentPreferences.pageHeight = size[2] - size[0];
            }
            positionPdfPage(placed, scale);
            count++;
        }
    } finally {
        prefs.pageNumber = oldPage;
        prefs.pdfCrop = oldCrop;
        app.scriptPreferences.measurementUnit = units;
    }
    return count;
}

String(importPdf());
