// 汉字页码's labels, list and scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number_text.h"
#include "page_labels.h"
#include "page_number_script.h"

using namespace kx::quellin;

namespace {
std::u16string ascii(const std::string& s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(PageLabels, ThreeStylesUpToInDesignsLimit) {
    struct Case { int n; std::u16string capital, digits; };
    for (const Case& c : std::vector<Case>{
             {1, u"壹", u"一"},             {10, u"壹拾", u"一〇"},         {11, u"壹拾壹", u"一一"},
             {20, u"贰拾", u"二〇"},         {101, u"壹佰零壹", u"一〇一"},   {110, u"壹佰壹拾", u"一一〇"},
             {200, u"贰佰", u"二〇〇"},       {305, u"叁佰零伍", u"三〇五"},   {1000, u"壹仟", u"一〇〇〇"},
             {1001, u"壹仟零壹", u"一〇〇一"}, {1010, u"壹仟零壹拾", u"一〇一〇"}, {1100, u"壹仟壹佰", u"一一〇〇"},
             {2005, u"贰仟零伍", u"二〇〇五"}, {9999, u"玖仟玖佰玖拾玖", u"九九九九"}}) {
        EXPECT_EQ(pageLabel(c.n, LabelStyle::Capital), c.capital) << c.n;
        EXPECT_EQ(pageLabel(c.n, LabelStyle::ChineseDigits), c.digits) << c.n;
        EXPECT_EQ(pageLabel(c.n, LabelStyle::Arabic), ascii(std::to_string(c.n))) << c.n;
    }
    for (int outside : {0, -3, 10000}) EXPECT_EQ(pageLabel(outside, LabelStyle::Capital), u"") << outside;
}

TEST(PageLabels, TheListsHoldFiveHundredLines) {
    const std::u16string digits = labelTable(LabelStyle::ChineseDigits);
    EXPECT_EQ(digits.substr(0, 5), u"一\r\n二\r");
    EXPECT_EQ(digits.substr(digits.size() - 5), u"\r\n五〇〇");
    EXPECT_NE(digits.find(u"\r\n九\r\n一〇\r\n"), std::u16string::npos);
    EXPECT_EQ(pageLabels(labelTable(LabelStyle::Capital), LabelStyle::Capital, 500).size(), 500u);
}

TEST(PageLabels, BracketToggle) {
    // Commas split a line; quotes, backslashes and empty lines go; twice gives the plain list back.
    EXPECT_EQ(toggleBrackets(u"一,二\r\n\r\n三\"\\\n四\r五"), u"【一】\r\n【二】\r\n【三】\r\n【四】\r\n【五】\r\n");
    EXPECT_EQ(toggleBrackets(u"【一】\r\n【二】,"), u"一\r\n二\r\n");
    const std::u16string arabic = labelTable(LabelStyle::Arabic);
    EXPECT_EQ(toggleBrackets(toggleBrackets(arabic)), arabic + u"\r\n");
    EXPECT_EQ(toggleBrackets(u""), u"");
}

TEST(PageLabels, RunLabelsContinueTheListInItsStyle) {
    // The bracketed 500 lines go on with 【伍佰零壹】; a blank line is a page left unnumbered.
    const auto bracketed = pageLabels(toggleBrackets(labelTable(LabelStyle::Capital)), LabelStyle::Capital, 502);
    EXPECT_EQ(bracketed[499], u"【伍佰】");
    EXPECT_EQ(bracketed[500], u"【伍佰零壹】");
    EXPECT_EQ(bracketed[501], u"【伍佰零贰】");
    EXPECT_EQ(pageLabels(u"i\n\rii", LabelStyle::ChineseDigits, 4), (std::vector<std::u16string>{u"i", u"", u"ii", u"四"}));
    EXPECT_EQ(pageLabels(u"甲\r\n乙\r\n丙", LabelStyle::Arabic, 2), (std::vector<std::u16string>{u"甲", u"乙"}));
    EXPECT_TRUE(pageLabels(u"甲", LabelStyle::Arabic, 0).empty());
}

TEST(PageLabels, PagesFromTheStartPage) {
    EXPECT_EQ(pagesToNumber(10, 3), 8);
    EXPECT_EQ(pagesToNumber(10, 0), 10);
    EXPECT_EQ(pagesToNumber(10, -5), 10);
    EXPECT_EQ(pagesToNumber(10, 11), 0);
    EXPECT_EQ(pagesToNumber(0, 1), 0);
}

TEST(PageLabels, NumberingScript) {
    PageNumbering p;
    p.startPage = kx::parseInteger(u" 0");
    p.mode = 1;
    p.leftX = kx::parseReal(u" 50");
    p.leftY = -2.5;
    p.mirror = p.lock = true;
    EXPECT_EQ(pageNumberScript(p, {u"壹", u"a\"b\\", u""}, u"UNDO\n", u"BODY"),
              u"var startpage=1;\nvar pmode=1;\nvar unit=0;\nvar lx=50.00;\nvar ly=-2.50;\nvar rx=0.00;\nvar ry=0.00;\n"
              u"var mirror=1;\nvar vert=0;\nvar plock=1;\nvar plabels=[\"壹\",\"a\\\"b\\\\\",\"\"];\nUNDO\nBODY");
    EXPECT_EQ(fetchPositionScript(1, true, u"F"), u"var unit=1;\nvar mirror=1;\nF");
}

TEST(PageLabels, FetchResult) {
    const FetchedPosition got = readFetchedPosition(u"12.50|80.25|-3.00");
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.x + u"," + got.x2 + u"," + got.y, u"12.50,80.25,-3.00");
    for (std::u16string_view bad : {u"", u"12.50|80.25", u"no document"}) EXPECT_FALSE(readFetchedPosition(bad).ok);
    EXPECT_TRUE(readFetchedPosition(u"1|2|3|4").ok);
}
