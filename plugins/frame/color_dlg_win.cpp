#include "color_dlg_win.h"

#include <commctrl.h>

#include "frame_ids.h"
#include "picker_parts_win.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"

namespace {
const int kSliders[4] = {IDC_COLOR_C_SLIDER, IDC_COLOR_M_SLIDER, IDC_COLOR_Y_SLIDER, IDC_COLOR_K_SLIDER};
const int kValues[4] = {IDC_COLOR_C_VALUE, IDC_COLOR_M_VALUE, IDC_COLOR_Y_VALUE, IDC_COLOR_K_VALUE};
constexpr COLORREF kCrossRed = 0x000000FF;

void line(HDC dc, COLORREF colour, int width, POINT from, POINT to) {
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// No colour: white, crossed out from the top right to the bottom left corner.
void drawNoColour(HDC dc, const RECT& r) {
    kx::fillBox(dc, r, RGB(255, 255, 255));
    line(dc, kCrossRed, 2, {r.right - 1, r.top}, {r.left, r.bottom - 1});
}

void drawSwatch(const DRAWITEMSTRUCT& item, const kx::Cmyk& value) {
    const RECT& r = item.rcItem;
    if (kx::isNoColour(value))
        drawNoColour(item.hDC, r);
    else
        kx::fillBox(item.hDC, r, kx::screenColour(value));
    line(item.hDC, RGB(0, 0, 0), 1, {r.left, r.bottom - 1}, {r.left, r.top});
    line(item.hDC, RGB(0, 0, 0), 1, {r.left, r.top}, {r.right, r.top});
    line(item.hDC, RGB(255, 255, 255), 1, {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1});
    line(item.hDC, RGB(255, 255, 255), 1, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1});
}

const kx::Swatch* swatchOf(int id) {
    for (const kx::Swatch& s : kx::kSwatches)
        if (s.buttonId == id) return &s;
    return nullptr;
}
}  // namespace

colorDlg::~colorDlg() {
    if (valueFont_) DeleteObject(valueFont_);
}

bool colorDlg::pick(HWND owner, kx::Cmyk& value) {
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    colorDlg dlg(value);
    if (dlg.runModal(kx::pluginModule(), IDD_COLOR, owner) != IDOK) return false;
    value = dlg.value();
    return true;
}

void colorDlg::onInitDialog() {
    valueFont_ = kx::valueFieldFont(item(kValues[0]));
    for (int id : kValues) SendDlgItemMessageW(hwnd(), id, WM_SETFONT, reinterpret_cast<WPARAM>(valueFont_), FALSE);
    for (int id : kSliders) kx::setUpSlider(item(id), 100, 5, 10);
    SetDlgItemTextW(hwnd(), IDOK, kx::text(12).c_str());
    SetDlgItemTextW(hwnd(), IDCANCEL, kx::text(13).c_str());
    refresh();
}

void colorDlg::refresh() {
    bool none = kx::isNoColour(value_);
    const int shown[4] = {none ? 0 : value_.c, none ? 0 : value_.m, none ? 0 : value_.y, none ? 0 : value_.k};
    for (int i = 0; i < 4; ++i) {
        SendDlgItemMessageW(hwnd(), kSliders[i], TBM_SETPOS, TRUE, shown[i]);
        SetDlgItemInt(hwnd(), kValues[i], static_cast<UINT>(shown[i]), FALSE);
    }
    InvalidateRect(item(IDC_COLOR_PREVIEW), nullptr, FALSE);
}

// All four at once: a slider moved out of no colour starts from the zeros the others show.
void colorDlg::readSliders() {
    int at[4];
    for (int i = 0; i < 4; ++i) at[i] = static_cast<int>(SendDlgItemMessageW(hwnd(), kSliders[i], TBM_GETPOS, 0, 0));
    value_ = {at[0], at[1], at[2], at[3]};
}

void colorDlg::drawPreview(const DRAWITEMSTRUCT& item) const {
    if (kx::isNoColour(value_))
        drawNoColour(item.hDC, item.rcItem);
    else
        kx::fillBox(item.hDC, item.rcItem, kx::screenColour(value_));
}

INT_PTR colorDlg::onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_HSCROLL:  // also sent while a slider is dragged, so the values follow it
        readSliders();
        refresh();
        return TRUE;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (item.CtlID == IDC_COLOR_PREVIEW) {
            drawPreview(item);
            return TRUE;
        }
        if (const kx::Swatch* swatch = swatchOf(static_cast<int>(item.CtlID))) {
            drawSwatch(item, swatch->value);
            return TRUE;
        }
        break;  // OK and Cancel: the skin's buttons
    }
    case WM_COMMAND:
        if (HIWORD(wp) != BN_CLICKED) break;
        if (const kx::Swatch* swatch = swatchOf(LOWORD(wp))) {
            value_ = swatch->value;
            refresh();
            return TRUE;
        }
        if (LOWORD(wp) == IDOK) {
            refresh();
            EndDialog(hwnd(), IDOK);
            return TRUE;
        }
        if (LOWORD(wp) == IDCANCEL) {
            EndDialog(hwnd(), IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
