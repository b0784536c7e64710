#include "owner_list_box_win.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "plugin_ids.h"

namespace {
constexpr UINT_PTR kSubclassId = 1;

void fill(HDC dc, RECT r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}
}  // namespace

COwnerListBox::~COwnerListBox() {
    if (list_ && IsWindow(list_)) RemoveWindowSubclass(list_, subclassProc, kSubclassId);
    if (font_) DeleteObject(font_);
}

void COwnerListBox::attach(HWND list, HWND noticeWindow) {
    list_ = list;
    notice_ = noticeWindow;
    // The items' font: 10 points, normal weight, the list box's own face.
    LOGFONTW face = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)), sizeof face, &face);
    HDC dc = GetDC(list);
    face.lfHeight = -MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72);
    face.lfWeight = FW_NORMAL;
    font_ = CreateFontIndirectW(&face);
    int height = itemHeight;
    if (height <= 0) {
        HGDIOBJ old = SelectObject(dc, font_);
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        height = 2 * metrics.tmHeight + 10;
    }
    ReleaseDC(list, dc);
    SendMessageW(list, LB_SETITEMHEIGHT, 0, height);
    SetWindowSubclass(list, subclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void COwnerListBox::draw(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) return;
    RECT r = item.rcItem;
    r.top += verticalInset;
    r.bottom -= verticalInset;
    const bool selected = item.itemState & ODS_SELECTED;
    if (selected) {
        fill(item.hDC, r, selectedBackground);
        SetTextColor(item.hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        fill(item.hDC, r, normalBackground);
        HBRUSH frame = CreateSolidBrush(frameColour);
        RECT inner = r;
        FrameRect(item.hDC, &inner, frame);
        InflateRect(&inner, -1, -1);
        FrameRect(item.hDC, &inner, frame);
        DeleteObject(frame);
        SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
    }
    const LRESULT length = SendMessageW(list_, LB_GETTEXTLEN, item.itemID, 0);
    std::vector<wchar_t> text(static_cast<size_t>(length > 0 ? length : 0) + 1);
    SendMessageW(list_, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
    const std::wstring shown = L"\u00b7 " + std::wstring(text.data());
    r.left += 5;
    SetBkMode(item.hDC, TRANSPARENT);
    HGDIOBJ old = SelectObject(item.hDC, font_);
    DrawTextW(item.hDC, shown.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(item.hDC, old);
}

LRESULT CALLBACK COwnerListBox::subclassProc(HWND list, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    const LRESULT result = DefSubclassProc(list, msg, wp, lp);
    if (msg == WM_LBUTTONUP) {
        auto* self = reinterpret_cast<COwnerListBox*>(data);
        PostMessageW(self->notice_, KX_LIST_SELECTION_NOTICE, 0, SendMessageW(list, LB_GETCURSEL, 0, 0));
    }
    return result;
}
