// The plug-in host with real plug-in files (and the spy), in this process.
#include <gtest/gtest.h>

#include "host_state.h"
#include "kx_text.h"
#include "plugin_host_win.h"
#include "win_test_util.h"

using kx::host;
using kx::PluginHost;

namespace {
constexpr int kMorvex = 1, kContents = 4, kQuellin = 11;
constexpr RECT kToolbar = {900, 200, 1071, 400};

KxText KX_CDECL emptyRunner(const KxText*) { return kx::makeText(u""); }

// The host reads language, skin and sound at each call; tests set them and put them back.
class PluginHostTest : public ::testing::Test {
protected:
    void TearDown() override { host().settings = saved_; }
    PluginHost hostIn(const std::wstring& dir) {
        PluginHost plugins(dir + L"plugins\\", emptyRunner);
        plugins.setToolbarRect(kToolbar);
        return plugins;
    }
    kx::Settings saved_ = host().settings;
};

void expectBesideToolbar(HWND panel, const RECT& toolbar) {
    RECT client, window;
    GetClientRect(panel, &client);
    GetWindowRect(panel, &window);
    EXPECT_EQ(window.left, toolbar.left - client.right);
    EXPECT_EQ(window.top, toolbar.top);
    EXPECT_TRUE(IsWindowVisible(panel));
}
}  // namespace

TEST_F(PluginHostTest, ShowsOnePanelAtATimeAgainstTheToolbar) {
    std::wstring dir = test::freshFolder(L"host-panels");
    test::installPlugin(dir, L"contents");
    test::installPlugin(dir, L"quellin");
    PluginHost plugins = hostIn(dir);

    plugins.open(kContents);
    HWND contents = plugins.current();
    ASSERT_TRUE(contents);
    expectBesideToolbar(contents, kToolbar);

    plugins.open(kQuellin);
    HWND quellin = plugins.current();
    ASSERT_TRUE(quellin);
    EXPECT_NE(quellin, contents);
    EXPECT_FALSE(IsWindowVisible(contents));
    expectBesideToolbar(quellin, kToolbar);

    const RECT moved = {300, 50, 471, 250};
    plugins.setToolbarRect(moved);
    plugins.open(kContents);  // the same panel again, placed by the new rectangle
    EXPECT_EQ(plugins.current(), contents);
    EXPECT_FALSE(IsWindowVisible(quellin));
    expectBesideToolbar(contents, moved);

    plugins.hideCurrent();
    EXPECT_FALSE(IsWindowVisible(contents));
    EXPECT_EQ(plugins.current(), contents);

    plugins.closeAll();
    EXPECT_FALSE(IsWindow(contents));
    EXPECT_FALSE(IsWindow(quellin));
}

TEST_F(PluginHostTest, MissingFileOpensNothingUntilItIsInstalled) {
    std::wstring dir = test::freshFolder(L"host-missing");
    test::installPlugin(dir, L"contents");
    // A plug-in file on the DLL search path (the test program's folder) is never taken.
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring beside = std::wstring(exe).substr(0, std::wstring(exe).rfind(L'\\') + 1) + L"quellin.pln";
    CopyFileW(KX_DIST_WIN L"\\plugins\\quellin.pln", beside.c_str(), FALSE);
    PluginHost plugins = hostIn(dir);

    plugins.open(kContents);
    HWND contents = plugins.current();
    ASSERT_TRUE(contents);
    plugins.open(kQuellin);
    EXPECT_EQ(plugins.current(), nullptr);
    EXPECT_FALSE(IsWindowVisible(contents));
    test::writeFile(dir + L"plugins\\morvex.pln", "not a library");
    for (int row : {kMorvex, 0, 25, 30, -1}) {  // no plug-in there, or none that loads
        plugins.open(row);
        EXPECT_EQ(plugins.current(), nullptr) << row;
    }
    EXPECT_TRUE(DeleteFileW(beside.c_str())) << "the host loaded the file beside the program";

    test::installPlugin(dir, L"quellin");
    plugins.open(kQuellin);
    ASSERT_TRUE(plugins.current());
    expectBesideToolbar(plugins.current(), kToolbar);
    plugins.closeAll();
}

TEST_F(PluginHostTest, GetDlgOnceThenRefDlgWithTheCurrentValuesAndCloseDlgAtTheEnd) {
    std::wstring dir = test::freshFolder(L"host-spy");
    test::installSpy(dir, L"morvex");
    PluginHost plugins = hostIn(dir);

    host().settings.language = 2;
    host().settings.skin = 3;
    host().settings.sound = 0;
    plugins.open(kMorvex);
    HWND panel = plugins.current();
    ASSERT_TRUE(panel);
    expectBesideToolbar(panel, kToolbar);
    EXPECT_EQ(test::spyLog(dir, L"morvex"), "getDlg 2 3 0 runner=1 reserved=0\n");

    host().settings.language = 3;
    host().settings.skin = 1;
    host().settings.sound = 1;
    plugins.hideCurrent();
    plugins.open(kMorvex);
    EXPECT_EQ(plugins.current(), panel);
    EXPECT_TRUE(IsWindowVisible(panel));
    plugins.closeAll();
    EXPECT_EQ(test::spyLog(dir, L"morvex"), "getDlg 2 3 0 runner=1 reserved=0\nrefDlg 3 1 1\ncloseDlg\n");
}

TEST_F(PluginHostTest, PluginThatGivesNoPanelIsAskedAgainNextTime) {
    std::wstring dir = test::freshFolder(L"host-nopanel");
    test::installSpy(dir, L"morvex");
    std::wstring marker = dir + L"plugins\\morvex.pln.nopanel";
    test::writeFile(marker, "");
    PluginHost plugins = hostIn(dir);

    plugins.open(kMorvex);
    EXPECT_EQ(plugins.current(), nullptr);
    DeleteFileW(marker.c_str());
    plugins.open(kMorvex);
    ASSERT_TRUE(plugins.current());
    EXPECT_TRUE(IsWindowVisible(plugins.current()));
    plugins.closeAll();
    EXPECT_EQ(test::spyLog(dir, L"morvex"),
              "getDlg 1 0 1 runner=1 reserved=0\ngetDlg 1 0 1 runner=1 reserved=0\ncloseDlg\n");
}
