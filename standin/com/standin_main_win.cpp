// KestrixStandin.exe stands in for InDesign's COM automation server under Wine:
//   KestrixStandin /RegServer [ProgID ...]    register (every InDesign ProgID when none named)
//   KestrixStandin /UnregServer [ProgID ...]  unregister likewise
//   KestrixStandin -Embedding                 how COM starts it: serve until idle
//   KestrixStandin /Serve                     serve until /Quit (started ahead by the harness)
//   KestrixStandin /Quit                      end every serving instance
//   KestrixStandin /ProgIDs                   list the InDesign ProgIDs, one a line
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "application_factory_win.h"
#include "progids.h"
#include "registration_win.h"
#include "server_lifetime_win.h"

namespace {

using namespace kx::standin;

// Long enough for a test's back-to-back activations to share one process, short enough
// that nothing outlives a test run by much.
constexpr DWORD kIdleExitMs = 30000;

bool isSwitch(const wchar_t* arg, const wchar_t* name) {
    return (arg[0] == L'/' || arg[0] == L'-') &&
           CompareStringOrdinal(arg + 1, -1, name, -1, TRUE) == CSTR_EQUAL;
}

std::wstring exePath() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, length < MAX_PATH ? length : 0);
}

int changeRegistration(bool add, const std::vector<std::wstring>& names) {
    std::vector<int> indices;
    std::wstring unknown;
    if (!selectProgIds(names, indices, unknown)) {
        fwprintf(stderr, L"KestrixStandin: not an InDesign ProgID: %ls\n", unknown.c_str());
        return 2;
    }
    const LSTATUS status = add ? registerClasses(indices, exePath()) : unregisterClasses(indices);
    if (status != ERROR_SUCCESS) {
        fwprintf(stderr, L"KestrixStandin: registry error %ld\n", static_cast<long>(status));
        return 1;
    }
    return 0;
}

int listProgIds() {
    for (int i = 0; i < kx::kProgIdCount; ++i) wprintf(L"%ls\n", progIdText(i).c_str());
    return 0;
}

// Serves every InDesign class until no client has held an object for `idleMs`, or /Quit.
int serve(DWORD idleMs) {
    WSADATA winsock;
    if (WSAStartup(MAKEWORD(2, 2), &winsock) != 0) return 1;
    // Free-threaded: calls arrive on COM's own threads, the main thread only watches lifetime.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
    IClassFactory* factory = newApplicationFactory();
    std::vector<DWORD> cookies;
    for (int i = 0; i < kx::kProgIdCount; ++i) {
        DWORD cookie;
        if (SUCCEEDED(CoRegisterClassObject(classIdAt(i), factory, CLSCTX_LOCAL_SERVER,
                                            REGCLS_MULTIPLEUSE, &cookie))) {
            cookies.push_back(cookie);
        }
    }
    bool idle = false;
    if (!cookies.empty()) {
        fwprintf(stdout, L"SERVING\n");
        fflush(stdout);
        idle = waitUntilIdle(idleMs);
    }
    for (DWORD cookie : cookies) CoRevokeClassObject(cookie);
    // An activation that slipped in before the revocation is still served to the end.
    if (idle) waitUntilUnreferenced();
    factory->Release();
    CoUninitialize();
    WSACleanup();
    return cookies.empty() ? 1 : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 2) {
        const std::vector<std::wstring> names(argv + 2, argv + argc);
        if (isSwitch(argv[1], L"RegServer")) return changeRegistration(true, names);
        if (isSwitch(argv[1], L"UnregServer")) return changeRegistration(false, names);
        if (isSwitch(argv[1], L"Embedding")) return serve(kIdleExitMs);
        if (isSwitch(argv[1], L"Serve")) return serve(INFINITE);
        if (isSwitch(argv[1], L"Quit")) return requestQuit() ? 0 : 1;
        if (isSwitch(argv[1], L"ProgIDs")) return listProgIds();
    }
    fwprintf(stderr, L"usage: KestrixStandin /RegServer|/UnregServer [ProgID ...] | -Embedding"
                     L" | /Serve | /Quit | /ProgIDs\n");
    return 2;
}
