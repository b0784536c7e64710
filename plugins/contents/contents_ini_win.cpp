#include "contents_ini_win.h"

#include <windows.h>

#include <vector>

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

// What a missing key reads as; no settings file holds a control character.
constexpr wchar_t kMissing[] = L"\x01";
}  // namespace

Parameters loadParameters() {
    const std::u16string path = contentsIniPath(programPath()), section(kIniSection);
    return readParameters([&](std::u16string_view key) -> std::optional<std::u16string> {
        wchar_t buf[kIniValueLimit + 1] = {};
        GetPrivateProfileStringW(wide(section), wide(std::u16string(key)), kMissing, buf, kIniValueLimit + 1,
                                 wide(path));
        if (lstrcmpW(buf, kMissing) == 0) return std::nullopt;
        return std::u16string(reinterpret_cast<const char16_t*>(buf));
    });
}

void saveParameters(const Parameters& p) {
    const std::u16string program = programPath(), folder = contentsFolder(program);
    CreateDirectoryW(wide(folder.substr(0, folder.rfind(u'\\'))), nullptr);  // plugins
    CreateDirectoryW(wide(folder), nullptr);
    const std::u16string path = contentsIniPath(program), section(kIniSection);
    for (const auto& [key, value] : formatParameters(p))
        WritePrivateProfileStringW(wide(section), wide(key), wide(value), wide(path));
}

}  // namespace kx::contents
