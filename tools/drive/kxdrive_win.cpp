// Drives the running Kestrix toolbar from outside, as the run command's demo does:
//   kxdrive wait            waits until the toolbar is shown
//   kxdrive click ID        presses the toolbar's control ID (posted: a dialog it opens stays open)
//   kxdrive cancel          cancels the dialog the toolbar has open
//   kxdrive row N           clicks plug-in row N (1 = top row) with the mouse
//   kxdrive close           closes the toolbar and waits until the program has ended
// and the verbs for the open plug-in panel of panel_drive_win.cpp.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include <cwchar>
#include <cwctype>

#include "panel_drive_win.h"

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

// The toolbar's plug-in rows (child dialogs), top to bottom.
std::vector<HWND> rowsOf(HWND toolbar) {
    std::vector<HWND> rows;
    for (HWND w = GetWindow(toolbar, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        wchar_t cls[16] = {};
        GetClassNameW(w, cls, 16);
        if (std::wstring(cls) == L"#32770") rows.push_back(w);
    }
    auto top = [](HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return r.top;
    };
    std::sort(rows.begin(), rows.end(), [&](HWND a, HWND b) { return top(a) < top(b); });
    return rows;
}

// A real click in the middle of `row`: the pointer moves there, so the rows show their hover
// and leave pictures as they do for a user.
void clickRow(HWND row) {
    RECT r;
    GetWindowRect(row, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Sleep(100);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
}

int fail(const char* what) {
    std::fprintf(stderr, "kxdrive: %s\n", what);
    return 1;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return fail("usage: kxdrive wait | click ID | cancel | row N | close");
    HWND toolbar = findToolbar(300);
    if (!toolbar) return fail("no toolbar window");
    std::wstring verb = argv[1];
    if (verb == L"wait") return 0;
    if (int handled = drivePanel(toolbar, argc, argv); handled >= 0) return handled;
    if (verb == L"click" && argc == 3 && std::iswdigit(argv[2][0])) {
        int id = _wtoi(argv[2]);
        HWND control = GetDlgItem(toolbar, id);
        if (!control) return fail("no such control");
        PostMessageW(toolbar, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
        return 0;
    }
    if (verb == L"row" && argc == 3 && std::iswdigit(argv[2][0])) {
        std::vector<HWND> rows = rowsOf(toolbar);
        size_t n = static_cast<size_t>(_wtoi(argv[2]));
        if (n < 1 || n > rows.size()) return fail("no such row");
        clickRow(rows[n - 1]);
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
