// What the text tools' sub-panels do with their edits.
#pragma once
#include <windows.h>

namespace kx::quellin {

// 全选: the whole text selected, scrolled to the caret, focused.
inline void selectAllText(HWND edit) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    SetFocus(edit);
}

// 清空: empty and focused.
inline void clearText(HWND edit) {
    SetWindowTextW(edit, L"");
    SetFocus(edit);
}

}  // namespace kx::quellin
