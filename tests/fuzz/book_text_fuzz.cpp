// Book-typesetting source text as the user opens it: any text, cleaned and cut into the chunks
// that travel to InDesign inside script literals. Whatever it holds, every chunk stays inside
// its literal (no bare quote or line break), and no surrogate pair is cut between chunks.
#include "book_text.h"
#include "fuzz_input.h"

namespace {
bool staysInLiteral(const std::u16string& chunk) {
    for (size_t i = 0; i < chunk.size(); ++i) {
        const char16_t c = chunk[i];
        if (c == u'\\') {
            if (++i == chunk.size()) return false;  // it would escape the closing quote
            continue;
        }
        if (c == u'"' || c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029) return false;
    }
    return true;
}
bool isHigh(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLow(char16_t c) { return c >= 0xDC00 && c < 0xE000; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kx::quellin;
    const std::u16string clean = cleanBookText(kx::fuzz::utf16(data, size));
    const auto chunks = bookChunks(clean, 16);
    for (size_t i = 0; i < chunks.size(); ++i) {
        KX_FUZZ_CHECK(!chunks[i].empty());
        KX_FUZZ_CHECK(staysInLiteral(chunks[i]));
        if (i > 0) KX_FUZZ_CHECK(!(isHigh(chunks[i - 1].back()) && isLow(chunks[i].front())));
    }
    return 0;
}
