#include "font_pack_script.h"

#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

std::u16string fontPackRun(std::u16string_view body, int fontNumber, std::u16string_view folder) {
    return fillFormat(u"var index=%d;\n", {fontNumber}) + u"var fpath=\"" + scriptText(folder) + u"\";\n" +
           script_pieces::file_paths + std::u16string(body);
}

}  // namespace kx::morvex
