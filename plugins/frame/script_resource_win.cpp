#include "script_resource_win.h"

#include <windows.h>

#include "plugin_module_win.h"

namespace kx {

std::u16string scriptResource(int id) {
    HRSRC found = FindResourceW(pluginModule(), MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(pluginModule(), found) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    int size = bytes ? static_cast<int>(SizeofResource(pluginModule(), found)) : 0;
    int length = size ? MultiByteToWideChar(CP_UTF8, 0, bytes, size, nullptr, 0) : 0;
    std::u16string out(static_cast<size_t>(length), u'\0');
    if (length) MultiByteToWideChar(CP_UTF8, 0, bytes, size, reinterpret_cast<wchar_t*>(out.data()), length);
    return out;
}

}  // namespace kx
