// A reading list as a user may hand it over: any bytes. Every good line keeps a word of 1..8
// ideographs of the block, listed once, with as many syllables in normal form (which read back
// as themselves), at most 10,000 of them; malformed lines are named once each, ascending, within
// the file; and every element stays inside a script string literal once escaped.
#include <set>
#include <string>

#include "fuzz_input.h"
#include "reading_list.h"
#include "script_text.h"
#include "../native/utf8_encode.h"

using namespace kx::contents;
using test::utf8;

namespace {
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReadingList list = parseReadingList(bytes);
    size_t lines = 0;
    for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    if (size && data[size - 1] != '\n') ++lines;

    KX_FUZZ_CHECK(list.entries.size() <= kMaxReadingWords);
    KX_FUZZ_CHECK(list.entries.size() + list.malformed.size() <= lines);
    for (size_t i = 0; i < list.malformed.size(); ++i) {
        KX_FUZZ_CHECK(list.malformed[i] >= 1 && static_cast<size_t>(list.malformed[i]) <= lines);
        KX_FUZZ_CHECK(i == 0 || list.malformed[i] > list.malformed[i - 1]);
    }
    std::set<std::u16string> words;
    for (const ReadingEntry& e : list.entries) {
        KX_FUZZ_CHECK(words.insert(e.word).second);
        KX_FUZZ_CHECK(e.word.size() >= 1 && e.word.size() <= kMaxReadingWordLength);
        for (char16_t c : e.word) KX_FUZZ_CHECK(c >= 0x4E00 && c <= 0x9FA5);
        size_t count = 1;
        for (char16_t c : e.syllables) {
            count += c == u' ';
            KX_FUZZ_CHECK(c == u' ' || (c >= u'a' && c <= u'z') || (c >= u'1' && c <= u'5') || c == u'\u00EA');
        }
        KX_FUZZ_CHECK(count == e.word.size());
        const ReadingList again = parseReadingList(utf8(e.word + u"\t" + e.syllables));
        KX_FUZZ_CHECK(again.entries.size() == 1 && again.entries[0].syllables == e.syllables);
        const std::u16string literal = kx::scriptText(readingElement(e));
        bool escaped = false;
        for (char16_t c : literal) {
            KX_FUZZ_CHECK(c != u'\r' && c != u'\n' && c != u'\u2028' && c != u'\u2029' && (c != u'"' || escaped));
            escaped = c == u'\\' && !escaped;
        }
        KX_FUZZ_CHECK(!escaped);
    }
    return 0;
}
