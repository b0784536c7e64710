// The one way to InDesign: doScript on its COM automation server, connected anew per call.
#pragma once
#include <string>
#include <string_view>

#include "kx_abi.h"

namespace kx {

// Runs `script` as JavaScript in the InDesign registered under `progId`, as one undo step
// named `undoName`. Returns the script's last value when it is a string (cut at the first
// NUL), "" in every other case. Call on a thread that may enter a single-threaded apartment.
std::u16string runInInDesign(std::u16string_view progId, std::u16string_view script,
                             std::u16string_view undoName);

// Whether the server registered under `progId` can be activated (connection test).
bool canActivate(std::u16string_view progId);

}  // namespace kx

// The runner handed to every plug-in: uses the version index current at the call.
extern "C" KxText KX_CDECL runScript(const KxText* callPair);
