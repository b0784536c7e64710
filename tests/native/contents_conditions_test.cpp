#include <gtest/gtest.h>

#include "conditions.h"
#include "contents_script.h"
#include "utf8_encode.h"

using namespace kx::contents;
using test::utf8;

namespace {
using K = ConditionKind;
const std::u16string kKindNames[] = {u"字号(Pt)", u"颜色(CMYK)", u"关键词", u"正则表达式", u"段落样式", u"字符样式"};
const std::u16string& nameOf(K kind) { return kKindNames[static_cast<int>(kind)]; }
}  // namespace

TEST(ContentsConditions, EachKindTurnsItsValueIntoACodeAndALine) {
    struct Case { K kind; std::u16string value, code, line, remembered; };
    for (const Case& c : std::vector<Case>{
             {K::Size, u"14", u"A|14.0", u"字号(Pt): 14.0", u"14.0"},
             {K::Size, u"abc", u"A|3.0", u"字号(Pt): 3.0", u"3.0"},
             {K::Size, u"250", u"A|200.0", u"字号(Pt): 200.0", u"200.0"},
             {K::Size, u"10.56pt", u"A|10.6", u"字号(Pt): 10.6", u"10.6"},
             {K::Colour, u"0，0，0，100", u"B|0|0|0|100", u"颜色(CMYK): 0,0,0,100", u"0,0,0,100"},
             {K::Colour, u"10｜20,x, -5,7,9", u"B|10|20|0|-5", u"颜色(CMYK): 10,20,0,-5", u"10,20,0,-5"},
             {K::Colour, u"10,20,30,", u"B|10|20|30|0", u"颜色(CMYK): 10,20,30,0", u"10,20,30,0"},
             {K::Keywords, u"甲、乙,,丙，丁", u"C|甲|乙|丙|丁", u"关键词: 甲,乙...", u"甲|乙|丙|丁"},
             {K::Keywords, u"秋月", u"C|秋月", u"关键词: 秋月...", u"秋月"},
             {K::Keywords, u"a\"b\\c｜d", u"C|a\\\"b\\\\c|d", u"关键词: a\"b\\c,d...", u"a\"b\\c|d"},
             {K::Keywords, u"\");app.quit();//", u"C|\\\");app.quit();//", u"关键词: \");app.quit();//...",
              u"\");app.quit();//"},
             {K::Expression, u"a|b\\d", u"D|a<<VER>>b\\\\d", u"正则表达式: a|b\\d", u"a|b\\d"},
             {K::Expression, u"\"\n", u"D|\\\"\\n", u"正则表达式: \"\n", u"\"\n"}}) {
        Conditions list;
        EXPECT_TRUE(list.addValue(c.kind, c.value, nameOf(c.kind))) << utf8(c.value);
        EXPECT_EQ(list.codes(), std::vector<std::u16string>{c.code}) << utf8(c.value);
        EXPECT_EQ(list.lines(), std::vector<std::u16string>{c.line}) << utf8(c.value);
        EXPECT_EQ(list.lastValue(c.kind), c.remembered) << utf8(c.value);
        EXPECT_TRUE(list.canRun());
    }
}

TEST(ContentsConditions, RefusedValuesLeaveEverythingUnchanged) {
    struct Case { K kind; std::u16string value; };
    for (const Case& c : std::vector<Case>{{K::Size, u""}, {K::Colour, u""}, {K::Colour, u"10,20,30"},
                                           {K::Colour, u"10，20、30｜40"}, {K::Keywords, u""}, {K::Expression, u""},
                                           {K::ParagraphStyle, u"1"}}) {
        Conditions list;
        EXPECT_FALSE(list.addValue(c.kind, c.value, nameOf(c.kind))) << utf8(c.value);
        EXPECT_TRUE(list.codes().empty());
        EXPECT_TRUE(list.lines().empty());
        EXPECT_FALSE(list.canRun());
    }
}

TEST(ContentsConditions, StartValuesAreOfferedUntilAConditionOfTheKindIsAdded) {
    Conditions list;
    EXPECT_EQ(list.lastValue(K::Size), u"12");
    EXPECT_EQ(list.lastValue(K::Colour), u"100,0,0,0");
    EXPECT_EQ(list.lastValue(K::Keywords), u"秋月,春风,喜相逢");
    EXPECT_EQ(list.lastValue(K::Expression), u"\\d+");
    list.addValue(K::Size, u"9", nameOf(K::Size));
    list.addValue(K::Colour, u"1,2,3", nameOf(K::Colour));  // refused: remembers nothing
    EXPECT_EQ(list.lastValue(K::Size), u"9.0");
    EXPECT_EQ(list.lastValue(K::Colour), u"100,0,0,0");
}

TEST(ContentsConditions, DuplicatesAndASecondKeywordConditionAreRefused) {
    Conditions list;
    EXPECT_TRUE(list.addValue(K::Size, u"12", nameOf(K::Size)));
    EXPECT_FALSE(list.addValue(K::Size, u"12", nameOf(K::Size)));
    EXPECT_FALSE(list.addValue(K::Size, u"12.04", nameOf(K::Size)));  // the same code once formatted
    EXPECT_TRUE(list.addValue(K::Colour, u"0,0,0,100", nameOf(K::Colour)));
    EXPECT_FALSE(list.addValue(K::Colour, u"0，0，0，100", nameOf(K::Colour)));
    EXPECT_TRUE(list.addValue(K::Keywords, u"甲", nameOf(K::Keywords)));
    EXPECT_FALSE(list.addValue(K::Keywords, u"乙", nameOf(K::Keywords)));
    EXPECT_EQ(list.lastValue(K::Keywords), u"甲");
    EXPECT_TRUE(list.addValue(K::Expression, u"a|b", nameOf(K::Expression)));
    EXPECT_FALSE(list.addValue(K::Expression, u"a|b", nameOf(K::Expression)));
    EXPECT_TRUE(list.addStyle(K::ParagraphStyle, 1, u"Heading", nameOf(K::ParagraphStyle)));
    EXPECT_FALSE(list.addStyle(K::ParagraphStyle, 1, u"Heading", nameOf(K::ParagraphStyle)));
    EXPECT_EQ(list.codes(), (std::vector<std::u16string>{u"A|12.0", u"B|0|0|0|100", u"C|甲", u"D|a<<VER>>b", u"E|2"}));
    EXPECT_EQ(list.lines().size(), 5u);

    list.clear();
    EXPECT_FALSE(list.canRun());
    EXPECT_TRUE(list.lines().empty());
    EXPECT_TRUE(list.addValue(K::Keywords, u"乙", nameOf(K::Keywords)));  // the keyword condition is gone
    EXPECT_TRUE(list.addValue(K::Size, u"12", nameOf(K::Size)));
}

TEST(ContentsConditions, StylesAreCodedByTheirPlaceInTheFullList) {
    Conditions list;
    EXPECT_FALSE(list.addStyle(K::ParagraphStyle, -1, u"", nameOf(K::ParagraphStyle)));  // nothing selected
    EXPECT_FALSE(list.addStyle(K::Size, 0, u"x", nameOf(K::Size)));
    EXPECT_TRUE(list.addStyle(K::ParagraphStyle, 1, u"Heading", nameOf(K::ParagraphStyle)));
    EXPECT_TRUE(list.addStyle(K::CharacterStyle, 0, u"Strong", nameOf(K::CharacterStyle)));
    EXPECT_EQ(list.codes(), (std::vector<std::u16string>{u"E|2", u"F|1"}));
    EXPECT_EQ(list.lines(), (std::vector<std::u16string>{u"段落样式: Heading", u"字符样式: Strong"}));

    // The remembered entry is selected again while the new list still has it.
    EXPECT_EQ(list.styleSelection(K::ParagraphStyle, 3), 1);
    EXPECT_EQ(list.styleSelection(K::ParagraphStyle, 1), 0);
    EXPECT_EQ(list.styleSelection(K::CharacterStyle, 3), 0);
    list.addStyle(K::CharacterStyle, 4, u"Em", nameOf(K::CharacterStyle));
    EXPECT_EQ(list.styleSelection(K::CharacterStyle, 5), 4);
    EXPECT_EQ(list.styleSelection(K::ParagraphStyle, 5), 1);
}

TEST(ContentsScript, PrefixHoldsParametersInOrderThenConditionsThenTheEntryCall) {
    Parameters p;
    p.wordLimit = 30;
    p.outputToFile = 1;
    p.deletePunctuation = 1;
    p.contentsFirst = 0;
    p.includeFootnotes = 1;
    p.removeDuplicates = 0;
    p.paragraphStyle = 0;
    p.characterStyle = 1;
    p.sortOrder = 2;  // index only: not in the contents prefix
    Conditions list;
    list.addValue(K::Size, u"14", u"字号(Pt)");
    list.addValue(K::Keywords, u"秋\"月", u"关键词");
    list.addValue(K::Expression, u"第.章|\\d", u"正则表达式");
    EXPECT_EQ(contentsPrefix(p, list.codes(), u"目录"),
              u"var label=\"-----------[目录]-----------\";\n"
              u"var n_limit=30;\nvar n_file=1;\nvar n_delsym=1;\nvar n_confirst=0;\nvar n_foot=1;\n"
              u"var n_deldup=0;\nvar n_pid=0;\nvar n_cid=1;\nvar carr=[];\n"
              u"carr.push(\"A|14.0\");\n"
              u"carr.push(\"C|秋\\\"月\");\n"
              u"carr.push(\"D|第.章<<VER>>\\\\d\");\n"
              u"getContent();");

    // The body comes first; the run is recorded under the output type's name.
    ScriptCall call = contentsRun(u"function getContent(){}\n", p, list.codes(), u"Contents");
    EXPECT_EQ(call.undoName, u"Contents");
    EXPECT_EQ(call.script, u"function getContent(){}\n" + contentsPrefix(p, list.codes(), u"Contents"));
}
