#include "frame_test_util.h"

#include "kx_text.h"
#include "screen_win.h"
#include "script_bridge_win.h"
#include "test_panel_win.h"

void FramePanel::SetUp() {
    panel = static_cast<HWND>(getDlg(1, 0, 1, runScript, kx::makeText(u"")));
    ASSERT_TRUE(panel);
    SetWindowPos(panel, HWND_TOPMOST, 600, 80, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    test::pump(100);
}

void FramePanel::TearDown() {
    closeDlg();
    testedPanel().hooks.clear();
}

namespace {
std::function<void()> pendingStep;

void CALLBACK runPendingStep(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    auto step = std::move(pendingStep);
    step();
}
}  // namespace

void duringModal(std::function<void()> step, UINT delayMs) {
    pendingStep = std::move(step);
    SetTimer(nullptr, 0, delayMs, runPendingStep);
}

HWND findWindow(const wchar_t* caption) {
    for (int i = 0; i < 100; ++i) {
        HWND w = FindWindowW(nullptr, caption);
        if (w) return w;
        test::pump(20);
    }
    return nullptr;
}
