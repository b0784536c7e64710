#include <gtest/gtest.h>

#include "chinese_calendar.h"
#include "date_text.h"

using namespace kx::morvex;

TEST(MorvexCalendar, CivilDaysRoundTripAcrossCenturiesAndLeapDays) {
    EXPECT_EQ(daysFromCivil({1970, 1, 1}), 0);
    EXPECT_EQ(daysFromCivil({2000, 3, 1}) - daysFromCivil({2000, 2, 28}), 2);  // 2000 is a leap year
    EXPECT_EQ(daysFromCivil({1900, 3, 1}) - daysFromCivil({1900, 2, 28}), 1);  // 1900 is not
    for (int64_t day = -800000; day < 800000; day += 997) EXPECT_EQ(daysFromCivil(civilFromDays(day)), day);
    EXPECT_EQ(addDays({2000, 1, 1}, -400), (CivilDate{1998, 11, 27}));
    EXPECT_EQ(addDays({1969, 12, 31}, 1), (CivilDate{1970, 1, 1}));  // before 1970 too
    EXPECT_EQ(weekday({2024, 2, 11}), 0);
    EXPECT_EQ(weekday({1901, 2, 19}), 2);
    EXPECT_FALSE(isValidDate(2024, 2, 30));
    EXPECT_FALSE(isValidDate(2023, 2, 29));
    EXPECT_TRUE(isValidDate(2024, 2, 29));
    EXPECT_FALSE(isValidDate(2024, 13, 1));
}

TEST(MorvexCalendar, LunarTextsOfKnownDays) {
    const struct {
        CivilDate date;
        const char16_t* text;
    } cases[] = {
        {{2024, 2, 10}, u"甲辰【龙】年正月初一"},
        {{2024, 2, 9}, u"癸卯【兔】年腊月三十"},
        {{2023, 3, 23}, u"癸卯【兔】年闰二月初二"},
        {{2000, 1, 1}, u"己卯【兔】年冬月廿五"},
        {{2025, 7, 25}, u"乙巳【蛇】年闰六月初一"},  // the leap sixth month
        {{2025, 6, 25}, u"乙巳【蛇】年六月初一"},
        {{2025, 4, 28}, u"乙巳【蛇】年四月初一"},    // a corrected entry
        {{1960, 7, 24}, u"庚子【鼠】年闰六月初一"},  // the leap month follows the sixth
        {{2024, 3, 5}, u"甲辰【龙】年正月廿五"},     // counts 29 February
        {{1901, 2, 19}, u"辛丑【牛】年正月初一"},    // first day of the range
        {{2100, 2, 8}, u"己未【羊】年腊月三十"},     // last day
    };
    for (const auto& c : cases) {
        auto lunar = toLunar(c.date);
        ASSERT_TRUE(lunar) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(lunarText(*lunar), c.text) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
    EXPECT_FALSE(toLunar({1901, 2, 18}));
    EXPECT_FALSE(toLunar({2100, 2, 9}));
    EXPECT_FALSE(toLunar({1600, 1, 1}));
    EXPECT_FALSE(toLunar({9999, 12, 31}));
}

TEST(MorvexCalendar, FiveStyles) {
    const CivilDate sunday = {2024, 2, 11};
    EXPECT_EQ(dateText(sunday, 0), u"2024年02月11日 星期日");
    EXPECT_EQ(dateText(sunday, 1), u"2024年02月11日");
    EXPECT_EQ(dateText(sunday, 2), u"2024.02.11");
    EXPECT_EQ(dateText(sunday, 3), u"甲辰【龙】年正月初二 星期日");
    EXPECT_EQ(dateText(sunday, 4), u"甲辰【龙】年正月初二");
    // Outside the lunar table the Chinese styles fall back to the Gregorian ones.
    EXPECT_EQ(dateText({1850, 7, 4}, 3), dateText({1850, 7, 4}, 0));
    EXPECT_EQ(dateText({2100, 2, 9}, 4), u"2100年02月09日");
}

TEST(MorvexCalendar, YearComboClampsToItsFiftyEntries) {
    EXPECT_EQ(yearEntry(1998), 0);
    EXPECT_EQ(yearEntry(2000), 0);
    EXPECT_EQ(yearEntry(2026), 26);
    EXPECT_EQ(yearEntry(2060), 49);
}
