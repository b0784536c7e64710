/*
 * Runs the modal preferences dialog. At init it copies the host's settings into members; the
 * controls then edit them and the selected plug-in list, and OK alone writes them back to the
 * host. Three one-shot timers defer the swatch repaint, a version check and a background folder
 * scan. The scan thread posts its result back as kScanDone, and the dialog takes over and deletes
 * that list. A thread message hook, set for the modal loop only, forwards left-button presses to
 * the toolbar's callback.
 */
#include "prefs_win.h"

#include <string>
#include <thread>

#include "catalog.h"
#include "host_state.h"
#include "plugin_host_win.h"
#include "progids.h"
#include "res/resource.h"
#include "texts_win.h"
#include "version_check.h"
#include "version_check_win.h"

using kx::host;

namespace {
constexpr UINT kScanDone = WM_APP + 1;  // lParam: a std::vector<int>* the dialog takes over
constexpr UINT_PTR kSwatchTimer = 1, kVersionTimer = 2, kScanTimer = 3;
// One colour per skin index 0..3, painted in the swatch; paintSwatch falls back to entry 0 outside
// that range.
constexpr COLORREF kSwatches[] = {RGB(33, 33, 33), RGB(18, 70, 200), RGB(203, 73, 26), RGB(35, 122, 86)};

struct Label {
    int id, n;
};
// Pairs of control id and text number that applyTexts sets in a single loop on each language
// change.
constexpr Label kLabels[] = {{IDC_PREFS_AVAILABLE_LABEL, 27}, {IDC_PREFS_SELECTED_LABEL, 26},
                             {IDC_PREFS_ADD, 30},           {IDC_PREFS_REMOVE, 31},
                             {IDC_PREFS_UP, 28},            {IDC_PREFS_DOWN, 29},
                             {IDC_PREFS_LOOK_LABEL, 18},    {IDC_PREFS_VERSION_LABEL, 23},
                             {IDC_PREFS_CONNECT, 38},       {IDC_PREFS_STOP, 39},
                             {IDOK, 12},                    {IDCANCEL, 13}};

// The static hook callback has no object, so it reaches the dialog through this pointer, which run
// sets and clears.
prefeDlg* active = nullptr;  // the one open preferences dialog, for the message filter

// Relies on wchar_t and char16_t both being 16-bit on Windows. The view goes to Win32 as a C
// string, so its data must end in a terminator.
const wchar_t* wide(std::u16string_view s) { return reinterpret_cast<const wchar_t*>(s.data()); }

// The catalog indices of the plug-in files in the plugins folder beside the program.
std::vector<int> scanPlugins(const std::wstring& folder) {
    std::vector<int> found;
    WIN32_FIND_DATAW f;
    HANDLE h = FindFirstFileW((folder + L"*.pln").c_str(), &f);
    if (h == INVALID_HANDLE_VALUE) return found;
    do {
        // Directories matching *.pln are skipped; files whose stem is not in the catalog give
        // index 0 and are dropped.
        if (f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        std::u16string name(reinterpret_cast<const char16_t*>(f.cFileName));
        int index = kx::pluginIndexOfFileName(name, kx::catalogIndex);
        if (index > 0) found.push_back(index);
    } while (FindNextFileW(h, &f));
    FindClose(h);
    return found;
}

void fillCombo(HWND combo, const std::vector<std::wstring>& entries, int selection) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const auto& e : entries) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.c_str()));
    SendMessageW(combo, CB_SETCURSEL, selection, 0);
}
}  // namespace

prefeDlg::prefeDlg(HINSTANCE module, std::vector<int> selected, std::function<void()> onLeftButtonDown)
    : module_(module), onLeftButtonDown_(std::move(onLeftButtonDown)) {
    selected_.entries = std::move(selected);
}

prefeDlg::~prefeDlg() = default;

bool prefeDlg::run(HWND owner) {
    active = this;
    // The hook covers this thread only and lasts exactly as long as the modal run; if it cannot be
    // set, the dialog still runs without it.
    filter_ = SetWindowsHookExW(WH_MSGFILTER, messageFilter, nullptr, GetCurrentThreadId());
    INT_PTR result = runModal(module_, IDD_PREFS, owner);
    if (filter_) UnhookWindowsHookEx(filter_);
    filter_ = nullptr;
    active = nullptr;
    return result == IDOK;
}

// Sees the modal loop's messages before they are dispatched: a left-button press anywhere in
// the dialog ends a drag the toolbar may still believe in.
LRESULT CALLBACK prefeDlg::messageFilter(int code, WPARAM wp, LPARAM lp) {
    const MSG* msg = reinterpret_cast<const MSG*>(lp);
    if (code == MSGF_DIALOGBOX && active && msg->message == WM_LBUTTONDOWN && active->onLeftButtonDown_)
        active->onLeftButtonDown_();
    // Every message is passed on, so the dialog still handles the press.
    return CallNextHookEx(nullptr, code, wp, lp);
}

std::wstring prefeDlg::text(int n) const { return ui::loadText(module_, language_, n); }

int prefeDlg::comboSelection(int id) const {
    return static_cast<int>(SendDlgItemMessageW(hwnd(), id, CB_GETCURSEL, 0, 0));
}

void prefeDlg::onInit() {
    const kx::Settings& s = host().settings;
    language_ = s.language;
    skin_ = s.skin;
    version_ = s.version;
    sound_ = s.sound;
    upgrade_ = s.upgrade;
    applyTexts();
    SetTimer(hwnd(), kSwatchTimer, 100, nullptr);
    SetTimer(hwnd(), kVersionTimer, 1000, nullptr);
    SetTimer(hwnd(), kScanTimer, 50, nullptr);
    fillSelected(0);
}

// Version and check boxes come from the values at opening, so a language change returns them
// there; the skin keeps what the combo shows.
void prefeDlg::applyTexts() {
    // Language 0 is treated as 1, because combo positions are the language minus one.
    if (language_ == 0) language_ = 1;
    SetWindowTextW(hwnd(), text(14).c_str());
    for (const Label& l : kLabels) SetDlgItemTextW(hwnd(), l.id, text(l.n).c_str());
    fillCombo(item(IDC_PREFS_LANGUAGE), {text(15), text(16), text(17)}, language_ - 1);
    fillCombo(item(IDC_PREFS_SKIN), {text(19), text(20), text(21), text(22)}, skin_);
    std::vector<std::wstring> versions = {text(24)};
    // Entry 0 uses a localized text and the rest show the ProgID suffix; index 10, for example,
    // shows "CC.2019".
    for (int i = 1; i < kx::kProgIdCount; ++i) versions.emplace_back(wide(std::u16string(kx::progIdSuffix(i))));
    fillCombo(item(IDC_PREFS_VERSION), versions, version_);
    SetDlgItemTextW(hwnd(), IDC_PREFS_SOUND, text(37).c_str());
    CheckDlgButton(hwnd(), IDC_PREFS_SOUND, sound_ ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextW(hwnd(), IDC_PREFS_UPGRADE, text(3).c_str());
    CheckDlgButton(hwnd(), IDC_PREFS_UPGRADE, upgrade_ ? BST_CHECKED : BST_UNCHECKED);
}

void prefeDlg::fillAvailable() {
    HWND list = item(IDC_PREFS_AVAILABLE);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (int index : available_) {
        std::u16string name(kx::catalogName(language_, index));
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(name)));
    }
}

void prefeDlg::takeSelection() {
    // Reads the list box's current selection (-1 when none), so the list operations start from
    // what the user picked.
    selected_.selection = static_cast<int>(SendDlgItemMessageW(hwnd(), IDC_PREFS_SELECTED, LB_GETCURSEL, 0, 0));
}

void prefeDlg::showSelected() {
    HWND list = item(IDC_PREFS_SELECTED);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (int index : selected_.entries) {
        std::u16string name(kx::catalogName(language_, index));
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(name)));
    }
    SendMessageW(list, LB_SETCURSEL, selected_.selection, 0);
}

void prefeDlg::fillSelected(int delta) {
    takeSelection();
    selected_.refill(delta);
    showSelected();
}

void prefeDlg::startScan() {
    HWND self = hwnd();
    std::wstring folder = kx::programPluginsFolder();
    // The scan runs on a detached thread so the dialog opens without waiting on the folder; it
    // captures only copies of the window handle and the folder.
    std::thread([self, folder] {
        auto* found = new std::vector<int>(scanPlugins(folder));
        if (!PostMessageW(self, kScanDone, 0, reinterpret_cast<LPARAM>(found))) delete found;  // dialog gone
    }).detach();
}

// The swatch is owner-drawn: repainting it means invalidating it.
void prefeDlg::paintSwatch(const DRAWITEMSTRUCT& d) {
    // The skin is read from the combo at paint time, so the swatch follows the selection before
    // OK.
    skin_ = comboSelection(IDC_PREFS_SKIN);
    HBRUSH brush = CreateSolidBrush(kSwatches[skin_ >= 0 && skin_ <= 3 ? skin_ : 0]);
    FillRect(d.hDC, &d.rcItem, brush);
    DeleteObject(brush);
}

void prefeDlg::onTimer(UINT_PTR timer) {
    // Killing each timer on arrival makes it act once, like a delayed call.
    KillTimer(hwnd(), timer);  // each fires once
    if (timer == kSwatchTimer) {
        InvalidateRect(item(IDC_PREFS_SWATCH), nullptr, FALSE);
    } else if (timer == kVersionTimer) {
        // The check runs here on the UI thread, and its result only sets host().newVersion.
        int number = kx::checkVersion(reinterpret_cast<const char16_t*>(KX_VERSION_URL));
        host().newVersion = kx::newVersionFlag(number, kx::kProgramVersion);
    } else if (timer == kScanTimer) {
        startScan();
    }
}

void prefeDlg::onOk() {
    kx::Settings& s = host().settings;
    // Combo positions are mapped back: the language is its position plus one, and the other
    // settings are stored as positions.
    s.language = comboSelection(IDC_PREFS_LANGUAGE) + 1;
    s.skin = comboSelection(IDC_PREFS_SKIN);
    s.version = comboSelection(IDC_PREFS_VERSION);
    s.sound = IsDlgButtonChecked(hwnd(), IDC_PREFS_SOUND) == BST_CHECKED ? 1 : 0;
    s.upgrade = IsDlgButtonChecked(hwnd(), IDC_PREFS_UPGRADE) == BST_CHECKED ? 1 : 0;
    EndDialog(hwnd(), IDOK);
}

void prefeDlg::onCommand(int id, int code) {
    switch (id) {
    case IDC_PREFS_AVAILABLE:
        // A double click on the available list acts as Add; other notifications are ignored.
        if (code != LBN_DBLCLK) return;
        [[fallthrough]];
    case IDC_PREFS_ADD: {
        int i = static_cast<int>(SendDlgItemMessageW(hwnd(), IDC_PREFS_AVAILABLE, LB_GETCURSEL, 0, 0));
        // No selection (-1) or a position outside available_ does nothing.
        if (i < 0 || i >= static_cast<int>(available_.size())) return;
        // The model is synced from the list box, changed, then shown back.
        takeSelection();
        selected_.add(available_[i]);
        showSelected();
        return;
    }
    case IDC_PREFS_SELECTED:
        // A double click on the selected list falls through to the removal branch.
        if (code != LBN_DBLCLK) return;
        [[fallthrough]];
    case IDC_PREFS_REMOVE:
    case IDC_PREFS_UP:
    case IDC_PREFS_DOWN: {
        takeSelection();
        if (id == IDC_PREFS_UP) selected_.moveUp();
        else if (id == IDC_PREFS_DOWN) selected_.moveDown();
        else selected_.removeSelected();
        showSelected();
        return;
    }
    case IDC_PREFS_LANGUAGE:
        if (code != CBN_SELCHANGE) return;
        // Changing the language rebuilds every text and both lists, with names taken from the
        // catalog in the new language.
        language_ = comboSelection(IDC_PREFS_LANGUAGE) + 1;
        applyTexts();
        fillAvailable();
        fillSelected(0);
        return;
    case IDC_PREFS_SKIN:
        if (code == CBN_SELCHANGE) InvalidateRect(item(IDC_PREFS_SWATCH), nullptr, FALSE);
        return;
    case IDC_PREFS_CONNECT:
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        test_.start(hwnd(), comboSelection(IDC_PREFS_VERSION));
        return;
    case IDC_PREFS_STOP:
        test_.stop();
        InvalidateRect(hwnd(), nullptr, TRUE);
        return;
    case IDOK:
        onOk();
        return;
    case IDCANCEL:
        EndDialog(hwnd(), IDCANCEL);
        return;
    }
}

INT_PTR prefeDlg::onMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG:
        onInit();
        return TRUE;
    case WM_COMMAND:
        onCommand(LOWORD(wp), HIWORD(wp));
        return TRUE;
    case WM_TIMER:
        onTimer(wp);
        return TRUE;
    case WM_DRAWITEM: {
        const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        // Other owner-drawn items are left to default handling.
        if (d.CtlID != IDC_PREFS_SWATCH) return FALSE;
        paintSwatch(d);
        return TRUE;
    }
    case kScanDone: {
        auto* found = reinterpret_cast<std::vector<int>*>(lp);
        // The posted vector is taken over: its contents move into available_ and the heap object
        // is deleted here.
        available_ = std::move(*found);
        delete found;
        fillAvailable();
        return TRUE;
    }
    case kx::kConnectionTestDone:
        if (test_.finish(wp, lp)) {
            // Shows text 40 for status 1 or higher and text 41 otherwise, and only when finish
            // returns true.
            MessageBoxW(hwnd(), text(test_.status() >= 1 ? 40 : 41).c_str(), L"Kestrix", MB_OK);
            InvalidateRect(hwnd(), nullptr, TRUE);
        }
        return TRUE;
    case WM_DESTROY: {
        // A scan result still on its way is dropped with its list.
        MSG pending;
        // Once the window is gone, a later post from a scan thread fails and that thread deletes
        // its list itself.
        while (PeekMessageW(&pending, hwnd(), kScanDone, kScanDone, PM_REMOVE))
            delete reinterpret_cast<std::vector<int>*>(pending.lParam);
        return FALSE;
    }
    }
    // Returning FALSE leaves unhandled messages to the default dialog processing.
    return FALSE;
}
