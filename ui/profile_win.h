// Settings files through the Windows profile functions, for the program and the plug-ins.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The value of `key` in `section` of the profile file at `path`, cut to `maxChars` characters
// as a buffer of maxChars + 1 cuts it; nullopt when the file, section or key is missing.
std::optional<std::u16string> readProfileValue(const std::wstring& path, const wchar_t* section,
                                               std::u16string_view key, size_t maxChars);
// Writes `key`; the file is created when missing. A failure is not reported.
void writeProfileValue(const std::wstring& path, const wchar_t* section, std::u16string_view key,
                       std::u16string_view value);

}  // namespace ui
