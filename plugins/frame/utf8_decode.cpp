#include "utf8_decode.h"

namespace kx {

namespace {
void appendCodePoint(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

Decoded failAt(size_t offset) {
    Decoded d;
    d.badOffset = offset;
    return d;
}
}  // namespace

Decoded decodeUtf8(std::string_view bytes) {
    Decoded d{true, {}, 0};
    d.text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char c = bytes[i];
        if (c < 0x80) {
            d.text += c;
            ++i;
            continue;
        }
        int extra;
        char32_t cp, min;
        if (c >= 0xC2 && c <= 0xDF) extra = 1, cp = c & 0x1F, min = 0x80;
        else if (c >= 0xE0 && c <= 0xEF) extra = 2, cp = c & 0x0F, min = 0x800;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3, cp = c & 0x07, min = 0x10000;
        else return failAt(i);
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= bytes.size()) return failAt(i);
            const unsigned char t = bytes[i + k];
            if ((t & 0xC0) != 0x80) return failAt(i + k);
            cp = cp << 6 | (t & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return failAt(i);
        appendCodePoint(d.text, cp);
        i += extra + 1;
    }
    return d;
}

}  // namespace kx
