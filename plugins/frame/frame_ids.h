// Resource ids shared by every plug-in's panel frame.
#pragma once

#define IDD_PANEL 11000
#define IDC_PANEL_BACK 11001
#define IDC_PANEL_TWO 11002
#define IDC_PANEL_CLOSE 11004
#define IDC_PANEL_STRIP 11024
#define IDC_PANEL_TITLE 11025
