// The script of a conversion between a table of contents and an index on InDesign's selection:
// the index and contents bodies (whose sorting and output it uses), the conversion body, a
// prefix of variables and the call of the conversion's entry function. One runner call, one
// undo step; send it like an index run, after the collation table (runWithCollation).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "contents_script.h"
#include "index_script.h"
#include "parameters.h"

namespace kx::contents {

enum class ConversionMode { ContentsToIndex = 0, IndexToContents = 1 };

// The conversion dialog's choices. The sort order counts for ContentsToIndex only.
struct Conversion {
    ConversionMode mode = ConversionMode::ContentsToIndex;
    int sortOrder = 1;
    bool outputToFile = false;
};

struct ConversionTexts {
    std::u16string_view contents;  // the contents output type's name (heading of the contents made)
    IndexTexts index;              // heading and headers of the index made
    std::u16string_view undoName;
};

// The run's result when the selection held lines to convert; anything else means it held none
// and nothing was changed (the user is told what to select).
inline constexpr char16_t kConverted[] = u"1";

// Styles, punctuation, "contents at the front", name mode and the reading list (`readings`) follow
// the parameters as in a run of that output type; sort order and output to file are the dialog's.
std::u16string conversionPrefix(const Parameters& p, const Conversion& c, const ConversionTexts& t,
                                const std::vector<ReadingEntry>& readings);
ScriptCall conversionRun(const IndexBodies& bodies, std::u16string_view convertBody, const Parameters& p,
                         const Conversion& c, const ConversionTexts& t, const std::vector<ReadingEntry>& readings);

}  // namespace kx::contents
