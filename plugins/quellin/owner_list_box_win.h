// COwnerListBox: an owner-drawn list box (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS) whose items are
// framed boxes with a bullet before the text, and which tells a window about the selection
// whenever the mouse button is released over it (message 1225, lParam the selection, -1 for
// none). The dialog that holds it passes its WM_DRAWITEM on to draw().
#pragma once
#include <windows.h>

class COwnerListBox {
public:
    COLORREF normalBackground = RGB(255, 255, 255);
    COLORREF selectedBackground = RGB(39, 149, 241);
    COLORREF frameColour = GetSysColor(COLOR_BTNFACE);
    int verticalInset = 0;  // pixels taken off the top and bottom of each item
    int itemHeight = 0;     // 0: twice the text height plus 10 pixels

    COwnerListBox() = default;
    COwnerListBox(const COwnerListBox&) = delete;
    COwnerListBox& operator=(const COwnerListBox&) = delete;
    ~COwnerListBox();

    // Takes over `list` (a control of the dialog), telling `noticeWindow` of selections.
    void attach(HWND list, HWND noticeWindow);
    HWND hwnd() const { return list_; }
    void draw(const DRAWITEMSTRUCT& item);

private:
    static LRESULT CALLBACK subclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    HWND list_ = nullptr;
    HWND notice_ = nullptr;
    HFONT font_ = nullptr;
};
