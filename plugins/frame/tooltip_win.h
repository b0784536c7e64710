// Tooltips on panel buttons. Each button is subclassed by the tooltip control, which so sees the
// mouse itself: the tips work although the host, not the plug-in, runs the message loop.
#pragma once
#include <windows.h>

#include <string>

namespace kx {

class Tooltip {
public:
    // Always shown, after 300 ms, black on light yellow; owned by `owner` and destroyed with it.
    void create(HWND owner);
    // Registers `tool` with `text`, replacing the text it had.
    void set(HWND tool, const std::wstring& text);
    HWND hwnd() const { return tip_; }

private:
    HWND tip_ = nullptr;
};

}  // namespace kx
