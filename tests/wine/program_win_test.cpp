// Kestrix.exe as a user starts it: one instance, Kestrix.ini beside it.
#include <gtest/gtest.h>

#include "win_test_util.h"

namespace {
// A copy of the program in a folder of its own, so its Kestrix.ini is the test's.
std::wstring installProgram(const wchar_t* name) {
    std::wstring dir = test::freshFolder(name);
    CopyFileW(KX_DIST_WIN L"\\Kestrix.exe", (dir + L"Kestrix.exe").c_str(), FALSE);
    return dir;
}

PROCESS_INFORMATION start(const std::wstring& exe) {
    STARTUPINFOW si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    std::wstring cmd = L"\"" + exe + L"\"";
    CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    return pi;
}

struct FindWindow {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK visibleWindowOf(HWND w, LPARAM lp) {
    auto* f = reinterpret_cast<FindWindow*>(lp);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner != f->pid || !IsWindowVisible(w)) return TRUE;
    f->found = w;
    return FALSE;
}

// The program's visible window, waiting up to ten seconds for it.
HWND windowOf(DWORD pid) {
    FindWindow f = {pid, nullptr};
    for (int i = 0; i < 200 && !f.found; ++i) {
        EnumWindows(visibleWindowOf, reinterpret_cast<LPARAM>(&f));
        if (!f.found) Sleep(50);
    }
    return f.found;
}

std::wstring profileValue(const std::wstring& ini, const wchar_t* key) {
    wchar_t buf[512] = {};
    GetPrivateProfileStringW(L"main", key, L"<missing>", buf, 512, ini.c_str());
    return buf;
}

void closeAndWait(const PROCESS_INFORMATION& pi, HWND toolbar) {
    PostMessageW(toolbar, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}
}  // namespace

TEST(Program, SecondStartEndsSilentlyAndLeavesTheFirstAlone) {
    std::wstring dir = installProgram(L"program-single");
    PROCESS_INFORMATION first = start(dir + L"Kestrix.exe");
    ASSERT_TRUE(first.hProcess);
    HWND toolbar = windowOf(first.dwProcessId);
    ASSERT_TRUE(toolbar);

    PROCESS_INFORMATION second = start(dir + L"Kestrix.exe");
    ASSERT_TRUE(second.hProcess);
    ASSERT_EQ(WaitForSingleObject(second.hProcess, 20000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(second.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(second.hThread);
    CloseHandle(second.hProcess);

    EXPECT_EQ(WaitForSingleObject(first.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(IsWindowVisible(toolbar));
    closeAndWait(first, toolbar);
}

TEST(Program, FirstStartWritesDefaultsOnClose) {
    std::wstring dir = installProgram(L"program-defaults");
    PROCESS_INFORMATION pi = start(dir + L"Kestrix.exe");
    HWND toolbar = windowOf(pi.dwProcessId);
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(GetWindowLongW(toolbar, GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);
    closeAndWait(pi, toolbar);

    std::wstring ini = dir + L"Kestrix.ini";
    EXPECT_EQ(profileValue(ini, L"ver"), L"0");
    EXPECT_EQ(profileValue(ini, L"mul"), L"1");
    EXPECT_EQ(profileValue(ini, L"skin"), L"0");
    EXPECT_EQ(profileValue(ini, L"sound"), L"1");
    EXPECT_EQ(profileValue(ini, L"upgrade"), L"1");
    EXPECT_EQ(profileValue(ini, L"menu"), L"");
}

TEST(Program, KeepsWhatTheFileHeldAndDropsWhatItCannotUse) {
    std::wstring dir = installProgram(L"program-keep");
    std::wstring ini = dir + L"Kestrix.ini";
    test::writeFile(ini, "[main]\r\nver=4\r\nmul=3\r\nskin=9\r\nsound=0\r\nmenu=4|11|1|0|-2|44|4|\r\n");
    PROCESS_INFORMATION pi = start(dir + L"Kestrix.exe");
    HWND toolbar = windowOf(pi.dwProcessId);
    ASSERT_TRUE(toolbar);
    closeAndWait(pi, toolbar);

    EXPECT_EQ(profileValue(ini, L"ver"), L"4");
    EXPECT_EQ(profileValue(ini, L"mul"), L"3");
    EXPECT_EQ(profileValue(ini, L"skin"), L"0");
    EXPECT_EQ(profileValue(ini, L"sound"), L"0");
    EXPECT_EQ(profileValue(ini, L"upgrade"), L"1");
    EXPECT_EQ(profileValue(ini, L"menu"), L"4|11|1|");
}
