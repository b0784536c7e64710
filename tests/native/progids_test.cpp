#include <gtest/gtest.h>

#include "progids.h"
#include "text_ids.h"

using namespace kx;

TEST(ProgIds, EntriesAndSuffixes) {
    EXPECT_EQ(progIdAt(0), u"InDesign.Application");
    EXPECT_EQ(progIdAt(1), u"InDesign.Application.2028");
    EXPECT_EQ(progIdAt(10), u"InDesign.Application.CC.2019");
    EXPECT_EQ(progIdAt(19), u"InDesign.Application.CS4");
    EXPECT_EQ(progIdSuffix(0), u"");
    EXPECT_EQ(progIdSuffix(15), u"CC");
    EXPECT_EQ(progIdSuffix(17), u"CS5.5");
    for (int i = 1; i < kProgIdCount; ++i)
        EXPECT_EQ(std::u16string(u"InDesign.Application.") + std::u16string(progIdSuffix(i)), progIdAt(i));
}

TEST(ProgIds, OutOfRangeIndexUsesTheVersionIndependentEntry) {
    for (int i : {-1, 20, 1000, -2147483647 - 1}) {
        EXPECT_EQ(progIdAt(i), u"InDesign.Application");
        EXPECT_EQ(progIdSuffix(i), u"");
    }
}

TEST(TextIds, LanguageTimesThousandPlusN) {
    EXPECT_EQ(textResourceId(1, 41), 1041);
    EXPECT_EQ(textResourceId(2, 19), 2019);
    EXPECT_EQ(textResourceId(3, 999), 3999);
    for (auto [language, n] : std::vector<std::pair<int, int>>{{0, 41}, {4, 41}, {-1, 41}, {2147483647, 1}, {1, 0}, {1, 1000}})
        EXPECT_EQ(textResourceId(language, n), 0) << language << " " << n;
}
