// colorRGB, the RGB picker, driven as a user would: presets, OK and Cancel.
#include <windows.h>

#include <string>

#include "color_rgb_win.h"
#include "frame_ids.h"
#include "frame_test_util.h"
#include "plugin_ids.h"
#include "screen_win.h"

namespace {
std::wstring shownValues(HWND dlg) {
    std::wstring all;
    for (int id : {IDC_RGB_R_VALUE, IDC_RGB_G_VALUE, IDC_RGB_B_VALUE}) {
        wchar_t buf[16] = {};
        GetDlgItemTextW(dlg, id, buf, 16);
        all += std::wstring(all.empty() ? L"" : L",") + buf;
    }
    return all;
}

void press(HWND dlg, int id) {
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

COLORREF previewCentre(HWND dlg) {
    HWND box = GetDlgItem(dlg, IDC_COLOR_PREVIEW);
    InvalidateRect(box, nullptr, FALSE);
    UpdateWindow(box);
    const test::Pixels p = test::capture(box);
    return p.at(p.width / 2, p.height / 2);
}
}  // namespace

TEST_F(FramePanel, RgbPickerPresetNineGivesItsColourOnOk) {
    kx::quellin::Rgb value{0, 0, 0};
    std::wstring shown;
    COLORREF preview = 0;
    duringModal([&] {
        HWND dlg = findWindow(L"设置警示色");
        ASSERT_TRUE(dlg);
        press(dlg, IDC_SWATCH_9);
        shown = shownValues(dlg);
        preview = previewCentre(dlg);
        test::pump(100);  // painted before the picture is taken
        test::saveScreenshot("quellin_rgb_picker");
        press(dlg, IDOK);
    });
    ASSERT_TRUE(colorRGB::pick(panel, value));
    EXPECT_EQ(shown, L"255,100,0");
    EXPECT_EQ(preview, RGB(255, 100, 0));
    EXPECT_EQ(kx::quellin::colourValue(value), 255u + 100u * 256u);
}

TEST_F(FramePanel, RgbPickerOkWithoutChangesKeepsBlack_CancelKeepsTheCallersValue) {
    kx::quellin::Rgb value{0, 0, 0};
    duringModal([&] { press(findWindow(L"设置警示色"), IDOK); });
    ASSERT_TRUE(colorRGB::pick(panel, value));
    EXPECT_EQ(kx::quellin::colourValue(value), 0u);
    duringModal([&] {
        HWND dlg = findWindow(L"设置警示色");
        press(dlg, IDC_SWATCH_1);
        press(dlg, IDCANCEL);
    });
    EXPECT_FALSE(colorRGB::pick(panel, value));
    EXPECT_EQ(kx::quellin::colourValue(value), 0u);
}
