#include "plugin_state.h"

namespace kx {

PluginState::PluginState() {
    callPair_[0] = makeText(u"");
    callPair_[1] = makeText(u"");
}

PluginState::~PluginState() {
    for (KxText& t : callPair_) t.release(&t);
}

std::u16string PluginState::run(std::u16string_view script, std::u16string_view undoName) {
    KxText next[2] = {makeText(script), makeText(undoName)};
    for (int i = 0; i < 2; ++i) {
        callPair_[i].release(&callPair_[i]);
        callPair_[i] = next[i];
    }
    if (!runner_) return {};
    return OwnedText(runner_(callPair_)).str();
}

PluginState& plugin() {
    static PluginState state;
    return state;
}

}  // namespace kx
