#include <gtest/gtest.h>

#include <stdexcept>

#include "script_text.h"

using namespace kx;

TEST(ScriptText, EscapesWhatCouldEndTheLiteralOrTheLine) {
    struct Case { std::u16string text, literal; };
    for (const Case& c : std::vector<Case>{
             {u"秋月", u"秋月"},
             {u"a\\b", u"a\\\\b"},
             {u"say \"hi\"", u"say \\\"hi\\\""},
             {u"\\\"", u"\\\\\\\""},  // backslash first, so the quote's backslash is not doubled
             {u"a\r\nb", u"a\\r\\nb"},
             {u"a\u2028b\u2029c", u"a\\u2028b\\u2029c"},
             {u"\");app.quit();//", u"\\\");app.quit();//"},
             {u"a|b'c", u"a|b'c"}}) {
        EXPECT_EQ(scriptText(c.text), c.literal);
    }
}

TEST(FillFormat, FillsPrefixFormats) {
    EXPECT_EQ(fillFormat(u"var n_limit=%d;\n", {20}), u"var n_limit=20;\n");
    EXPECT_EQ(fillFormat(u"var label=\"%s\";\nvar n=%d;%d", {u"目录", -3, 0}), u"var label=\"目录\";\nvar n=-3;0");
    EXPECT_EQ(fillFormat(u"A|%.1f", {12.0}), u"A|12.0");
    EXPECT_EQ(fillFormat(u"%.1f %.0f", {199.96, 2.5}), u"200.0 2");
    EXPECT_EQ(fillFormat(u"100%% %s", {u"%d"}), u"100% %d");  // a filled text is not read as a format
}

TEST(FillFormat, RejectsFormatsThatDoNotFitTheirArguments) {
    EXPECT_THROW(fillFormat(u"%d %d", {1}), std::invalid_argument);
    EXPECT_THROW(fillFormat(u"%d", {1, 2}), std::invalid_argument);
    EXPECT_THROW(fillFormat(u"%d", {u"1"}), std::invalid_argument);
    EXPECT_THROW(fillFormat(u"%s", {1}), std::invalid_argument);
    EXPECT_THROW(fillFormat(u"%.1f", {1}), std::invalid_argument);
    EXPECT_THROW(fillFormat(u"%x", {1}), std::invalid_argument);
    EXPECT_THROW(fillFormat(u"50%", {}), std::invalid_argument);
}
