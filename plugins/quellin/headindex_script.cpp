#include "headindex_script.h"

#include <algorithm>

#include "number_text.h"
#include "script_pieces.h"
#include "script_text.h"

namespace kx::quellin {

HeadRange readHeadRange(bool allPages, std::u16string_view typed) {
    if (allPages) return {};
    const size_t dash = typed.find(u'-');
    HeadRange r;
    r.from = parseInteger(typed.substr(0, dash)) - 1;
    r.to = dash == std::u16string_view::npos ? 0 : parseInteger(typed.substr(dash + 1)) - 1;
    r.to = std::max(r.to, r.from);
    r.ok = r.from >= 0;
    return r;
}

std::u16string headIndexScript(const HeadIndexSettings& s, std::u16string_view headName, std::u16string_view restoreBody,
                               std::u16string_view keysBody, std::u16string_view body) {
    return fillFormat(u"var layout=%d;\nvar ktype=%d;\nvar kn=%d;\nvar frompage=%d;\nvar topage=%d;\nvar outside=%.1f;\n"
                      u"var inside=%.1f;\nvar vm=%.1f;\nvar unit=%d;\nvar sname=\"%s\";\n",
                      {s.layout, s.entryType - 1, s.styleIndex, s.range.from, s.range.to, s.outside, s.inside, s.offset,
                       s.unit, scriptText(headName)}) +
           std::u16string(restoreBody) + std::u16string(keysBody) + std::u16string(body);
}

std::u16string headIndexTestScript(int entryType, int styleIndex, std::u16string_view keysBody, std::u16string_view body) {
    return fillFormat(u"var ktype=%d;\nvar kn=%d;\n", {entryType - 1, styleIndex}) + script_pieces::layout_page +
           std::u16string(keysBody) + std::u16string(body);
}

std::u16string headIndexRestoreScript(const HeadRange& range, std::u16string_view body) {
    return fillFormat(u"var frompage=%d;\nvar topage=%d;\n", {range.from, range.to}) + std::u16string(body);
}

std::u16string shortTestResult(std::u16string_view result) {
    constexpr int kShown = 10;
    size_t end = 0;
    for (int n = 0; n < kShown && end < result.size(); ++n) {
        const bool pair = result[end] >= 0xD800 && result[end] <= 0xDBFF && end + 1 < result.size() &&
                          result[end + 1] >= 0xDC00 && result[end + 1] <= 0xDFFF;
        end += pair ? 2 : 1;
    }
    if (end == result.size()) return std::u16string(result);
    return std::u16string(result.substr(0, end)) + u"...";
}

}  // namespace kx::quellin
