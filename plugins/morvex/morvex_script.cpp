#include "morvex_script.h"

#include "script_text.h"

namespace kx::morvex {

std::u16string dateRun(std::u16string_view body, int target, bool overwrite, std::u16string_view dateText) {
    return fillFormat(u"var type=%d;\nvar overw=%d;\nvar dateStr=\"%s\";\n",
                      {target, overwrite ? 1 : 0, scriptText(dateText)}) +
           std::u16string(body);
}

}  // namespace kx::morvex
