#include <gtest/gtest.h>

#include "prefs_lists.h"

using namespace kx;

TEST(PrefsScan, FileNamesToCatalogIndices) {
    auto catalog = [](std::u16string_view stem) {
        return stem == u"morvex" ? 1 : stem == u"contents" ? 4 : stem == u"quellin" ? 11 : 0;
    };
    struct Case { std::u16string name; int index; };
    for (const Case& c : std::vector<Case>{
             {u"contents.pln", 4}, {u"morvex.pln", 1}, {u"quellin.pln", 11},
             {u"Contents.pln", 0}, {u"other.pln", 0}, {u".pln", 0}, {u"contents", 0},
             {u"contents.old.pln", 0}}) {
        EXPECT_EQ(pluginIndexOfFileName(c.name, catalog), c.index) << std::string(c.name.begin(), c.name.end());
    }
}

TEST(PrefsLists, AddAppendsAndMovesTheSelectionByTheOldCount) {
    SelectedPlugins s{{4}, 0};
    s.add(11);
    EXPECT_EQ(s.entries, (std::vector<int>{4, 11}));
    EXPECT_EQ(s.selection, 1);
    s.add(4);  // already there: only selected
    EXPECT_EQ(s.entries, (std::vector<int>{4, 11}));
    EXPECT_EQ(s.selection, 0);

    SelectedPlugins empty;
    empty.add(1);
    EXPECT_EQ(empty.selection, 0);

    SelectedPlugins unselected{{4, 11}, -1};
    unselected.add(1);  // -1 + 2
    EXPECT_EQ(unselected.selection, 1);
}

TEST(PrefsLists, AddStopsAtFifteen) {
    SelectedPlugins s;
    for (int i = 1; i <= 16; ++i) s.add(i);
    EXPECT_EQ(s.entries.size(), 15u);
    EXPECT_EQ(s.entries.back(), 15);
    EXPECT_EQ(s.selection, 14);
}

TEST(PrefsLists, RemoveKeepsTheSelectionInRange) {
    SelectedPlugins s{{1, 4, 11}, 2};
    s.removeSelected();
    EXPECT_EQ(s.entries, (std::vector<int>{1, 4}));
    EXPECT_EQ(s.selection, 1);
    s.selection = 0;
    s.removeSelected();
    EXPECT_EQ(s.entries, (std::vector<int>{4}));
    EXPECT_EQ(s.selection, 0);
    s.removeSelected();
    EXPECT_TRUE(s.entries.empty());
    EXPECT_EQ(s.selection, -1);
    s.removeSelected();  // nothing selected: nothing happens
    EXPECT_EQ(s.selection, -1);
}

TEST(PrefsLists, UpAndDownMoveTheSelectedEntry) {
    SelectedPlugins s{{1, 4, 11}, 0};
    s.moveUp();  // first entry: nothing
    EXPECT_EQ(s.entries, (std::vector<int>{1, 4, 11}));
    EXPECT_EQ(s.selection, 0);
    s.moveDown();
    EXPECT_EQ(s.entries, (std::vector<int>{4, 1, 11}));
    EXPECT_EQ(s.selection, 1);
    s.moveDown();
    EXPECT_EQ(s.entries, (std::vector<int>{4, 11, 1}));
    EXPECT_EQ(s.selection, 2);
    s.moveDown();  // last entry: nothing
    EXPECT_EQ(s.entries, (std::vector<int>{4, 11, 1}));
    s.moveUp();
    EXPECT_EQ(s.entries, (std::vector<int>{4, 1, 11}));
    EXPECT_EQ(s.selection, 1);

    SelectedPlugins none{{1, 4}, -1};
    none.moveUp();
    none.moveDown();
    EXPECT_EQ(none.entries, (std::vector<int>{1, 4}));
}
