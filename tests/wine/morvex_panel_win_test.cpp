// The morvex panel driven by control id as the host drives it: the grid and its sub-panels, the
// one-click commands' question, and the dates sub-panel against the stand-in.
#include <string>

#include "contents_panel_fixture.h"
#include "import_hook_win.h"

using namespace contents_test;

namespace {
constexpr wchar_t kTips[] = L"温馨提示";
enum Grid {
    kBack = 11001, kTitle = 11025, kFirstButton = 11000, kClearBoard = 11012, kUngroup = 11018, kFileTools = 11020,
    kDates = 11023
};
enum Dates { kDateRun = 11000, kEarlier = 11007, kYear = 11026, kDateStyle = 11028, kTarget = 11035, kAddLabel = 11006 };
constexpr int kBusyStrip = 11064;

RECT windowRect(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
}

// The open sub-panel: the panel's one child dialog.
HWND subPanel(HWND panel) { return FindWindowExW(panel, nullptr, L"#32770", nullptr); }

int sounds = 0;
BOOL WINAPI countSound(LPCWSTR, HMODULE, DWORD) {
    ++sounds;
    return TRUE;
}

bool holds(const std::u16string& script, const std::u16string& part) { return script.find(part) != std::u16string::npos; }

class MorvexPanel : public PluginPanel {
protected:
    MorvexPanel() : PluginPanel(L"morvex.pln", 80) {}
};
}  // namespace

TEST_F(MorvexPanel, FeatureReplacesTheGridAndOneBringsItBackAtItsSize) {
    const RECT initial = windowRect(panel);
    test::saveScreenshot("morvex-grid");
    EXPECT_EQ(windowText(GetDlgItem(panel, kTitle)), L"基础功能");
    EXPECT_EQ(windowText(GetDlgItem(panel, kFileTools)), L"改文件名");  // the template says 文件工具
    press(panel, kFileTools);
    test::pump(100);
    test::saveScreenshot("morvex-file-tools");
    HWND sub = subPanel(panel);
    ASSERT_TRUE(sub);
    EXPECT_EQ(windowText(GetDlgItem(panel, kTitle)), L"改文件名");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(panel, kBack)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(panel, kFirstButton)));
    // The panel ends below the sub-panel, which sits where the first button was.
    RECT client, subRect = windowRect(sub);
    GetClientRect(panel, &client);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&subRect), 2);
    EXPECT_EQ(client.bottom, subRect.bottom);
    press(panel, kBack);
    test::pump(50);
    EXPECT_FALSE(subPanel(panel));
    const RECT back = windowRect(panel);
    EXPECT_EQ(back.right - back.left, initial.right - initial.left);
    EXPECT_EQ(back.bottom - back.top, initial.bottom - initial.top);
    EXPECT_EQ(windowText(GetDlgItem(panel, kTitle)), L"基础功能");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(panel, kFirstButton)));
}

TEST_F(MorvexPanel, LanguageChangeClosesTheSubPanel) {
    press(panel, kDates);
    ASSERT_TRUE(subPanel(panel));
    ui::exportOf<KxRefDlg>(lib, "refDlg")(3, 2, 1);
    test::pump(50);
    EXPECT_FALSE(subPanel(panel));
    EXPECT_EQ(windowText(GetDlgItem(panel, kTitle)), L"BasicTools");
    EXPECT_EQ(windowText(GetDlgItem(panel, kDates)), L"Mark date");
    ui::exportOf<KxRefDlg>(lib, "refDlg")(1, 0, 1);
}

TEST_F(MorvexPanel, NoToTheQuestionRunsNothing) {
    bool asked = false;
    whenShown(kTips, [&](HWND box) {
        asked = boxText(box) == L"此操作可能针对整个文档，是否继续？";
        press(box, IDNO);
    });
    press(panel, kClearBoard);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(panel, kBusyStrip)));
    whenShown(kTips, [](HWND box) { press(box, IDYES); });
    press(panel, kClearBoard);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(holds(sent[0], u"clearPasteboard"));
}

TEST_F(MorvexPanel, DatesFollowTheTrueDateBeyondTheYearList) {
    press(panel, kDates);
    HWND sub = subPanel(panel);
    ASSERT_TRUE(sub);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(sub, kAddLabel)));
    choose(sub, kTarget, 1);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(sub, kAddLabel)));
    test::pump(100);
    test::saveScreenshot("morvex-dates");
    choose(sub, kTarget, 0);
    for (int i = 0; i < 12000; ++i) press(sub, kEarlier);  // some 33 years back: before 2000
    EXPECT_EQ(SendDlgItemMessageW(sub, kYear, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(windowText(GetDlgItem(sub, kYear)), L"2000");
    choose(sub, kDateStyle, 2);
    press(sub, kDateRun);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(holds(sent[0], u"var type=0;\nvar overw=0;\nvar dateStr=\"199"));
}

TEST_F(MorvexPanel, OnlyUngroupingSoundsAndOnlyWithSoundOn) {
    ASSERT_TRUE(test::replaceImport("winmm.dll", "PlaySoundW", reinterpret_cast<void*>(countSound), lib));
    const auto run = [&](int button) {
        whenShown(kTips, [](HWND box) { press(box, IDYES); });
        press(panel, button);
    };
    sounds = 0;
    run(kUngroup);
    EXPECT_EQ(sounds, 1);
    run(kClearBoard);
    EXPECT_EQ(sounds, 1);
    ui::exportOf<KxRefDlg>(lib, "refDlg")(1, 0, 0);
    run(kUngroup);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(sent.size(), 3u);
    ui::exportOf<KxRefDlg>(lib, "refDlg")(1, 0, 1);
}

TEST_F(MorvexPanel, DateRunWritesIntoTheSelectedFrameOfTheStandIn) {
    if (!GetEnvironmentVariableW(L"KX_STANDIN", nullptr, 0)) GTEST_SKIP() << "the stand-in InDesign is not running";
    kx::host().settings.version = 0;  // automatic
    const std::u16string name = standIn(
        u"var d = app.documents.add();\n"
        u"var f = d.pages[0].textFrames.add({geometricBounds: [20, 20, 200, 150]});\n"
        u"f.contents = \"今天是\";\n"
        u"f.select();\n"
        u"d.name;");
    ASSERT_FALSE(name.empty());
    press(panel, kDates);
    HWND sub = subPanel(panel);
    ASSERT_TRUE(sub);
    choose(sub, kDateStyle, 4);
    press(sub, kDateRun);
    const std::u16string text = standIn(u"app.documents[0].pages[0].textFrames[0].contents;");
    standIn(u"app.documents.itemByName(\"" + name + u"\").close();");
    EXPECT_EQ(text.substr(0, 3), u"今天是");
    EXPECT_NE(text.find(u"】年"), std::u16string::npos);  // a Chinese-calendar date followed
}
