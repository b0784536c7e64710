// Kestrix.ini, section "main": the values the whole program shares.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kx {

struct Settings {
    int version = 0;   // entry of the ProgID list
    int language = 1;  // 1 Simplified Chinese, 2 Traditional Chinese, 3 English
    int skin = 0;      // 0 Black, 1 Blue, 2 Orange, 3 Green
    int sound = 1;
    int upgrade = 1;
    std::vector<int> menu;  // selected plug-ins, catalog indices in toolbar order
};

constexpr int kMenuTextLimit = 255;  // "menu" is read into a 256-character buffer

// An INI value as read from the file; nullopt when the key (or the file) is missing.
using IniRead = std::function<std::optional<std::u16string>(std::u16string_view key)>;

// Integer keys: leading decimal digits; none (also a sign) reads 0; beyond int range reads INT_MAX.
int parseProfileInt(std::u16string_view value);
// A "menu" piece: leading blanks, optional sign, digits; anything else reads 0.
int parseMenuNumber(std::u16string_view piece);
std::vector<int> parseMenu(std::u16string_view text);
std::u16string formatMenu(const std::vector<int>& menu);

// Reads all six keys exactly as stored (defaults for missing keys).
Settings readSettings(const IniRead& read);
// Key/value pairs in the order they are written.
std::vector<std::pair<std::u16string, std::u16string>> formatSettings(const Settings& s);

// The file can hold values the program never writes. Before use:
//  - version outside 0..19 becomes 0 ("Automatic"), skin outside 0..3 becomes 0 (Black):
//    both index fixed tables, and these are the values a new installation starts with;
//  - language is kept: outside 1..3 every text lookup misses (texts are empty);
//  - menu keeps the first occurrence of each entry that isCatalogRow accepts, in order,
//    and drops the rest, so the next save writes a clean list.
void normalizeSettings(Settings& s, const std::function<bool(int)>& isCatalogRow);

}  // namespace kx
