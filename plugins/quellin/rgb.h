// Screen colours as the RGB picker (colorRGB) gives them: three channels 0..255, and the colour
// value red + 256 × green + 65536 × blue the callers read.
#pragma once
#include <cstdint>

namespace kx::quellin {

struct Rgb {
    int r, g, b;
};

constexpr uint32_t colourValue(const Rgb& v) {
    return static_cast<uint32_t>(v.r) + 256u * static_cast<uint32_t>(v.g) + 65536u * static_cast<uint32_t>(v.b);
}

// The picker's ten presets, in button order "1".."9", "a".
struct RgbPreset {
    int buttonId;
    Rgb value;
};
extern const RgbPreset kRgbPresets[10];

}  // namespace kx::quellin
