#include "batch_offset_script.h"

#include <cmath>

#include "number_text.h"
#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

std::vector<int> offsetObjectTexts(int action) {
    if (action == 1) return {283, 284};  // 主文本框, 全部文本框
    return {282, 283, 284};              // 全部对象 first
}

int offsetXLabel(int action) { return action == 1 ? 278 : 276; }
int offsetYLabel(int action) { return action == 1 ? 279 : 277; }

double offsetValue(std::u16string_view typed) {
    const double v = parseReal(typed);
    return std::isfinite(v) ? v : 0;
}

std::u16string batchOffsetScript(const OffsetForm& form, std::u16string_view body) {
    return fillFormat(u"var islock=%d;\nvar act=%d;\nvar objtype=%d;\nvar ptype=%d;\nvar punit=%d;\nvar px=%.2f;\nvar py=%.2f;\n",
                      {form.locked ? 1 : 0, form.action, form.objects, form.pages, form.unit, offsetValue(form.x),
                       offsetValue(form.y)}) +
           script_pieces::layout_page + std::u16string(body);
}

}  // namespace kx::morvex
