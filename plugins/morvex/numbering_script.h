// The serial-code run: the sub-panel's values as script variables ahead of the file-path piece and
// the numbering body, then the call of the function the body names in `codestr`.
#pragma once
#include <string>
#include <string_view>

namespace kx::morvex {

struct NumberingValues {
    int type = 0, output = 0, from = 1, to = 100, step = 1;
    int across = 10, down = 20, gapAcross = 4, gapDown = 4, width = 20, height = 6;
    int unit = 0, rounded = 1, capitals = 0;
    std::u16string prefix, suffix, dataFile;
};

// Every text (the data file's path too) goes into its literal escaped, so it keeps its value.
std::u16string numberingRun(std::u16string_view body, const NumberingValues& v);

// Undo name of the run (text number).
constexpr int kNumberingUndoText = 20;

}  // namespace kx::morvex
