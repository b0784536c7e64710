// The installer as a user runs it: install, start the program, uninstall.
#include <gtest/gtest.h>

#include <shlobj.h>

#include "win_test_util.h"

namespace {
DWORD runAndWait(std::wstring cmd) {
    STARTUPINFOW si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return 9999;
    WaitForSingleObject(pi.hProcess, 120000);
    DWORD code = 9999;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring startMenuShortcut() {
    wchar_t programs[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_PROGRAMS, nullptr, 0, programs);
    return std::wstring(programs) + L"\\Kestrix.lnk";
}

bool waitUntilGone(const std::wstring& path) {
    for (int i = 0; i < 300 && exists(path); ++i) Sleep(100);
    return !exists(path);
}
}  // namespace

TEST(Installer, InstallsStartsAndUninstallsCleanly) {
    // The installer is a 32-bit program: a 64-bit host that cannot start one says why.
    wchar_t why[512] = {};
    if (GetEnvironmentVariableW(L"KX_WIN32_UNAVAILABLE", why, 512) > 0 && why[0])
        GTEST_SKIP() << why;
    // The program, its plug-ins, the manual in both languages, the third-party notices and the
    // uninstaller.
    const wchar_t* const kInstalled[] = {L"\\Kestrix.exe",        L"\\manual.html",           L"\\manual-en.html",
                                         L"\\THIRD-PARTY-NOTICES.txt", L"\\plugins\\contents.pln",
                                         L"\\plugins\\morvex.pln",   L"\\plugins\\quellin.pln", L"\\uninstall.exe"};
    std::wstring dir = test::freshFolder(L"installed");
    dir.pop_back();  // NSIS takes the folder without its trailing backslash
    // /D must come last and unquoted.
    ASSERT_EQ(runAndWait(L"\"" KX_DIST_WIN L"\\..\\Kestrix-setup.exe\" /S /CurrentUser /D=" + dir), 0u);
    for (const wchar_t* file : kInstalled)
        EXPECT_TRUE(exists(dir + file)) << std::wstring(file).c_str();
    EXPECT_TRUE(exists(startMenuShortcut()));

    // The installed program runs and writes its settings beside itself.
    STARTUPINFOW si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    std::wstring exe = dir + L"\\Kestrix.exe";
    ASSERT_TRUE(CreateProcessW(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    HWND toolbar = nullptr;
    for (int i = 0; i < 200 && !toolbar; ++i, Sleep(50)) {
        HWND w = FindWindowW(L"#32770", L"Kestrix");
        DWORD pid = 0;
        if (w) GetWindowThreadProcessId(w, &pid);
        if (pid == pi.dwProcessId) toolbar = w;
    }
    ASSERT_TRUE(toolbar);
    PostMessageW(toolbar, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    ASSERT_TRUE(exists(dir + L"\\Kestrix.ini"));

    // The uninstaller removes what was installed and keeps what the program wrote.
    // It runs on from a copy of itself: the emptied plugins folder is among the last things it removes.
    ASSERT_EQ(runAndWait(L"\"" + dir + L"\\uninstall.exe\" /S"), 0u);
    EXPECT_TRUE(waitUntilGone(dir + L"\\plugins"));
    for (const wchar_t* file : kInstalled)
        EXPECT_FALSE(exists(dir + file)) << std::wstring(file).c_str();
    EXPECT_FALSE(exists(startMenuShortcut()));
    EXPECT_TRUE(exists(dir + L"\\Kestrix.ini"));
}
