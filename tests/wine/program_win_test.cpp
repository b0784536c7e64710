// Kestrix.exe as a user starts it: one instance, Kestrix.ini beside it.
#include <gtest/gtest.h>

#include "win_test_util.h"

using test::closeAndWait;
using test::installProgram;
using test::startProgram;
using test::visibleWindowOf;

TEST(Program, SecondStartEndsSilentlyAndLeavesTheFirstAlone) {
    std::wstring dir = installProgram(L"program-single");
    PROCESS_INFORMATION first = startProgram(dir + L"Kestrix.exe");
    ASSERT_TRUE(first.hProcess);
    HWND toolbar = visibleWindowOf(first.dwProcessId);
    ASSERT_TRUE(toolbar);

    PROCESS_INFORMATION second = startProgram(dir + L"Kestrix.exe");
    ASSERT_TRUE(second.hProcess);
    ASSERT_EQ(WaitForSingleObject(second.hProcess, 20000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(second.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(second.hThread);
    CloseHandle(second.hProcess);

    EXPECT_EQ(WaitForSingleObject(first.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(IsWindowVisible(toolbar));
    EXPECT_TRUE(closeAndWait(first, toolbar));
}

TEST(Program, FirstStartWritesDefaultsOnClose) {
    std::wstring dir = installProgram(L"program-defaults");
    PROCESS_INFORMATION pi = startProgram(dir + L"Kestrix.exe");
    HWND toolbar = visibleWindowOf(pi.dwProcessId);
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(GetWindowLongW(toolbar, GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);
    EXPECT_TRUE(closeAndWait(pi, toolbar));

    std::wstring ini = dir + L"Kestrix.ini";
    EXPECT_EQ(test::mainValues(ini), (std::vector<std::wstring>{L"0", L"1", L"0", L"1", L"1", L""}));
}

TEST(Program, KeepsWhatTheFileHeldAndDropsWhatItCannotUse) {
    std::wstring dir = installProgram(L"program-keep");
    std::wstring ini = dir + L"Kestrix.ini";
    test::writeFile(ini, "[main]\r\nver=4\r\nmul=3\r\nskin=9\r\nsound=0\r\nmenu=4|11|1|0|-2|44|4|\r\n");
    PROCESS_INFORMATION pi = startProgram(dir + L"Kestrix.exe");
    HWND toolbar = visibleWindowOf(pi.dwProcessId);
    ASSERT_TRUE(toolbar);
    EXPECT_TRUE(closeAndWait(pi, toolbar));

    EXPECT_EQ(test::mainValues(ini), (std::vector<std::wstring>{L"4", L"3", L"0", L"0", L"1", L"4|11|1|"}));
}
