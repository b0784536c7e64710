#include "layout_script.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

namespace {
// A typed length: text that is no finite number reads 0 ("1e999" must not reach a script as inf).
double length(std::u16string_view text) {
    const double v = parseReal(text);
    return std::isfinite(v) ? v : 0;
}
}  // namespace

std::u16string statisticsRun(std::u16string_view shared, std::u16string_view body, int item, int scope, int language) {
    return fillFormat(u"var p1=%d;\nvar p2=%d;\nvar mul=%d;\n", {item, scope, language}) + script_pieces::layout_page +
           std::u16string(shared) + std::u16string(body) + u"eval(cstr);";
}

std::u16string reportLines(std::u16string_view report) {
    std::u16string out;
    for (size_t i = 0; i < report.size(); ++i) {
        if (report[i] == u'\r' || report[i] == u'\n') {
            if (report[i] == u'\r' && i + 1 < report.size() && report[i + 1] == u'\n') ++i;
            out += u"\r\n";
        } else {
            out += report[i];
        }
    }
    return out;
}

bool isLinkEntry(int entry) { return entry >= 3; }

std::u16string breakTextRun(std::u16string_view body, int entry) {
    return fillFormat(u"var tt=%d;\n", {isLinkEntry(entry) ? entry - 3 : entry}) + std::u16string(body);
}

ColumnSettings readColumns(const ColumnFields& f) {
    return {std::clamp(parseInteger(f.columns), 1, 30),
            std::max(0.0, length(f.gutter)),
            std::max(0.0, length(f.inset)),
            length(f.ruleMargin),
            f.scope,
            f.unit,
            f.ignoreSingleFrames ? 1 : 0};
}

std::u16string columnsRun(std::u16string_view shared, std::u16string_view body, const ColumnSettings& s) {
    return fillFormat(u"var num=%d;\nvar mtype=%d;\nvar unit=%d;\nvar islink=%d;\nvar cw=%.2f;\nvar spa=%.2f;\n",
                      {s.columns, s.scope, s.unit, s.ignoreSingleFrames, s.gutter, s.inset}) +
           script_pieces::layout_page + std::u16string(shared) + std::u16string(body);
}

std::u16string drawRulesRun(std::u16string_view shared, std::u16string_view body, const ColumnSettings& s) {
    return fillFormat(u"var mtype=%d;\nvar moff=%.2f;\nvar unit=%d;\nvar islink=%d;\n",
                      {s.scope, s.ruleMargin, s.unit, s.ignoreSingleFrames}) +
           script_pieces::layout_page + std::u16string(shared) + std::u16string(body);
}

std::u16string deleteRulesRun(std::u16string_view shared, std::u16string_view body, const ColumnSettings& s) {
    return fillFormat(u"var mtype=%d;\nvar islink=%d;\n", {s.scope, s.ignoreSingleFrames}) + script_pieces::layout_page +
           std::u16string(shared) + std::u16string(body);
}

}  // namespace kx::morvex
