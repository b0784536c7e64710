#include "outline_script.h"

#include "script_pieces.h"
#include "script_text.h"

namespace kx::quellin {

std::u16string outlineExportScript(const OutlineExport& e, std::u16string_view body) {
    return fillFormat(u"var preset=\"%s\";\nvar cmode=%d;\nvar mweight=%d;\nvar allpages=%d;\nvar prange=\"%s\";\n"
                      u"var single=%d;\nvar cmarks=%d;\nvar dbleed=%d;\nvar pdfpath=\"%s\";\n",
                      {scriptText(e.preset), e.colourMode, e.markWeight, e.allPages ? 1 : 0, scriptText(e.pageRange),
                       e.onePerPage ? 1 : 0, e.cropMarks ? 1 : 0, e.documentBleed ? 1 : 0, scriptText(e.pdfPath)})
        .append(script_pieces::file_paths)
        .append(body);
}

}  // namespace kx::quellin
