// Drives the running Kestrix toolbar from outside, as the run command's demo does:
//   kxdrive wait            waits until the toolbar is shown
//   kxdrive click ID        presses the toolbar's control ID (posted: a dialog it opens stays open)
//   kxdrive cancel          cancels the dialog the toolbar has open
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

struct OwnedWindow {
    HWND owner, found;
};

BOOL CALLBACK findOwned(HWND w, LPARAM lp) {
    auto* f = reinterpret_cast<OwnedWindow*>(lp);
    if (GetWindow(w, GW_OWNER) != f->owner || !IsWindowVisible(w)) return TRUE;
    f->found = w;
    return FALSE;
}

// A visible dialog owned by the toolbar, waiting up to `tries` tenths of a second.
HWND ownedDialog(HWND toolbar, int tries) {
    OwnedWindow f = {toolbar, nullptr};
    for (int i = 0; i < tries && !f.found; ++i) {
        EnumWindows(findOwned, reinterpret_cast<LPARAM>(&f));
        if (!f.found) Sleep(100);
    }
    return f.found;
}

int fail(const char* what) {
    std::fprintf(stderr, "kxdrive: %s\n", what);
    return 1;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return fail("usage: kxdrive wait | click ID | cancel | close");
    HWND toolbar = findToolbar(300);
    if (!toolbar) return fail("no toolbar window");
    std::wstring verb = argv[1];
    if (verb == L"wait") return 0;
    if (verb == L"click" && argc == 3 && std::iswdigit(argv[2][0])) {
        int id = _wtoi(argv[2]);
        HWND control = GetDlgItem(toolbar, id);
        if (!control) return fail("no such control");
        PostMessageW(toolbar, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
        return 0;
    }
    if (verb == L"cancel") {
        HWND dialog = ownedDialog(toolbar, 100);
        if (!dialog) return fail("no dialog open");
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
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
