#include "about_win.h"

#include <string>

#include "host_state.h"
#include "paint_win.h"
#include "res/resource.h"

namespace {
constexpr int kPicture = 254;
constexpr int kPictureButton = IDCANCEL;  // covers the whole panel: a click closes it
constexpr int kNumber = IDC_ABOUT_NUMBER;
constexpr COLORREF kNumberColour = RGB(0, 97, 24);

RECT rectIn(HWND parent, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}
}  // namespace

void verPanel::run(HWND owner) { runModal(module_, IDD_ABOUT, owner); }

verPanel::~verPanel() {
    if (numberFont_) DeleteObject(numberFont_);
}

// The number's static lies on the picture. Each control paints its own whole area (the static
// the piece of the picture behind it, then the number), so the order in which overlapping
// siblings paint cannot matter.
void verPanel::drawPicture(const DRAWITEMSTRUCT& d) {
    RECT panel;
    GetClientRect(hwnd(), &panel);
    RECT self = rectIn(hwnd(), d.hwndItem);
    RECT picture = {panel.left - self.left, panel.top - self.top, panel.right - self.left, panel.bottom - self.top};
    int saved = SaveDC(d.hDC);
    IntersectClipRect(d.hDC, d.rcItem.left, d.rcItem.top, d.rcItem.right, d.rcItem.bottom);
    kx::drawBitmap(d.hDC, module_, kPicture, picture);
    RestoreDC(d.hDC, saved);
    if (d.CtlID != kNumber) return;
    wchar_t text[16];
    GetWindowTextW(d.hwndItem, text, 16);
    HGDIOBJ old = SelectObject(d.hDC, numberFont_);
    SetTextColor(d.hDC, kNumberColour);
    SetBkMode(d.hDC, TRANSPARENT);
    RECT r = d.rcItem;
    DrawTextW(d.hDC, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(d.hDC, old);
}

INT_PTR verPanel::onMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG: {
        HDC screen = GetDC(nullptr);
        int height = -MulDiv(12, GetDeviceCaps(screen, LOGPIXELSY), 72);
        ReleaseDC(nullptr, screen);
        numberFont_ = CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
        SetDlgItemTextW(hwnd(), kNumber, std::to_wstring(kx::kProgramVersion).c_str());
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (d.CtlID != kPictureButton && d.CtlID != kNumber) return FALSE;
        drawPicture(d);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wp) == kPictureButton) {
            EndDialog(hwnd(), IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
