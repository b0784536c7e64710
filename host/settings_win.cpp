/*
 * Ties the portable settings code to the Windows profile functions. The INI file sits beside the
 * module's own file, and all six keys are read and written in section "main" through the ui
 * profile helpers.
 */
#include "settings_win.h"

#include "profile_win.h"

namespace kx {

namespace {
constexpr wchar_t kSection[] = L"main";
}  // namespace

std::wstring settingsPath(HMODULE module) {
    wchar_t file[MAX_PATH] = {};
    GetModuleFileNameW(module, file, MAX_PATH);
    std::wstring path(file);
    return path.substr(0, path.rfind(L'\\') + 1) + L"Kestrix.ini";
}

Settings loadSettings(const std::wstring& iniPath) {
    return readSettings([&](std::u16string_view key) {
        return ui::readProfileValue(iniPath, kSection, key, kMenuTextLimit);
    });
}

void saveSettings(const std::wstring& iniPath, const Settings& s) {
    for (const auto& [key, value] : formatSettings(s)) ui::writeProfileValue(iniPath, kSection, key, value);
}

}  // namespace kx
