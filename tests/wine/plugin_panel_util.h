// What the Wine tests of every plug-in panel share: a runner that keeps each script the plug-in
// sends (and hands it to the stand-in InDesign), scripts run in the stand-in directly, controls
// driven by id, and modal windows answered from timers, which their own message loops run.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kx_abi.h"
#include "kx_text.h"
#include "module_win.h"
#include "screen_win.h"
#include "script_bridge_win.h"

namespace panel_test {

inline std::vector<std::u16string> sent;  // every script the plug-in sent, in order
// While set, answers each script in InDesign's place (what a document the stand-in cannot hold
// would give, e.g. fonts whose files only the test has); reset after each test.
inline std::function<std::u16string(const std::u16string&)> inDesignAnswer;
// Set by a fault test: what reaches InDesign instead of the script sent (which `sent` keeps).
inline std::function<std::u16string(const std::u16string&)> replaceScript;
inline KxText KX_CDECL spyRunner(const KxText* pair) {
    sent.emplace_back(kx::view(pair[0]));
    if (inDesignAnswer) return kx::makeText(inDesignAnswer(sent.back()));
    if (!replaceScript) return runScript(pair);
    KxText replaced[2] = {kx::makeText(replaceScript(sent.back())), kx::makeText(kx::view(pair[1]))};
    KxText result = runScript(replaced);
    for (KxText& t : replaced) t.release(&t);
    return result;
}

// A script run directly in the stand-in, not through the plug-in.
inline std::u16string standIn(const std::u16string& script) {
    KxText pair[2] = {kx::makeText(script), kx::makeText(u"")};
    kx::OwnedText result(runScript(pair));
    for (KxText& t : pair) t.release(&t);
    return result.str();
}

inline std::wstring wide(std::u16string_view s) { return {s.begin(), s.end()}; }

inline std::wstring windowText(HWND w) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The text of a message box.
inline std::wstring boxText(HWND box) {
    wchar_t buf[512] = {};
    GetDlgItemTextW(box, 0xFFFF, buf, 512);
    return buf;
}

// Presses a button of a dialog (or of the panel) as a click does.
inline void press(HWND dialog, int id) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
// Clicks a check box: it toggles and tells its dialog.
inline void click(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
inline bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
inline bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }
// Picks a drop-down entry as the user does.
inline void choose(HWND dialog, int id, int entry) {
    HWND combo = GetDlgItem(dialog, id);
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}
inline std::vector<std::wstring> comboEntries(HWND dialog, int id) {
    std::vector<std::wstring> all;
    int n = static_cast<int>(SendDlgItemMessageW(dialog, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        wchar_t buf[256] = {};
        SendDlgItemMessageW(dialog, id, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
        all.push_back(buf);
    }
    return all;
}
inline std::vector<std::wstring> listLines(HWND dialog, int id) {
    std::vector<std::wstring> all;
    int n = static_cast<int>(SendDlgItemMessageW(dialog, id, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        wchar_t buf[512] = {};
        SendDlgItemMessageW(dialog, id, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
        all.push_back(buf);
    }
    return all;
}

// Runs `step` on the top-level window with `caption` once it is shown (polled every 50 ms for
// up to thirty seconds: a first file dialog under Wine is slow on a busy machine), from inside
// whatever modal loop the test thread is in by then. Register a step before the call that opens
// its window; a step may register the next one.
struct PendingStep {
    std::wstring caption;
    std::function<void(HWND)> step;
    int triesLeft;
};
inline std::map<UINT_PTR, PendingStep> pendingSteps;
inline void CALLBACK pollForWindow(HWND, UINT, UINT_PTR timer, DWORD) {
    auto it = pendingSteps.find(timer);
    if (it == pendingSteps.end()) return (void)KillTimer(nullptr, timer);
    HWND w = FindWindowW(L"#32770", it->second.caption.c_str());
    if (!w || !IsWindowVisible(w)) {
        if (--it->second.triesLeft <= 0) {
            KillTimer(nullptr, timer);
            ADD_FAILURE() << "no window \"" << it->second.caption << "\" came within 30 s";
            pendingSteps.erase(it);
        }
        return;
    }
    KillTimer(nullptr, timer);
    PendingStep s = std::move(it->second);
    pendingSteps.erase(it);
    test::pump(100);  // let it paint before the step looks at it
    s.step(w);
}
inline void whenShown(const std::wstring& caption, std::function<void(HWND)> step) {
    pendingSteps[SetTimer(nullptr, 0, 50, pollForWindow)] = {caption, std::move(step), 600};
}

// A plug-in's panel opened as the host opens it (Simplified Chinese, skin 0, sound on) at height
// `top`, the scripts it sends recorded in `sent`; closed after each test, the plug-in staying
// loaded as in the host.
class PluginPanel : public ::testing::Test {
protected:
    PluginPanel(const wchar_t* file, int top) : file_(file), top_(top) {}
    void SetUp() override {
        lib = LoadLibraryW((KX_DIST_WIN L"\\plugins\\" + std::wstring(file_)).c_str());
        ASSERT_TRUE(lib);
        panel = static_cast<HWND>(ui::exportOf<KxGetDlg>(lib, "getDlg")(1, 0, 1, spyRunner, kx::makeText(u"")));
        ASSERT_TRUE(panel);
        SetWindowPos(panel, HWND_TOPMOST, 700, top_, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        test::pump(100);
        sent.clear();
    }
    void TearDown() override {
        if (lib) ui::exportOf<KxCloseDlg>(lib, "closeDlg")();
        for (auto& [timer, step] : pendingSteps) KillTimer(nullptr, timer);
        pendingSteps.clear();
        inDesignAnswer = nullptr;
    }
    HMODULE lib = nullptr;
    HWND panel = nullptr;

private:
    const wchar_t* file_;
    int top_;
};

}  // namespace panel_test
