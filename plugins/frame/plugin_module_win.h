// The plug-in file itself: where every template, text, bitmap and sound is looked up.
#pragma once
#include <windows.h>

#include <string>

namespace kx {

HINSTANCE pluginModule();

// Text n in the plug-in's current language; "" when the plug-in has no such text.
std::wstring text(int n);

}  // namespace kx
