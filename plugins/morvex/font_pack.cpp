#include "font_pack.h"

#include <cstdint>

namespace kx::morvex {

namespace {

constexpr std::u16string_view kProtectedMark = u"  \u2605";
constexpr std::u16string_view kUncheckedMark = u"  ?";
constexpr size_t kShortestList = 10;

bool endsWith(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::optional<std::vector<FontRecord>> fontListOf(std::u16string_view result) {
    if (result.size() < kShortestList) return std::nullopt;
    std::vector<FontRecord> records;
    size_t start = 0;
    while (start <= result.size()) {
        size_t bar = result.find(u'|', start);
        if (bar == std::u16string_view::npos) bar = result.size();
        const std::u16string_view record = result.substr(start, bar - start);
        const size_t caret = record.find(u'^');
        if (caret != std::u16string_view::npos && caret > 0 && caret + 1 < record.size())
            records.push_back({std::u16string(record.substr(0, caret)), std::u16string(record.substr(caret + 1))});
        start = bar + 1;
    }
    if (records.empty()) return std::nullopt;
    return records;
}

std::optional<int> fontNumberOf(std::u16string_view line) {
    const size_t open = line.rfind(u'(');
    if (open == std::u16string_view::npos) return std::nullopt;
    long long number = 0;
    size_t i = open + 1;
    for (; i < line.size() && line[i] >= u'0' && line[i] <= u'9'; ++i) {
        number = number * 10 + (line[i] - u'0');
        if (number > INT32_MAX) return std::nullopt;
    }
    if (i == open + 1) return std::nullopt;
    return int(number);
}

std::u16string_view fontMarkOf(FontVerdict verdict) {
    switch (verdict) {
    case FontVerdict::Protected: return kProtectedMark;
    case FontVerdict::Malformed:
    case FontVerdict::Unreadable: return kUncheckedMark;
    default: return {};
    }
}

std::u16string markedLine(std::u16string_view line, std::u16string_view mark) {
    while (endsWith(line, kProtectedMark) || endsWith(line, kUncheckedMark))
        line.remove_suffix(endsWith(line, kProtectedMark) ? kProtectedMark.size() : kUncheckedMark.size());
    return std::u16string(line) + std::u16string(mark);
}

FontCheck checkFontLines(const std::vector<std::u16string>& lines, const std::vector<FontVerdict>& verdicts) {
    FontCheck check;
    for (size_t i = 0; i < lines.size(); ++i) {
        const FontVerdict verdict = i < verdicts.size() ? verdicts[i] : FontVerdict::Unreadable;
        check.lines.push_back(markedLine(lines[i], fontMarkOf(verdict)));
        check.protectedCount += verdict == FontVerdict::Protected;
        check.uncheckedCount += verdict == FontVerdict::Malformed || verdict == FontVerdict::Unreadable;
    }
    return check;
}

}  // namespace kx::morvex
