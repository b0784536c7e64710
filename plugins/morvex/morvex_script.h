// The scripts morvex sends, put together from their bodies (plain .jsx embedded in the plug-in).
#pragma once
#include <string>
#include <string_view>

namespace kx::morvex {

// The date run: the target (0 the selected text object, 1 every frame with the date label),
// whether the date replaces the frame's text, and the date text, ahead of the date body.
std::u16string dateRun(std::u16string_view body, int target, bool overwrite, std::u16string_view dateText);

// Undo names (text numbers) of the runs.
constexpr int kDateUndoText = 34, kAddLabelUndoText = 254;

}  // namespace kx::morvex
