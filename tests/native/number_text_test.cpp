#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "number_text.h"

using namespace kx;

TEST(NumberText, ReadsLeadingNumbersLikeTheCRuntime) {
    struct IntCase { std::u16string text; int value; };
    for (const IntCase& c : std::vector<IntCase>{{u"\t\n 12", 12}, {u"+7", 7}, {u"-0", 0}, {u"- 3", 0}, {u"１２", 0},
                                                 {u"-99999999999", -2147483647 - 1}}) {
        EXPECT_EQ(parseInteger(c.text), c.value);
    }
    struct RealCase { std::u16string text; double value; };
    for (const RealCase& c : std::vector<RealCase>{
             {u"14", 14}, {u" 10.5pt", 10.5}, {u".5", 0.5}, {u"5.", 5}, {u"-2.5", -2.5}, {u"1e2", 100},
             {u"1e", 1}, {u"2E-1x", 0.2}, {u"abc", 0}, {u".", 0}, {u"-", 0}, {u"0x1A", 0}, {u"inf", 0},
             {u"nan", 0}, {u"1e999", HUGE_VAL}, {u"1e-999", 0}}) {
        EXPECT_EQ(parseReal(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    }
}
