// The user's reading list: a UTF-8 text file (a byte-order mark allowed, CR LF or LF) of words
// and the readings the index and the conversion give them, one word a line: the word, a tab,
// its syllables separated by single spaces ("番禺\tpan1 yu2").
//   - A word is 1..8 ideographs of U+4E00..U+9FA5, Simplified or Traditional, one syllable each.
//   - A syllable is a Mandarin syllable (syllables.txt) and a tone digit 1..5, 0 or 5 neutral;
//     ü may be written v, u: or ü; case does not count.
//   - Empty lines (or only spaces and tabs) and lines starting with # are passed over.
// Every other line is malformed: a field count other than two, an unknown syllable, a bad tone,
// syllables that do not match the word's characters one for one, a character outside the block,
// a word already listed (the first stands), bytes that are no UTF-8, a word beyond the 10,000th.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kx::contents {

struct ReadingEntry {
    std::u16string word;       // as written
    std::u16string syllables;  // lower case, v for ü, tones 1..5, separated by single spaces
};

struct ReadingList {
    std::vector<ReadingEntry> entries;  // the good lines, in file order
    std::vector<int> malformed;         // line numbers from 1, ascending
};

constexpr size_t kMaxReadingWords = 10000;
constexpr size_t kMaxReadingWordLength = 8;

ReadingList parseReadingList(std::string_view bytes);

// An entry as the index and conversion prefixes hand it to the body: "WORD|syl1 syl2", to be
// written inside a script string literal.
std::u16string readingElement(const ReadingEntry& entry);

// The line numbers a message names: the first 20 joined by ", ", then "…" when there are more.
std::u16string malformedLinesText(const std::vector<int>& lines);

}  // namespace kx::contents
