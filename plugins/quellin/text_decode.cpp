#include "text_decode.h"

namespace kx::quellin {

namespace {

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
