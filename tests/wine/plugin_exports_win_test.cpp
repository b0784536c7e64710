// The plug-ins as the host drives them: real DLLs, loaded by full path, three C exports.
#include <gtest/gtest.h>

#include "kx_abi.h"
#include "module_win.h"
#include "win_test_util.h"

namespace {
int releasedHere = 0;
void KX_CDECL countRelease(KxText* t) {
    ++releasedHere;
    delete[] t->chars;
    t->chars = nullptr;
}
KxText hostText(const wchar_t* s) {
    size_t n = wcslen(s);
    KxText t{new char16_t[n + 1], static_cast<uint32_t>(n), countRelease};
    for (size_t i = 0; i <= n; ++i) t.chars[i] = static_cast<char16_t>(s[i]);
    return t;
}
KxText KX_CDECL noRunner(const KxText*) { return hostText(L""); }

std::wstring title(HWND panel) {
    wchar_t buf[128] = {};
    GetDlgItemTextW(panel, 11025, buf, 128);
    return buf;
}
}  // namespace

class PluginExports : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(PluginExports, GetRefCloseFollowTheContract) {
    std::wstring name = GetParam();
    HMODULE lib = LoadLibraryW((KX_DIST_WIN L"\\plugins\\" + name + L".pln").c_str());
    ASSERT_TRUE(lib) << "cannot load " << std::string(name.begin(), name.end());
    auto getDlg = ui::exportOf<KxGetDlg>(lib, "getDlg");
    auto refDlg = ui::exportOf<KxRefDlg>(lib, "refDlg");
    auto closeDlg = ui::exportOf<KxCloseDlg>(lib, "closeDlg");
    ASSERT_TRUE(getDlg && refDlg && closeDlg);

    auto texts = test::readTexts(KX_SOURCE_WIN L"\\plugins\\" + name + L"\\res\\texts.tsv");
    ASSERT_EQ(texts.front().n, 1);
    const auto& titles = texts.front().rows;

    releasedHere = 0;
    HWND panel = static_cast<HWND>(getDlg(0, 2, 1, noRunner, hostText(L"")));
    ASSERT_TRUE(panel);
    EXPECT_EQ(releasedHere, 1);  // the plug-in released the host's string
    EXPECT_TRUE(IsWindow(panel));
    EXPECT_FALSE(IsWindowVisible(panel));  // the host shows it
    EXPECT_EQ(title(panel), titles[0]);    // language 0 is taken as 1

    refDlg(3, 1, 0);
    EXPECT_EQ(title(panel), titles[2]);
    refDlg(2, 0, 1);
    EXPECT_EQ(title(panel), titles[1]);

    ShowWindow(panel, SW_SHOW);
    SendMessageW(panel, WM_COMMAND, MAKEWPARAM(11004, BN_CLICKED), 0);  // "X" only hides
    EXPECT_FALSE(IsWindowVisible(panel));
    EXPECT_TRUE(IsWindow(panel));

    closeDlg();
    EXPECT_FALSE(IsWindow(panel));
}

INSTANTIATE_TEST_SUITE_P(AllPlugins, PluginExports, ::testing::Values(L"contents", L"morvex", L"quellin"));
