// Process colours as the colour picker and the scripts carry them: four percentages, or -1 in
// every channel for no colour (InDesign's "None" swatch).
#pragma once
#include <cstdint>

namespace kx {

struct Cmyk {
    int c, m, y, k;
    bool operator==(const Cmyk& o) const { return c == o.c && m == o.m && y == o.y && k == o.k; }
};

constexpr Cmyk kNoColour{-1, -1, -1, -1};

// Any negative channel means no colour.
constexpr bool isNoColour(const Cmyk& v) { return v.c < 0 || v.m < 0 || v.y < 0 || v.k < 0; }

// The screen colour (COLORREF, 0x00BBGGRR) of a colour with channels 0..100; each component is
// (100 - ink) * (100 - k) * 255 / 10000, truncated.
uint32_t screenColour(const Cmyk& v);

// The picker's ten ready swatches, in button order "1".."9", "a".
struct Swatch {
    int buttonId;
    Cmyk value;
};
extern const Swatch kSwatches[10];

}  // namespace kx
