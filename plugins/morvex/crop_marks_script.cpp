#include "crop_marks_script.h"

#include "number_text.h"
#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

namespace {
// The characters from the start (after trimming blanks) while they are digits, or digits and
// points.
std::u16string_view leading(std::u16string_view s, bool points) {
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    size_t n = 0;
    while (n < s.size() && ((s[n] >= u'0' && s[n] <= u'9') || (points && s[n] == u'.'))) ++n;
    return s.substr(0, n);
}
}  // namespace

int cropBleed(std::u16string_view typed) {
    const int v = parseInteger(leading(typed, false));
    return v < 1 ? 3 : v;
}

int cropLength(std::u16string_view typed) {
    const int v = parseInteger(leading(typed, false));
    return v < 1 ? 6 : v;
}

double cropWeight(std::u16string_view typed) {
    const double v = parseReal(leading(typed, true));
    return v < 0.05 ? 0.05 : v;
}

std::u16string cropMarksScript(const CropMarksForm& form, std::u16string_view body) {
    return fillFormat(u"var bleed=%d;\nvar len=%d;\nvar thick=%.2f;\nvar ctype=%d;\n",
                      {cropBleed(form.bleed), cropLength(form.length), cropWeight(form.weight), form.kind}) +
           script_pieces::layout_page + std::u16string(body);
}

}  // namespace kx::morvex
