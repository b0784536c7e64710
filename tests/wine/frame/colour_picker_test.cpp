// The CMYK colour picker driven as a user would: swatches, slider keys, OK and Cancel.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "color_dlg_win.h"
#include "frame_ids.h"
#include "frame_test_util.h"
#include "plugin_ids.h"
#include "screen_win.h"

namespace {
const int kValueEdits[4] = {IDC_COLOR_C_VALUE, IDC_COLOR_M_VALUE, IDC_COLOR_Y_VALUE, IDC_COLOR_K_VALUE};
const int kSliders[4] = {IDC_COLOR_C_SLIDER, IDC_COLOR_M_SLIDER, IDC_COLOR_Y_SLIDER, IDC_COLOR_K_SLIDER};

std::wstring shownValues(HWND dlg) {
    std::wstring all;
    for (int id : kValueEdits) {
        wchar_t buf[16] = {};
        GetDlgItemTextW(dlg, id, buf, 16);
        all += std::wstring(all.empty() ? L"" : L",") + buf;
    }
    return all;
}

std::wstring sliderPositions(HWND dlg) {
    std::wstring all;
    for (int id : kSliders)
        all += (all.empty() ? L"" : L",") + std::to_wstring(SendDlgItemMessageW(dlg, id, TBM_GETPOS, 0, 0));
    return all;
}

test::Pixels preview(HWND dlg) {
    HWND box = GetDlgItem(dlg, IDC_COLOR_PREVIEW);
    UpdateWindow(box);
    return test::capture(box);
}

void press(HWND dlg, int id) {
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

// Keys as a user presses them on a focused slider; the slider tells the dialog itself.
void keys(HWND dlg, int slider, UINT key, int times) {
    HWND s = GetDlgItem(dlg, slider);
    for (int i = 0; i < times; ++i) {
        SendMessageW(s, WM_KEYDOWN, key, 0);
        SendMessageW(s, WM_KEYUP, key, 0);
    }
}

constexpr COLORREF kWhite = RGB(255, 255, 255), kCrossRed = RGB(255, 0, 0);
}  // namespace

TEST_F(FramePanel, PickerOpenedWithNoColourShowsZerosAndTheCrossedPreview_CancelKeepsTheValue) {
    kx::Cmyk value = kx::kNoColour;
    duringModal([&] {
        HWND dlg = findWindow(L"CMYK");
        ASSERT_TRUE(dlg);
        EXPECT_EQ(shownValues(dlg), L"0,0,0,0");
        EXPECT_EQ(sliderPositions(dlg), L"0,0,0,0");
        test::Pixels p = preview(dlg);
        EXPECT_EQ(p.at(1, 1), kWhite);
        EXPECT_EQ(p.at(p.width - 2, p.height - 2), kWhite);
        EXPECT_EQ(p.at(p.width / 2, p.height / 2), kCrossRed);  // on the diagonal
        EXPECT_EQ(p.at(p.width - 1, 0), kCrossRed);

        press(dlg, IDC_SWATCH_8);
        EXPECT_EQ(shownValues(dlg), L"0,100,100,0");
        EXPECT_EQ(preview(dlg).at(p.width / 2, p.height / 2), RGB(255, 0, 0));
        SetFocus(GetDlgItem(dlg, IDC_COLOR_K_SLIDER));
        keys(dlg, IDC_COLOR_K_SLIDER, VK_NEXT, 4);   // page size 10
        keys(dlg, IDC_COLOR_K_SLIDER, VK_RIGHT, 2);  // line size 5
        EXPECT_EQ(shownValues(dlg), L"0,100,100,50");
        test::Pixels red = preview(dlg);
        EXPECT_EQ(red.at(1, 1), RGB(127, 0, 0));
        EXPECT_EQ(red.at(red.width / 2, red.height / 2), RGB(127, 0, 0));
        test::pump(100);  // let the edits repaint before the picture
        EXPECT_TRUE(test::saveScreenshot("colour-picker"));
        press(dlg, IDCANCEL);
    });
    EXPECT_FALSE(colorDlg::pick(panel, value));
    EXPECT_EQ(value, kx::kNoColour);
}

TEST_F(FramePanel, PickerOkReturnsTheShownColourAndNoColourAsMinusOnes) {
    refDlg(3, 2, 1);
    kx::Cmyk value{10, 20, 30, 40};
    std::wstring ok, cancel;
    duringModal([&] {
        HWND dlg = findWindow(L"CMYK");
        ASSERT_TRUE(dlg);
        EXPECT_EQ(shownValues(dlg), L"10,20,30,40");
        EXPECT_EQ(sliderPositions(dlg), L"10,20,30,40");
        wchar_t buf[32] = {};
        GetDlgItemTextW(dlg, IDOK, buf, 32);
        ok = buf;
        GetDlgItemTextW(dlg, IDCANCEL, buf, 32);
        cancel = buf;
        keys(dlg, IDC_COLOR_C_SLIDER, VK_LEFT, 1);
        EXPECT_EQ(shownValues(dlg), L"5,20,30,40");
        test::pump(100);
        EXPECT_TRUE(test::saveScreenshot("colour-picker-english-orange"));
        press(dlg, IDOK);
    });
    EXPECT_TRUE(colorDlg::pick(panel, value));
    EXPECT_EQ(value, (kx::Cmyk{5, 20, 30, 40}));
    EXPECT_EQ(ok, L"OK");
    EXPECT_EQ(cancel, L"Cancel");

    duringModal([&] {
        HWND dlg = findWindow(L"CMYK");
        ASSERT_TRUE(dlg);
        press(dlg, IDC_SWATCH_1);
        EXPECT_EQ(shownValues(dlg), L"0,0,0,0");
        press(dlg, IDOK);
    });
    EXPECT_TRUE(colorDlg::pick(panel, value));
    EXPECT_EQ(value, kx::kNoColour);

    // A slider moved out of no colour starts from the zeros shown.
    duringModal([&] {
        HWND dlg = findWindow(L"CMYK");
        ASSERT_TRUE(dlg);
        keys(dlg, IDC_COLOR_Y_SLIDER, VK_NEXT, 1);
        press(dlg, IDOK);
    });
    EXPECT_TRUE(colorDlg::pick(panel, value));
    EXPECT_EQ(value, (kx::Cmyk{0, 0, 10, 0}));
}
