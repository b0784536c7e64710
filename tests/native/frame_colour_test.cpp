// Process colours of the colour picker: screen colour and no colour.
#include <gtest/gtest.h>

#include "cmyk.h"

using namespace kx;

namespace {
uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }
}  // namespace

TEST(Colour, ScreenColourTruncatesEachComponent) {
    struct Case { Cmyk value; uint32_t colour; };
    for (const Case& c : std::vector<Case>{
             {{0, 100, 100, 0}, rgb(255, 0, 0)},     // swatch "8"
             {{0, 100, 100, 50}, rgb(127, 0, 0)},    // then K 50: 127.5 truncated
             {{0, 0, 0, 0}, rgb(255, 255, 255)},
             {{100, 100, 100, 100}, rgb(0, 0, 0)},
             {{0, 0, 0, 100}, rgb(0, 0, 0)},
             {{33, 10, 99, 0}, rgb(170, 229, 2)},    // 170.85, 229.5, 2.55
             {{20, 40, 60, 30}, rgb(142, 107, 71)},  // 142.8, 107.1, 71.4
         }) {
        EXPECT_EQ(screenColour(c.value), c.colour) << c.value.c << "," << c.value.m << "," << c.value.y << "," << c.value.k;
    }
}

TEST(Colour, NoColourIsAnyNegativeChannel) {
    EXPECT_TRUE(isNoColour(kNoColour));
    EXPECT_TRUE(isNoColour({0, 0, 0, -1}));
    EXPECT_FALSE(isNoColour({0, 0, 0, 0}));
    EXPECT_EQ(kSwatches[0].value, kNoColour);  // swatch "1"
    EXPECT_EQ(screenColour(kSwatches[7].value), rgb(255, 0, 0));  // swatch "8" is red
}
