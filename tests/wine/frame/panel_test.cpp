// The frame's own behaviour inside a plug-in: hooks, notices, busy indicator, sound, tooltip.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <atomic>
#include <thread>
#include <vector>

#include "frame_ids.h"
#include "frame_test_util.h"
#include "host_state.h"
#include "import_hook_win.h"
#include "plugin_ids.h"
#include "plugin_state.h"
#include "screen_win.h"
#include "test_panel_win.h"

using kx::plugin;

TEST_F(FramePanel, ApplyingLanguageAndSkinReturnsToTheGridFirst) {
    using Hooks = std::vector<std::string>;
    EXPECT_EQ(testedPanel().hooks, (Hooks{"init", "grid", "texts"}));
    testedPanel().hooks.clear();
    refDlg(0, 3, 0);
    EXPECT_EQ(testedPanel().hooks, (Hooks{"grid", "texts"}));
    EXPECT_EQ(plugin().language(), 1);
    EXPECT_EQ(plugin().skin(), 3);
    EXPECT_FALSE(plugin().soundOn());
    testedPanel().hooks.clear();
    closeDlg();
    EXPECT_EQ(testedPanel().hooks, (Hooks{"destroy"}));
}

TEST_F(FramePanel, NoticesSpeakTheHostsLanguage) {
    refDlg(3, 0, 1);
    std::wstring text;
    HWND owner = nullptr;
    duringModal([&] {
        HWND box = findWindow(L"Tips");
        ASSERT_TRUE(box);
        owner = GetWindow(box, GW_OWNER);
        wchar_t buf[64] = {};
        GetDlgItemTextW(box, 0xFFFF, buf, 64);  // the message box's text
        text = buf;
        SendMessageW(box, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(testedPanel().notice(13, MB_OK), IDOK);
    EXPECT_EQ(text, L"Cancel");
    EXPECT_EQ(owner, panel);
}

TEST_F(FramePanel, BusyIndicatorShowsAllFiveFramesWhileAScriptRunsAndGoesWithIt) {
    if (!GetEnvironmentVariableW(L"KX_STANDIN", nullptr, 0)) FAIL() << "the stand-in InDesign is not running";
    kx::host().settings.version = 0;  // automatic
    HWND strip = GetDlgItem(panel, IDC_BUSY_STRIP);
    ASSERT_TRUE(strip);
    EXPECT_FALSE(IsWindowVisible(strip));
    RECT r;
    GetClientRect(strip, &r);
    std::vector<test::Pixels> frames;
    for (int i = 0; i < 5; ++i) frames.push_back(test::stretched(GetModuleHandleW(nullptr), IDB_BUSY_FIRST + i, r.right, r.bottom));
    for (int i = 1; i < 5; ++i) ASSERT_FALSE(test::samePixels(frames[0], frames[i])) << "frame " << i;

    // The UI thread is blocked in the runner meanwhile: another thread watches the strip.
    std::atomic<bool> ended{false};
    bool seen[5] = {};
    std::thread watcher([&] {
        while (!ended) {
            test::Pixels now = test::capture(strip);
            for (int i = 0; i < 5; ++i) seen[i] = seen[i] || test::samePixels(now, frames[i]);
            Sleep(10);
        }
    });
    testedPanel().startBusy();
    EXPECT_TRUE(IsWindowVisible(strip));
    testedPanel().startBusy();  // already running: nothing more starts
    std::u16string result =
        plugin().run(u"var t = new Date().getTime(); while (new Date().getTime() - t < 1200) {} \"slow\";", u"Kestrix");
    testedPanel().stopBusy();
    ended = true;
    watcher.join();
    EXPECT_EQ(result, u"slow");
    EXPECT_FALSE(IsWindowVisible(strip));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(seen[i]) << "frame " << i << " never shown";
}

namespace {
struct SoundCall {
    LPCWSTR sound;
    HMODULE module;
    DWORD flags;
};
std::vector<SoundCall> soundCalls;
BOOL WINAPI recordSound(LPCWSTR sound, HMODULE module, DWORD flags) {
    soundCalls.push_back({sound, module, flags});
    return TRUE;
}
}  // namespace

TEST_F(FramePanel, CompletionSoundPlaysFromThePluginsOwnResourceOnlyWithTheSoundFlag) {
    void* real = test::replaceImport("winmm.dll", "PlaySoundW", reinterpret_cast<void*>(recordSound));
    ASSERT_TRUE(real);
    struct Case { int sound; size_t plays; };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{-1, 0}}) {
        soundCalls.clear();
        refDlg(1, 0, c.sound);
        testedPanel().playCompletionSound();
        ASSERT_EQ(soundCalls.size(), c.plays) << "sound flag " << c.sound;
        if (!c.plays) continue;
        EXPECT_EQ(soundCalls[0].sound, MAKEINTRESOURCEW(IDR_COMPLETION_SOUND));
        EXPECT_EQ(soundCalls[0].module, GetModuleHandleW(nullptr));
        EXPECT_EQ(soundCalls[0].flags, static_cast<DWORD>(SND_RESOURCE | SND_ASYNC));
    }
    test::replaceImport("winmm.dll", "PlaySoundW", real);
    EXPECT_TRUE(FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_COMPLETION_SOUND), L"WAVE"));
}

TEST_F(FramePanel, TooltipAppearsOnItsButtonWhileSomeoneElseRunsTheMessageLoop) {
    refDlg(3, 0, 1);
    RECT close;
    GetWindowRect(GetDlgItem(panel, IDC_PANEL_CLOSE), &close);
    SetCursorPos(close.left + 3, close.top + 3);
    test::pump(50);
    SetCursorPos((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    HWND tip = testedPanel().tooltip.hwnd();
    test::pump(200);
    EXPECT_FALSE(IsWindowVisible(tip));  // not before its 300 ms
    test::pump(600);
    EXPECT_TRUE(IsWindowVisible(tip));
    wchar_t text[64] = {};
    TOOLINFOW info = {TTTOOLINFOW_V2_SIZE};
    info.lpszText = text;
    ASSERT_TRUE(SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_STREQ(text, L"Cancel");
    test::saveScreenshot("frame-tooltip");
    SetCursorPos(0, 0);
}
