#include "number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace kx {

namespace {
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// Index after leading white space and an optional sign; `negative` tells the sign.
size_t skipToDigits(std::u16string_view s, bool& negative) {
    size_t i = 0;
    while (i < s.size() && isSpace(s[i])) ++i;
    negative = i < s.size() && s[i] == u'-';
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
    return i;
}

size_t skipDigits(std::u16string_view s, size_t i) {
    while (i < s.size() && isDigit(s[i])) ++i;
    return i;
}
}  // namespace

int parseInteger(std::u16string_view text) {
    bool negative = false;
    long long v = 0;
    for (size_t i = skipToDigits(text, negative); i < text.size() && isDigit(text[i]); ++i) {
        v = v * 10 + (text[i] - u'0');
        if (v > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -v : v);
}

double parseReal(std::u16string_view text) {
    bool negative = false;
    const size_t start = skipToDigits(text, negative);
    size_t end = skipDigits(text, start);
    size_t digits = end - start;
    if (end < text.size() && text[end] == u'.') {
        size_t fractionEnd = skipDigits(text, end + 1);
        digits += fractionEnd - end - 1;
        end = fractionEnd;
    }
    if (digits == 0) return 0;
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        size_t e = end + 1;
        if (e < text.size() && (text[e] == u'-' || text[e] == u'+')) ++e;
        if (skipDigits(text, e) > e) end = skipDigits(text, e);
    }
    std::string ascii(text.begin() + start, text.begin() + end);  // only ASCII characters here
    // from_chars rather than strtod: a locale's decimal comma must not change the value.
    double v = 0;
    if (std::from_chars(ascii.data(), ascii.data() + ascii.size(), v).ec == std::errc::result_out_of_range)
        v = ascii.find("e-") == std::string::npos && ascii.find("E-") == std::string::npos ? HUGE_VAL : 0;
    return negative ? -v : v;
}

}  // namespace kx
