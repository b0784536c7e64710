// Resource ids shared by every plug-in's panel frame and colour picker.
#pragma once

// Template 11000, the panel: title strip and title buttons.
#define IDD_PANEL 11000
#define IDC_PANEL_BACK 11001
#define IDC_PANEL_TWO 11002
#define IDC_PANEL_CLOSE 11004
#define IDC_PANEL_STRIP 11024
#define IDC_PANEL_TITLE 11025

// A sub-panel's cancel button: back to the grid.
#define IDC_SUB_PANEL_CANCEL 11005

// Template 8246, the CMYK colour picker (the K value edit is the plug-in's IDC_COLOR_K_VALUE).
#define IDD_COLOR 8246
#define IDC_COLOR_C_SLIDER 8052
#define IDC_COLOR_M_SLIDER 8053
#define IDC_COLOR_Y_SLIDER 8054
#define IDC_COLOR_K_SLIDER 8055
#define IDC_COLOR_C_VALUE 11027
#define IDC_COLOR_M_VALUE 11028
#define IDC_COLOR_Y_VALUE 11033
#define IDC_COLOR_PREVIEW 8056
#define IDC_SWATCH_1 8074
#define IDC_SWATCH_2 8076
#define IDC_SWATCH_3 8036
#define IDC_SWATCH_4 8037
#define IDC_SWATCH_5 8038
#define IDC_SWATCH_6 8039
#define IDC_SWATCH_7 8040
#define IDC_SWATCH_8 8041
#define IDC_SWATCH_9 8042
#define IDC_SWATCH_A 8043
