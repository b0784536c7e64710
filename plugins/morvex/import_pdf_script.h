// 导入PDF: the sub-panel's readings (each edit clamped and shown as corrected) and the script it
// sends for the chosen PDF file.
#pragma once
#include <string>
#include <string_view>

namespace kx::morvex {

// The eight number edits, in the order of the script's variables.
enum PdfField { kScaleX, kScaleY, kOffsetH, kOffsetV, kMarginTop, kMarginBottom, kMarginLeft, kMarginRight, kPdfFieldCount };

// An edit's text read as a decimal number (text without one as 0, an overflow as 0) and clamped
// to its field's range: scales 10–300, offsets −200–200, margins 0–50.
double pdfField(PdfField field, std::u16string_view typed);
// How a read value is written back into its edit and sent: one decimal.
std::u16string pdfFieldText(double value);

struct ImportPdf {
    double fields[kPdfFieldCount] = {100, 100, 0, 0, 10, 10, 10, 10};
    int unit = 0;          // 0 pt, 1 mm
    bool facing = false;   // 对页
    int startPage = -1;    // −1 a new document, else the page index in the current document
    std::u16string path;   // the PDF file
};

// The values as script variables, then the file-path piece and `body`.
std::u16string importPdfScript(const ImportPdf& run, std::u16string_view body);

constexpr int kImportPdfUndoText = 17;

}  // namespace kx::morvex
