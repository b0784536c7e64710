#include "profile_win.h"

#include <windows.h>

#include <vector>

namespace ui {

namespace {
// What a missing key reads as; no settings file holds a control character.
constexpr wchar_t kMissing[] = L"\x01";

std::wstring wide(std::u16string_view s) { return std::wstring(s.begin(), s.end()); }
}  // namespace

std::optional<std::u16string> readProfileValue(const std::wstring& path, const wchar_t* section,
                                               std::u16string_view key, size_t maxChars) {
    std::vector<wchar_t> buf(maxChars + 1);
    GetPrivateProfileStringW(section, wide(key).c_str(), kMissing, buf.data(), static_cast<DWORD>(buf.size()),
                             path.c_str());
    if (lstrcmpW(buf.data(), kMissing) == 0) return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t*>(buf.data()));
}

void writeProfileValue(const std::wstring& path, const wchar_t* section, std::u16string_view key,
                       std::u16string_view value) {
    WritePrivateProfileStringW(section, wide(key).c_str(), wide(value).c_str(), path.c_str());
}

}  // namespace ui
