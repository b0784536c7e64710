// The script of an index run. It runs in the engine kestrixindex, where the collation table
// lives: the index body (which selects that engine), the contents body (whose search and output
// helpers the index body uses), a prefix of variables and the call of the entry function. The
// panel sends it through runWithCollation (plugins/frame/collation_loader.h).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "contents_script.h"
#include "parameters.h"
#include "reading_list.h"

namespace kx::contents {

// Texts in the panel's language.
struct IndexTexts {
    std::u16string_view index;          // the output type's name: heading line and undo step
    std::u16string_view symbolsHeader;  // group headers
    std::u16string_view englishHeader;
    std::u16string_view chineseHeader;
    std::u16string_view strokeSuffix;   // after the count in stroke headers ("画")
};

struct IndexBodies {
    std::u16string_view index;     // begins with the engine directive
    std::u16string_view contents;
};

// The parts one after another, each starting on a line of its own (a line comment at the end of
// one part cannot swallow the next).
std::u16string joinScripts(std::initializer_list<std::u16string_view> parts);
// "-----------[name]-----------", escaped for a script string.
std::u16string headingLiteral(std::u16string_view name);

// The variables of reading order every index run and conversion sets, since the engine keeps
// those of the run before: name mode, and `rarr` with the user's readings, one element each.
std::u16string readingPrefix(const Parameters& p, const std::vector<ReadingEntry>& readings);

// `codes` are condition codes as Conditions makes them; `readings` the good lines of the reading
// list (none without one).
std::u16string indexPrefix(const Parameters& p, const std::vector<std::u16string>& codes, const IndexTexts& t,
                           const std::vector<ReadingEntry>& readings);
ScriptCall indexRun(const IndexBodies& bodies, const Parameters& p, const std::vector<std::u16string>& codes,
                    const IndexTexts& t, const std::vector<ReadingEntry>& readings);

}  // namespace kx::contents
