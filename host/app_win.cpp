// Program start: one instance at a time, then the toolbar runs until it is closed.
#include <windows.h>
#include <commctrl.h>

#include "toolbar_win.h"

class CKestrixApp {
public:
    ~CKestrixApp() {
        if (mutex_) CloseHandle(mutex_);
    }

    int run(HINSTANCE module) {
        mutex_ = CreateMutexW(nullptr, FALSE, L"Kestrix");
        if (GetLastError() == ERROR_ALREADY_EXISTS) return 0;  // leave the running one alone

        INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);

        CKestrixDlg toolbar(module);
        toolbar.run();
        return 0;
    }

private:
    HANDLE mutex_ = nullptr;  // held for the life of the process
};

int WINAPI wWinMain(HINSTANCE module, HINSTANCE, PWSTR, int) {
    CKestrixApp app;
    return app.run(module);
}
