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

// The profile functions write a file in the ANSI code page unless it starts with a UTF-16
// byte-order mark, and a character outside the code page becomes "?". For values that may hold
// any character (a path): turns the file into UTF-16LE with its mark, its ANSI text converted,
// or creates it so when missing; a file in UTF-16 already is left alone.
void makeUnicodeProfile(const std::wstring& path);

}  // namespace ui
