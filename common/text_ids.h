// Every visible text n (1..999) of a module is its string resource 1000 x language + n.
#pragma once

namespace kx {

constexpr int kLanguageCount = 3;

// Resource id of text n in `language`; 0 (no such resource) for a language outside 1..3
// or n outside 1..999, so the lookup misses and the text is empty.
constexpr int textResourceId(int language, int n) {
    return (language >= 1 && language <= kLanguageCount && n >= 1 && n <= 999) ? 1000 * language + n : 0;
}

}  // namespace kx
