#include <gtest/gtest.h>

#include "font_pack.h"
#include "font_pack_script.h"

using namespace kx::morvex;

TEST(FontPack, FontNumberIsTheOneInTheLastBrackets) {
    const struct {
        std::u16string line;
        std::optional<int> number;
    } cases[] = {
        {u"Foo (TT) (3)  \u2605", 3},
        {u"Arial Regular (3)", 3},
        {u"\u5b8b\u4f53 Regular (12)  ?", 12},
        {u"Arial", std::nullopt},
        {u"Foo (TT)", std::nullopt},
        {u"Foo (99999999999)", std::nullopt},
        {u"Foo (0)", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(fontNumberOf(c.line), c.number);
}

TEST(FontPack, MarksReplaceEachOther) {
    const std::u16string star(fontMarkOf(FontVerdict::Protected)), unchecked(fontMarkOf(FontVerdict::Malformed));
    EXPECT_EQ(star, u"  \u2605");
    EXPECT_EQ(unchecked, u"  ?");
    EXPECT_EQ(fontMarkOf(FontVerdict::Unreadable), unchecked);
    for (FontVerdict unmarked : {FontVerdict::Unprotected, FontVerdict::NoOs2, FontVerdict::NotAFont})
        EXPECT_TRUE(fontMarkOf(unmarked).empty());

    const std::u16string once = markedLine(u"Arial (3)", star);
    EXPECT_EQ(markedLine(once, star), u"Arial (3)  \u2605");
    EXPECT_EQ(markedLine(once, unchecked), u"Arial (3)  ?");
    EXPECT_EQ(markedLine(markedLine(once, unchecked), u""), u"Arial (3)");
    // A name that itself ends in a question mark keeps it.
    EXPECT_EQ(markedLine(u"Who? (1)", star), u"Who? (1)  \u2605");
}

TEST(FontPack, FontListKeepsRecordsWithNameAndFile) {
    EXPECT_FALSE(fontListOf(u""));
    EXPECT_FALSE(fontListOf(u"A (0)^C:|"));   // 9 characters: no document
    EXPECT_FALSE(fontListOf(u"no records here at all"));
    const auto list = fontListOf(u"Arial Regular (0)^C:\\f\\arial.ttf|^C:\\x.ttf|Lone (2)|SimSun (3)^D:\\s.ttc|");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].name, u"Arial Regular (0)");
    EXPECT_EQ((*list)[0].path, u"C:\\f\\arial.ttf");
    EXPECT_EQ((*list)[1].path, u"D:\\s.ttc");
}

TEST(FontPack, CheckingTwiceLeavesOneMarkAndCountsEachKind) {
    const std::vector<std::u16string> lines = {u"A (0)", u"B (1)", u"C (2)", u"D (3)", u"E (4)"};
    const std::vector<FontVerdict> verdicts = {FontVerdict::Protected, FontVerdict::Unprotected, FontVerdict::Malformed,
                                               FontVerdict::Unreadable, FontVerdict::NotAFont};
    const FontCheck once = checkFontLines(lines, verdicts);
    const FontCheck twice = checkFontLines(once.lines, verdicts);
    EXPECT_EQ(twice.lines, (std::vector<std::u16string>{u"A (0)  \u2605", u"B (1)", u"C (2)  ?", u"D (3)  ?", u"E (4)"}));
    EXPECT_EQ(twice.protectedCount, 1);
    EXPECT_EQ(twice.uncheckedCount, 2);
    // A font found editable now loses the mark of an earlier check.
    EXPECT_EQ(checkFontLines({u"A (0)  \u2605"}, {FontVerdict::Unprotected}).lines[0], u"A (0)");
}

TEST(FontPack, RunTakesTheNumberAndTheFolderAsItIs) {
    EXPECT_EQ(fontPackRun(u"BODY\n", -1, u"D:\\字体\\\"包\""),
              u"var index=-1;\nvar fpath=\"D:\\\\字体\\\\\\\"包\\\"\";\nBODY\n");
}
