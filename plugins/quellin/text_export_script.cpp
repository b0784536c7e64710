#include "text_export_script.h"

#include "script_pieces.h"
#include "script_text.h"

namespace kx::quellin {

std::u16string exportScript(const ExportOptions& o, std::u16string_view path, std::u16string_view body) {
    const int mode = o.mode >= 0 && o.mode <= 2 ? o.mode : 0;
    // The path as any other text inside a literal: a Windows path only has its backslashes
    // doubled, and nothing else in it can end the literal.
    return fillFormat(u"var pr1_1=%d;\nvar pr1_2=%d;\nvar pr1_3=%d;\nvar pr1_4=%d;\nvar pr1_5=%d;\n",
                      {mode, o.skipSingle ? 1 : 0, o.anchored ? 1 : 0, o.ruby ? 1 : 0, o.marks ? 1 : 0}) +
           u"var pstr=\"" + scriptText(path) + u"\";\n" + script_pieces::file_paths + std::u16string(body);
}

bool exportWritten(std::u16string_view result) {
    if (result.empty()) return false;
    for (char16_t c : result)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace kx::quellin
