#include "reading_list.h"

#include <optional>
#include <set>

#include "reading_syllables.h"
#include "utf8_decode.h"

namespace kx::contents {

namespace {
constexpr size_t kNamedLines = 20;

const std::set<std::u16string>& knownSyllables() {
    static const std::set<std::u16string> known = [] {
        std::set<std::u16string> out;
        std::u16string_view all(kReadingSyllables);
        for (size_t start = 0; start <= all.size();) {
            size_t end = all.find(u' ', start);
            if (end == std::u16string_view::npos) end = all.size();
            out.emplace(all.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }();
    return known;
}

std::vector<std::u16string_view> split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> out;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        out.push_back(text.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
        if (end == std::u16string_view::npos) return out;
        start = end + 1;
    }
}

bool isBlockIdeograph(char16_t c) { return c >= 0x4E00 && c <= 0x9FA5; }

// A syllable as written ("Lu:4", "nü3", "ma0") in the list's normal form ("lv4", "nv3", "ma5").
std::optional<std::u16string> normalSyllable(std::u16string_view written) {
    if (written.size() < 2) return std::nullopt;
    const char16_t tone = written.back();
    if (tone < u'0' || tone > u'5') return std::nullopt;
    std::u16string letters;
    for (size_t i = 0; i + 1 < written.size(); ++i) {
        char16_t c = written[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c == u'\u00FC' || c == u'\u00DC') c = u'v';
        if (c == u'\u00CA') c = u'\u00EA';  // Ê
        if (c == u':' && !letters.empty() && letters.back() == u'u') {
            letters.back() = u'v';
            continue;
        }
        letters += c;
    }
    if (!knownSyllables().count(letters)) return std::nullopt;
    return letters + (tone == u'0' ? u'5' : tone);
}

bool blank(std::u16string_view line) { return line.find_first_not_of(u" \t") == std::u16string_view::npos; }

// The entry a line holds, or nullopt when it is malformed.
std::optional<ReadingEntry> entryOf(std::u16string_view line) {
    const std::vector<std::u16string_view> fields = split(line, u'\t');
    if (fields.size() != 2) return std::nullopt;
    const std::u16string_view word = fields[0];
    if (word.empty() || word.size() > kMaxReadingWordLength) return std::nullopt;
    for (char16_t c : word) {
        if (!isBlockIdeograph(c)) return std::nullopt;
    }
    const std::vector<std::u16string_view> written = split(fields[1], u' ');
    if (written.size() != word.size()) return std::nullopt;
    ReadingEntry entry{std::u16string(word), {}};
    for (std::u16string_view syllable : written) {
        const std::optional<std::u16string> normal = normalSyllable(syllable);
        if (!normal) return std::nullopt;
        if (!entry.syllables.empty()) entry.syllables += u' ';
        entry.syllables += *normal;
    }
    return entry;
}
}  // namespace

ReadingList parseReadingList(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    ReadingList list;
    std::set<std::u16string> words;
    int number = 0;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view raw = bytes.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const Decoded line = decodeUtf8(raw);
        if (line.ok && (blank(line.text) || line.text[0] == u'#')) continue;
        std::optional<ReadingEntry> entry;
        if (line.ok) entry = entryOf(line.text);
        if (!entry || list.entries.size() >= kMaxReadingWords || !words.insert(entry->word).second) {
            list.malformed.push_back(number);
            continue;
        }
        list.entries.push_back(std::move(*entry));
    }
    return list;
}

std::u16string readingElement(const ReadingEntry& entry) { return entry.word + u"|" + entry.syllables; }

std::u16string malformedLinesText(const std::vector<int>& lines) {
    std::u16string out;
    for (size_t i = 0; i < lines.size() && i < kNamedLines; ++i) {
        if (i) out += u", ";
        for (char c : std::to_string(lines[i])) out += static_cast<char16_t>(c);
    }
    if (lines.size() > kNamedLines) out += u", \u2026";
    return out;
}

}  // namespace kx::contents
