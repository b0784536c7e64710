#include "busy_indicator_win.h"

#include "plugin_module_win.h"

namespace kx {

void BusyIndicator::start(HWND panel) {
    if (!stopped_) return;
    // A thread of the run before may still be showing its last frame; two would fight.
    join();
    strip_ = GetDlgItem(panel, stripId_);
    if (!strip_) return;
    stopped_ = false;
    ShowWindow(strip_, SW_SHOW);
    thread_ = CreateThread(nullptr, 0, animate, this, 0, nullptr);
    if (!thread_) stop();
}

void BusyIndicator::stop() {
    stopped_ = true;
    if (strip_) ShowWindow(strip_, SW_HIDE);
}

void BusyIndicator::join() {
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
}

DWORD WINAPI BusyIndicator::animate(void* param) {
    auto* self = static_cast<BusyIndicator*>(param);
    HBITMAP frames[kFrames];
    for (int i = 0; i < kFrames; ++i) frames[i] = LoadBitmapW(pluginModule(), MAKEINTRESOURCEW(self->firstFrame_ + i));
    HDC dc = GetDC(self->strip_);
    HDC source = CreateCompatibleDC(dc);
    SetStretchBltMode(dc, COLORONCOLOR);
    RECT to;
    GetClientRect(self->strip_, &to);
    HGDIOBJ original = nullptr;
    for (int i = 0; !self->stopped_; i = (i + 1) % kFrames) {
        if (frames[i]) {
            BITMAP size;
            GetObjectW(frames[i], sizeof size, &size);
            HGDIOBJ old = SelectObject(source, frames[i]);
            if (!original) original = old;
            StretchBlt(dc, 0, 0, to.right, to.bottom, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
            GdiFlush();
        }
        Sleep(kFrameMs);
    }
    if (original) SelectObject(source, original);
    DeleteDC(source);
    ReleaseDC(self->strip_, dc);
    for (HBITMAP frame : frames)
        if (frame) DeleteObject(frame);
    return 0;
}

}  // namespace kx
