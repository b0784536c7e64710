// Row icons are black glyphs on white. Only exactly black pixels take the skin's text colour;
// every other pixel lets the row background show. Drawn in two passes: the mask with MERGEPAINT
// whitens the glyph's pixels, then the colour plane with SRCAND puts the text colour there and
// leaves the rest of the background untouched (white AND background = background).
#pragma once
#include <cstdint>
#include <vector>

namespace kx {

// Pixels as 32-bit 0x00RRGGBB (a 32-bit DIB); the top byte is ignored.
struct IconPlanes {
    std::vector<uint32_t> mask;    // 0x000000 on the glyph, 0xFFFFFF elsewhere
    std::vector<uint32_t> colour;  // the text colour on the glyph, 0xFFFFFF elsewhere
};

// `textColour` as 0x00BBGGRR (COLORREF), converted to the DIB's layout here.
IconPlanes recolourIcon(const std::vector<uint32_t>& pixels, uint32_t textColour);

}  // namespace kx
