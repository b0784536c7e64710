#include "replace_list.h"

namespace kx::quellin {

namespace {

// The lines of `text`, split at CR LF, CR or LF.
std::vector<std::u16string_view> lines(std::u16string_view text) {
    std::vector<std::u16string_view> out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
        out.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    return out;
}

// The first two fields of a line whose separators are "->" and tab; false with fewer.
bool twoFields(std::u16string_view line, ReplaceCommand& c) {
    std::u16string* field = &c.find;
    for (size_t i = 0; i < line.size(); ++i) {
        const bool arrow = line[i] == u'-' && i + 1 < line.size() && line[i + 1] == u'>';
        if (arrow || line[i] == u'\t') {
            if (field == &c.replacement) return true;
            field = &c.replacement;
            if (arrow) ++i;
        } else {
            *field += line[i];
        }
    }
    return field == &c.replacement;
}

}  // namespace

std::vector<ReplaceCommand> parseReplaceList(std::u16string_view text) {
    std::vector<ReplaceCommand> out;
    for (std::u16string_view line : lines(text)) {
        ReplaceCommand c;
        if (twoFields(line, c)) out.push_back(std::move(c));
    }
    return out;
}

ReplaceOutcome readReplaceResult(std::u16string_view result) {
    ReplaceOutcome o;
    if (result == u"-1") {
        o.kind = ReplaceOutcome::Kind::NothingToSearch;
        return o;
    }
    const size_t eol = result.find(u'\n');
    const std::u16string_view count = result.substr(0, eol);
    if (count.empty() || count.size() > 9) return o;
    for (char16_t c : count) {
        if (c < u'0' || c > u'9') return o;
        o.changes = o.changes * 10 + (c - u'0');
    }
    o.kind = ReplaceOutcome::Kind::Done;
    if (eol != std::u16string_view::npos)
        for (std::u16string_view line : lines(result.substr(eol + 1))) o.refused.emplace_back(line);
    return o;
}

}  // namespace kx::quellin
