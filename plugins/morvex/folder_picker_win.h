// The folder picker the file, font, auto-save and export tools share.
#pragma once
#include <windows.h>

#include <string>

namespace kx::morvex {

// The system's browse-for-folder dialog owned by `owner`, titled text 124. The chosen folder's
// path, or "" when the user cancels or the choice has no file-system path.
std::u16string pickFolder(HWND owner);

}  // namespace kx::morvex
