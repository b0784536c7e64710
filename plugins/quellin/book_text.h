// Book-typesetting source text (.fbd): the clean text without typesetting tags, and the
// chunks it travels to InDesign in.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kx::quellin {

// The decoded file as clean text: one LF after each source line (CR LF and LF end a line, a
// lone CR stays), "〓" as an ideographic space, "〖〗" removed, full-width letters and digits as
// ASCII, the tags in [ ] and 〖 〗 removed, "\|", "\[" and "\]" unescaped. Each replacement is one
// left-to-right pass over the output of the one before.
std::u16string cleanBookText(std::u16string_view decoded);

// The text cut for transfer: CR LF, CR and LF each become one paragraph break (CR), then
// chunks of at most `size` UTF-16 units, a surrogate pair never cut, each escaped for a
// script literal.
std::vector<std::u16string> bookChunks(std::u16string_view text, size_t size = 256);

}  // namespace kx::quellin
