// Verbs for the open plug-in panel and the front document:
//   kxdrive panel-choose ID N   picks entry N (0 = first) of the panel's drop-down list ID
//   kxdrive panel-text ID TEXT  puts TEXT into the panel's control ID
//   kxdrive panel-press ID      presses the panel's button ID (posted: a box it opens stays open)
//   kxdrive panel-run ID        presses the button ID and waits until the run it starts has ended
//   kxdrive panel-click ID      clicks the panel's check box or radio button ID
//   kxdrive panel-entry ID N    clicks entry N of the panel's list box ID with the mouse
//   kxdrive panel-back          the title strip's "1": back to the button grid (waits for it)
//   kxdrive panel-confirm       answers OK (or Yes) to the panel's question and waits until the
//                               run it starts has ended (the busy strip has come and gone)
//   kxdrive panel-message       prints the text of the panel's message box and answers OK
//   kxdrive panel-lines ID      prints the lines of the panel's list box ID (UTF-8)
//   kxdrive answer-open PATH    answers the open- or save-file dialog with PATH
//   kxdrive answer-folder PATH  answers the browse-for-folder dialog with the folder PATH
//   kxdrive dialog-VERB ...     a control verb (press, click, entry, choose, text) acting on the
//                               modal dialog the panel shows (its OK is `dialog-press 1`)
//   kxdrive last-page           prints the text of the front document's last page (UTF-8)
//   kxdrive last-story          prints the text of the front document's last story (UTF-8)
//   kxdrive select-last-page    selects the first text frame of the front document's last page
//   kxdrive select-first-page   ... of its first page
//   kxdrive new-page-text TEXT  adds a page at the front document's end with a frame over its
//                               margins holding TEXT ("|" between paragraphs), and selects it
//   kxdrive remove-last-page    removes the front document's last page with its frames
//   kxdrive page-numbers        prints the front document's page labels, "page: label" a line
//   kxdrive page-view           prints the front document's first page: its size, then its
//                               frames row by row (top edge, then each frame's text), in mm,
//                               its crop marks and the document's watermark when shown
//   kxdrive running-heads       prints its running heads, "page: head" a line
//   kxdrive script FILE         runs the script file FILE (UTF-8) in InDesign and prints what it
//                               gives
//   kxdrive rect WHAT           prints where the toolbar, the open panel or the dialog on top
//                               (the panel's, else the toolbar's) lies on the screen, as a crop
//                               geometry WxH+X+Y for a screenshot
// While a plug-in shows a sub-panel in place of its grid, the control verbs act on the sub-panel.
#include "panel_drive_win.h"

#include <commctrl.h>

#include <cstdio>
#include <cwctype>
#include <functional>
#include <string>

#include "script_bridge_win.h"
#include "script_text.h"

namespace {
constexpr int kBusyStrips[] = {11078, 11064, 11083};  // contents', morvex's, quellin's
constexpr int kFileNameBox = 0x47C;                    // cmb13 of the open-file dialog

// Waiting for a visible top-level window of the toolbar's process that `fits`.
struct Search {
    DWORD pid;
    const std::function<bool(HWND)>* fits;
    HWND found;
};

BOOL CALLBACK findFitting(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != s->pid || !IsWindowVisible(w) || !(*s->fits)(w)) return TRUE;
    s->found = w;
    return FALSE;
}

// Waits up to `tries` tenths of a second.
HWND waitForWindow(HWND toolbar, const std::function<bool(HWND)>& fits, int tries) {
    Search s = {0, &fits, nullptr};
    GetWindowThreadProcessId(toolbar, &s.pid);
    for (int i = 0; i < tries && !s.found; ++i) {
        EnumWindows(findFitting, reinterpret_cast<LPARAM>(&s));
        if (!s.found) Sleep(100);
    }
    return s.found;
}

// A dialog other than the toolbar, owned by `owner`.
HWND dialogOf(HWND toolbar, HWND owner, int tries) {
    return waitForWindow(toolbar, [&](HWND w) {
        wchar_t cls[16] = {};
        GetClassNameW(w, cls, 16);
        return w != toolbar && std::wstring(cls) == L"#32770" && GetWindow(w, GW_OWNER) == owner;
    }, tries);
}

// The shown panel: the plug-ins create it without an owner.
HWND openPanel(HWND toolbar) { return dialogOf(toolbar, nullptr, 50); }

bool isNumber(const wchar_t* s) { return std::iswdigit(s[0]) != 0; }

int fail(const char* what) {
    std::fprintf(stderr, "kxdrive: %s\n", what);
    return 1;
}

HWND busyStrip(HWND panel) {
    for (int id : kBusyStrips)
        if (HWND strip = GetDlgItem(panel, id)) return strip;
    return nullptr;
}

// Waits until the run just started has ended: the busy strip has come and gone. A run shorter
// than a poll may be missed; the script sent next waits for it anyway.
void waitForRun(HWND panel) {
    HWND strip = busyStrip(panel);
    bool seen = false;
    for (int i = 0; i < 3000 && !(seen && !IsWindowVisible(strip)); ++i) {
        seen = seen || IsWindowVisible(strip);
        if (!seen && i > 100) break;
        Sleep(20);
    }
}

int confirm(HWND toolbar, HWND panel) {
    HWND box = dialogOf(toolbar, panel, 100);
    if (!box) return fail("the panel asks nothing");
    const int answer = GetDlgItem(box, IDYES) ? IDYES : IDOK;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
    waitForRun(panel);
    return 0;
}

void printLine(const std::wstring& text) {
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), n, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputs("\n", stdout);
}

// Prints what `script` gives (UTF-8, line ends as LF); fails when it gives nothing.
int printScriptText(const std::u16string& script) {
    std::u16string text = kx::runInInDesign(u"InDesign.Application", script, u"");
    printLine(std::wstring(text.begin(), text.end()));
    return text.empty() ? fail("no text") : 0;
}

int printPageView() {
    return printScriptText(
        u"var out = [];\n"
        u"if (app.documents.length) {\n"
        u"    var d = app.documents[0], old = app.scriptPreferences.measurementUnit;\n"
        u"    app.scriptPreferences.measurementUnit = MeasurementUnits.MILLIMETERS;\n"
        u"    var p = d.pages[0], b = p.bounds, f = p.textFrames.everyItem().getElements(), rows = [], at = {};\n"
        u"    out.push(\"page 1 of \" + d.pages.length + \": \" + (b[3] - b[1]).toFixed(1) + \" x \" + (b[2] - b[0]).toFixed(1) + \" mm\");\n"
        u"    for (var i = 0; i < f.length; i++) {\n"
        u"        var g = f[i].geometricBounds, top = g[0].toFixed(1);\n"
        u"        if (!at[top]) { at[top] = []; rows.push(top); }\n"
        u"        at[top].push([g[1], f[i].parentStory.contents]);\n"
        u"    }\n"
        u"    rows.sort(function (a, c) { return a - c; });\n"
        u"    for (var r = 0; r < rows.length; r++) {\n"
        u"        var cells = at[rows[r]].sort(function (a, c) { return a[0] - c[0]; }), t = [];\n"
        u"        for (var c = 0; c < cells.length; c++) t.push(cells[c][1]);\n"
        u"        out.push(\"top \" + rows[r] + \" mm: \" + t.join(\" \"));\n"
        u"    }\n"
        u"    if (f.length) { var g0 = f[0].geometricBounds; out.push(\"frames \" + (g0[3] - g0[1]).toFixed(1) + \" x \" + (g0[2] - g0[0]).toFixed(1) + \" mm, \" + f[0].strokeWeight + \" pt outline, corners \" + f[0].topLeftCornerRadius.toFixed(1) + \" mm\"); }\n"
        u"    var items = p.allPageItems, marks = 0, box = null;\n"
        u"    for (var k = 0; k < items.length; k++) {\n"
        u"        if (items[k].extractLabel(\"kestrixCropMark\") == \"\") continue;\n"
        u"        var m = items[k].geometricBounds;\n"
        u"        box = box ? [Math.min(box[0], m[0]), Math.min(box[1], m[1]), Math.max(box[2], m[2]), Math.max(box[3], m[3])] : m;\n"
        u"        marks++;\n"
        u"    }\n"
        u"    if (marks) out.push(\"crop marks: \" + marks + \" items from \" + box[1].toFixed(1) + \", \" + box[0].toFixed(1) + \" to \" + box[3].toFixed(1) + \", \" + box[2].toFixed(1) + \" mm\");\n"
        u"    var w = d.watermarkPreferences;\n"
        u"    if (w.watermarkVisibility) out.push(\"watermark on every page: \" + w.watermarkText + \", \" + w.watermarkFontPointSize + \" pt, \" + w.watermarkRotation + \" degrees, \" + w.watermarkOpacity + \"% opaque\");\n"
        u"    app.scriptPreferences.measurementUnit = old;\n"
        u"}\n"
        u"out.join(\"\\n\");");
}

int printScriptFile(const wchar_t* path) {
    FILE* f = _wfopen(path, L"rb");
    if (!f) return fail("cannot read the script file");
    std::string utf8;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) utf8.append(buffer, n);
    std::fclose(f);
    if (utf8.rfind("\xEF\xBB\xBF", 0) == 0) utf8.erase(0, 3);
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::u16string script(static_cast<size_t>(n), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), reinterpret_cast<wchar_t*>(script.data()), n);
    return printScriptText(script);
}

int printRect(HWND window) {
    if (!window) return fail("no such window");
    RECT r = {};
    GetWindowRect(window, &r);
    std::printf("%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    return 0;
}

// The toolbar, the open panel, or the dialog on top: the panel's, else the toolbar's.
int printRectOf(HWND toolbar, const std::wstring& what) {
    if (what == L"toolbar") return printRect(toolbar);
    HWND panel = openPanel(toolbar);
    if (what == L"panel") return printRect(panel);
    if (what != L"dialog") return fail("rect of toolbar, panel or dialog");
    HWND dialog = panel ? dialogOf(toolbar, panel, 10) : nullptr;
    return printRect(dialog ? dialog : dialogOf(toolbar, toolbar, 50));
}

int printMessage(HWND toolbar, HWND panel) {
    HWND box = dialogOf(toolbar, panel, 100);
    if (!box) return fail("the panel shows no message");
    wchar_t text[1024] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 1024);
    printLine(text);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return 0;
}

int printListLines(HWND list) {
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::wstring line(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        line.resize(static_cast<size_t>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()))));
        printLine(line);
    }
    return count > 0 ? 0 : fail("an empty list");
}

int printLastPage() {
    return printScriptText(
        u"var t = [];\n"
        u"if (app.documents.length) {\n"
        u"    var p = app.documents[0].pages.lastItem();\n"
        u"    for (var i = 0; i < p.textFrames.length; i++) t.push(p.textFrames[i].parentStory.contents);\n"
        u"}\n"
        u"t.join(\"\\n\").replace(/\\r/g, \"\\n\").replace(/[\\u0008\\t]/g, \"  \");");
}

int printLastStory() {
    return printScriptText(u"app.documents.length ? app.documents[0].stories.lastItem().contents.replace(/\\r/g, \"\\n\") : \"\";");
}

// Prints "page: text" of each frame labelled `label` (page numbers, running heads).
int printLabelledFrames(const std::u16string& label) {
    return printScriptText(
        u"var t = [];\n"
        u"if (app.documents.length) {\n"
        u"    var f = app.documents[0].textFrames;\n"
        u"    for (var i = 0; i < f.length; i++)\n"
        u"        if (f[i].label == \"" + label + u"\") t.push(f[i].parentPage.name + \": \" + f[i].contents);\n"
        u"}\n"
        u"t.join(\"\\n\").replace(/\\u0008/g, \"  \");");
}

int answerOpen(HWND toolbar, const wchar_t* path) {
    HWND dialog = waitForWindow(toolbar, [](HWND w) { return GetDlgItem(w, kFileNameBox) != nullptr; }, 100);
    if (!dialog) return fail("no open-file dialog");
    SetDlgItemTextW(dialog, kFileNameBox, path);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return 0;
}

// The text of a tree item of another process, read through a buffer in that process.
std::wstring itemText(HANDLE process, char* remote, HWND tree, HTREEITEM item) {
    TVITEMW tv = {};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(TVITEMW));
    tv.cchTextMax = MAX_PATH;
    wchar_t text[MAX_PATH + 1] = {};
    if (WriteProcessMemory(process, remote, &tv, sizeof tv, nullptr) &&
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote)))
        ReadProcessMemory(process, tv.pszText, text, MAX_PATH * sizeof(wchar_t), nullptr);
    return text;
}

HTREEITEM childNamed(HANDLE process, char* remote, HWND tree, HTREEITEM parent, const std::wstring& name) {
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    for (auto c = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
         c; c = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(c))))
        if (lstrcmpiW(itemText(process, remote, tree, c).c_str(), name.c_str()) == 0) return c;
    return nullptr;
}

// Opens the folder tree as a user does, from Wine's "/" (the drive Z:) down the path's
// folders, and presses OK. The dialog takes no path from outside: its only message for
// that (BFFM_SETSELECTION) finds nothing under Wine.
int answerFolder(HWND toolbar, const wchar_t* path) {
    std::wstring rest(path);
    if (rest.rfind(L"Z:\\", 0) != 0) return fail("the folder must be on Z:");
    // The browse-for-folder dialog: the one with a folder tree.
    HWND dialog = waitForWindow(toolbar, [](HWND w) { return FindWindowExW(w, nullptr, L"SysTreeView32", nullptr) != nullptr; }, 100);
    DWORD pid = 0;
    GetWindowThreadProcessId(toolbar, &pid);
    HANDLE process = dialog ? OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid) : nullptr;
    if (!process) return fail("no browse-for-folder dialog");
    auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE));
    HWND tree = FindWindowExW(dialog, nullptr, L"SysTreeView32", nullptr);
    auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    std::wstring name = L"/";
    for (size_t at = 3; item; at = rest.find(L'\\', at) + 1) {
        item = childNamed(process, remote, tree, item, name);
        if (at == 0) break;  // past the last folder
        name = rest.substr(at, rest.find(L'\\', at) - at);
        if (name.empty()) break;
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    if (!item) return fail("the folder is not in the tree");
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return 0;
}

// The sub-panel shown in place of the grid, else the panel itself.
HWND controlsOf(HWND panel) {
    for (HWND child = FindWindowExW(panel, nullptr, L"#32770", nullptr); child;
         child = FindWindowExW(panel, child, L"#32770", nullptr))
        if (IsWindowVisible(child)) return child;
    return panel;
}

void clickEntry(HWND list, int entry) {
    RECT r = {};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM(r.left + 10, (r.top + r.bottom) / 2);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
}

// Selects the first text frame of the front document's first or last page.
int selectPageFrame(bool last) {
    std::u16string n = kx::runInInDesign(
        u"InDesign.Application",
        std::u16string(u"var p = app.documents.length ? app.documents[0].pages.") + (last ? u"lastItem()" : u"firstItem()") +
            u" : null;\n"
            u"if (p && p.textFrames.length) p.textFrames[0].select();\n"
            u"String(app.selection.length);",
        u"");
    return n == u"1" ? 0 : fail(last ? "no frame on the last page" : "no frame on the first page");
}
int addPageWithText(const wchar_t* text) {
    std::u16string paragraphs(text, text + wcslen(text));
    for (char16_t& c : paragraphs)
        if (c == u'|') c = u'\r';
    std::u16string n = kx::runInInDesign(
        u"InDesign.Application",
        u"var n = \"0\";\n"
        u"if (app.documents.length) {\n"
        u"    var p = app.documents[0].pages.add(LocationOptions.AT_END), b = p.bounds, m = p.marginPreferences;\n"
        u"    var f = p.textFrames.add({geometricBounds: [b[0] + m.top, b[1] + m.left, b[2] - m.bottom, b[3] - m.right]});\n"
        u"    f.contents = \"" + kx::scriptText(paragraphs) + u"\";\n"
        u"    f.select();\n"
        u"    n = String(app.selection.length);\n"
        u"}\n"
        u"n;",
        u"");
    return n == u"1" ? 0 : fail("no document to add a page to");
}
int removeLastPage() {
    std::u16string removed = kx::runInInDesign(
        u"InDesign.Application",
        u"var d = app.documents.length ? app.documents[0] : null, n = d ? d.pages.length : 0;\n"
        u"if (n > 1) d.pages.lastItem().remove();\n"
        u"String(n - (d ? d.pages.length : 0));",
        u"");
    if (removed != u"1") printLine(std::wstring(removed.begin(), removed.end()));
    return removed == u"1" ? 0 : fail("no page removed");
}
}  // namespace

int drivePanel(HWND toolbar, int argc, wchar_t** argv) {
    const std::wstring verb = argv[1];
    if (verb == L"last-page") return printLastPage();
    if (verb == L"last-story") return printLastStory();
    if (verb == L"select-last-page") return selectPageFrame(true);
    if (verb == L"select-first-page") return selectPageFrame(false);
    if (verb == L"new-page-text" && argc == 3) return addPageWithText(argv[2]);
    if (verb == L"remove-last-page") return removeLastPage();
    if (verb == L"page-view") return printPageView();
    if (verb == L"page-numbers") return printLabelledFrames(u"kestrix:pagenumber");
    if (verb == L"running-heads") return printLabelledFrames(u"kestrix:headindex");
    if (verb == L"script" && argc == 3) return printScriptFile(argv[2]);
    if (verb == L"rect" && argc == 3) return printRectOf(toolbar, argv[2]);
    if (verb == L"answer-open" && argc == 3) return answerOpen(toolbar, argv[2]);
    if (verb == L"answer-folder" && argc == 3) return answerFolder(toolbar, argv[2]);
    const bool onModal = verb.rfind(L"dialog-", 0) == 0;
    if (!onModal && verb.rfind(L"panel-", 0) != 0) return -1;
    HWND panel = openPanel(toolbar);
    if (!panel) return fail("no panel open");
    if (verb == L"panel-confirm") return confirm(toolbar, panel);
    if (verb == L"panel-message") return printMessage(toolbar, panel);
    if (verb == L"panel-back") {
        PostMessageW(panel, WM_COMMAND, MAKEWPARAM(11001, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(panel, 11001)));
        for (int i = 0; i < 50 && controlsOf(panel) != panel; ++i) Sleep(100);  // the grid is back
        return 0;
    }
    if (argc < 3 || !isNumber(argv[2])) return fail("the verb needs a control id");
    const int id = _wtoi(argv[2]);
    HWND dialog = onModal ? dialogOf(toolbar, panel, 50) : controlsOf(panel);
    if (!dialog) return fail("the panel shows no dialog");
    HWND control = GetDlgItem(dialog, id);
    if (!control) return fail("no such control");
    const std::wstring action = L"panel-" + verb.substr(verb.find(L'-') + 1);
    if (action == L"panel-press" || action == L"panel-run") {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
        if (action == L"panel-run") waitForRun(panel);
        return 0;
    }
    if (action == L"panel-lines") return printListLines(control);
    if (action == L"panel-click") {
        SendMessageW(control, BM_CLICK, 0, 0);
        return 0;
    }
    if (action == L"panel-entry" && argc == 4 && isNumber(argv[3])) {
        clickEntry(control, _wtoi(argv[3]));
        return 0;
    }
    if (action == L"panel-choose" && argc == 4 && isNumber(argv[3])) {
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(_wtoi(argv[3])), 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
        return 0;
    }
    if (action == L"panel-text" && argc == 4) {
        SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]));
        return 0;
    }
    return fail("unknown panel command");
}
