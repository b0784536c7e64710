// The frame's test program drives its panel as the host would: through the three exports.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "kx_abi.h"

extern "C" void* KX_CDECL getDlg(int language, int skin, int sound, KxRunner runner, KxText reserved);
extern "C" void KX_CDECL refDlg(int language, int skin, int sound);
extern "C" void KX_CDECL closeDlg();

// Each test gets a new panel (language 1, skin 0, sound on, the host's real runner), shown
// where the host would put it, and closes it at the end.
class FramePanel : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND panel = nullptr;
};

// Runs `step` once from inside the modal loop that the caller enters next (a dialog or a
// message box of this thread), after `delayMs`.
void duringModal(std::function<void()> step, UINT delayMs = 300);

// The top-level window of this process with this caption, once it exists.
HWND findWindow(const wchar_t* caption);
