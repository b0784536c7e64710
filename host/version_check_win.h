// Asks the maker's version page for the newest version number over WinINet.
#pragma once
#include <string_view>

namespace kx {

// The number at the start of base + "frver.html", or 0 when the page cannot be reached or
// does not start with a number. Blocks the calling thread while the network answers.
int checkVersion(std::u16string_view base);

}  // namespace kx
