#include <gtest/gtest.h>

#include "font_pack.h"
#include "font_pack_panel.h"
#include "font_pack_script.h"
#include "script_pieces.h"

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
              u"var index=-1;\nvar fpath=\"D:\\\\字体\\\\\\\"包\\\"\";\n" + std::u16string(kx::script_pieces::file_paths) +
                  u"BODY\n");
}

TEST(FontPack, PackStepFollowsFolderModeListAndSelection) {
    using Kind = PackStep::Kind;
    const struct {
        bool folder;
        PackMode mode;
        size_t lines;
        std::optional<std::u16string> selected;
        Kind kind;
        int number;
    } cases[] = {
        {false, PackMode::DocumentFonts, 3, std::nullopt, Kind::NoFolder, 0},  // a folder deleted after it was chosen
        {false, PackMode::ChosenFont, 3, u"Arial (3)", Kind::NoFolder, 0},
        {true, PackMode::DocumentFonts, 0, std::nullopt, Kind::Run, -1},
        {true, PackMode::ChosenFont, 0, std::nullopt, Kind::Nothing, 0},
        {true, PackMode::ChosenFont, 1, std::nullopt, Kind::NoFontChosen, 0},  // the start line, never selectable
        {true, PackMode::ChosenFont, 3, u"Foo (TT) (3)  \u2605", Kind::Run, 3},
        {true, PackMode::ChosenFont, 3, u"Arial", Kind::Report, 0},
    };
    for (const auto& c : cases) {
        const PackStep step = packStep(c.folder, c.mode, c.lines, c.selected);
        EXPECT_EQ(step.kind, c.kind);
        if (step.kind == Kind::Run) EXPECT_EQ(step.fontNumber, c.number);
    }
}

TEST(FontPack, CheckMessageNamesUncheckedFontsOnlyWhenThereAreAny) {
    FontCheck check;
    check.protectedCount = 2;
    EXPECT_EQ(fontCheckMessage(check, u"%d\u6b3e\u5b57\u4f53\u88ab\u4fdd\u62a4", u"%d?"), u"2\u6b3e\u5b57\u4f53\u88ab\u4fdd\u62a4");
    check.uncheckedCount = 1;
    EXPECT_EQ(fontCheckMessage(check, u"%d font restrictions", u"%d fonts could not be checked"),
              u"2 font restrictions\n1 fonts could not be checked");
}
