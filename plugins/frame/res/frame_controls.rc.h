// Template 11000's common part (dialog units): the title strip with its title and buttons,
// and the plug-in's busy strip (its id and place come from the plug-in's plugin_ids.h).
// The strip comes first: it paints before the title, which lies on it with a hollow background.
#define KX_PANEL_STYLE DS_SETFONT | WS_POPUP | WS_BORDER
#define KX_PANEL_FONT FONT 8, "MS Shell Dlg", 400, 0, 0x1
#define KX_PANEL_FRAME_CONTROLS \
    CONTROL "", IDC_PANEL_STRIP, "Static", SS_OWNERDRAW, 0, 0, 162, 17 \
    CTEXT "", IDC_PANEL_TITLE, 2, 5, 69, 11 \
    CONTROL "1", IDC_PANEL_BACK, "Button", BS_OWNERDRAW | NOT WS_VISIBLE, 71, 3, 11, 13 \
    CONTROL "2", IDC_PANEL_TWO, "Button", BS_OWNERDRAW | NOT WS_VISIBLE, 132, 2, 11, 13 \
    CONTROL "X", IDC_PANEL_CLOSE, "Button", BS_OWNERDRAW, 146, 2, 11, 13 \
    CONTROL "", IDC_BUSY_STRIP, "Static", SS_LEFT | NOT WS_VISIBLE, KX_BUSY_STRIP_PLACE

// A feature button of a grid panel (74 x 19, drawn by gridPanel), and a sub-panel's template
// (a child dialog that takes the grid's place).
#define KX_GRID_BUTTON(text, id, x, y) CONTROL text, id, "Button", BS_OWNERDRAW | WS_TABSTOP, x, y, 74, 19
#define KX_SUB_PANEL_STYLE DS_SETFONT | DS_CONTROL | WS_CHILD
