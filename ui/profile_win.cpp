#include "profile_win.h"

#include <windows.h>

#include <string>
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

void makeUnicodeProfile(const std::wstring& path) {
    std::string bytes;
    HANDLE in = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (in != INVALID_HANDLE_VALUE) {
        LARGE_INTEGER size;
        DWORD read = 0;
        if (GetFileSizeEx(in, &size) && size.QuadPart < (1 << 24)) {
            bytes.resize(static_cast<size_t>(size.QuadPart));
            if (!bytes.empty() && !ReadFile(in, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) read = 0;
            bytes.resize(read);
        }
        CloseHandle(in);
        if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return;
    }
    std::wstring text(L"\xFEFF");
    const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (units > 0) {
        text.resize(1 + static_cast<size_t>(units));
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), &text[1], units);
    }
    HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(out, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(out);
}

}  // namespace ui
