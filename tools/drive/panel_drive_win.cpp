// Verbs for the open plug-in panel and the front document:
//   kxdrive panel-choose ID N   picks entry N (0 = first) of the panel's drop-down list ID
//   kxdrive panel-text ID TEXT  puts TEXT into the panel's control ID
//   kxdrive panel-press ID      presses the panel's button ID (posted: a box it opens stays open)
//   kxdrive panel-confirm       answers OK to the panel's question and waits until the run it
//                               starts has ended (the busy strip has come and gone)
//   kxdrive last-page           prints the text of the front document's last page (UTF-8)
#include "panel_drive_win.h"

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
    std::wstring wide(text.begin(), text.end());
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputs("\n", stdout);
    return text.empty() ? fail("no text on the last page") : 0;
}
}  // namespace

int drivePanel(HWND toolbar, int argc, wchar_t** argv) {
    const std::wstring verb = argv[1];
    if (verb == L"last-page") return printLastPage();
    if (verb.rfind(L"panel-", 0) != 0) return -1;
    HWND panel = openPanel(toolbar);
    if (!panel) return fail("no panel open");
    if (verb == L"panel-confirm") return confirm(toolbar, panel);
    if (argc < 3 || !isNumber(argv[2])) return fail("the verb needs a control id");
    const int id = _wtoi(argv[2]);
    HWND control = GetDlgItem(panel, id);
    if (!control) return fail("no such control");
    if (verb == L"panel-press") {
        PostMessageW(panel, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
        return 0;
    }
    if (verb == L"panel-choose" && argc == 4 && isNumber(argv[3])) {
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(_wtoi(argv[3])), 0);
        SendMessageW(panel, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
        return 0;
    }
    if (verb == L"panel-text" && argc == 4) {
        SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]));
        return 0;
    }
    return fail("unknown panel command");
}
