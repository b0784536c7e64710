// The three exports the host drives a plug-in through (C linkage, C calling convention).
#include "face_dlg_win.h"
#include "frame_ids.h"
#include "kx_abi.h"
#include "plugin_module_win.h"
#include "plugin_state.h"

using kx::plugin;

extern "C" __declspec(dllexport) void* KX_CDECL getDlg(int language, int skin, int sound, KxRunner runner,
                                                       KxText reserved) {
    reserved.release(&reserved);  // nothing is carried in it
    plugin().setRunner(runner);
    if (!panel().hwnd() && !panel().create(kx::pluginModule(), IDD_PANEL, nullptr)) return nullptr;
    panel().applyLanguageAndSkin(language, skin);
    plugin().setSound(sound);
    return panel().hwnd();
}

extern "C" __declspec(dllexport) void KX_CDECL refDlg(int language, int skin, int sound) {
    if (!panel().hwnd()) return;
    panel().applyLanguageAndSkin(language, skin);
    plugin().setSound(sound);
}

extern "C" __declspec(dllexport) void KX_CDECL closeDlg() { panel().destroy(); }
