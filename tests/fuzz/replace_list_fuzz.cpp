// A replacement table as the user imports it: any bytes, decoded as the panel decodes files,
// then split into commands. A refused file names a byte inside it; a read one gives commands
// whose fields never hold a line break, at most one per line.
#include <algorithm>

#include "ansi_iconv.h"
#include "fuzz_input.h"
#include "replace_list.h"
#include "text_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kx::quellin;
    static const AnsiConverter ansi = iconvConverter(936);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodedFile file = decodeText(bytes, ansi);
    if (!file.ok) {
        KX_FUZZ_CHECK(file.badOffset < size);
        return 0;
    }
    const auto commands = parseReplaceList(file.text);
    const size_t lines = 1 + std::count_if(file.text.begin(), file.text.end(),
                                           [](char16_t c) { return c == u'\n' || c == u'\r'; });
    KX_FUZZ_CHECK(commands.size() <= lines);
    for (const ReplaceCommand& c : commands)
        for (const std::u16string* field : {&c.find, &c.replacement})
            KX_FUZZ_CHECK(field->find_first_of(u"\r\n") == std::u16string::npos);
    return 0;
}
