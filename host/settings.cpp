/*
 * Converts the "main" section of Kestrix.ini between text and a Settings value. readSettings pulls
 * each key through a caller-supplied reader and parses it. formatSettings turns the values back
 * into key/value text in write order. normalizeSettings pulls indices back into range and cleans
 * the menu before the rest of the program uses them. Both number parsers read leading decimal
 * digits, stop at the first other character and saturate at INT_MAX.
 */
#include "settings.h"

#include <climits>

#include "progids.h"

namespace kx {

namespace {
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Digits from the start of s; INT_MAX when they do not fit.
int leadingNumber(std::u16string_view s) {
    // long long holds v * 10 + 9 for any v up to INT_MAX, so the check after each digit catches
    // overflow before it can wrap; "2147483648" passes INT_MAX on its last digit and returns
    // INT_MAX.
    long long v = 0;
    for (char16_t c : s) {
        if (!isDigit(c)) break;
        v = v * 10 + (c - u'0');
        if (v > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(v);
}

std::u16string toText(int v) {
    std::string a = std::to_string(v);
    return std::u16string(a.begin(), a.end());
}
}  // namespace

int parseProfileInt(std::u16string_view value) {
    size_t i = 0;
    while (i < value.size() && isBlank(value[i])) ++i;
    return leadingNumber(value.substr(i));
}

int parseMenuNumber(std::u16string_view piece) {
    size_t i = 0;
    while (i < piece.size() && isBlank(piece[i])) ++i;
    bool negative = false;
    // "-12" gives -12. "-" alone gives 0, since no digits follow. A too-long negative number gives
    // -INT_MAX.
    if (i < piece.size() && (piece[i] == u'-' || piece[i] == u'+')) negative = piece[i++] == u'-';
    int v = leadingNumber(piece.substr(i));
    return negative ? -v : v;
}

std::vector<int> parseMenu(std::u16string_view text) {
    // Text past the limit is dropped, matching the buffer the value is read into.
    text = text.substr(0, kMenuTextLimit);
    std::vector<int> menu;
    size_t start = 0;
    // Empty pieces are skipped: "3||7|" gives {3, 7}, and the trailing bar that formatMenu writes
    // adds nothing.
    while (start <= text.size()) {
        size_t bar = text.find(u'|', start);
        size_t end = bar == std::u16string_view::npos ? text.size() : bar;
        if (end > start) menu.push_back(parseMenuNumber(text.substr(start, end - start)));
        if (bar == std::u16string_view::npos) break;
        start = bar + 1;
    }
    return menu;
}

std::u16string formatMenu(const std::vector<int>& menu) {
    std::u16string text;
    // Every entry is followed by a bar, so {3, 7} becomes "3|7|", which parseMenu reads back as
    // {3, 7}.
    for (int v : menu) text += toText(v) + u"|";
    return text;
}

Settings readSettings(const IniRead& read) {
    Settings s;
    auto readInt = [&](std::u16string_view key, int fallback) {
        auto v = read(key);
        // A key that is present but has no digits reads 0, not the fallback; only a missing key
        // takes the fallback.
        return v ? parseProfileInt(*v) : fallback;
    };
    s.version = readInt(u"ver", 0);
    s.language = readInt(u"mul", 1);
    s.skin = readInt(u"skin", 0);
    s.sound = readInt(u"sound", 1);
    s.upgrade = readInt(u"upgrade", 1);
    s.menu = parseMenu(read(u"menu").value_or(u""));
    return s;
}

std::vector<std::pair<std::u16string, std::u16string>> formatSettings(const Settings& s) {
    return {{u"ver", toText(s.version)},   {u"mul", toText(s.language)},
            {u"skin", toText(s.skin)},     {u"sound", toText(s.sound)},
            {u"upgrade", toText(s.upgrade)}, {u"menu", formatMenu(s.menu)}};
}

void normalizeSettings(Settings& s, const std::function<bool(int)>& isCatalogRow) {
    if (s.version < 0 || s.version >= kProgIdCount) s.version = 0;
    if (s.skin < 0 || s.skin > 3) s.skin = 0;
    std::vector<int> kept;
    for (int v : s.menu) {
        bool seen = false;
        // Only entries already kept count as seen, so the first accepted occurrence wins: {5, 2,
        // 5} keeps {5, 2} when both are catalog rows.
        for (int k : kept) seen = seen || k == v;
        if (!seen && isCatalogRow(v)) kept.push_back(v);
    }
    s.menu = std::move(kept);
}

}  // namespace kx
