#include "dimension_script.h"

#include "number_text.h"
#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

int dimensionFontSize(std::u16string_view typed) {
    const int v = parseInteger(typed);
    return v < 5 ? 5 : v > 30 ? 30 : v;
}

std::u16string dimensionScript(const DimensionForm& form, std::u16string_view body) {
    return script_pieces::layout_page + std::u16string(body) +
           fillFormat(u"var unit=%d;\nvar dista=%d;\nvar fsize=%d;\nvar mtype=%d;\n",
                      {form.unit, form.length, dimensionFontSize(form.size), form.mode}) +
           (form.showUnit ? u"var uflag=true;\n" : u"var uflag=false;\n") + u"main();";
}

}  // namespace kx::morvex
