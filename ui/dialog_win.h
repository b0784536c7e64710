// One small base class for windows built from resource dialog templates: the template
// gives the controls, a subclass handles messages in its virtual onMessage.
#pragma once
#include <windows.h>

namespace ui {

class Dialog {
public:
    Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    virtual ~Dialog();

    // Runs the dialog modally; returns what EndDialog was given, or -1.
    INT_PTR runModal(HINSTANCE module, int templateId, HWND owner);
    // Creates the dialog modelessly; the window is destroyed with this object at the latest.
    HWND create(HINSTANCE module, int templateId, HWND owner);
    void destroy();
    HWND hwnd() const { return hwnd_; }
    HWND item(int id) const { return GetDlgItem(hwnd_, id); }

protected:
    // Handle a message; return TRUE when handled (as a dialog procedure does).
    virtual INT_PTR onMessage(UINT msg, WPARAM wp, LPARAM lp) = 0;

private:
    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    HWND hwnd_ = nullptr;
};

}  // namespace ui
