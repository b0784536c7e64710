/*
 * One owner-painted toolbar row for a catalog plug-in. It paints the skin's row bitmap for its
 * current look plus the recoloured icon, shows the localized name, and on button release opens its
 * plug-in through the toolbar. preTranslate passes mouse moves, presses and releases to the
 * toolbar first, so dragging on a row drags the toolbar. show changes the look and repaints.
 */
#include "row_win.h"

#include "catalog.h"
#include "host_state.h"
#include "paint_win.h"
#include "res/resource.h"
#include "toolbar_win.h"

using kx::host;

namespace {
constexpr int kNamePoints = 11;
}

bgDlg::~bgDlg() {
    destroy();
    if (font_) DeleteObject(font_);
}

bool bgDlg::preTranslate(const MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN:
        // Only Enter and Escape are reported as handled; the mouse messages below go to the
        // toolbar and still continue.
        return msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE;
    case WM_MOUSEMOVE:
        toolbar_.dragTo(screenPoint(msg), (msg.wParam & MK_LBUTTON) != 0);
        break;
    case WM_LBUTTONDOWN:
        toolbar_.press(screenPoint(msg));
        break;
    case WM_LBUTTONUP:
        toolbar_.release(false);
        break;
    }
    return false;
}

void bgDlg::show(kx::RowLook look) {
    look_ = look;
    InvalidateRect(hwnd(), nullptr, FALSE);  // the paint covers everything: no erase
}

void bgDlg::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd(), &ps);
    const int skin = host().settings.skin;
    RECT client;
    GetClientRect(hwnd(), &client);
    kx::drawBitmap(dc, toolbar_.module(), kx::rowBitmap(look_, skin), client);
    RECT icon;
    GetWindowRect(item(IDC_ROW_ICON), &icon);
    // Converts the icon control's screen rectangle to row-client coordinates, treating its two
    // corners as points.
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&icon), 2);
    kx::drawGlyph(dc, toolbar_.module(), kx::catalogIcon(index_), icon, kx::skinText(skin));
    EndPaint(hwnd(), &ps);
}

INT_PTR bgDlg::onMessage(UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG: {
        font_ = kx::pointFont(kNamePoints);
        SendDlgItemMessageW(hwnd(), IDC_ROW_NAME, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        std::u16string_view name = kx::catalogName(host().settings.language, index_);
        SetDlgItemTextW(hwnd(), IDC_ROW_NAME, std::wstring(name.begin(), name.end()).c_str());
        return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wp);
        SetTextColor(dc, kx::skinText(host().settings.skin));
        SetBkMode(dc, TRANSPARENT);
        // A hollow brush with transparent mode lets the painted row bitmap show behind the name
        // text.
        return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    }
    case WM_ERASEBKGND:
        // Reports the erase as done, so nothing is drawn under the paint.
        SetWindowLongPtrW(hwnd(), DWLP_MSGRESULT, 1);  // the paint covers the whole row
        return TRUE;
    case WM_PAINT:
        paint();
        return TRUE;
    case WM_LBUTTONDOWN:
        show(kx::RowLook::Pressed);
        return TRUE;
    case WM_LBUTTONUP:
        show(kx::RowLook::Hover);
        toolbar_.openPlugin(index_);
        return TRUE;
    case WM_MOUSEMOVE: {
        // Leave tracking ends after each WM_MOUSELEAVE, so each move re-arms it; the leave then
        // returns the row to Normal.
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, hwnd(), 0};
        TrackMouseEvent(&track);
        if (look_ != kx::RowLook::Hover) show(kx::RowLook::Hover);
        return TRUE;
    }
    case WM_MOUSELEAVE:
        show(kx::RowLook::Normal);
        return TRUE;
    }
    return FALSE;
}
