// Helpers shared by the Wine tests.
#pragma once
#include <windows.h>

#include <array>
#include <string>
#include <vector>

namespace test {

// A fresh empty folder under the temporary folder; the path ends with a backslash.
std::wstring freshFolder(const wchar_t* name);
std::string readFile(const std::wstring& path);
void writeFile(const std::wstring& path, const std::string& bytes);
std::wstring fromUtf8(const std::string& s);

// A module's texts file: n and its three rows, "\n" already turned into line breaks.
struct TextRow {
    int n;
    std::array<std::wstring, 3> rows;
};
std::vector<TextRow> readTexts(const std::wstring& tsvPath);

}  // namespace test
