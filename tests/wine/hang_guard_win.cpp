// A window test that waits for a dialog that never comes blocks its process in a modal loop
// until CTest's timeout, which then names no test. This guard names the test and the windows
// the process shows (the dialog it waits in, or none when a call never returned) and ends the
// process after a few minutes, so the run fails quickly and says where.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr DWORD kLimitMs = 5 * 60 * 1000;  // the slowest test takes well under a minute

std::string utf8(const wchar_t* text) {
    char buf[512] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, buf, sizeof buf - 1, nullptr, nullptr);
    return buf;
}

// Every visible top-level window of this process: class, caption, and the text of its
// first static (a message box's question), on stderr. Nothing here waits on the test's thread,
// which may be the one that hangs.
BOOL CALLBACK listWindow(HWND w, LPARAM) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(w)) return TRUE;
    wchar_t cls[128] = {}, caption[256] = {}, text[256] = {};
    GetClassNameW(w, cls, 128);
    InternalGetWindowText(w, caption, 256);
    if (HWND question = GetDlgItem(w, 0xFFFF)) {
        DWORD_PTR ignored;
        SendMessageTimeoutW(question, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, &ignored);
    }
    std::fprintf(stderr, "  window %s \"%s\" %s\n", utf8(cls).c_str(), utf8(caption).c_str(), utf8(text).c_str());
    return TRUE;
}

class HangGuard : public ::testing::EmptyTestEventListener {
public:
    HangGuard() {
        std::thread([this] {
            for (;;) {
                Sleep(1000);
                // began + limit, not now - began: `began` may lie a tick ahead of now (the | 1),
                // which an unsigned difference would read as a wait of 49 days.
                const ULONGLONG began = began_.load();
                if (began && GetTickCount64() > began + kLimitMs) {
                    std::fprintf(stderr, "\n%s has run for %lu s without ending: the run is stopped.\n",
                                 name_.c_str(), kLimitMs / 1000);
                    EnumWindows(listWindow, 0);
                    std::fflush(stderr);
                    std::fflush(stdout);
                    TerminateProcess(GetCurrentProcess(), 3);
                }
            }
        }).detach();
    }

private:
    void OnTestStart(const ::testing::TestInfo& t) override {
        name_ = std::string(t.test_suite_name()) + "." + t.name();
        began_ = GetTickCount64() | 1;  // never 0, which means "between tests"
    }
    void OnTestEnd(const ::testing::TestInfo&) override { began_ = 0; }

    std::atomic<ULONGLONG> began_{0};
    std::string name_;  // written before began_ is set, read after
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new HangGuard);
    return true;
}();

}  // namespace
