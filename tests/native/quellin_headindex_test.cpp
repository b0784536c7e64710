// 字典词条: the page range, the three scripts and the test's notice.
#include <gtest/gtest.h>

#include "headindex_script.h"
#include "script_pieces.h"

using namespace kx::quellin;

TEST(HeadIndexRange, OneBasedTextBecomesZeroBasedPagesAndRangesWithoutAPageAreRefused) {
    const struct { const char16_t* typed; bool ok; int from, to; } cases[] = {
        {u"3-7", true, 2, 6}, {u"5", true, 4, 4}, {u"7-3", true, 6, 6}, {u"1-10", true, 0, 9}, {u" 2 - 4", true, 1, 3},
        {u"2-", true, 1, 1}, {u"abc", false, -1, -1}, {u"0-3", false, -1, 2}, {u"", false, -1, -1}, {u"-5", false, -1, 4},
    };
    for (const auto& c : cases) {
        const HeadRange r = readHeadRange(false, c.typed);
        EXPECT_EQ(r.ok, c.ok) << std::u16string(c.typed).size();
        if (c.ok) {
            EXPECT_EQ(std::make_pair(r.from, r.to), std::make_pair(c.from, c.to));
        }
    }
    const HeadRange all = readHeadRange(true, u"abc");
    EXPECT_TRUE(all.ok);
    EXPECT_EQ(std::make_pair(all.from, all.to), std::make_pair(-1, 0));
}

TEST(HeadIndexScripts, PrefixesInTheirOrderWithTheUnitAndTheEscapedName) {
    HeadIndexSettings s;
    s.layout = 2;
    s.entryType = 1;
    s.styleIndex = 3;
    s.range = readHeadRange(false, u"5");
    s.outside = 1.26;
    s.inside = 2;
    s.offset = 3.5;
    s.unit = 1;
    EXPECT_EQ(headIndexScript(s, u"Kestrix_\"页眉\"", u"R;", u"K;", u"B;"),
              u"var layout=2;\nvar ktype=0;\nvar kn=3;\nvar frompage=4;\nvar topage=4;\nvar outside=1.3;\nvar inside=2.0;\n"
              u"var vm=3.5;\nvar unit=1;\nvar sname=\"Kestrix_\\\"页眉\\\"\";\nR;K;B;");
    EXPECT_EQ(headIndexTestScript(2, 7, u"K;", u"T;"), u"var ktype=1;\nvar kn=7;\n" + std::u16string(kx::script_pieces::layout_page) + u"K;T;");
    EXPECT_EQ(headIndexRestoreScript(readHeadRange(true, u""), u"R;"), u"var frompage=-1;\nvar topage=0;\nR;");
}

TEST(HeadIndexTestNotice, TenCharactersWholeThenCutAndASurrogatePairCountsAsOne) {
    EXPECT_EQ(shortTestResult(u"一二三四五—六七八九"), u"一二三四五—六七八九");
    EXPECT_EQ(shortTestResult(u"一二三四五—六七八九十"), u"一二三四五—六七八九...");
    EXPECT_EQ(shortTestResult(u""), u"");
    // Extension B headwords: 𠀀 is one character of two code units.
    EXPECT_EQ(shortTestResult(u"𠀀𠀁𠀂𠀃𠀄—𠀅𠀆𠀇𠀈"), u"𠀀𠀁𠀂𠀃𠀄—𠀅𠀆𠀇𠀈");
    EXPECT_EQ(shortTestResult(u"一二三四五六七八九𠀀𠀁"), u"一二三四五六七八九𠀀...");
}
