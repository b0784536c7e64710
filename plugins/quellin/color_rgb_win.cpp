#include "color_rgb_win.h"

#include <commctrl.h>

#include "frame_ids.h"
#include "picker_parts_win.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"

using kx::quellin::kRgbPresets;
using kx::quellin::RgbPreset;

namespace {
constexpr int kCaptionText = 115;
const int kSliders[3] = {IDC_COLOR_C_SLIDER, IDC_COLOR_M_SLIDER, IDC_COLOR_Y_SLIDER};
const int kValues[3] = {IDC_RGB_R_VALUE, IDC_RGB_G_VALUE, IDC_RGB_B_VALUE};

const RgbPreset* presetOf(int id) {
    for (const RgbPreset& p : kRgbPresets)
        if (p.buttonId == id) return &p;
    return nullptr;
}

COLORREF screen(const kx::quellin::Rgb& v) { return RGB(v.r, v.g, v.b); }
}  // namespace

colorRGB::~colorRGB() {
    if (valueFont_) DeleteObject(valueFont_);
}

bool colorRGB::pick(HWND owner, kx::quellin::Rgb& value) {
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    colorRGB dlg(value);
    if (dlg.runModal(kx::pluginModule(), IDD_COLOR_RGB, owner) != IDOK) return false;
    value = dlg.value();
    return true;
}

void colorRGB::onInitDialog() {
    valueFont_ = kx::valueFieldFont(item(kValues[0]));
    for (int id : kValues) SendDlgItemMessageW(hwnd(), id, WM_SETFONT, reinterpret_cast<WPARAM>(valueFont_), FALSE);
    for (int id : kSliders) kx::setUpSlider(item(id), 255, 10, 15);
    SetWindowTextW(hwnd(), kx::text(kCaptionText).c_str());
    SetDlgItemTextW(hwnd(), IDOK, kx::text(12).c_str());
    SetDlgItemTextW(hwnd(), IDCANCEL, kx::text(13).c_str());
    refresh();
}

void colorRGB::refresh() {
    const int channels[3] = {value_.r, value_.g, value_.b};
    for (int i = 0; i < 3; ++i) {
        SendDlgItemMessageW(hwnd(), kSliders[i], TBM_SETPOS, TRUE, channels[i]);
        SetDlgItemInt(hwnd(), kValues[i], static_cast<UINT>(channels[i]), FALSE);
    }
    InvalidateRect(item(IDC_COLOR_PREVIEW), nullptr, FALSE);
}

INT_PTR colorRGB::onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_HSCROLL:  // also while a slider is dragged
        for (int i = 0; i < 3; ++i) {
            if (reinterpret_cast<HWND>(lp) != item(kSliders[i])) continue;
            int* channel[3] = {&value_.r, &value_.g, &value_.b};
            *channel[i] = static_cast<int>(SendMessageW(item(kSliders[i]), TBM_GETPOS, 0, 0));
        }
        refresh();
        return TRUE;
    case WM_DRAWITEM: {
        const auto& drawn = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (drawn.CtlID == IDC_COLOR_PREVIEW) {
            kx::fillBox(drawn.hDC, drawn.rcItem, screen(value_));
            return TRUE;
        }
        if (const RgbPreset* preset = presetOf(static_cast<int>(drawn.CtlID))) {
            kx::fillBox(drawn.hDC, drawn.rcItem, screen(preset->value));  // no caption, no edge lines
            return TRUE;
        }
        break;  // OK and Cancel: the skin's buttons
    }
    case WM_COMMAND:
        if (HIWORD(wp) != BN_CLICKED) break;
        if (const RgbPreset* preset = presetOf(LOWORD(wp))) {
            value_ = preset->value;
            refresh();
            return TRUE;
        }
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
            if (LOWORD(wp) == IDOK) refresh();
            EndDialog(hwnd(), LOWORD(wp));
            return TRUE;
        }
        break;
    }
    return FALSE;
}
