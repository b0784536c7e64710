// The contents panel driven by control id against the stand-in: conditions from the controls,
// a table of contents and an index put into a real document.
#include <string>
#include <vector>

#include "contents_panel_fixture.h"

using namespace contents_test;
using Lines = std::vector<std::wstring>;

namespace {
constexpr wchar_t kTips[] = L"温馨提示";

bool holds(const std::u16string& script, const std::u16string& part) { return script.find(part) != std::u16string::npos; }
}  // namespace

TEST_F(ContentsPanel, ConditionsComeFromTheControlsByTheAddingRules) {
    StandInDocument doc;
    ASSERT_TRUE(doc.ready());
    EXPECT_FALSE(enabled(panel, kRun));
    addCondition(kSize, L"abc");
    EXPECT_TRUE(enabled(panel, kRun));
    addCondition(kSize, L"2");  // clamped to 3.0 as well: a duplicate
    addCondition(kColour, L"10,20,30");  // fewer than four values
    addCondition(kKeywords, L"甲、乙,,丙，丁");
    addCondition(kKeywords, L"秋月");  // one keyword condition at most
    addCondition(kExpression, L"a|b\\d");

    choose(panel, kKind, kParagraphStyle);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(panel, kValue)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(panel, kStyle)));
    EXPECT_EQ(comboEntries(panel, kStyle), (Lines{L"[Basic Paragraph]", L"Heading"}));
    choose(panel, kStyle, 1);
    press(panel, kAdd);

    EXPECT_EQ(listLines(panel, kConditions),
              (Lines{L"字号(Pt): 3.0", L"关键词: 甲,乙...", L"正则表达式: a|b\\d", L"段落样式: Heading"}));
    choose(panel, kKind, kSize);  // the edit offers the last size added
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(panel, kValue)));
    EXPECT_EQ(windowText(GetDlgItem(panel, kValue)), L"3.0");
    choose(panel, kKind, kParagraphStyle);  // and the list the last style
    EXPECT_EQ(SendDlgItemMessageW(panel, kStyle, CB_GETCURSEL, 0, 0), 1);

    // The codes reach the script in list order, user text escaped.
    whenShown(kTips, [](HWND box) { press(box, IDOK); });
    press(panel, kRun);
    ASSERT_EQ(sent.size(), 3u);  // two style queries, then the run
    EXPECT_TRUE(holds(sent[2], u"carr.push(\"A|3.0\");\ncarr.push(\"C|甲|乙|丙|丁\");\n"
                               u"carr.push(\"D|a<<VER>>b\\\\d\");\ncarr.push(\"E|2\");\ngetContent();"));

    press(panel, kClear);
    EXPECT_EQ(listLines(panel, kConditions), Lines{});
    EXPECT_FALSE(enabled(panel, kRun));
}

TEST_F(ContentsPanel, ContentsRunAsksFirstThenPutsTheTableIntoTheDocument) {
    StandInDocument doc;
    ASSERT_TRUE(doc.ready());
    choose(panel, kKind, kParagraphStyle);
    choose(panel, kStyle, 1);  // Heading
    press(panel, kAdd);
    sent.clear();

    std::wstring question;
    whenShown(kTips, [&](HWND box) {
        question = boxText(box);
        press(box, IDCANCEL);
    });
    press(panel, kRun);
    EXPECT_EQ(question, L"此操不能中断，是否继续？");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(doc.pageCount(), 3);

    whenShown(kTips, [](HWND box) { press(box, IDOK); });
    press(panel, kRun);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(doc.pageCount(), 4);
    // Entries in page order, each with a right indent tab (read back as 8) and its page.
    EXPECT_EQ(doc.lastPageText(), L"-----------[目录]-----------\r\r第一章起源\x08" L"1\r第二章发展\x08" L"2\r"
                                  L"第三章现状\x08" L"3\r");
}

TEST_F(ContentsPanel, IndexRunLoadsTheCollationTableOnlyWhenInDesignLacksIt) {
    StandInDocument doc;
    ASSERT_TRUE(doc.ready());
    standIn(u"#targetengine \"kestrixindex\"\ndd = undefined;");  // as after InDesign restarted
    choose(panel, kOutputType, 1);
    addCondition(kKeywords, L"印刷,起源,排版");

    whenShown(kTips, [](HWND box) { press(box, IDOK); });
    press(panel, kRun);
    ASSERT_EQ(sent.size(), 14u);  // the table's check, its twelve chunks, the index
    EXPECT_TRUE(holds(sent[1], u"#targetengine \"kestrixindex\"\nvar dd=[];"));
    EXPECT_TRUE(holds(sent[13], u"getIndex();"));
    // By reading under letter headers, pages merged.
    EXPECT_EQ(doc.lastPageText(), L"-----------[索引]-----------\n\n------------符号------------\t\r"
                                  L"------------英文------------\t\r------------中文------------\t\r"
                                  L"[P]\t\r排版\t3\r[Q]\t\r起源\t1\r[Y]\t\r印刷\t2, 3\r");

    whenShown(kTips, [](HWND box) { press(box, IDOK); });
    press(panel, kRun);
    EXPECT_EQ(sent.size(), 16u);  // the check finds the table: only the index follows
}
