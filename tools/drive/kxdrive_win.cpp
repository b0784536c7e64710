// Drives the running Kestrix toolbar from outside, as the run command's demo does:
//   kxdrive wait            waits until the toolbar is shown
//   kxdrive click ID        presses the toolbar's control ID
//   kxdrive close           closes the toolbar and waits until the program has ended
#include <windows.h>

#include <cstdio>
#include <string>
#include <cwchar>
#include <cwctype>

namespace {
HWND findToolbar(int tries) {
    for (int i = 0; i < tries; ++i) {
        HWND w = FindWindowW(L"#32770", L"Kestrix");
        if (w && IsWindowVisible(w)) return w;
        Sleep(100);
    }
    return nullptr;
}

int fail(const char* what) {
    std::fprintf(stderr, "kxdrive: %s\n", what);
    return 1;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return fail("usage: kxdrive wait | click ID | close");
    HWND toolbar = findToolbar(300);
    if (!toolbar) return fail("no toolbar window");
    std::wstring verb = argv[1];
    if (verb == L"wait") return 0;
    if (verb == L"click" && argc == 3 && std::iswdigit(argv[2][0])) {
        int id = _wtoi(argv[2]);
        HWND control = GetDlgItem(toolbar, id);
        if (!control) return fail("no such control");
        SendMessageW(toolbar, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
        return 0;
    }
    if (verb == L"close") {
        DWORD pid = 0;
        GetWindowThreadProcessId(toolbar, &pid);
        HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
        PostMessageW(toolbar, WM_CLOSE, 0, 0);
        DWORD waited = process ? WaitForSingleObject(process, 20000) : WAIT_FAILED;
        if (process) CloseHandle(process);
        return waited == WAIT_OBJECT_0 ? 0 : fail("the program did not end");
    }
    return fail("unknown command");
}
