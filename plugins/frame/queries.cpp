#include "queries.h"

#include "plugin_state.h"
#include "query_scripts.h"

namespace kx {

std::u16string_view queryScript(Query kind) {
    switch (kind) {
    case Query::ParagraphStyles: return query_scripts::paragraph_styles;
    case Query::CharacterStyles: return query_scripts::character_styles;
    case Query::Fonts: return query_scripts::fonts;
    case Query::Pages: return query_scripts::pages;
    case Query::PdfPresets: return query_scripts::pdf_presets;
    }
    return {};
}

std::u16string query(Query kind) { return plugin().run(queryScript(kind), u""); }

std::vector<std::u16string> listEntries(std::u16string_view result) {
    std::vector<std::u16string> entries;
    size_t start = 0;
    while (start < result.size()) {
        size_t bar = result.find(u'|', start);
        if (bar == std::u16string_view::npos) bar = result.size();
        if (bar > start) entries.emplace_back(result.substr(start, bar - start));
        start = bar + 1;
    }
    return entries;
}

}  // namespace kx
