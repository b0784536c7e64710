// Loads plug-ins on first use and keeps their panels: one panel shown at a time, hung on the
// toolbar's left edge. Plug-in files are never unloaded; each plug-in owns its panel.
#pragma once
#include <windows.h>

#include <string>
#include <unordered_map>

#include "kx_abi.h"

namespace kx {

class PluginHost {
public:
    // `pluginsFolder` ends with a backslash; `runner` is handed to every plug-in.
    PluginHost(std::wstring pluginsFolder, KxRunner runner);

    // Shows the panel of catalog row `index`, loading the plug-in and creating its panel the
    // first time and refreshing it with the current language, skin and sound later on.
    // A plug-in that cannot be loaded or gives no panel shows nothing and is tried again next time.
    void open(int index);
    // Asks every plug-in that has a panel to close it (the program ends right after).
    void closeAll();
    // Hides the current panel; it stays current.
    void hideCurrent();

    HWND current() const { return current_; }
    // The toolbar's window rectangle; the toolbar stores it after every move or resize.
    void setToolbarRect(const RECT& r) { toolbar_ = r; }
    const RECT& toolbarRect() const { return toolbar_; }

private:
    HMODULE load(int index) const;

    std::wstring folder_;
    KxRunner runner_;
    std::unordered_map<int, HWND> panels_;
    HWND current_ = nullptr;
    RECT toolbar_ = {};
};

// "plugins\" in the folder of the running program.
std::wstring programPluginsFolder();

}  // namespace kx
