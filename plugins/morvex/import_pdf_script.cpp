#include "import_pdf_script.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

double pdfField(PdfField field, std::u16string_view typed) {
    static const double ranges[kPdfFieldCount][2] = {{10, 300}, {10, 300}, {-200, 200}, {-200, 200},
                                                     {0, 50},   {0, 50},   {0, 50},     {0, 50}};
    double v = parseReal(typed);
    if (!std::isfinite(v)) v = 0;
    return std::clamp(v, ranges[field][0], ranges[field][1]);
}

std::u16string pdfFieldText(double value) { return fillFormat(u"%.1f", {value}); }

std::u16string importPdfScript(const ImportPdf& run, std::u16string_view body) {
    const double* f = run.fields;
    // The path goes in as a literal that nothing in a file name can end (U+2028 and U+2029 too).
    return fillFormat(u"var sp=%d;\nvar unit=%d;\nvar nzx=%.1f;\nvar nzy=%.1f;\nvar nh=%.1f;\nvar nv=%.1f;\n"
                      u"var nmt=%.1f;\nvar nmb=%.1f;\nvar nml=%.1f;\nvar nmr=%.1f;\n",
                      {run.startPage, run.unit, f[kScaleX], f[kScaleY], f[kOffsetH], f[kOffsetV], f[kMarginTop],
                       f[kMarginBottom], f[kMarginLeft], f[kMarginRight]}) +
           (run.facing ? u"var nflag=true;\n" : u"var nflag=false;\n") + u"var fpath=\"" + scriptText(run.path) +
           u"\";\n" + script_pieces::file_paths + std::u16string(body);
}

}  // namespace kx::morvex
