#include "collation_loader.h"

#include "collation_ids.h"

namespace kx {

std::u16string runWithCollation(const ScriptRunner& run, const ResourceText& text, std::u16string_view script,
                                std::u16string_view undoName) {
    if (run(text(IDR_DD_CHECK), u"") != u"1") {
        for (int k = 0; k < IDR_DD_COUNT; ++k) {
            std::u16string chunk = text(IDR_DD_FIRST + k);
            // Chunk 1 makes dd; without the directive it would make it in a throw-away engine.
            if (k == 0) chunk = u"" KX_DD_DIRECTIVE + chunk;
            run(chunk, u"");
        }
        for (int k = 0; k < IDR_RD_LIMIT; ++k) {
            const std::u16string chunk = text(IDR_RD_FIRST + k);
            if (chunk.empty()) break;
            run(chunk, u"");
        }
    }
    return run(script, undoName);
}

}  // namespace kx
