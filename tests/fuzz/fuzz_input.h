// What the fuzz targets share: the input as UTF-16 code units (any unit, lone surrogates
// included), split into fields, and a check that stops the run with a message.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define KX_FUZZ_CHECK(condition)                                                   \
    do {                                                                           \
        if (!(condition)) {                                                        \
            std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                          \
        }                                                                          \
    } while (0)

namespace kx::fuzz {

// Pairs of bytes as little-endian code units; an odd last byte is dropped.
inline std::u16string utf16(const uint8_t* data, size_t size) {
    std::u16string out;
    for (size_t i = 0; i + 1 < size; i += 2) out += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    return out;
}

// The text's fields between line feeds (a missing field is left out of the list).
inline std::vector<std::u16string> fields(const std::u16string& text) {
    std::vector<std::u16string> out;
    size_t start = 0;
    for (size_t lf; (lf = text.find(u'\n', start)) != std::u16string::npos; start = lf + 1)
        out.push_back(text.substr(start, lf - start));
    out.push_back(text.substr(start));
    return out;
}

}  // namespace kx::fuzz
