// What crosses between Kestrix.exe and its plug-ins. Plain C layout, C calling
// convention: each module links its own C runtime, so a string always carries
// the function that frees it in the module that allocated it.
#pragma once
#include <stdint.h>

#if defined(_WIN32)
#define KX_CDECL __cdecl
#else
#define KX_CDECL
#endif

extern "C" {

struct KxText {
    char16_t* chars;                   // NUL-terminated UTF-16, never null
    uint32_t length;                   // code units without the terminating NUL; 32-bit in both flavours
    void(KX_CDECL* release)(KxText*);  // frees chars in the allocating module
};

// Call pair: [0] script text, [1] undo name. Owned by the plug-in; the runner only reads it.
typedef KxText KxCallPair[2];

// The host's script runner: runs callPair[0] in InDesign, returns the script's text result
// ("" when there is none). The caller owns and releases the result.
typedef KxText(KX_CDECL* KxRunner)(const KxText* callPair);

// Plug-in exports. getDlg returns the panel window (an HWND on Windows), or null.
typedef void*(KX_CDECL* KxGetDlg)(int language, int skin, int sound, KxRunner runner, KxText reserved);
typedef void(KX_CDECL* KxRefDlg)(int language, int skin, int sound);
typedef void(KX_CDECL* KxCloseDlg)(void);
}
