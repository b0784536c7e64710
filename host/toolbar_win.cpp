#include "toolbar_win.h"

#include "host_state.h"
#include "res/resource.h"
#include "settings_win.h"

using kx::host;

void CKestrixDlg::onInit() {
    iniPath_ = kx::settingsPath(module_);
    host().settings = kx::loadSettings(iniPath_);
    // The catalog rows are 1..29; rows without a plug-in are dropped as the catalog grows.
    kx::normalizeSettings(host().settings, [](int row) { return row >= 1 && row <= 29; });

    // At the right edge of the work area, vertically centred.
    RECT work, self;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(hwnd(), &self);
    int w = self.right - self.left, h = self.bottom - self.top;
    SetWindowPos(hwnd(), HWND_TOPMOST, work.right - w, work.top + (work.bottom - work.top - h) / 2, 0, 0,
                 SWP_NOSIZE);
}

void CKestrixDlg::onClose() {
    ShowWindow(hwnd(), SW_HIDE);
    kx::saveSettings(iniPath_, host().settings);
    EndDialog(hwnd(), IDCANCEL);
}

INT_PTR CKestrixDlg::onMessage(UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        onInit();
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wp) == IDC_TOOLBAR_CLOSE || LOWORD(wp) == IDCANCEL) {
            onClose();
            return TRUE;
        }
        break;
    case WM_CLOSE:
        onClose();
        return TRUE;
    }
    return FALSE;
}
