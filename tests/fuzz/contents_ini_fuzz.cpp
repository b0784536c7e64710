// contents.ini as a user may leave it: each line of the input is the value of one key, check0 to
// check10 and then "readings" in order (fewer lines leave keys missing), cut to the characters the
// panel reads. What the panel then writes reads back the same; the parameter dialog's word limit
// stays in its range whatever is typed.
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
           a.removeDuplicates == b.removeDuplicates && a.nameIndex == b.nameIndex && a.readingList == b.readingList;
}

std::u16string keyAt(size_t i) {
    if (i == 11) return kx::contents::kReadingListKey;
    std::u16string key = u"check";
    for (char c : std::to_string(i)) key += static_cast<char16_t>(c);
    return key;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string text = kx::fuzz::utf16(data, size);
    const std::vector<std::u16string> values = kx::fuzz::fields(text);
    const Parameters p = kx::contents::readParameters([&](std::u16string_view key, size_t maxChars) -> std::optional<std::u16string> {
        for (size_t i = 0; i < values.size() && i < 12; ++i)
            if (key == keyAt(i)) return values[i].substr(0, maxChars);
        return std::nullopt;
    });
    const auto written = kx::contents::formatParameters(p);
    const Parameters reread = kx::contents::readParameters([&](std::u16string_view key, size_t maxChars) -> std::optional<std::u16string> {
        for (const auto& [k, v] : written)
            if (k == key) return v.substr(0, maxChars);
        return std::nullopt;
    });
    KX_FUZZ_CHECK(sameStored(p, reread));

    const int limit = kx::contents::wordLimitFromText(text);
    KX_FUZZ_CHECK(limit >= kx::contents::kMinWordLimit && limit <= kx::contents::kMaxWordLimit);
    return 0;
}
