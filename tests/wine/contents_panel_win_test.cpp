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

TEST_F(ContentsPanel, IndexRunLoadsTheTableAndTheReadingsOnlyWhenInDesignLacksThem) {
    StandInDocument doc;
    ASSERT_TRUE(doc.ready());
    // The word readings' chunks the plug-in holds, from 11321 on.
    size_t readings = 0;
    while (FindResourceW(lib, MAKEINTRESOURCEW(11321 + readings), MAKEINTRESOURCEW(10))) ++readings;
    ASSERT_GT(readings, 0u);
    choose(panel, kOutputType, 1);
    addCondition(kKeywords, L"印刷,起源,排版");

    // As after InDesign restarted; then as in an InDesign that holds another build's readings.
    for (const char16_t* engine : {u"dd = undefined;", u"rdStamp(\"another build\");"}) {
        standIn(u"#targetengine \"kestrixindex\"\n" + std::u16string(engine));
        sent.clear();
        whenShown(kTips, [](HWND box) { press(box, IDOK); });
        press(panel, kRun);
        ASSERT_EQ(sent.size(), 1 + 12 + readings + 1);  // the check, dd's chunks, the readings', the index
        EXPECT_TRUE(holds(sent[1], u"#targetengine \"kestrixindex\"\nvar dd=[];"));
        EXPECT_TRUE(holds(sent[13], u"#targetengine \"kestrixindex\"\n"));
        EXPECT_TRUE(holds(sent[13], u"function rdResolve("));
        EXPECT_TRUE(holds(sent[12 + readings], u"rdStamp(\""));
        EXPECT_TRUE(holds(sent.back(), u"getIndex();"));
        // By reading under letter headers, pages merged (the index before finds its terms too).
        EXPECT_EQ(doc.lastPageText(), std::wstring(L"-----------[索引]-----------\n\n------------符号------------\t\r"
                                                   L"------------英文------------\t\r------------中文------------\t\r") +
                                          (engine[0] == u'd' ? L"[P]\t\r排版\t3\r[Q]\t\r起源\t1\r[Y]\t\r印刷\t2, 3\r"
                                                             : L"[P]\t\r排版\t3, 4\r[Q]\t\r起源\t1, 4\r[Y]\t\r印刷\t2, 3, 4\r"));
    }

    sent.clear();
    whenShown(kTips, [](HWND box) { press(box, IDOK); });
    press(panel, kRun);
    EXPECT_EQ(sent.size(), 2u);  // the check finds both: only the index follows
}

TEST_F(ContentsPanel, IndexRunNamesTheReadingListsMalformedLinesAndGoesOnWithTheGoodOnesOnlyOnOk) {
    StandInDocument doc;
    ASSERT_TRUE(doc.ready());
    const std::wstring list = iniFolder() + L"\\读音表.txt";
    ui::exportOf<KxCloseDlg>(lib, "closeDlg")();
    {
        HANDLE f = CreateFileW(list.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(f, INVALID_HANDLE_VALUE);
        // Lines 2 (one syllable for two characters) and 4 (no such syllable) are malformed.
        const char bytes[] = "\xEF\xBB\xBF\xE6\x8E\x92\xE7\x89\x88\tpai3 ban3\r\n\xE8\xB5\xB7\xE6\xBA\x90\tqi3\r\n"
                             "\r\n\xE5\x8D\xB0\xE5\x88\xB7\tyinn4 shua1\r\n";  // 排版 起源 印刷
        DWORD written = 0;
        WriteFile(f, bytes, sizeof bytes - 1, &written, nullptr);
        CloseHandle(f);
    }
    WritePrivateProfileStringW(L"Preferences", L"check0", L"1", iniPath().c_str());
    WritePrivateProfileStringW(L"Preferences", L"readings", list.c_str(), iniPath().c_str());
    open(1, 0);
    addCondition(kKeywords, L"印刷,起源,排版");

    std::wstring question;
    const auto answerWith = [&](int button) {
        whenShown(kTips, [&, button](HWND confirm) {
            press(confirm, IDOK);
            whenShown(kTips, [&, button](HWND box) {
                question = boxText(box);
                press(box, button);
            });
        });
    };
    sent.clear();
    answerWith(IDCANCEL);
    press(panel, kRun);
    EXPECT_EQ(question, L"读音表中以下各行格式不对，不会使用：2, 4\n是否继续？");
    EXPECT_TRUE(sent.empty());  // Cancel: no run
    EXPECT_EQ(doc.pageCount(), 3);

    question.clear();
    answerWith(IDOK);
    press(panel, kRun);
    EXPECT_EQ(question, L"读音表中以下各行格式不对，不会使用：2, 4\n是否继续？");
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(holds(sent.back(), u"var n_names=0;\nvar rarr=[];\nrarr.push(\"排版|pai3 ban3\");\ngetIndex();"));
    // 排 read pǎi by the list: still under P, after nothing else.
    EXPECT_EQ(doc.lastPageText(), L"-----------[索引]-----------\n\n------------符号------------\t\r"
                                  L"------------英文------------\t\r------------中文------------\t\r"
                                  L"[P]\t\r排版\t3\r[Q]\t\r起源\t1\r[Y]\t\r印刷\t2, 3\r");

    // A list that cannot be read: OK goes on without it.
    DeleteFileW(list.c_str());
    question.clear();
    answerWith(IDOK);
    press(panel, kRun);
    EXPECT_EQ(question, L"无法读取读音表，是否不用它继续？");
    EXPECT_TRUE(holds(sent.back(), u"var rarr=[];\ngetIndex();"));
    DeleteFileW(iniPath().c_str());
}
