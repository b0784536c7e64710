// The font-packaging sub-panel's text rules: the font-list script's result, the font number a
// list line carries, and the marks the embedding check puts after the lines.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font_permission.h"

namespace kx::morvex {

struct FontRecord {
    std::u16string name;  // "Family Style (n)"
    std::u16string path;  // the font's file
};

// The records of a "name^path|name^path|" result; records without both parts are skipped.
// nullopt when the result is 9 characters or fewer (no document, InDesign not reachable) or
// holds no record: the list then stays as it was.
std::optional<std::vector<FontRecord>> fontListOf(std::u16string_view result);

// The font number of a list line: the decimal number that follows its last "(", so a name
// that holds brackets of its own ("Foo (TT) (3)") still gives its own number. nullopt when
// the line has no "(" or no number there: then no font is packed rather than a wrong one.
std::optional<int> fontNumberOf(std::u16string_view line);

// The mark a verdict puts after a line: "  ★" for a protected font, "  ?" for one that could
// not be checked, none otherwise.
std::u16string_view fontMarkOf(FontVerdict verdict);

// The line with any mark of an earlier check removed and `mark` appended, so checking twice
// leaves one mark.
std::u16string markedLine(std::u16string_view line, std::u16string_view mark);

// "嵌入许可查寻": each list line with its file's mark (an earlier check's mark replaced), and the
// counts the message reports: protected fonts (text 115) and fonts that could not be checked
// (text 293, shown only when there are any).
struct FontCheck {
    std::vector<std::u16string> lines;
    int protectedCount = 0;
    int uncheckedCount = 0;
};
FontCheck checkFontLines(const std::vector<std::u16string>& lines, const std::vector<FontVerdict>& verdicts);

}  // namespace kx::morvex
