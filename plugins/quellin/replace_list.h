// Batch replacement lists: the typed or imported commands ("find->replacement", one a line),
// the script that applies them, and what that script reports back.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kx::quellin {

struct ReplaceCommand {
    std::u16string find, replacement;  // as typed, not yet escaped
};

// One command per line (CR LF, CR or LF); "->" or a tab separates the find text from the
// replacement; lines without a separator are ignored, fields after the second too. Empty
// fields count as present.
std::vector<ReplaceCommand> parseReplaceList(std::u16string_view text);

struct ReplaceOptions {
    bool wholeDocument = false;  // else the selection
    bool hiddenLayers = false;
    bool masterPages = false;
    bool footnotes = false;
};

// What the body returns: the number of changes and the find texts InDesign refused, or that
// there was nothing to search (no document, or nothing selected).
struct ReplaceOutcome {
    enum class Kind { Done, NothingToSearch, NoAnswer } kind = Kind::NoAnswer;
    long changes = 0;
    std::vector<std::u16string> refused;
};

ReplaceOutcome readReplaceResult(std::u16string_view result);

}  // namespace kx::quellin
