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

}  // namespace kx::quellin
