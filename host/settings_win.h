// Kestrix.ini through the Windows profile functions.
#pragma once
#include <windows.h>

#include <string>

#include "settings.h"

namespace kx {

// "Kestrix.ini" in the folder of `module`'s file.
std::wstring settingsPath(HMODULE module);
Settings loadSettings(const std::wstring& iniPath);
// Failures are not reported: the next start reads the old or default values.
void saveSettings(const std::wstring& iniPath, const Settings& s);

}  // namespace kx
