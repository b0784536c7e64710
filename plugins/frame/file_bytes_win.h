// A whole file read into memory (a reading list, a replacement table, book text).
#pragma once
#include <optional>
#include <string>

namespace kx {

// The file's bytes; nullopt when it cannot be opened or read, or holds 2 GB or more.
std::optional<std::string> readFileBytes(const std::wstring& path);

}  // namespace kx
