#include "plugin_host_win.h"

#include "catalog.h"
#include "host_state.h"
#include "kx_text.h"
#include "module_win.h"
#include "toolbar_layout.h"

namespace kx {

namespace {
constexpr size_t kPanelBuckets = 17;
}

PluginHost::PluginHost(std::wstring pluginsFolder, KxRunner runner)
    : folder_(std::move(pluginsFolder)), runner_(runner), panels_(kPanelBuckets) {}

HMODULE PluginHost::load(int index) const {
    std::u16string file = catalogFileName(index);
    if (file.empty()) return nullptr;
    std::wstring path = folder_ + std::wstring(file.begin(), file.end());
    // Full path only: the plug-in's own folder is searched for its dependencies, and a file of
    // the same name elsewhere on the DLL search path is never taken instead. A file that
    // cannot be loaded fails silently, without the system's error box.
    DWORD errorMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &errorMode);
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    SetThreadErrorMode(errorMode, nullptr);
    return module;
}

void PluginHost::open(int index) {
    hideCurrent();
    const Settings& s = host().settings;
    auto found = panels_.find(index);
    if (found != panels_.end()) {
        current_ = found->second;
        // Loading a loaded file returns the same module without running its start-up again.
        if (HMODULE module = load(index))
            if (auto refDlg = ui::exportOf<KxRefDlg>(module, "refDlg")) refDlg(s.language, s.skin, s.sound);
    } else {
        current_ = nullptr;
        HMODULE module = load(index);
        if (!module) return;
        auto getDlg = ui::exportOf<KxGetDlg>(module, "getDlg");
        if (!getDlg) return;
        HWND panel = static_cast<HWND>(getDlg(s.language, s.skin, s.sound, runner_, makeText(u"")));
        if (!panel) return;
        current_ = panel;
        panels_.emplace(index, panel);
    }
    RECT client;
    GetClientRect(current_, &client);
    Point at = panelPosition({toolbar_.left, toolbar_.top, toolbar_.right, toolbar_.bottom}, client.right);
    SetWindowPos(current_, HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ShowWindow(current_, SW_SHOWNORMAL);
}

void PluginHost::closeAll() {
    for (const auto& entry : panels_)
        if (HMODULE module = load(entry.first))
            if (auto closeDlg = ui::exportOf<KxCloseDlg>(module, "closeDlg")) closeDlg();
}

void PluginHost::hideCurrent() {
    if (current_) ShowWindow(current_, SW_HIDE);
}

std::wstring programPluginsFolder() {
    wchar_t file[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, file, MAX_PATH);
    std::wstring path(file);
    return path.substr(0, path.rfind(L'\\') + 1) + L"plugins\\";
}

}  // namespace kx
