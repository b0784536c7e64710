// Typed access to a loaded module's exports.
#pragma once
#include <windows.h>

namespace ui {

template <class Function>
Function exportOf(HMODULE module, const char* name) {
    // Through void*: FARPROC's signature says nothing about the export's real one.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace ui
