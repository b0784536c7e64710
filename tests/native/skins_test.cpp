#include <gtest/gtest.h>

#include "icon_recolour.h"
#include "skins.h"

using namespace kx;

TEST(Skins, CollapseButtonShowsItsArrowsOnlyWhileHovered) {
    struct Case { bool hover, collapsed; int skin, bitmap; };
    for (const Case& c : std::vector<Case>{
             {false, false, 0, 130}, {false, true, 2, 132}, {true, false, 1, 209}, {true, true, 3, 215}}) {
        ButtonLook look;
        look.hover = c.hover;
        look.collapsed = c.collapsed;
        EXPECT_EQ(toolbarBitmap(1003, c.skin, look), c.bitmap) << c.hover << c.collapsed << c.skin;
    }
}

TEST(Skins, LogoAnnouncesANewVersionOnlyWhenTheUserWantsToKnow) {
    struct Case { int newVersion, upgrade, skin, bitmap; };
    for (const Case& c : std::vector<Case>{
             {0, 1, 0, 134}, {1, 0, 1, 136}, {1, 1, 2, 329}, {0, 0, 3, 140}, {1, 1, 3, 330}}) {
        ButtonLook look;
        look.newVersion = c.newVersion;
        look.upgrade = c.upgrade;
        EXPECT_EQ(toolbarBitmap(1004, c.skin, look), c.bitmap) << c.newVersion << c.upgrade << c.skin;
    }
}

TEST(Skins, PlainButtonsAndRows) {
    ButtonLook look;
    EXPECT_EQ(toolbarBitmap(1006, 0, look), 142);
    EXPECT_EQ(toolbarBitmap(1013, 0, look), 201);
    EXPECT_EQ(toolbarBitmap(1013, 1, look), 218);
    EXPECT_EQ(toolbarBitmap(1017, 3, look), 236);
    EXPECT_EQ(toolbarBitmap(1005, 2, look), 148);
    EXPECT_EQ(toolbarBitmap(1002, 0, look), 0);  // the label is not a button
    EXPECT_EQ(rowBitmap(RowLook::Normal, 1), 177);
    EXPECT_EQ(rowBitmap(RowLook::Hover, 3), 183);
    EXPECT_EQ(rowBitmap(RowLook::Pressed, 0), 184);
    EXPECT_EQ(toolbarBitmap(1014, 7, look), 202);  // an unknown skin shows skin 0
    EXPECT_EQ(skinBackground(2), rgb(122, 32, 0));
}

TEST(RowIcon, OnlyExactlyBlackPixelsTakeTheTextColour) {
    const uint32_t text = rgb(240, 200, 10);
    // black, black with an alpha byte, nearly black in each channel, white, grey
    std::vector<uint32_t> pixels = {0x000000, 0xFF000000, 0x000001, 0x000100, 0x010000, 0xFFFFFF, 0x808080};
    IconPlanes p = recolourIcon(pixels, text);
    const uint32_t glyph = 0xF0C80A;  // 0x00RRGGBB
    EXPECT_EQ(p.colour, (std::vector<uint32_t>{glyph, glyph, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(p.mask, (std::vector<uint32_t>{0, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
}
