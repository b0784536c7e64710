// contents.ini as a user may leave it: each line of the input is the value of one key, check0 to
// check9 in order (fewer lines leave keys missing), cut to the 7 characters the panel reads. What
// the panel then writes reads back the same; the parameter dialog's word limit stays in its range
// whatever is typed.
#include <string>

#include "fuzz_input.h"
#include "parameters.h"

using kx::contents::Parameters;

namespace {
bool sameStored(const Parameters& a, const Parameters& b) {
    return a.outputType == b.outputType && a.wordLimit == b.wordLimit && a.sortOrder == b.sortOrder &&
           a.includeFootnotes == b.includeFootnotes && a.outputToFile == b.outputToFile &&
           a.columnMark == b.columnMark && a.contentsFirst == b.contentsFirst &&
           a.sortOnlyChinese == b.sortOnlyChinese && a.deletePunctuation == b.deletePunctuation &&
           a.removeDuplicates == b.removeDuplicates;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string text = kx::fuzz::utf16(data, size);
    const std::vector<std::u16string> values = kx::fuzz::fields(text);
    const Parameters p = kx::contents::readParameters([&](std::u16string_view key) -> std::optional<std::u16string> {
        for (size_t i = 0; i < values.size() && i < 10; ++i)
            if (key == u"check" + std::u16string(1, static_cast<char16_t>(u'0' + i)))
                return values[i].substr(0, kx::contents::kIniValueLimit);
        return std::nullopt;
    });
    const auto written = kx::contents::formatParameters(p);
    const Parameters reread = kx::contents::readParameters([&](std::u16string_view key) -> std::optional<std::u16string> {
        for (const auto& [k, v] : written)
            if (k == key) return v;
        return std::nullopt;
    });
    KX_FUZZ_CHECK(sameStored(p, reread));

    const int limit = kx::contents::wordLimitFromText(text);
    KX_FUZZ_CHECK(limit >= kx::contents::kMinWordLimit && limit <= kx::contents::kMaxWordLimit);
    return 0;
}
