#include <gtest/gtest.h>

#include "numbering_panel.h"

using namespace kx::morvex;

TEST(NumberingPanel, TypeAndOutputDecideTheControls) {
    NumberingPanel panel;
    NumberingControls c = panel.refresh();
    EXPECT_EQ(c.firstLabel, kFromText);
    EXPECT_EQ(c.secondLabel, kToText);
    EXPECT_EQ(c.first, 1);
    EXPECT_EQ(c.second, 100);
    EXPECT_TRUE(c.stepEnabled && c.valuesEnabled && c.okEnabled && c.layoutEnabled);
    EXPECT_FALSE(c.openShown);

    panel.values.type = 3;  // random numbers: digits and count, no step
    panel.values.output = 1;
    c = panel.refresh();
    EXPECT_EQ(c.firstLabel, kDigitsText);
    EXPECT_EQ(c.secondLabel, kCountText);
    EXPECT_EQ(c.first, 6);
    EXPECT_EQ(c.second, 100);
    EXPECT_FALSE(c.stepEnabled || c.layoutEnabled);
    EXPECT_TRUE(c.valuesEnabled && c.okEnabled);
    // Output 1 disables the imposition fields, but their values are still sent.
    const NumberingValues sent = panel.accept(c.first, c.second);
    EXPECT_EQ(sent.from, 6);
    EXPECT_EQ(sent.to, 100);
    EXPECT_EQ(sent.across, 10);
    EXPECT_EQ(sent.height, 6);

    panel.values.type = 6;  // custom data: the file, not the values
    c = panel.refresh();
    EXPECT_TRUE(c.openShown);
    EXPECT_FALSE(c.okEnabled || c.valuesEnabled);
}

TEST(NumberingPanel, AcceptedValuesServeBothRolesAndACancelledFileDialogKeepsOkOff) {
    NumberingPanel panel;
    panel.accept(5, 50);
    panel.values.type = 4;
    EXPECT_EQ(panel.refresh().first, 5);
    EXPECT_EQ(panel.refresh().second, 50);

    panel.values.type = 6;
    EXPECT_TRUE(panel.dataFileChosen(u"D:\\codes.txt"));
    EXPECT_FALSE(panel.dataFileChosen(std::nullopt));
    EXPECT_EQ(panel.values.dataFile, u"D:\\codes.txt");
}
