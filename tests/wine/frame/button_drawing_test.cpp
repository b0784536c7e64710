// Owner-drawn buttons: the skin's picture buttons of child dialogs and the flat panel buttons.
#include "frame_test_util.h"
#include "screen_win.h"
#include "skin_paint_win.h"

namespace {
// Draws a 90 x 24 button captioned "OK" into a picture, as WM_DRAWITEM asks for it.
test::Pixels drawn(HWND parent, bool pressed, void (*draw)(const DRAWITEMSTRUCT&)) {
    HWND button = CreateWindowW(L"BUTTON", L"OK", WS_CHILD | BS_OWNERDRAW, 0, 0, 90, 24, parent, nullptr, nullptr, nullptr);
    SendMessageW(button, WM_SETFONT, SendMessageW(parent, WM_GETFONT, 0, 0), FALSE);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 90, 24);
    HGDIOBJ old = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item = {ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, pressed ? UINT(ODS_SELECTED) : 0u, button, dc, {0, 0, 90, 24}, 0};
    draw(item);
    test::Pixels p{90, 24, {}};
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 90; ++x) p.data.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    DestroyWindow(button);
    return p;
}

// Text is smoothed: a caption pixel is one near its colour.
bool dark(COLORREF c) { return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100; }
bool light(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }

int count(const test::Pixels& p, bool (*is)(COLORREF)) {
    int n = 0;
    for (COLORREF c : p.data) n += is(c);
    return n;
}

void drawSkin2(const DRAWITEMSTRUCT& item) { kx::drawSkinButton(item, 2); }
}  // namespace

TEST_F(FramePanel, FlatButtonsAreLightAndGreyWhilePressedWithABlackCaption) {
    test::Pixels up = drawn(panel, false, kx::drawFlatButton), down = drawn(panel, true, kx::drawFlatButton);
    EXPECT_EQ(up.at(0, 0), RGB(240, 240, 240));
    EXPECT_EQ(down.at(0, 0), RGB(200, 200, 200));
    EXPECT_GT(count(up, dark), 10);  // the caption
}

TEST_F(FramePanel, SkinButtonsShowTheSkinsPictureAndALightCaptionThatMovesWhilePressed) {
    test::Pixels up = drawn(panel, false, drawSkin2), down = drawn(panel, true, drawSkin2);
    HMODULE self = GetModuleHandleW(nullptr);
    test::Pixels normal = test::stretched(self, 11003, 90, 24), pressed = test::stretched(self, 11031, 90, 24);
    EXPECT_EQ(up.at(1, 1), normal.at(1, 1));
    EXPECT_EQ(down.at(1, 1), pressed.at(1, 1));
    EXPECT_GT(count(up, light), 10);  // the caption
    // The caption one pixel right and down while pressed: its light pixels' first row moves.
    auto firstRow = [](const test::Pixels& p) {
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (light(p.at(x, y))) return y;
        return -1;
    };
    EXPECT_EQ(firstRow(down), firstRow(up) + 1);
}
