// Script bodies embedded in the plug-in file as RCDATA resources (UTF-8, written as plain .jsx).
#pragma once
#include <string>

namespace kx {

// RCDATA resource `id` of the plug-in as text; "" when there is none.
std::u16string scriptResource(int id);

}  // namespace kx
