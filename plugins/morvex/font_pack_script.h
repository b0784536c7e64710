// The font-packaging run: the font number (−1 for all the document's fonts) and the packaging
// folder ahead of the file-path piece and the packing body; its result is the number of files copied.
#pragma once
#include <string>
#include <string_view>

namespace kx::morvex {

// The folder goes into its literal escaped, so it keeps its value.
std::u16string fontPackRun(std::u16string_view body, int fontNumber, std::u16string_view folder);

// Undo name of the run (text number).
constexpr int kFontPackUndoText = 22;

}  // namespace kx::morvex
