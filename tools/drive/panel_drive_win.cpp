// Verbs for the open plug-in panel and the front document:
//   kxdrive panel-choose ID N   picks entry N (0 = first) of the panel's drop-down list ID
//   kxdrive panel-text ID TEXT  puts TEXT into the panel's control ID
//   kxdrive panel-press ID      presses the panel's button ID (posted: a box it opens stays open)
//   kxdrive panel-confirm       answers OK to the panel's question and waits until the run it
//                               starts has ended (the busy strip has come and gone)
//   kxdrive last-page           prints the text of the front document's last page (UTF-8)
//   kxdrive select-last-page    selects the first text frame of the front document's last page
//   kxdrive dialog-press ID     presses button ID of the program's front dialog (posted)
//   kxdrive dialog-choose ID N  picks entry N of the front dialog's drop-down list ID
//   kxdrive dialog-text ID      prints the text of the front dialog's control ID (UTF-8)
//   kxdrive panel-read ID       prints the text of the panel's control ID (UTF-8)
//   kxdrive pick-folder PATH    chooses PATH in the front browse-for-folder dialog and presses OK
// A panel with an open sub-panel (morvex, quellin) takes the panel verbs in the sub-panel.
#include "panel_drive_win.h"

#include <shlobj.h>

#include <cstdio>
#include <cwctype>
#include <string>

#include "script_bridge_win.h"

namespace {
constexpr int kBusyStrip = 11078;  // the contents panel's

struct Search {
    DWORD pid;
    HWND skip, owner, found;
};

// A visible dialog of the toolbar's process, other than `skip`, owned by `owner`.
BOOL CALLBACK findDialog(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    wchar_t cls[16] = {};
    GetClassNameW(w, cls, 16);
    if (pid != s->pid || w == s->skip || !IsWindowVisible(w) || std::wstring(cls) != L"#32770" ||
        GetWindow(w, GW_OWNER) != s->owner)
        return TRUE;
    s->found = w;
    return FALSE;
}

HWND dialogOf(HWND toolbar, HWND owner, int tries) {
    Search s = {0, toolbar, owner, nullptr};
    GetWindowThreadProcessId(toolbar, &s.pid);
    for (int i = 0; i < tries && !s.found; ++i) {
        EnumWindows(findDialog, reinterpret_cast<LPARAM>(&s));
        if (!s.found) Sleep(100);
    }
    return s.found;
}

// The shown panel: the plug-ins create it without an owner.
HWND openPanel(HWND toolbar) { return dialogOf(toolbar, nullptr, 50); }

bool isNumber(const wchar_t* s) { return std::iswdigit(s[0]) != 0; }

int fail(const char* what) {
    std::fprintf(stderr, "kxdrive: %s\n", what);
    return 1;
}

int confirm(HWND toolbar, HWND panel) {
    HWND box = dialogOf(toolbar, panel, 100);
    if (!box) return fail("the panel asks nothing");
    HWND strip = GetDlgItem(panel, kBusyStrip);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // A run shorter than a poll may be missed; the script sent next waits for it anyway.
    bool seen = false;
    for (int i = 0; i < 3000 && !(seen && !IsWindowVisible(strip)); ++i) {
        seen = seen || IsWindowVisible(strip);
        if (!seen && i > 100) break;
        Sleep(20);
    }
    return 0;
}

// The program's front dialog: its topmost visible, enabled dialog other than the toolbar and
// the panel (a modal dialog disables its owner).
struct Front {
    DWORD pid;
    HWND toolbar, panel, found;
};
BOOL CALLBACK findFront(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<Front*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    wchar_t cls[16] = {};
    GetClassNameW(w, cls, 16);
    if (pid != s->pid || w == s->toolbar || w == s->panel || !IsWindowVisible(w) || !IsWindowEnabled(w) ||
        std::wstring(cls) != L"#32770")
        return TRUE;
    s->found = w;
    return FALSE;
}

HWND frontDialog(HWND toolbar, HWND panel) {
    Front s = {0, toolbar, panel, nullptr};
    GetWindowThreadProcessId(toolbar, &s.pid);
    for (int i = 0; i < 100 && !s.found; ++i) {
        EnumWindows(findFront, reinterpret_cast<LPARAM>(&s));
        if (!s.found) Sleep(100);
    }
    return s.found;
}

// The browse dialog reads the path from its own process: it is written there first.
int pickFolder(HWND dialog, const wchar_t* path) {
    DWORD pid = 0;
    GetWindowThreadProcessId(dialog, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return fail("cannot reach the program");
    const SIZE_T size = (wcslen(path) + 1) * sizeof(wchar_t);
    void* remote = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    const bool written = remote && WriteProcessMemory(process, remote, path, size, nullptr);
    Sleep(1000);  // the dialog fills its folder tree after it shows
    if (written) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(remote));
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    if (!written) return fail("cannot hand the path over");
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    for (int i = 0; i < 100 && IsWindow(dialog); ++i) Sleep(50);  // the next verb finds its caller
    return 0;
}

int selectLastPageFrame() {
    std::u16string n = kx::runInInDesign(
        u"InDesign.Application",
        u"var p = app.documents.length ? app.documents[0].pages.lastItem() : null;\n"
        u"if (p && p.textFrames.length) p.textFrames[0].select();\n"
        u"String(app.selection.length);",
        u"");
    return n == u"1" ? 0 : fail("no frame on the last page");
}

// Picks entry N of drop-down `control` and tells its dialog.
void choose(HWND control, int entry) {
    SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control));
}

// Control `id` of the open sub-panel if there is one, else of the panel.
HWND panelControl(HWND panel, int id) {
    HWND sub = FindWindowExW(panel, nullptr, L"#32770", nullptr);
    HWND control = sub ? GetDlgItem(sub, id) : nullptr;
    return control ? control : GetDlgItem(panel, id);
}

void printUtf8(const std::wstring& wide) {
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputs("\n", stdout);
}

int printLastPage() {
    std::u16string text = kx::runInInDesign(
        u"InDesign.Application",
        u"var t = [];\n"
        u"if (app.documents.length) {\n"
        u"    var p = app.documents[0].pages.lastItem();\n"
        u"    for (var i = 0; i < p.textFrames.length; i++) t.push(p.textFrames[i].parentStory.contents);\n"
        u"}\n"
        u"t.join(\"\\n\").replace(/\\r/g, \"\\n\").replace(/[\\u0008\\t]/g, \"  \");",
        u"");
    printUtf8(std::wstring(text.begin(), text.end()));
    return text.empty() ? fail("no text on the last page") : 0;
}
}  // namespace

int drivePanel(HWND toolbar, int argc, wchar_t** argv) {
    const std::wstring verb = argv[1];
    if (verb == L"last-page") return printLastPage();
    if (verb == L"select-last-page") return selectLastPageFrame();
    const bool onDialog = verb.rfind(L"dialog-", 0) == 0 || verb == L"pick-folder";
    if (verb.rfind(L"panel-", 0) != 0 && !onDialog) return -1;
    HWND panel = openPanel(toolbar);
    if (!panel) return fail("no panel open");
    if (verb == L"panel-confirm") return confirm(toolbar, panel);
    HWND front = onDialog ? frontDialog(toolbar, panel) : nullptr;
    if (onDialog && !front) return fail("no dialog open");
    if (verb == L"pick-folder") return argc == 3 ? pickFolder(front, argv[2]) : fail("pick-folder needs a path");
    if (argc < 3 || !isNumber(argv[2])) return fail("the verb needs a control id");
    const int id = _wtoi(argv[2]);
    HWND control = onDialog ? GetDlgItem(front, id) : panelControl(panel, id);
    if (!control) return fail("no such control");
    if (verb == L"panel-press" || verb == L"dialog-press") {
        PostMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
        return 0;
    }
    if (verb == L"dialog-text" || verb == L"panel-read") {
        wchar_t text[1024] = {};
        GetWindowTextW(control, text, 1024);
        printUtf8(text);
        return 0;
    }
    if ((verb == L"panel-choose" || verb == L"dialog-choose") && argc == 4 && isNumber(argv[3])) {
        choose(control, _wtoi(argv[3]));
        return 0;
    }
    if (verb == L"panel-text" && argc == 4) {
        SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]));
        return 0;
    }
    return fail("unknown panel command");
}
