#include "dialog_win.h"

namespace ui {

Dialog::~Dialog() { destroy(); }

INT_PTR Dialog::runModal(HINSTANCE module, int templateId, HWND owner) {
    return DialogBoxParamW(module, MAKEINTRESOURCEW(templateId), owner, dialogProc,
                           reinterpret_cast<LPARAM>(this));
}

HWND Dialog::create(HINSTANCE module, int templateId, HWND owner) {
    return CreateDialogParamW(module, MAKEINTRESOURCEW(templateId), owner, dialogProc,
                              reinterpret_cast<LPARAM>(this));
}

void Dialog::destroy() {
    if (hwnd_) DestroyWindow(hwnd_);
}

INT_PTR CALLBACK Dialog::dialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Dialog* self;
    if (msg == WM_INITDIALOG) {
        self = reinterpret_cast<Dialog*>(lp);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, DWLP_USER, lp);
    } else {
        self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (!self) return FALSE;
    INT_PTR handled = self->onMessage(msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        self->hwnd_ = nullptr;
    }
    return handled;
}

}  // namespace ui
