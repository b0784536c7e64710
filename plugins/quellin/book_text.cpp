#include "book_text.h"

#include <algorithm>

#include "script_text.h"

namespace kx::quellin {

namespace {

// The source lines, each followed by LF.
std::u16string lfLines(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        out += text[i];
    }
    if (!out.empty() && out.back() != u'\n') out += u'\n';
    return out;
}

// One pass of a replacement: `step` is asked only where `trigger` holds for the character, and
// returns how many characters it consumed (0: none) after appending to `out` what replaces
// them; everything else is copied as it stands.
template <class Trigger, class Step>
std::u16string pass(const std::u16string& text, Trigger trigger, Step step) {
    std::u16string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t i = 0; i < text.size();) {
        if (!trigger(text[i])) {
            ++i;
            continue;
        }
        out.append(text, copied, i - copied);
        const size_t used = step(text, i, out);
        copied = i;
        i += used ? used : 1;
        if (used) copied = i;
    }
    out.append(text, copied, std::u16string::npos);
    return out;
}

bool inRange(char16_t c, char16_t a, char16_t b) { return c >= a && c <= b; }
bool upperOrDigit(char16_t c) { return inRange(c, u'A', u'Z') || inRange(c, u'0', u'9'); }
// [a-zA-Z0-9-*.，,；;+”"]
bool plainTagChar(char16_t c) {
    return upperOrDigit(c) || inRange(c, u'a', u'z') || std::u16string_view(u"-*.，,；;+”\"").find(c) != std::u16string_view::npos;
}
// [A-Z0-9!！#]
bool tagArgumentChar(char16_t c) { return upperOrDigit(c) || c == u'!' || c == u'！' || c == u'#'; }

// A tag: `open`, one or more characters of `head`, then (when `sep` is set) `sep` and any number
// of tag-argument characters, then `close`. Its length at `i`, 0 when none starts there.
size_t tagAt(const std::u16string& t, size_t i, char16_t open, char16_t close, bool (*head)(char16_t), char16_t sep) {
    if (t[i] != open) return 0;
    size_t j = i + 1;
    while (j < t.size() && head(t[j])) ++j;
    if (j == i + 1) return 0;
    if (sep) {
        if (j == t.size() || t[j] != sep) return 0;
        ++j;
        while (j < t.size() && tagArgumentChar(t[j])) ++j;
    }
    return j < t.size() && t[j] == close ? j + 1 - i : 0;
}

}  // namespace

std::u16string cleanBookText(std::u16string_view decoded) {
    std::u16string t = lfLines(decoded);
    auto is = [](char16_t wanted) { return [wanted](char16_t c) { return c == wanted; }; };
    t = pass(t, is(u'〓'), [](const std::u16string&, size_t, std::u16string& out) -> size_t {
        out += u'\u3000';
        return 1;
    });
    t = pass(t, is(u'〖'), [](const std::u16string& s, size_t i, std::u16string&) -> size_t {
        return i + 1 < s.size() && s[i + 1] == u'〗' ? 2 : 0;
    });
    auto fullWidth = [](char16_t c) { return inRange(c, u'Ａ', u'Ｚ') || inRange(c, u'ａ', u'ｚ') || inRange(c, u'０', u'９'); };
    t = pass(t, fullWidth, [](const std::u16string& s, size_t i, std::u16string& out) -> size_t {
        out += static_cast<char16_t>(s[i] - 0xFEE0);
        return 1;
    });
    for (const auto& [open, close] : {std::pair{u'[', u']'}, std::pair{u'〖', u'〗'}}) {
        const char16_t o = open, c = close;
        t = pass(t, is(o), [&](const std::u16string& s, size_t i, std::u16string&) { return tagAt(s, i, o, c, plainTagChar, 0); });
        for (char16_t sep : {u'(', u'（', u')', u'）'})
            t = pass(t, is(o), [&](const std::u16string& s, size_t i, std::u16string&) { return tagAt(s, i, o, c, upperOrDigit, sep); });
    }
    for (char16_t escaped : {u'|', u'[', u']'}) {
        t = pass(t, is(u'\\'), [&](const std::u16string& s, size_t i, std::u16string& out) -> size_t {
            if (i + 1 == s.size() || s[i + 1] != escaped) return 0;
            out += escaped;
            return 2;
        });
    }
    return t;
}

std::vector<std::u16string> bookChunks(std::u16string_view text, size_t size) {
    std::u16string normal;
    normal.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        normal += text[i] == u'\n' ? u'\r' : text[i];
    }
    std::vector<std::u16string> chunks;
    for (size_t i = 0; i < normal.size();) {
        size_t n = std::min(size, normal.size() - i);
        const char16_t last = normal[i + n - 1];
        if (n > 1 && i + n < normal.size() && last >= 0xD800 && last <= 0xDBFF) --n;
        chunks.push_back(scriptText(std::u16string_view(normal).substr(i, n)));
        i += n;
    }
    return chunks;
}

}  // namespace kx::quellin
