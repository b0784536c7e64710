// A font file as anyone may hand it over: the classifier reads only inside the file and only
// headers, directories and ten bytes per OS/2 table, and its verdict agrees with the faces it
// reports.
#include <algorithm>
#include <cstring>

#include "font_permission.h"
#include "fuzz_input.h"

namespace {

using namespace kx::morvex;

class CheckedSource : public ByteSource {
public:
    CheckedSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint64_t size() const override { return size_; }
    bool read(uint64_t offset, size_t count, uint8_t* out) override {
        KX_FUZZ_CHECK(offset <= size_ && count <= size_ - offset);
        std::memcpy(out, data_ + offset, count);
        bytesRead += count;
        return true;
    }
    uint64_t bytesRead = 0;

private:
    const uint8_t* data_;
    size_t size_;
};

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckedSource source(data, size);
    const FontPermission result = classifyFont(source);
    const auto& faces = result.fsTypes;
    switch (result.verdict) {
    case FontVerdict::Protected:
        KX_FUZZ_CHECK(std::any_of(faces.begin(), faces.end(), [](auto t) { return t && fsTypeForbidsEmbedding(*t); }));
        break;
    case FontVerdict::Unprotected:
        KX_FUZZ_CHECK(std::any_of(faces.begin(), faces.end(), [](auto t) { return t.has_value(); }));
        KX_FUZZ_CHECK(std::none_of(faces.begin(), faces.end(), [](auto t) { return t && fsTypeForbidsEmbedding(*t); }));
        break;
    case FontVerdict::NoOs2:
        KX_FUZZ_CHECK(!faces.empty() && std::none_of(faces.begin(), faces.end(), [](auto t) { return t.has_value(); }));
        break;
    default:
        KX_FUZZ_CHECK(faces.empty());
    }
    // Headers, directories (at most 65535 entries a face) and ten bytes of OS/2 per face.
    const uint64_t faceCount = size >= 12 && be32(data) == 0x74746366 ? be32(data + 8) : 1;
    KX_FUZZ_CHECK(source.bytesRead <= 12 + 4 * faceCount + faceCount * (12 + 16 * 65535ull + 10));
    KX_FUZZ_CHECK(faces.size() <= faceCount);
    return 0;
}
