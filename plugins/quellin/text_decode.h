// Text files the user hands to the text tools (replacement tables, book source files): the
// whole file decoded at once, its encoding picked from its bytes.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "utf8_decode.h"

namespace kx::quellin {

using kx::Decoded;
using kx::decodeUtf8;

// The system's ANSI code page, converted strictly (MultiByteToWideChar with
// MB_ERR_INVALID_CHARS on Windows, iconv natively).
using AnsiConverter = std::function<Decoded(std::string_view bytes)>;

enum class Encoding { Utf8Bom, Utf16LE, Utf16BE, Utf8, Ansi };

struct DecodedFile : Decoded {
    Encoding encoding = Encoding::Utf8;
};

// Picks the encoding: a UTF-8, UTF-16LE or UTF-16BE byte-order mark; else UTF-8 when the
// whole file is valid UTF-8; else the ANSI code page. The mark is not part of the text.
DecodedFile decodeText(std::string_view bytes, const AnsiConverter& ansi);

// Text for a multi-line edit: every LF that has no CR before it gets one.
std::u16string withCrLf(std::u16string_view text);

}  // namespace kx::quellin
