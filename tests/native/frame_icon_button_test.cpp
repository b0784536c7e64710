#include "icon_button.h"

#include <gtest/gtest.h>

using kx::Box;
using kx::iconButtonLayout;

TEST(IconButton, IconAndCaptionPlacedByButtonAndTextHeight) {
    // A 74 x 19 unit button at the 8-point dialog font is 111 x 31 pixels; its text 13 high.
    const auto layout = iconButtonLayout(111, 31, 13);
    EXPECT_EQ(layout.icon, (Box{15, 3, 15 + 23, 3 + 23}));
    // top = (31 - 13) / 2 = 9; left = 2 * (31 - 9) = 44, about h + t.
    EXPECT_EQ(layout.caption, (Box{44, 9, 111, 31}));
    // An odd difference rounds the caption's top down.
    EXPECT_EQ(iconButtonLayout(100, 20, 15).caption, (Box{2 * (20 - 2), 2, 100, 20}));
}

TEST(IconButton, SilhouetteKeepsOnlyPureWhiteTransparent) {
    const uint32_t light = 0xF0F0F0;
    // The top byte is not colour; near-white is ink like any other colour.
    EXPECT_EQ(kx::iconSilhouette({0xFFFFFF, 0xFFFFFFFF, 0xFFFFFE, 0x000000, 0x123456}, light),
              (std::vector<uint32_t>{0xFFFFFF, 0xFFFFFF, light, light, light}));
}
