#include "file_names.h"

#include <limits>
#include <vector>

#include "chinese_calendar.h"

namespace kx::morvex {

namespace {
// Lower-case letter of `c`, or 0 when `c` is no upper-case letter these tables know.
char16_t lowerOf(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
    if (c >= 0xFF21 && c <= 0xFF3A) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs: even upper below U+0138 and from U+014A, odd upper in between.
        const bool evenUpper = c < 0x138 || c >= 0x14A;
        if (c >= 0x178) return c == 0x178 ? 0xFF : (c % 2 == 1 ? static_cast<char16_t>(c + 1) : 0);
        if ((c % 2 == 0) == evenUpper) return static_cast<char16_t>(c + 1);
    }
    return 0;
}

char16_t upperOf(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F) || (c >= 0xFF41 && c <= 0xFF5A))
        return static_cast<char16_t>(c - 0x20);
    if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
    if (c == 0xFF) return 0x178;
    if (c > 0x100 && c <= 0x17E && c != 0x131 && c != 0x138 && c != 0x149) {
        const char16_t up = static_cast<char16_t>(c - 1);
        if (lowerOf(up) == c) return up;
    }
    return 0;
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x3000; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A whole field of digits as a number; -1 when it is empty, holds anything else or is too long.
int digitsValue(std::u16string_view s) {
    if (s.empty() || s.size() > 9) return -1;
    int v = 0;
    for (char16_t c : s) {
        if (!isDigit(c)) return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}
}  // namespace

std::u16string upperCase(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out)
        if (char16_t u = upperOf(c)) c = u;
    return out;
}

std::u16string lowerCase(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out)
        if (char16_t l = lowerOf(c)) c = l;
    return out;
}

std::u16string cleanName(std::u16string_view s) {
    std::u16string out;
    for (char16_t c : s)
        if (std::u16string_view(u"\\/?:*<>|\"").find(c) == std::u16string_view::npos) out += c;
    return out;
}

std::u16string storedName(std::u16string_view name) {
    const size_t last = name.find_last_not_of(u". ");
    return std::u16string(last == std::u16string_view::npos ? u"" : name.substr(0, last + 1));
}

NameParts splitName(std::u16string_view name) {
    const size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos) return {std::u16string(name), u""};
    return {std::u16string(name.substr(0, dot)), std::u16string(name.substr(dot + 1))};
}

int64_t fieldInteger(std::u16string_view s) {
    size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t v = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        const int d = s[i] - u'0';
        if (v > (kMax - d) / 10) return negative ? std::numeric_limits<int64_t>::min() : kMax;
        v = v * 10 + d;
    }
    return negative ? -v : v;
}

std::u16string decimal(int64_t v) {
    const std::string s = std::to_string(v);
    return {s.begin(), s.end()};
}

int64_t saturatingAdd(int64_t a, int64_t b) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}

std::u16string dateFolderName(std::u16string_view text, int64_t offset) {
    if (text.size() < 8) return u"";
    std::vector<std::u16string> parts;
    bool allDigits = true;
    for (char16_t c : text) allDigits = allDigits && isDigit(c);
    if (allDigits) {
        if (text.size() != 8) return u"";
        parts = {std::u16string(text.substr(0, 4)), std::u16string(text.substr(4, 2)), std::u16string(text.substr(6, 2))};
    } else {
        size_t from = 0, to = text.size();
        while (from < to && isBlank(text[from])) ++from;
        while (to > from && isBlank(text[to - 1])) --to;
        std::u16string part;
        for (char16_t c : text.substr(from, to - from)) {
            if (c == u'日') continue;
            if (std::u16string_view(u"-/\\ .年月").find(c) != std::u16string_view::npos) {
                parts.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
        parts.push_back(part);
        if (parts.size() < 3) return u"";
    }
    const int year = digitsValue(parts[0]), month = digitsValue(parts[1]), day = digitsValue(parts[2]);
    if (year < 1 || year > 9999 || !isValidDate(year, month, day)) return u"";
    const int64_t days = daysFromCivil({year, month, day});
    if (offset > daysFromCivil({9999, 12, 31}) - days) return u"";
    const CivilDate d = civilFromDays(days + offset);
    if (d.year < 1) return u"";
    char16_t out[8];
    int v = d.year * 10000 + d.month * 100 + d.day;
    for (int k = 7; k >= 0; --k, v /= 10) out[k] = static_cast<char16_t>(u'0' + v % 10);
    return std::u16string(out, 8);
}

}  // namespace kx::morvex
