// Text pieces of the file tools: case mapping as Windows compares names, the cleaning of typed
// names, base and extension, integers read from fields, and dated folder names.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kx::morvex {

// Upper / lower case of Latin (ASCII, Latin-1, Latin Extended-A), Greek, Cyrillic and full-width
// Latin letters; every other character stays.
std::u16string upperCase(std::u16string_view s);
std::u16string lowerCase(std::u16string_view s);

// Removes what a file name cannot hold: \ / ? : * < > | and the double quote.
std::u16string cleanName(std::u16string_view s);

// The name a file really gets on Windows, which drops the dots and spaces a name ends in ("README."
// names the file README); "" when nothing else is left.
std::u16string storedName(std::u16string_view name);

// Base and extension: the parts before and after the last "."; no "." gives the whole name as
// base and an empty extension. A name is rebuilt as base + "." + extension.
struct NameParts {
    std::u16string base, extension;
};
NameParts splitName(std::u16string_view name);

// The field read as an integer as the C library reads one (blanks, a sign, digits up to the first
// other character; nothing gives 0), saturating at the 64-bit limits instead of wrapping.
int64_t fieldInteger(std::u16string_view s);
// "%d" of a 64-bit integer.
std::u16string decimal(int64_t v);
// a + b without wrapping.
int64_t saturatingAdd(int64_t a, int64_t b);

// The name "YYYYMMDD" of the date written in `text` (YYYYMMDD, or year, month and day separated
// by - / \ . space or 年 月 日) moved by `offset` days; "" when the text names no date or the
// result lies outside years 1 to 9999.
std::u16string dateFolderName(std::u16string_view text, int64_t offset);

}  // namespace kx::morvex
