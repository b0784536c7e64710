#include "icon_button.h"

namespace kx {

IconButtonLayout iconButtonLayout(int width, int height, int textHeight) {
    const int side = height * 3 / 4, iconLeft = height / 2, iconTop = height / 8;
    const int captionTop = (height - textHeight) / 2;
    return {{iconLeft, iconTop, iconLeft + side, iconTop + side},
            {2 * (height - captionTop), captionTop, width, height}};
}

std::vector<uint32_t> iconSilhouette(const std::vector<uint32_t>& pixels, uint32_t colour) {
    constexpr uint32_t kWhite = 0xFFFFFF;
    std::vector<uint32_t> out;
    out.reserve(pixels.size());
    for (uint32_t p : pixels) out.push_back((p & kWhite) == kWhite ? kWhite : colour);
    return out;
}

}  // namespace kx
