// The catalogue of ready-made InDesign GREP expressions: sixteen categories, each an entry
// list with the expression as InDesign writes it (the ID form), a standard regular-expression
// equivalent where the ID form uses InDesign-only syntax, and a description in each language.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kx::quellin {

struct GrepEntry {
    std::u16string_view idForm, standardForm;
    std::u16string_view description[3];  // Simplified Chinese, Traditional Chinese, English
};

inline constexpr int kGrepCategories = 16;

// String number of category c's name (216 + c).
int grepCategoryText(int category);

// The listed entries of `category` (0..15), in list order; empty for another number.
std::vector<GrepEntry> grepEntries(int category);

// The description of `entry` in `language` (1..3; another language reads Simplified Chinese).
std::u16string_view grepDescription(const GrepEntry& entry, int language);

// The script 表达式应用到ID sends for the edited expression: grepstr as a literal, then
// `body`. Empty when the expression is empty (nothing is sent).
std::u16string grepSendScript(std::u16string_view expression, std::u16string_view body);

}  // namespace kx::quellin
