// Localized texts: text n of a module is its string resource 1000 x language + n.
#pragma once
#include <windows.h>

#include <string>

namespace ui {

// Text n in `language` from `module`'s string table; "" when that resource does not exist.
std::wstring loadText(HINSTANCE module, int language, int n);

}  // namespace ui
