// Strict UTF-8 for files users hand to the plug-ins (reading lists, replacement tables, book text).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kx {

// Outcome of a strict conversion: the text, or the byte offset of the first byte that is not
// part of a valid character (nothing is ever replaced by a substitute).
struct Decoded {
    bool ok = false;
    std::u16string text;
    size_t badOffset = 0;
};

// No overlong forms, surrogates or values above U+10FFFF; a character cut off at the end is
// invalid where it starts.
Decoded decodeUtf8(std::string_view bytes);

}  // namespace kx
