#include "page_number_script.h"

#include <algorithm>

#include "script_text.h"

namespace kx::quellin {

std::u16string pageNumberScript(const PageNumbering& p, const std::vector<std::u16string>& labels,
                                std::u16string_view restoreBody, std::u16string_view placeBody) {
    std::u16string s = fillFormat(
        u"var startpage=%d;\nvar pmode=%d;\nvar unit=%d;\nvar lx=%.2f;\nvar ly=%.2f;\nvar rx=%.2f;\n"
        u"var ry=%.2f;\nvar mirror=%d;\nvar vert=%d;\nvar plock=%d;\n",
        {std::max(1, p.startPage), p.mode, p.unit, p.leftX, p.leftY, p.rightX, p.rightY, p.mirror ? 1 : 0,
         p.vertical ? 1 : 0, p.lock ? 1 : 0});
    s += u"var plabels=[";
    for (size_t i = 0; i < labels.size(); ++i) s += (i ? u",\"" : u"\"") + scriptText(labels[i]) + u"\"";
    s += u"];\n";
    s += restoreBody;
    s += placeBody;
    return s;
}

std::u16string fetchPositionScript(int unit, bool mirror, std::u16string_view body) {
    return fillFormat(u"var unit=%d;\nvar mirror=%d;\n", {unit, mirror ? 1 : 0}) + std::u16string(body);
}

FetchedPosition readFetchedPosition(std::u16string_view result) {
    std::vector<std::u16string> fields;
    size_t start = 0;
    for (size_t bar; (bar = result.find(u'|', start)) != std::u16string_view::npos; start = bar + 1)
        fields.emplace_back(result.substr(start, bar - start));
    fields.emplace_back(result.substr(start));
    if (result.empty() || fields.size() < 3) return {};
    return {true, fields[0], fields[1], fields[2]};
}

}  // namespace kx::quellin
