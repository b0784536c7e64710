// The panel frame of the real plug-ins as the host drives them: skins repaint background,
// title strip and "X" at once; "X" and Cancel only hide.
#include <gtest/gtest.h>

#include <string>

#include "kx_abi.h"
#include "kx_text.h"
#include "module_win.h"
#include "screen_win.h"

namespace {
KxText KX_CDECL emptyRunner(const KxText*) { return kx::makeText(u""); }

struct Plugin {
    const wchar_t* name;
    HMODULE lib = nullptr;
    HWND panel = nullptr;
};

// Per skin: background colour, title strip bitmap, "X" bitmap.
struct SkinRow {
    int skin;
    COLORREF background;
    int strip, close;
};
const SkinRow kSkins[] = {
    {0, 0x00474747, 11005, 11012},
    {1, 0x0078420D, 11006, 11022},
    {2, 0x000833A9, 11007, 11023},
    {3, 0x00385B10, 11008, 11024},
};
constexpr int kStrip = 11024, kTitle = 11025, kClose = 11004;

// The part of picture `p` in the columns [left, right).
test::Pixels columns(const test::Pixels& p, int left, int right) {
    test::Pixels out{right - left, p.height, {}};
    for (int y = 0; y < p.height; ++y)
        for (int x = left; x < right; ++x) out.data.push_back(p.at(x, y));
    return out;
}
}  // namespace

TEST(PanelFrame, EverySkinRepaintsBackgroundTitleStripAndCloseAtOnce) {
    Plugin plugins[] = {{L"contents"}, {L"morvex"}, {L"quellin"}};
    int left = 200;
    for (Plugin& p : plugins) {
        p.lib = LoadLibraryW((KX_DIST_WIN L"\\plugins\\" + std::wstring(p.name) + L".pln").c_str());
        ASSERT_TRUE(p.lib);
        auto getDlg = ui::exportOf<KxGetDlg>(p.lib, "getDlg");
        p.panel = static_cast<HWND>(getDlg(1, 0, 1, emptyRunner, kx::makeText(u"")));
        ASSERT_TRUE(p.panel);
        SetWindowPos(p.panel, HWND_TOPMOST, left, 100, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        RECT r;
        GetWindowRect(p.panel, &r);
        left = r.right + 20;
    }
    for (const SkinRow& row : kSkins) {
        for (Plugin& p : plugins) ui::exportOf<KxRefDlg>(p.lib, "refDlg")(3, row.skin, 1);
        test::pump(200);
        for (Plugin& p : plugins) {
            SCOPED_TRACE(testing::Message() << std::string(p.name, p.name + wcslen(p.name)) << " skin " << row.skin);
            test::Pixels shot = test::capture(p.panel);
            EXPECT_EQ(shot.at(4, shot.height - 4), row.background);

            // The strip between the title and "X" (where the hidden "2" is) shows its bitmap.
            RECT strip = test::controlRect(p.panel, kStrip), title = test::controlRect(p.panel, kTitle),
                 close = test::controlRect(p.panel, kClose);
            test::Pixels drawn = test::capture(p.panel, strip);
            test::Pixels expected = test::stretched(p.lib, row.strip, drawn.width, drawn.height);
            ASSERT_EQ(expected.width, drawn.width) << "no strip bitmap";
            EXPECT_TRUE(test::samePixels(columns(drawn, title.right - strip.left, close.left - strip.left),
                                         columns(expected, title.right - strip.left, close.left - strip.left)));

            test::Pixels x = test::capture(p.panel, close);
            EXPECT_TRUE(test::samePixels(x, test::stretched(p.lib, row.close, x.width, x.height)));
        }
        EXPECT_TRUE(test::saveScreenshot("panels-skin" + std::to_string(row.skin)));
    }
    for (Plugin& p : plugins) {
        SendMessageW(p.panel, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_FALSE(IsWindowVisible(p.panel));
        EXPECT_TRUE(IsWindow(p.panel));  // only hidden
        ui::exportOf<KxCloseDlg>(p.lib, "closeDlg")();
        EXPECT_FALSE(IsWindow(p.panel));
    }
}
