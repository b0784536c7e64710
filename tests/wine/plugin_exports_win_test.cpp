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

// Texts whose characters lie above 4 GiB, the highest addresses the process has: on 64-bit
// Windows any pointer or function crossing the exports cut to 32 bits would miss them.
namespace {
const void* highReleased = nullptr;
void KX_CDECL releaseHigh(KxText* t) {
    highReleased = t->chars;
    VirtualFree(t->chars, 0, MEM_RELEASE);
    t->chars = nullptr;
}
KxText highText(const std::u16string& s) {
    auto* chars = static_cast<char16_t*>(
        VirtualAlloc(nullptr, (s.size() + 1) * 2, MEM_RESERVE | MEM_COMMIT | MEM_TOP_DOWN, PAGE_READWRITE));
    s.copy(chars, s.size());
    chars[s.size()] = u'\0';
    return {chars, static_cast<uint32_t>(s.size()), releaseHigh};
}
std::u16string asked;
const void* answered = nullptr;
KxText KX_CDECL highRunner(const KxText* pair) {
    asked.assign(pair[0].chars, pair[0].length);
    KxText t = highText(u"[基本段落]|章标题|节标题|");
    answered = t.chars;
    return t;
}
}  // namespace

TEST(PluginExports, FullWidthPointersCrossInBothDirections) {
    KxText reserved = highText(u"");
    const void* reservedChars = reserved.chars;
    if (sizeof(void*) == 8) EXPECT_GT(reinterpret_cast<uintptr_t>(reservedChars), 0xFFFFFFFFull);

    HMODULE lib = LoadLibraryW(KX_DIST_WIN L"\\plugins\\contents.pln");
    ASSERT_TRUE(lib);
    HWND panel = static_cast<HWND>(ui::exportOf<KxGetDlg>(lib, "getDlg")(1, 0, 0, highRunner, reserved));
    ASSERT_TRUE(panel);
    EXPECT_EQ(highReleased, reservedChars);  // released through our function, with its full address

    // Choosing the paragraph-style condition asks the document for its styles through the runner.
    HWND kind = GetDlgItem(panel, 11031);
    SendMessageW(kind, CB_SETCURSEL, 4, 0);
    SendMessageW(panel, WM_COMMAND, MAKEWPARAM(11031, CBN_SELCHANGE), reinterpret_cast<LPARAM>(kind));
    EXPECT_NE(asked.find(u"allParagraphStyles"), std::u16string::npos);
    EXPECT_EQ(highReleased, answered);  // the plug-in released the runner's answer
    EXPECT_GE(SendDlgItemMessageW(panel, 11027, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(L"节标题")),
              0);  // the answer was read whole
    ui::exportOf<KxCloseDlg>(lib, "closeDlg")();
}
