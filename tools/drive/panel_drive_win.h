// The demo's verbs for the open plug-in panel and the document (see kxdrive_win.cpp).
#pragma once
#include <windows.h>

// Handles `argv[1]` when it is a panel or document verb and returns the exit code; -1 when the
// verb is another one.
int drivePanel(HWND toolbar, int argc, wchar_t** argv);
