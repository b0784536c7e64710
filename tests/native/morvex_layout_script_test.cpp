// What the statistics, break-text and columns sub-panels send, from what their controls hold.
#include <gtest/gtest.h>

#include "layout_script.h"
#include "script_pieces.h"

using namespace kx::morvex;

namespace {
const std::u16string kLayoutPage = kx::script_pieces::layout_page;  // sent ahead of the body
}

TEST(MorvexStatistics, PrefixThenBodyThenEvaluation) {
    // Images of the current page in the English interface.
    EXPECT_EQ(statisticsRun(u"S\n", u"var cstr=\"f()\";\n", 1, 2, 3),
              u"var p1=1;\nvar p2=2;\nvar mul=3;\n" + kLayoutPage + u"S\nvar cstr=\"f()\";\neval(cstr);");
}

TEST(MorvexStatistics, ReportLineBreaksBecomeCrLf) {
    const struct {
        std::u16string in, out;
    } cases[] = {
        {u"", u""},
        {u"a: 1\nb: 2", u"a: 1\r\nb: 2"},
        {u"a: 1\rb: 2\r", u"a: 1\r\nb: 2\r\n"},
        {u"a\r\nb\n\rc", u"a\r\nb\r\n\r\nc"},  // CR LF is one break; LF CR two
    };
    for (const auto& c : cases) EXPECT_EQ(reportLines(c.in), c.out);
}

TEST(MorvexBreakText, EntriesChooseBodyAndVariable) {
    for (int entry = 0; entry < 5; ++entry) {
        EXPECT_EQ(isLinkEntry(entry), entry >= 3);
        const std::u16string tt = entry >= 3 ? std::u16string(1, u'0' + entry - 3) : std::u16string(1, u'0' + entry);
        EXPECT_EQ(breakTextRun(u"body", entry), u"var tt=" + tt + u";\nbody");
    }
}

TEST(MorvexColumns, FieldsAreClampedAsThePanelReadsThem) {
    const struct {
        ColumnFields in;
        int columns;
        double gutter, inset, margin;
    } cases[] = {
        {{u"2", u"5", u"0", u"0"}, 2, 5, 0, 0},
        {{u"40", u"-2", u"-1", u"-3"}, 30, 0, 0, -3},  // the rule margin is not clamped
        {{u"0", u"4.5", u"1.25", u"2.5"}, 1, 4.5, 1.25, 2.5},
        {{u"abc", u"x", u"", u"1e999"}, 1, 0, 0, 0},  // no number reads 0; an infinite one too
        {{u" 7 columns", u"1e999", u"3mm", u"+1"}, 7, 0, 3, 1},
    };
    for (const auto& c : cases) {
        const ColumnSettings s = readColumns(c.in);
        EXPECT_EQ(s.columns, c.columns) << std::string(c.in.columns.begin(), c.in.columns.end());
        EXPECT_EQ(s.gutter, c.gutter);
        EXPECT_EQ(s.inset, c.inset);
        EXPECT_EQ(s.ruleMargin, c.margin);
    }
}

TEST(MorvexColumns, ThreeScriptsSendTheirVariables) {
    ColumnFields f{u"40", u"-2", u"1.5", u"2", 1, 0, true};
    const ColumnSettings s = readColumns(f);
    EXPECT_EQ(columnsRun(u"S", u"B", s), u"var num=30;\nvar mtype=1;\nvar unit=0;\nvar islink=1;\nvar cw=0.00;\nvar spa=1.50;\n" + kLayoutPage + u"SB");
    EXPECT_EQ(drawRulesRun(u"S", u"B", s), u"var mtype=1;\nvar moff=2.00;\nvar unit=0;\nvar islink=1;\n" + kLayoutPage + u"SB");
    EXPECT_EQ(deleteRulesRun(u"S", u"B", s), u"var mtype=1;\nvar islink=1;\n" + kLayoutPage + u"SB");
}
