#include "text_decode.h"

namespace kx::quellin {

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

// UTF-16 in either byte order; an odd length leaves a cut unit at the end.
Decoded decodeUtf16(std::string_view bytes, size_t base, bool bigEndian) {
    if (bytes.size() % 2) return failAt(base + bytes.size() - 1);
    Decoded d{true, {}, 0};
    d.text.reserve(bytes.size() / 2);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const unsigned char a = bytes[i], b = bytes[i + 1];
        d.text += static_cast<char16_t>(bigEndian ? a << 8 | b : b << 8 | a);
    }
    return d;
}

bool startsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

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
            // A cut character at the end of the file is invalid where it starts.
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

DecodedFile decodeText(std::string_view bytes, const AnsiConverter& ansi) {
    auto as = [](Encoding e, Decoded d, size_t base) {
        DecodedFile f;
        static_cast<Decoded&>(f) = std::move(d);
        if (!f.ok) f.badOffset += base;
        f.encoding = e;
        return f;
    };
    if (startsWith(bytes, "\xEF\xBB\xBF")) return as(Encoding::Utf8Bom, decodeUtf8(bytes.substr(3)), 3);
    if (startsWith(bytes, "\xFF\xFE")) return as(Encoding::Utf16LE, decodeUtf16(bytes.substr(2), 2, false), 0);
    if (startsWith(bytes, "\xFE\xFF")) return as(Encoding::Utf16BE, decodeUtf16(bytes.substr(2), 2, true), 0);
    Decoded utf8 = decodeUtf8(bytes);
    if (utf8.ok) return as(Encoding::Utf8, std::move(utf8), 0);
    return as(Encoding::Ansi, ansi(bytes), 0);
}

std::u16string withCrLf(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
        out += text[i];
    }
    return out;
}

}  // namespace kx::quellin
