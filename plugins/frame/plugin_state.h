// Module state every plug-in keeps: what the host handed over in getDlg / refDlg.
#pragma once
#include <string>
#include <string_view>

#include "kx_abi.h"
#include "kx_text.h"

namespace kx {

class PluginState {
public:
    void setRunner(KxRunner runner) { runner_ = runner; }
    // Language below 1 is taken as 1; above 3 selects texts that do not exist (empty).
    void setLanguage(int language) { language_ = language < 1 ? 1 : language; }
    // The host sends 0..3; anything else shows the first skin rather than reading past a table.
    void setSkin(int skin) { skin_ = skin >= 0 && skin <= 3 ? skin : 0; }
    void setSound(int sound) { sound_ = sound; }
    int language() const { return language_; }
    int skin() const { return skin_; }
    bool soundOn() const { return sound_ >= 1; }

    // The one way plug-in code reaches InDesign: fills the call pair, runs it, returns the
    // script's text ("" when there is none or no runner was given).
    std::u16string run(std::u16string_view script, std::u16string_view undoName);
    std::u16string_view lastScript() const { return view(callPair_[0]); }
    std::u16string_view lastUndoName() const { return view(callPair_[1]); }

    PluginState();
    ~PluginState();
    PluginState(const PluginState&) = delete;
    PluginState& operator=(const PluginState&) = delete;

private:
    KxRunner runner_ = nullptr;
    int language_ = 1;
    int skin_ = 0;
    int sound_ = 1;
    KxCallPair callPair_;
};

PluginState& plugin();

}  // namespace kx
