#include "face_dlg_win.h"

#include "frame_ids.h"
#include "plugin_state.h"
#include "texts_win.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE pluginModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

faceDlg& panel() {
    static faceDlg dlg;
    return dlg;
}

void faceDlg::applyLanguageAndSkin() {
    SetDlgItemTextW(hwnd(), IDC_PANEL_TITLE, ui::loadText(pluginModule(), kx::plugin().language(), 1).c_str());
    InvalidateRect(hwnd(), nullptr, TRUE);
}

INT_PTR faceDlg::onMessage(UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        ShowWindow(item(IDC_PANEL_BACK), SW_HIDE);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wp) == IDC_PANEL_CLOSE || LOWORD(wp) == IDCANCEL) {
            ShowWindow(hwnd(), SW_HIDE);  // hiding keeps the panel's state
            return TRUE;
        }
        break;
    }
    return FALSE;
}
