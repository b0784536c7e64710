/*
 * Turns a black-on-white icon into the mask and colour planes the two-pass draw needs, one pixel
 * at a time.
 */
#include "icon_recolour.h"

namespace kx {

namespace {
constexpr uint32_t kWhite = 0xFFFFFF;

uint32_t dibPixel(uint32_t colorref) {
    // Swaps red and blue, so COLORREF 0x00336699 becomes the DIB pixel 0x00996633.
    uint32_t r = colorref & 0xFF, g = (colorref >> 8) & 0xFF, b = (colorref >> 16) & 0xFF;
    return r << 16 | g << 8 | b;
}
}  // namespace

IconPlanes recolourIcon(const std::vector<uint32_t>& pixels, uint32_t textColour) {
    const uint32_t glyph = dibPixel(textColour);
    IconPlanes planes;
    planes.mask.reserve(pixels.size());
    planes.colour.reserve(pixels.size());
    for (uint32_t p : pixels) {
        // Only the colour bytes count, so 0xFF000000 is still black.
        bool black = (p & kWhite) == 0;
        planes.mask.push_back(black ? 0 : kWhite);
        planes.colour.push_back(black ? glyph : kWhite);
    }
    return planes;
}

}  // namespace kx
