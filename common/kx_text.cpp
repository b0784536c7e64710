#include "kx_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kx {

static void KX_CDECL releaseHere(KxText* t) {
    delete[] t->chars;
    t->chars = nullptr;
    t->length = 0;
    t->release = nullptr;
}

KxText makeText(std::u16string_view s) {
    // The length crossing the boundary is 32-bit in both flavours; a 64-bit module could hold
    // more, so a longer text is cut there rather than sent with a length that disagrees.
    s = s.substr(0, std::min<size_t>(s.size(), UINT32_MAX));
    KxText t;
    t.length = static_cast<uint32_t>(s.size());
    t.chars = new char16_t[s.size() + 1];
    if (!s.empty()) std::memcpy(t.chars, s.data(), s.size() * sizeof(char16_t));
    t.chars[s.size()] = u'\0';
    t.release = releaseHere;
    return t;
}

}  // namespace kx
