#include <gtest/gtest.h>

#include "toolbar_layout.h"

using namespace kx;

namespace {
constexpr Size kScreen{1280, 1024};
}

TEST(ToolbarLayout, StartsOneHeadWidthFromTheRightEdgeWithTheHeadCentred) {
    EXPECT_EQ(startPosition(kScreen, {171, 27}), (Point{1280 - 342, 512 - 13}));
    EXPECT_EQ(startPosition({1025, 769}, {100, 31}), (Point{825, 384 - 15}));  // integer halves
}

TEST(ToolbarLayout, RowsHangBelowTheHeadAndLeaveABottomStrip) {
    RowLayout three = layoutRows(27, {33, 33, 40});
    EXPECT_EQ(three.rowTops, (std::vector<int>{27, 60, 93}));
    EXPECT_EQ(three.windowHeight, 106 + 54);

    RowLayout none = layoutRows(27, {});
    EXPECT_TRUE(none.rowTops.empty());
    EXPECT_EQ(none.windowHeight, 54);
}

TEST(ToolbarLayout, BottomButtonsAreCentredInTheLastHeadHeight) {
    EXPECT_EQ(bottomButtonTop(160, 27, 17), 160 - (5 + 17));
    EXPECT_EQ(bottomButtonTop(160, 28, 17), 160 - (5 + 17));  // odd gap: integer division
    EXPECT_EQ(bottomButtonTop(54, 27, 27), 27);
}

TEST(ToolbarLayout, CollapseAndExpand) {
    Rect toolbar{700, 300, 871, 460};
    Rect strip = collapsedRect(toolbar, 1280, 17);
    EXPECT_EQ(strip, (Rect{1280 - 34, 300, 1280, 460}));

    Rect moved{strip.left, 120, strip.right, 280};  // dragged vertically while collapsed
    EXPECT_EQ(expandedRect(moved, 1280, {171, 160}, 171), (Rect{1280 - 342, 120, 1280 - 171, 280}));
}

TEST(ToolbarLayout, SnapPullsTheWindowBackOntoTheScreen) {
    struct Case { Rect in; std::optional<Rect> out; };
    for (const Case& c : std::vector<Case>{
             {{10, 10, 181, 170}, std::nullopt},
             {{0, 0, 171, 160}, std::nullopt},
             {{1109, 864, 1280, 1024}, std::nullopt},
             {{-5, 10, 166, 170}, Rect{0, 10, 171, 170}},
             {{10, -1, 181, 159}, Rect{10, 0, 181, 160}},
             {{1200, 900, 1371, 1060}, Rect{1109, 864, 1280, 1024}},
             {{-50, -60, 121, 100}, Rect{0, 0, 171, 160}},
             {{0, 0, 1400, 50}, Rect{-120, 0, 1280, 50}},  // wider than the screen: the right edge wins
         }) {
        std::optional<Rect> got = snapOntoScreen(c.in, kScreen);
        ASSERT_EQ(got.has_value(), c.out.has_value()) << c.in.left << "," << c.in.top;
        if (got) {
            EXPECT_EQ(*got, *c.out) << c.in.left << "," << c.in.top;
        }
    }
}

TEST(ToolbarLayout, PanelHangsLeftOfTheToolbarTopsAligned) {
    EXPECT_EQ(panelPosition({900, 250, 1071, 400}, 243), (Point{657, 250}));
}

TEST(ToolbarDrag, MovesOnlyFromTwoPixelsOnEitherAxis) {
    const Rect toolbar{900, 300, 1071, 460};
    struct Case { Point to; bool moves; };
    for (const Case& c : std::vector<Case>{
             {{501, 401}, false}, {{499, 399}, false}, {{500, 400}, false},
             {{502, 400}, true}, {{500, 398}, true}, {{501, 402}, true}, {{480, 430}, true}}) {
        DragState s{1, 0, {500, 400}};
        auto move = dragStep(s, c.to, true, toolbar, false);
        EXPECT_EQ(move.has_value(), c.moves) << c.to.x << "," << c.to.y;
        EXPECT_EQ(s.dragged, c.moves ? 1 : 0);
        EXPECT_EQ(s.last, (c.moves ? c.to : Point{500, 400}));
        if (move) {
            Point d{c.to.x - 500, c.to.y - 400};
            EXPECT_EQ(move->delta, d);
            EXPECT_EQ(move->toolbarTopLeft, (Point{900 + d.x, 300 + d.y}));
        }
    }
}

TEST(ToolbarDrag, SmallStepsAddUpFromTheLastMove) {
    const Rect toolbar{900, 300, 1071, 460};
    DragState s{1, 0, {500, 400}};
    EXPECT_FALSE(dragStep(s, {501, 400}, true, toolbar, false));
    auto move = dragStep(s, {502, 400}, true, toolbar, false);  // 2 from the press, not 1 from the last step
    ASSERT_TRUE(move);
    EXPECT_EQ(move->delta, (Point{2, 0}));
}

TEST(ToolbarDrag, NeedsThePressAndTheButton) {
    const Rect toolbar{900, 300, 1071, 460};
    DragState released{0, 0, {500, 400}};
    EXPECT_FALSE(dragStep(released, {540, 440}, true, toolbar, false));
    DragState buttonUp{1, 0, {500, 400}};
    EXPECT_FALSE(dragStep(buttonUp, {540, 440}, false, toolbar, false));
    EXPECT_EQ(buttonUp.dragged, 0);
}

TEST(ToolbarDrag, CollapsedMovesOnlyVerticallyButThePanelFollowsBothWays) {
    const Rect strip{1246, 300, 1280, 460};
    DragState s{1, 0, {1260, 400}};
    auto move = dragStep(s, {1200, 350}, true, strip, true);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->toolbarTopLeft, (Point{1246, 250}));
    EXPECT_EQ(move->delta, (Point{-60, -50}));
}
