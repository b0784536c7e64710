// The contents panel's parameter and conversion dialogs, opened from the panel by control id;
// contents.ini as the panel reads and writes it; every window in English and in two skins.
#include "contents_panel_fixture.h"

#include <commctrl.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "import_hook_win.h"
#include "texts_win.h"
#include "win_test_util.h"

using namespace contents_test;
using Lines = std::vector<std::wstring>;

namespace {
constexpr wchar_t kParaCaption[] = L"参数设置", kConvertCaption[] = L"目录索引转换";

// The open-file dialog's answer: a path, or "" as when the user cancels.
std::wstring openAnswer;
BOOL WINAPI fakeOpen(OPENFILENAMEW* ofn) {
    if (openAnswer.empty()) return FALSE;
    lstrcpynW(ofn->lpstrFile, openAnswer.c_str(), static_cast<int>(ofn->nMaxFile));
    return TRUE;
}

RECT windowRect(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
}
}  // namespace

TEST_F(ContentsPanel, ParameterDialogKeepsTheWordLimitWithinItsBoundsAndSavesOnOk) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* stored;
    };
    for (Case c : {Case{L"3", L"4"}, Case{L"300", L"255"}, Case{L"abc", L"4"}, Case{L"25", L"25"}}) {
        DeleteFileW(iniPath().c_str());
        whenShown(kParaCaption, [&](HWND dialog) {
            SetDlgItemTextW(dialog, kLimit, c.typed);
            choose(dialog, kParaOutputType, 1);
            press(dialog, IDOK);
        });
        press(panel, kParameters);
        EXPECT_EQ(iniValue(L"check1"), c.stored) << "typed " << c.typed;
        EXPECT_EQ(iniValue(L"check0"), L"1");
        EXPECT_EQ(SendDlgItemMessageW(panel, kOutputType, CB_GETCURSEL, 0, 0), 1);  // the panel takes the type
    }
}

TEST_F(ContentsPanel, ParameterDialogEnablesByOutputTypeAndCancelKeepsEverything) {
    // Values from the file stand until the dialog's OK: an index, no punctuation, a limit of 1000.
    ui::exportOf<KxCloseDlg>(lib, "closeDlg")();
    DeleteFileW(iniPath().c_str());
    for (auto [key, value] : {std::pair{L"check0", L"1"}, {L"check1", L"1000"}, {L"check8", L"1"}})
        WritePrivateProfileStringW(L"Preferences", key, value, iniPath().c_str());
    open(1, 0);
    const std::string before = test::readFile(iniPath());

    std::wstring question;
    whenShown(kParaCaption, [&](HWND d) {
        EXPECT_EQ(windowText(GetDlgItem(d, kLimit)), L"1000");
        EXPECT_TRUE(checked(d, kNoPunctuation));
        EXPECT_FALSE(enabled(d, kOnlyChinese));  // punctuation deleted: nothing to sort but Chinese
        EXPECT_TRUE(enabled(d, kSort));
        EXPECT_TRUE(enabled(d, kColumnMark));
        EXPECT_FALSE(enabled(d, kContentsFirst));
        EXPECT_FALSE(enabled(d, kNoDuplicates));
        click(d, kNoPunctuation);
        EXPECT_TRUE(enabled(d, kOnlyChinese));

        whenShown(L"警告", [&](HWND box) {
            question = boxText(box);
            press(box, IDNO);
        });
        click(d, kOnlyChinese);
        EXPECT_FALSE(checked(d, kOnlyChinese));
        whenShown(L"警告", [](HWND box) { press(box, IDYES); });
        click(d, kOnlyChinese);
        EXPECT_TRUE(checked(d, kOnlyChinese));

        choose(d, kParaOutputType, 0);
        EXPECT_FALSE(enabled(d, kSort));
        EXPECT_FALSE(enabled(d, kColumnMark));
        EXPECT_FALSE(enabled(d, kOnlyChinese));
        EXPECT_TRUE(enabled(d, kNoDuplicates));
        EXPECT_TRUE(enabled(d, kContentsFirst));
        click(d, kToFile);  // a file has no front
        EXPECT_FALSE(enabled(d, kContentsFirst));

        press(d, kDefaults);
        EXPECT_EQ(windowText(GetDlgItem(d, kLimit)), L"20");
        EXPECT_EQ(SendDlgItemMessageW(d, kSort, CB_GETCURSEL, 0, 0), 1);
        for (int id : {kToFile, kOnlyChinese, kNoPunctuation}) EXPECT_FALSE(checked(d, id)) << id;
        EXPECT_TRUE(checked(d, kNoDuplicates));
        EXPECT_EQ(SendDlgItemMessageW(d, kParaOutputType, CB_GETCURSEL, 0, 0), 0);  // left as it was
        test::pump(200);
        EXPECT_TRUE(test::saveScreenshot("contents-parameters-skin0"));
        press(d, IDCANCEL);
    });
    press(panel, kParameters);
    EXPECT_EQ(question, L"选中此项时英文排序将失效，是否继续？");
    EXPECT_EQ(SendDlgItemMessageW(panel, kOutputType, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(test::readFile(iniPath()), before);

    whenShown(kParaCaption, [](HWND d) {
        EXPECT_EQ(windowText(GetDlgItem(d, kLimit)), L"1000");  // Cancel changed nothing
        press(d, IDCANCEL);
    });
    press(panel, kParameters);
}

TEST_F(ContentsPanel, ParameterDialogKeepsNameModeAndTheReadingListForTheIndexOnly) {
    ASSERT_TRUE(test::replaceImport("comdlg32.dll", "GetOpenFileNameW", reinterpret_cast<void*>(fakeOpen), lib));
    const int controls[] = {kNames, kReadings, kReadingsFile, kReadingsClear};
    whenShown(kParaCaption, [&](HWND d) {
        EXPECT_EQ(windowText(GetDlgItem(d, kNames)), L"人名索引");
        EXPECT_EQ(windowText(GetDlgItem(d, kReadings)), L"读音表...");
        EXPECT_EQ(windowText(GetDlgItem(d, kReadingsFile)), L"[无]");
        EXPECT_EQ(windowText(GetDlgItem(d, kReadingsClear)), L"清除");
        for (int id : controls) EXPECT_FALSE(enabled(d, id)) << id;  // a table of contents reads no names
        choose(d, kParaOutputType, 1);
        for (int id : controls) EXPECT_TRUE(enabled(d, id)) << id;
        openAnswer = L"C:\\词表\\读音.txt";
        press(d, kReadings);
        EXPECT_EQ(windowText(GetDlgItem(d, kReadingsFile)), L"读音.txt");
        openAnswer.clear();  // cancelled: the choice stays
        press(d, kReadings);
        EXPECT_EQ(windowText(GetDlgItem(d, kReadingsFile)), L"读音.txt");
        click(d, kNames);
        test::pump(200);
        EXPECT_TRUE(test::saveScreenshot("contents-parameters-readings-skin0"));
        press(d, IDOK);
    });
    press(panel, kParameters);
    EXPECT_EQ(iniValue(L"check10"), L"1");
    EXPECT_EQ(iniValue(L"readings"), L"C:\\词表\\读音.txt");

    whenShown(kParaCaption, [&](HWND d) {
        EXPECT_TRUE(checked(d, kNames));
        EXPECT_EQ(windowText(GetDlgItem(d, kReadingsFile)), L"读音.txt");
        press(d, kReadingsClear);
        EXPECT_EQ(windowText(GetDlgItem(d, kReadingsFile)), L"[无]");
        press(d, IDOK);
    });
    press(panel, kParameters);
    EXPECT_EQ(iniValue(L"readings"), L"");
    EXPECT_EQ(iniValue(L"check10"), L"1");

    whenShown(kParaCaption, [&](HWND d) {
        openAnswer = L"D:\\读音.txt";
        press(d, kReadings);
        press(d, kDefaults);  // no name mode, no list
        EXPECT_FALSE(checked(d, kNames));
        EXPECT_EQ(windowText(GetDlgItem(d, kReadingsFile)), L"[无]");
        press(d, IDOK);
    });
    press(panel, kParameters);
    EXPECT_EQ(iniValue(L"check10"), L"0");
    EXPECT_EQ(iniValue(L"readings"), L"");
}

TEST_F(ContentsPanel, ClosingThePanelSavesTheParametersCreatingTheFolder) {
    test::removeFolder(iniFolder());
    choose(panel, kOutputType, 1);
    ui::exportOf<KxCloseDlg>(lib, "closeDlg")();
    Lines values;
    for (const wchar_t* key : {L"check0", L"check1", L"check2", L"check3", L"check4", L"check5", L"check6",
                               L"check7", L"check8", L"check9", L"check10", L"readings"})
        values.push_back(iniValue(key));
    EXPECT_EQ(values, (Lines{L"1", L"20", L"1", L"0", L"0", L"0", L"0", L"0", L"0", L"1", L"0", L""}));
    open(1, 0);
    EXPECT_EQ(SendDlgItemMessageW(panel, kOutputType, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(ContentsPanel, ConversionDialogOpensLeftOfThePanelWithinTheScreen) {
    for (int panelLeft : {0, 700}) {
        SetWindowPos(panel, nullptr, panelLeft, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        RECT placed = {};
        whenShown(kConvertCaption, [&](HWND d) {
            placed = windowRect(d);
            press(d, IDCANCEL);
        });
        press(panel, kConvert);
        const RECT p = windowRect(panel);
        EXPECT_EQ(placed.top, p.top);
        if (panelLeft == 0)
            EXPECT_EQ(placed.left, 0);  // overlapping the panel rather than off the screen
        else
            EXPECT_EQ(placed.right, p.left);
        EXPECT_GT(placed.right - placed.left, 100);
    }
}

TEST_F(ContentsPanel, ConversionDialogEnablesSortingForContentsToIndexAndConvertsTheSelection) {
    StandInDocument doc;
    ASSERT_TRUE(doc.ready());
    std::wstring help;
    bool stayedOpen = false;
    whenShown(kConvertCaption, [&](HWND d) {
        EXPECT_EQ(comboEntries(d, kMode), (Lines{L"目录转索引", L"索引转目录"}));
        EXPECT_EQ(SendDlgItemMessageW(d, kConvSort, CB_GETCURSEL, 0, 0), 1);  // the sort order parameter
        EXPECT_TRUE(enabled(d, kConvSort));
        choose(d, kMode, 1);
        EXPECT_FALSE(enabled(d, kConvSort));
        choose(d, kMode, 0);
        EXPECT_TRUE(enabled(d, kConvSort));
        test::pump(200);
        EXPECT_TRUE(test::saveScreenshot("contents-conversion-skin0"));

        // Nothing selected: the help says what to select, and the dialog stays for another try.
        whenShown(L"温馨提示", [&](HWND box) {
            help = boxText(box);
            press(box, IDOK);
        });
        press(d, IDOK);
        stayedOpen = IsWindowVisible(d);

        standIn(u"var f = app.documents[0].pages[0].textFrames.add({geometricBounds: [210, 20, 260, 150]});\n"
                u"f.contents = \"发展\\t2\\r起源\\t1\\r印刷\\t3\"; app.selection = [f];");
        press(d, IDOK);  // converts and closes
    });
    press(panel, kConvert);
    EXPECT_EQ(help, L"先选中目录或索引的文\n字或文本框再进行转换");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(doc.pageCount(), 4);
    EXPECT_EQ(doc.lastPageText(), L"-----------[索引]-----------\n\n------------符号------------\t\r"
                                  L"------------英文------------\t\r------------中文------------\t\r"
                                  L"[F]\t\r发展\t2\r[Q]\t\r起源\t1\r[Y]\t\r印刷\t3\r");  // by reading
}

namespace {
std::wstring tooltipOf(HWND panel, int id) {
    for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr));) {
        if (GetWindow(tip, GW_OWNER) != panel) continue;
        wchar_t text[128] = {};
        TOOLINFOW info = {TTTOOLINFOW_V2_SIZE};
        info.hwnd = panel;
        info.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(panel, id));
        info.lpszText = text;
        SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&info));
        return text;
    }
    return L"<no tooltip>";
}
}  // namespace

TEST_F(ContentsPanel, EveryWindowSpeaksEnglishAndKeepsItsSelections) {
    choose(panel, kOutputType, 1);
    choose(panel, kKind, kExpression);
    ui::exportOf<KxRefDlg>(lib, "refDlg")(3, 2, 1);
    EXPECT_EQ(comboEntries(panel, kOutputType), (Lines{L"Contents", L"Index"}));
    EXPECT_EQ(comboEntries(panel, kKind), (Lines{L"Font size", L"Character color", L"Keywords",
                                                  L"Regular expression ", L"Paragraph style", L"Character style"}));
    EXPECT_EQ(SendDlgItemMessageW(panel, kOutputType, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessageW(panel, kKind, CB_GETCURSEL, 0, 0), kExpression);
    EXPECT_EQ(windowText(GetDlgItem(panel, kRun)), L"Extract entries");
    EXPECT_EQ(tooltipOf(panel, kConvert), L"automatic conversion");
    std::wstring help;
    whenShown(L"Tips", [&](HWND box) {
        help = boxText(box);
        press(box, IDOK);
    });
    press(panel, kHelp);
    EXPECT_EQ(help.substr(0, 56), L"1. Set appropriate parameters before extracting entries;");
    addCondition(kSize, L"12");
    test::pump(200);
    EXPECT_TRUE(test::saveScreenshot("contents-panel-english-skin2"));

    whenShown(L"Parameters", [](HWND d) {
        EXPECT_EQ(windowText(GetDlgItem(d, kOnlyChinese)), L"Only for Kanji sorting");
        EXPECT_EQ(windowText(GetDlgItem(d, kNames)), L"Name index");
        EXPECT_EQ(windowText(GetDlgItem(d, kReadings)), L"Reading list...");
        EXPECT_EQ(windowText(GetDlgItem(d, kReadingsFile)), L"[None]");
        EXPECT_EQ(windowText(GetDlgItem(d, kReadingsClear)), L"Clear");
        EXPECT_EQ(comboEntries(d, kSort), (Lines{L"Default sorting", L"Pronunciation", L"Chinese stroke"}));
        EXPECT_TRUE(test::saveScreenshot("contents-parameters-english-skin2"));
        press(d, IDCANCEL);
    });
    press(panel, kParameters);
    whenShown(L"automatic conversion", [&](HWND d) {
        EXPECT_EQ(comboEntries(d, kMode), (Lines{L"Contents to Index", L"Index to contents"}));
        EXPECT_TRUE(test::saveScreenshot("contents-conversion-english-skin2"));
        whenShown(L"Tips", [&](HWND box) {
            help = boxText(box);
            press(box, IDOK);
        });
        press(d, kConvHelp);
        press(d, IDCANCEL);
    });
    press(panel, kConvert);
    EXPECT_EQ(help, L"First select the text or textFrame,\nthen proceed with the conversion.");
}

// Every row of the texts file reaches the plug-in's string table intact, in all three languages
// (spaces at either end included: the English kind "Regular expression " and stroke suffix " s").
TEST(ContentsTexts, StringTableHoldsEveryTextOfTheTextsFile) {
    HMODULE lib = LoadLibraryW(KX_DIST_WIN L"\\plugins\\contents.pln");
    ASSERT_TRUE(lib);
    auto texts = test::readTexts(KX_SOURCE_WIN L"\\plugins\\contents\\res\\texts.tsv");
    ASSERT_GT(texts.size(), 40u);
    for (const auto& t : texts)
        for (int language = 1; language <= 3; ++language)
            EXPECT_EQ(ui::loadText(lib, language, t.n), t.rows[language - 1]) << "text " << t.n << " language " << language;
    FreeLibrary(lib);
}
