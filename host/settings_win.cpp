#include "settings_win.h"

#include <vector>

namespace kx {

namespace {
constexpr wchar_t kSection[] = L"main";

const wchar_t* wide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }

// Key names present in the section, so a missing key can be told from an empty value.
std::vector<std::u16string> keysOf(const std::wstring& path) {
    std::vector<wchar_t> buf(4096);
    DWORD n = GetPrivateProfileStringW(kSection, nullptr, L"", buf.data(), static_cast<DWORD>(buf.size()),
                                       path.c_str());
    std::vector<std::u16string> keys;
    for (DWORD i = 0; i < n;) {
        std::u16string key(reinterpret_cast<const char16_t*>(&buf[i]));
        i += static_cast<DWORD>(key.size()) + 1;
        if (!key.empty()) keys.push_back(key);
    }
    return keys;
}
}  // namespace

std::wstring settingsPath(HMODULE module) {
    wchar_t file[MAX_PATH] = {};
    GetModuleFileNameW(module, file, MAX_PATH);
    std::wstring path(file);
    return path.substr(0, path.rfind(L'\\') + 1) + L"Kestrix.ini";
}

Settings loadSettings(const std::wstring& iniPath) {
    const std::vector<std::u16string> keys = keysOf(iniPath);
    return readSettings([&](std::u16string_view key) -> std::optional<std::u16string> {
        std::u16string name(key);
        bool present = false;
        for (const auto& k : keys)  // profile keys are case-insensitive
            present = present || CompareStringOrdinal(wide(k), -1, wide(name), -1, TRUE) == CSTR_EQUAL;
        if (!present) return std::nullopt;
        wchar_t buf[kMenuTextLimit + 1] = {};
        GetPrivateProfileStringW(kSection, wide(name), L"", buf, kMenuTextLimit + 1, iniPath.c_str());
        return std::u16string(reinterpret_cast<const char16_t*>(buf));
    });
}

void saveSettings(const std::wstring& iniPath, const Settings& s) {
    for (const auto& [key, value] : formatSettings(s))
        WritePrivateProfileStringW(kSection, wide(key), wide(value), iniPath.c_str());
}

}  // namespace kx
