#include "skin_paint_win.h"

#include <string>

#include "plugin_module_win.h"
#include "skin.h"

namespace kx {

void stretchBitmap(HDC dc, const RECT& to, int bitmapId) {
    HBITMAP bitmap = LoadBitmapW(pluginModule(), MAKEINTRESOURCEW(bitmapId));
    if (!bitmap) return;
    BITMAP size;
    GetObjectW(bitmap, sizeof size, &size);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, source, 0, 0, size.bmWidth,
               size.bmHeight, SRCCOPY);
    SetStretchBltMode(dc, oldMode);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
}

static std::wstring caption(HWND button) {
    wchar_t buf[256] = {};
    GetWindowTextW(button, buf, 256);
    return buf;
}

// The caption on one line, centred in `box`, in the button's own font.
static void drawCaption(const DRAWITEMSTRUCT& item, RECT box, COLORREF colour) {
    HGDIOBJ oldFont = SelectObject(item.hDC, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    SetTextColor(item.hDC, colour);
    int oldMode = SetBkMode(item.hDC, TRANSPARENT);
    DrawTextW(item.hDC, caption(item.hwndItem).c_str(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetBkMode(item.hDC, oldMode);
    SelectObject(item.hDC, oldFont);
}

void drawSkinButton(const DRAWITEMSTRUCT& item, int skin) {
    bool pressed = item.itemState & ODS_SELECTED;
    stretchBitmap(item.hDC, item.rcItem, pressed ? skinArt(skin).buttonPressed : skinArt(skin).button);
    RECT box = item.rcItem;
    if (pressed) OffsetRect(&box, 1, 1);
    drawCaption(item, box, kSkinText);
}

void drawFlatButton(const DRAWITEMSTRUCT& item) {
    HBRUSH face = CreateSolidBrush(item.itemState & ODS_SELECTED ? kFlatFacePressed : kFlatFace);
    FillRect(item.hDC, &item.rcItem, face);
    DeleteObject(face);
    drawCaption(item, item.rcItem, kFlatCaption);
}

void SkinBrush::set(COLORREF colour) {
    release();
    brush_ = CreateSolidBrush(colour);
}

void SkinBrush::release() {
    if (brush_) DeleteObject(brush_);
    brush_ = nullptr;
}

bool isControlClass(HWND control, const wchar_t* cls) {
    wchar_t name[32] = {};
    GetClassNameW(control, name, 32);
    return lstrcmpiW(name, cls) == 0;
}

INT_PTR skinLabel(HDC dc, HBRUSH background) {
    SetTextColor(dc, kSkinText);
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(background);
}

}  // namespace kx
