// Resource ids of Kestrix.exe.
#pragma once

#define IDR_MANIFEST 1
#define IDI_KESTRIX 128

// Toolbar (dialog 102)
#define IDD_TOOLBAR 102
#define IDC_HEAD 1000
#define IDC_LABEL 1002
#define IDC_COLLAPSE 1003
#define IDC_LOGO 1004
#define IDC_MINIMISE 1005
#define IDC_CLOSE 1006
#define IDC_WEBSITE 1013
#define IDC_SHOP 1014
#define IDC_FEEDBACK 1015
#define IDC_GUIDE 1016
#define IDC_PREFERENCES 1017

// Plug-in row (dialog 129)
#define IDD_ROW 129
#define IDC_ROW_ICON 1004
#define IDC_ROW_NAME 1008
