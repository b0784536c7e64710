#include "contents_ini_win.h"

#include <windows.h>

#include <vector>

#include "profile_win.h"

namespace kx::contents {

namespace {
const wchar_t* wide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }

// The host program's path, not the plug-in's: the settings belong to the installation.
std::u16string programPath() {
    std::vector<wchar_t> buf(MAX_PATH);
    while (GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size())) >= buf.size() - 1)
        buf.resize(buf.size() * 2);
    return std::u16string(reinterpret_cast<const char16_t*>(buf.data()));
}
}  // namespace

Parameters loadParameters() {
    const std::wstring path(wide(contentsIniPath(programPath())));
    const std::wstring section(wide(std::u16string(kIniSection)));
    return readParameters([&](std::u16string_view key, size_t maxChars) {
        return ui::readProfileValue(path, section.c_str(), key, maxChars);
    });
}

void saveParameters(const Parameters& p) {
    const std::u16string program = programPath(), folder = contentsFolder(program);
    CreateDirectoryW(wide(folder.substr(0, folder.rfind(u'\\'))), nullptr);  // plugins
    CreateDirectoryW(wide(folder), nullptr);
    const std::wstring path(wide(contentsIniPath(program))), section(wide(std::u16string(kIniSection)));
    ui::makeUnicodeProfile(path);  // the reading list's path may hold any character
    for (const auto& [key, value] : formatParameters(p)) ui::writeProfileValue(path, section.c_str(), key, value);
}

}  // namespace kx::contents
