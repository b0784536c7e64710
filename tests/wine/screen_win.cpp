#include "screen_win.h"

namespace test {

namespace {
// A 32-bit top-down DIB selected into a memory DC, read back as COLORREFs.
struct Canvas {
    int width, height;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    DWORD* bits = nullptr;

    Canvas(int w, int h) : width(w), height(h) {
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
        old = SelectObject(dc, bitmap);
    }
    ~Canvas() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Pixels pixels() {
        GdiFlush();
        Pixels p{width, height, std::vector<COLORREF>(static_cast<size_t>(width) * height)};
        for (size_t i = 0; i < p.data.size(); ++i) {
            DWORD v = bits[i];  // 0x00RRGGBB in a DIB
            p.data[i] = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        }
        return p;
    }
};
}  // namespace

Pixels capture(HWND window, const RECT& r) {
    Canvas canvas(r.right - r.left, r.bottom - r.top);
    HDC dc = GetDC(window);
    BitBlt(canvas.dc, 0, 0, canvas.width, canvas.height, dc, r.left, r.top, SRCCOPY);
    ReleaseDC(window, dc);
    return canvas.pixels();
}

Pixels capture(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return capture(window, r);
}

Pixels stretched(HMODULE module, int id, int width, int height) {
    Canvas canvas(width, height);
    HBITMAP picture = LoadBitmapW(module, MAKEINTRESOURCEW(id));
    if (!picture) return {};
    BITMAP size;
    GetObjectW(picture, sizeof size, &size);
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(source, picture);
    SetStretchBltMode(canvas.dc, COLORONCOLOR);
    StretchBlt(canvas.dc, 0, 0, width, height, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(picture);
    return canvas.pixels();
}

bool samePixels(const Pixels& a, const Pixels& b) {
    return a.width == b.width && a.height == b.height && a.data == b.data;
}

void pump(DWORD ms) {
    DWORD end = GetTickCount() + ms;
    do {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
        Sleep(10);
    } while (static_cast<LONG>(end - GetTickCount()) > 0);
}

RECT controlRect(HWND parent, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(parent, id), &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool saveScreenshot(const std::string& name) {
    std::string file = KX_SHOTS_DIR "/" + name + ".png";
    std::string windowsFile = "Z:" + file;
    for (char& c : windowsFile)
        if (c == '/') c = '\\';
    DeleteFileA(windowsFile.c_str());
    // Wine starts a Unix program given by its Unix path, but cannot wait for its end: the
    // picture is there once the file stops growing.
    std::string line = "/usr/bin/import -window root " + file;
    STARTUPINFOA si = {sizeof si};
    PROCESS_INFORMATION pi;
    if (!CreateProcessA("/usr/bin/import", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    LONGLONG last = -1;
    for (int i = 0; i < 150; ++i) {
        Sleep(100);
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExA(windowsFile.c_str(), GetFileExInfoStandard, &data)) continue;
        LONGLONG size = (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        if (size > 0 && size == last) return true;
        last = size;
    }
    return false;
}

}  // namespace test
