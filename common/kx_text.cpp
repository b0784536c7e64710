#include "kx_text.h"

#include <cstring>

namespace kx {

static void KX_CDECL releaseHere(KxText* t) {
    delete[] t->chars;
    t->chars = nullptr;
    t->length = 0;
    t->release = nullptr;
}

KxText makeText(std::u16string_view s) {
    KxText t;
    t.length = static_cast<uint32_t>(s.size());
    t.chars = new char16_t[s.size() + 1];
    if (!s.empty()) std::memcpy(t.chars, s.data(), s.size() * sizeof(char16_t));
    t.chars[s.size()] = u'\0';
    t.release = releaseHere;
    return t;
}

}  // namespace kx
