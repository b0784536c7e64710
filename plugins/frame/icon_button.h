// Geometry and colours of the icon buttons of a plug-in's button grid, in the button's own
// pixel coordinates: the icon a square of three quarters of the height, half a height in from
// the left and an eighth down; the caption left-aligned on one line from about h + t, vertically
// centred, up to the button's right and bottom edges.
#pragma once
#include <cstdint>
#include <vector>

namespace kx {

struct Box {
    int left, top, right, bottom;
    bool operator==(const Box& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct IconButtonLayout {
    Box icon, caption;
};

// For a button of `width` x `height` whose caption is `textHeight` high.
IconButtonLayout iconButtonLayout(int width, int height, int textHeight);

// The icon as it is drawn: pure white pixels (0xFFFFFF, top byte ignored) stay white and are
// the transparent colour, every other pixel takes `colour` (0x00RRGGBB, as the pixels are).
std::vector<uint32_t> iconSilhouette(const std::vector<uint32_t>& pixels, uint32_t colour);

}  // namespace kx
