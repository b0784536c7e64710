#include "plugin_module_win.h"

#include "plugin_state.h"
#include "texts_win.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace kx {

HINSTANCE pluginModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::wstring text(int n) { return ui::loadText(pluginModule(), plugin().language(), n); }

}  // namespace kx
