// Template 11000's common part: the title strip and its buttons (dialog units).
#define KX_PANEL_STYLE DS_SETFONT | WS_POPUP | WS_BORDER
#define KX_PANEL_FONT FONT 8, "MS Shell Dlg", 400, 0, 0x1
#define KX_PANEL_FRAME_CONTROLS \
    CONTROL "", IDC_PANEL_STRIP, "Static", SS_OWNERDRAW, 0, 0, 162, 17 \
    CTEXT "", IDC_PANEL_TITLE, 2, 5, 69, 11 \
    PUSHBUTTON "1", IDC_PANEL_BACK, 71, 3, 11, 13, NOT WS_VISIBLE \
    PUSHBUTTON "2", IDC_PANEL_TWO, 132, 2, 11, 13, NOT WS_VISIBLE \
    PUSHBUTTON "X", IDC_PANEL_CLOSE, 146, 2, 11, 13
