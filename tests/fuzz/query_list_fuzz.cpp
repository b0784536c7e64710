// A query's result as InDesign (or anything answering in its place) returns it: the list entries
// are its non-empty fields, none holds a bar, and joined again they give the result without its
// empty fields.
#include "fuzz_input.h"
#include "queries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string result = kx::fuzz::utf16(data, size);
    std::u16string joined, expected;
    for (const std::u16string& entry : kx::listEntries(result)) {
        KX_FUZZ_CHECK(!entry.empty() && entry.find(u'|') == std::u16string::npos);
        joined += entry + u"|";
    }
    for (size_t i = 0; i < result.size(); ++i)
        if (result[i] != u'|') expected += result[i];
        else if (!expected.empty() && expected.back() != u'|') expected += u'|';
    if (!expected.empty() && expected.back() != u'|') expected += u'|';
    KX_FUZZ_CHECK(joined == expected);
    return 0;
}
