// A stand-in plug-in for the host's tests: appends one line per export call to "<its file>.log"
// and gives a plain hidden popup as its panel. While "<its file>.nopanel" exists, getDlg
// returns no panel.
#include <windows.h>

#include <cstdio>
#include <string>

#include "kx_abi.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
HWND panel = nullptr;

std::wstring ownPath() {
    wchar_t file[MAX_PATH] = {};
    GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), file, MAX_PATH);
    return file;
}

void log(const char* line) {
    if (FILE* f = _wfopen((ownPath() + L".log").c_str(), L"ab")) {
        std::fprintf(f, "%s\n", line);
        std::fclose(f);
    }
}
}  // namespace

extern "C" __declspec(dllexport) void* KX_CDECL getDlg(int language, int skin, int sound, KxRunner runner,
                                                       KxText reserved) {
    char line[128];
    std::snprintf(line, sizeof(line), "getDlg %d %d %d runner=%d reserved=%u", language, skin, sound,
                  runner ? 1 : 0, static_cast<unsigned>(reserved.length));
    log(line);
    reserved.release(&reserved);
    if (GetFileAttributesW((ownPath() + L".nopanel").c_str()) != INVALID_FILE_ATTRIBUTES) return nullptr;
    if (!panel)
        panel = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"spy panel", WS_POPUP | WS_BORDER, 0, 0, 240, 320,
                                nullptr, nullptr, reinterpret_cast<HINSTANCE>(&__ImageBase), nullptr);
    return panel;
}

extern "C" __declspec(dllexport) void KX_CDECL refDlg(int language, int skin, int sound) {
    char line[64];
    std::snprintf(line, sizeof(line), "refDlg %d %d %d", language, skin, sound);
    log(line);
}

extern "C" __declspec(dllexport) void KX_CDECL closeDlg() {
    log("closeDlg");
    DestroyWindow(panel);
    panel = nullptr;
}
