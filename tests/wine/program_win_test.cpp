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

// Windows loads the common controls the manifest names: a 64-bit program asking for the x86 ones
// does not start (0xc000007b), so each flavour's manifest names its own architecture.
TEST(Program, ManifestNamesTheProgramsOwnArchitecture) {
    HMODULE exe = LoadLibraryExW(KX_DIST_WIN L"\\Kestrix.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(exe);
    HRSRC res = FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    ASSERT_TRUE(res);
    std::string manifest(static_cast<const char*>(LockResource(LoadResource(exe, res))),
                         SizeofResource(exe, res));
    FreeLibrary(exe);
    const std::string own = sizeof(void*) == 8 ? "amd64" : "x86";
    std::vector<std::string> named;
    const std::string key = "processorArchitecture=\"";
    for (size_t at = manifest.find(key); at != std::string::npos; at = manifest.find(key, at + 1)) {
        size_t from = at + key.size();
        named.push_back(manifest.substr(from, manifest.find('"', from) - from));
    }
    EXPECT_EQ(named, (std::vector<std::string>{own, own}));  // the program, the common controls
}
