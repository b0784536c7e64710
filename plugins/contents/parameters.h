// The parameters that shape every table of contents or index, their contents.ini keys and
// the rules of the parameter dialog.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kx::contents {

// Defaults are the values of a missing key and of "restore defaults".
struct Parameters {
    int outputType = 0;         // check0: 0 contents, 1 index
    int wordLimit = 20;         // check1: characters kept of an entry
    int sortOrder = 1;          // check2: index: 0 default, 1 reading, 2 stroke
    int includeFootnotes = 0;   // check3
    int outputToFile = 0;       // check4
    int columnMark = 0;         // check5: index: column letter after page numbers
    int contentsFirst = 0;      // check6: contents page before the document's first page
    int sortOnlyChinese = 0;    // check7
    int deletePunctuation = 0;  // check8
    int removeDuplicates = 1;   // check9: contents: one entry per text per page
    int nameIndex = 0;          // check10: index: entries read as person names (人名索引)
    std::u16string readingList; // "readings": full path of the user's reading list; empty: none
    int paragraphStyle = 1;     // not stored: 0 own style, 1 none
    int characterStyle = 1;     // not stored: 0 own style, 1 none
};

// An INI value as read from the file through a buffer of maxChars + 1 characters; nullopt when the
// key (or the file) is missing.
using IniRead = std::function<std::optional<std::u16string>(std::u16string_view key, size_t maxChars)>;
using IniPairs = std::vector<std::pair<std::u16string, std::u16string>>;

constexpr char16_t kIniSection[] = u"Preferences";
// Numbers are read into an 8-character buffer: longer ones are cut to 7 characters.
constexpr size_t kIniValueLimit = 7;
// The reading list's path is read into a buffer for the longest Windows path.
constexpr size_t kIniPathLimit = 32767;
constexpr char16_t kReadingListKey[] = u"readings";

// Values are used as stored (a word limit of 1000 stays 1000 until the dialog's OK).
Parameters readParameters(const IniRead& read);
// "check0".."check10" with "%d" values, in that order, then "readings" with the path.
IniPairs formatParameters(const Parameters& p);

// contents.ini lives in plugins\contents below the program's folder.
std::u16string contentsFolder(std::u16string_view programPath);
std::u16string contentsIniPath(std::u16string_view programPath);

// Parameter dialog.
constexpr int kMinWordLimit = 4;
constexpr int kMaxWordLimit = 255;
// The word limit typed into the dialog, as OK stores it.
int wordLimitFromText(std::u16string_view text);
// "Restore defaults": every dialog value back to its default but the output type.
Parameters restoredDefaults(const Parameters& current);

// Which of the dialog's dependent controls are enabled.
struct DialogEnabling {
    bool sortOrder;
    bool columnMark;
    bool contentsFirst;
    bool sortOnlyChinese;
    bool removeDuplicates;
    bool nameIndex;    // the name index box and the reading list's controls: index only
};
DialogEnabling dialogEnabling(int outputType, bool outputToFileChecked, bool deletePunctuationChecked);

}  // namespace kx::contents
