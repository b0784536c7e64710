#include "picker_parts_win.h"

#include <commctrl.h>

namespace kx {

void fillBox(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

HFONT valueFieldFont(HWND edit) {
    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), sizeof font, &font);
    font.lfHeight = 18;
    return CreateFontIndirectW(&font);
}

void setUpSlider(HWND slider, int max, int lineSize, int pageSize) {
    SendMessageW(slider, TBM_SETTICFREQ, 10, 0);
    SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(0, max));
    SendMessageW(slider, TBM_SETLINESIZE, 0, lineSize);
    SendMessageW(slider, TBM_SETPAGESIZE, 0, pageSize);
}

}  // namespace kx
