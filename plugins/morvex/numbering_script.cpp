#include "numbering_script.h"

#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

std::u16string numberingRun(std::u16string_view body, const NumberingValues& v) {
    std::u16string script = fillFormat(
        u"var ntype=%d;\nvar output=%d;\nvar nsta=%d;\nvar nend=%d;\nvar stp=%d;\nvar s_xn=%d;\nvar s_yn=%d;\n"
        u"var s_xs=%d;\nvar s_ys=%d;\nvar s_ww=%d;\nvar s_hh=%d;\nvar s_unit=%d;\nvar s_fil=%d;\nvar s_cap=%d;\n",
        {v.type, v.output, v.from, v.to, v.step, v.across, v.down, v.gapAcross, v.gapDown, v.width, v.height, v.unit,
         v.rounded, v.capitals});
    script += u"var pstr=\"" + scriptText(v.prefix) + u"\";\n";
    script += u"var sstr=\"" + scriptText(v.suffix) + u"\";\n";
    script += u"var customPath=\"" + scriptText(v.dataFile) + u"\";\n";
    script += script_pieces::file_paths;
    script += body;
    script += u"eval(codestr);";
    return script;
}

}  // namespace kx::morvex
