#include "page_labels.h"

#include <algorithm>


namespace kx::quellin {

namespace {
std::u16string capital(int n) {
    static constexpr char16_t digits[] = u"零壹贰叁肆伍陆柒捌玖", places[] = u" 拾佰仟";
    std::u16string out;
    bool zeros = false;  // zeros seen since the last digit written
    for (int place = 3, divisor = 1000; place >= 0; --place, divisor /= 10) {
        const int d = n / divisor % 10;
        if (d == 0) {
            zeros = !out.empty();
            continue;
        }
        if (zeros) out += digits[0];
        out += digits[d];
        if (place > 0) out += places[place];
        zeros = false;
    }
    return out;
}

std::u16string digitByDigit(int n, std::u16string_view digits) {
    std::u16string out;
    for (char c : std::to_string(n)) out += digits[c - '0'];
    return out;
}

std::u16string bracketed(std::u16string_view label) { return u"【" + std::u16string(label) + u"】"; }

std::vector<std::u16string> lines(std::u16string_view text) {
    std::vector<std::u16string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) end = text.size();
        out.emplace_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
    }
    return out;
}
}  // namespace

std::u16string pageLabel(int n, LabelStyle style) {
    if (n < 1 || n > kMostPages) return u"";
    switch (style) {
    case LabelStyle::Capital: return capital(n);
    case LabelStyle::ChineseDigits: return digitByDigit(n, u"〇一二三四五六七八九");
    case LabelStyle::Arabic: return digitByDigit(n, u"0123456789");
    }
    return u"";
}

std::u16string labelTable(LabelStyle style) {
    std::u16string out;
    for (int n = 1; n <= kListedLabels; ++n) {
        if (n > 1) out += u"\r\n";
        out += pageLabel(n, style);
    }
    return out;
}

std::u16string toggleBrackets(std::u16string_view list) {
    const bool hadBrackets = list.find(u'【') != std::u16string_view::npos;
    std::u16string items;
    for (size_t i = 0; i < list.size(); ++i) {
        const char16_t c = list[i];
        if (c == u'【' || c == u'】' || c == u'"' || c == u'\\') continue;
        if (c == u'\r' && i + 1 < list.size() && list[i + 1] == u'\n') continue;  // CR LF: one break
        items += c == u'\r' || c == u'\n' ? u',' : c;
    }
    std::u16string out;
    for (size_t start = 0; start <= items.size();) {
        size_t comma = std::min(items.find(u',', start), items.size());
        const std::u16string_view item = std::u16string_view(items).substr(start, comma - start);
        if (!item.empty()) out += (hadBrackets ? std::u16string(item) : bracketed(item)) + u"\r\n";
        start = comma + 1;
    }
    return out;
}

std::vector<std::u16string> pageLabels(std::u16string_view list, LabelStyle style, int count) {
    const bool brackets = list.find(u'【') != std::u16string_view::npos;
    std::vector<std::u16string> out = lines(list);
    const int listed = static_cast<int>(out.size());
    out.resize(std::max(0, count));
    for (int i = listed; i < count; ++i) {
        const std::u16string label = pageLabel(i + 1, style);
        out[i] = brackets ? bracketed(label) : label;
    }
    return out;
}

int pagesToNumber(int pageCount, int startPage) { return std::max(0, pageCount - std::max(1, startPage) + 1); }

}  // namespace kx::quellin
