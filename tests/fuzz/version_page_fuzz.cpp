// The maker's version page, as any server may answer: its first byte picks where the rest is cut
// into two chunks. The leading number does not depend on how the page arrives, and a reader that
// says it is settled is not changed by more bytes.
#include <string_view>

#include "fuzz_input.h"
#include "version_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view page(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t cut = page.empty() ? 0 : data[0] % (page.size() + 1);

    kx::VersionPageReader whole;
    const bool settled = whole.feed(page);
    kx::VersionPageReader chunked;
    if (!chunked.feed(page.substr(0, cut))) chunked.feed(page.substr(cut));
    KX_FUZZ_CHECK(whole.number() == chunked.number());
    if (settled) {
        const int number = whole.number();
        whole.feed("123456789");
        KX_FUZZ_CHECK(whole.number() == number);
    }
    const int flag = kx::newVersionFlag(whole.number(), 500);
    KX_FUZZ_CHECK(flag == 0 || flag == 1);
    return 0;
}
