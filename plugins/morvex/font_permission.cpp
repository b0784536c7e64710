#include "font_permission.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace kx::morvex {

namespace {

constexpr uint32_t tag(const char (&t)[5]) {
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 |
           uint32_t(uint8_t(t[3]));
}

constexpr uint32_t kTrueTypeVersion = 0x00010000;
constexpr size_t kSfntHeaderSize = 12;
constexpr size_t kDirectoryEntrySize = 16;
constexpr size_t kCollectionHeaderSize = 12;
// version, xAvgCharWidth, usWeightClass, usWidthClass, then fsType.
constexpr size_t kOs2BytesNeeded = 10;
constexpr size_t kFsTypeOffset = 8;

uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

bool isSfntTag(uint32_t t) { return t == kTrueTypeVersion || t == tag("OTTO") || t == tag("true"); }

// A region lies inside the file when neither its end overflows nor passes the file's size.
bool inside(uint64_t offset, uint64_t length, uint64_t fileSize) {
    return offset <= fileSize && length <= fileSize - offset;
}

enum class FaceResult { Os2, NoOs2, Malformed, Unreadable };

struct Face {
    FaceResult result;
    uint16_t fsType = 0;
};

Face readFace(ByteSource& source, uint64_t offset) {
    const uint64_t size = source.size();
    uint8_t header[kSfntHeaderSize];
    if (!inside(offset, kSfntHeaderSize, size)) return {FaceResult::Malformed};
    if (!source.read(offset, kSfntHeaderSize, header)) return {FaceResult::Unreadable};
    if (!isSfntTag(be32(header))) return {FaceResult::Malformed};
    const uint16_t tables = be16(header + 4);
    const uint64_t directoryLength = uint64_t(tables) * kDirectoryEntrySize;
    if (!inside(offset + kSfntHeaderSize, directoryLength, size)) return {FaceResult::Malformed};
    std::vector<uint8_t> directory(directoryLength);
    if (tables && !source.read(offset + kSfntHeaderSize, directory.size(), directory.data()))
        return {FaceResult::Unreadable};
    for (uint16_t i = 0; i < tables; ++i) {
        const uint8_t* entry = directory.data() + size_t(i) * kDirectoryEntrySize;
        if (be32(entry) != tag("OS/2")) continue;
        // Table offsets count from the start of the file, in a collection too.
        const uint32_t tableOffset = be32(entry + 8);
        const uint32_t tableLength = be32(entry + 12);
        if (tableLength < kOs2BytesNeeded || uint64_t(tableOffset) + tableLength > UINT32_MAX ||
            !inside(tableOffset, tableLength, size))
            return {FaceResult::Malformed};
        uint8_t os2[kOs2BytesNeeded];
        if (!source.read(tableOffset, sizeof os2, os2)) return {FaceResult::Unreadable};
        return {FaceResult::Os2, be16(os2 + kFsTypeOffset)};
    }
    return {FaceResult::NoOs2};
}

// The faces' offsets: one at 0 for a plain sfnt, the collection's table for "ttcf"; or why
// there are none.
struct FaceOffsets {
    std::optional<FontVerdict> failure;
    std::vector<uint64_t> offsets;
};

FaceOffsets faceOffsets(ByteSource& source) {
    const uint64_t size = source.size();
    uint8_t header[kCollectionHeaderSize];
    if (size < 4) return {FontVerdict::NotAFont, {}};
    const size_t headerRead = size_t(std::min<uint64_t>(size, kCollectionHeaderSize));
    if (!source.read(0, headerRead, header)) return {FontVerdict::Unreadable, {}};
    const uint32_t first = be32(header);
    if (isSfntTag(first)) return {std::nullopt, {0}};
    if (first != tag("ttcf")) return {FontVerdict::NotAFont, {}};
    if (headerRead < kCollectionHeaderSize) return {FontVerdict::Malformed, {}};
    const uint32_t count = be32(header + 8);
    if (count == 0 || !inside(kCollectionHeaderSize, uint64_t(count) * 4, size)) return {FontVerdict::Malformed, {}};
    std::vector<uint8_t> table(size_t(count) * 4);
    if (!source.read(kCollectionHeaderSize, table.size(), table.data())) return {FontVerdict::Unreadable, {}};
    FaceOffsets result;
    for (uint32_t i = 0; i < count; ++i) result.offsets.push_back(be32(table.data() + size_t(i) * 4));
    return result;
}

class MemorySource : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint64_t size() const override { return size_; }
    bool read(uint64_t offset, size_t count, uint8_t* out) override {
        if (!inside(offset, count, size_)) return false;
        if (count) std::memcpy(out, data_ + offset, count);
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

class FileSource : public ByteSource {
public:
    FileSource(std::FILE* file, uint64_t size) : file_(file), size_(size) {}
    uint64_t size() const override { return size_; }
    bool read(uint64_t offset, size_t count, uint8_t* out) override {
        if (!inside(offset, count, size_)) return false;
        return seek(offset) && std::fread(out, 1, count, file_.get()) == count;
    }
    bool seek(uint64_t offset) {
#ifdef _WIN32
        return _fseeki64(file_.get(), int64_t(offset), SEEK_SET) == 0;
#else
        return fseeko(file_.get(), off_t(offset), SEEK_SET) == 0;
#endif
    }

private:
    std::unique_ptr<std::FILE, FileCloser> file_;
    uint64_t size_;
};

}  // namespace

std::string_view verdictName(FontVerdict verdict) {
    switch (verdict) {
    case FontVerdict::Protected: return "protected";
    case FontVerdict::Unprotected: return "unprotected";
    case FontVerdict::NoOs2: return "no-os2";
    case FontVerdict::NotAFont: return "not-a-font";
    case FontVerdict::Malformed: return "malformed";
    case FontVerdict::Unreadable: return "unreadable";
    }
    return "unreadable";
}

bool fsTypeForbidsEmbedding(uint16_t fsType) {
    if (fsType & 0x0200) return true;
    if (fsType & 0x0008) return false;
    return (fsType & 0x0006) != 0;
}

FontPermission classifyFont(ByteSource& source) {
    const FaceOffsets faces = faceOffsets(source);
    if (faces.failure) return {*faces.failure, {}};
    FontPermission result{FontVerdict::NoOs2, {}};
    bool anyProtected = false;
    for (uint64_t offset : faces.offsets) {
        const Face face = readFace(source, offset);
        if (face.result == FaceResult::Malformed) return {FontVerdict::Malformed, {}};
        if (face.result == FaceResult::Unreadable) return {FontVerdict::Unreadable, {}};
        if (face.result == FaceResult::NoOs2) {
            result.fsTypes.emplace_back();
            continue;
        }
        result.fsTypes.emplace_back(face.fsType);
        anyProtected = anyProtected || fsTypeForbidsEmbedding(face.fsType);
        result.verdict = FontVerdict::Unprotected;
    }
    if (anyProtected) result.verdict = FontVerdict::Protected;
    return result;
}

FontPermission classifyFont(const uint8_t* data, size_t size) {
    MemorySource source(data, size);
    return classifyFont(source);
}

FontPermission classifyFontFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {FontVerdict::Unreadable, {}};
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {FontVerdict::Unreadable, {}};
#ifdef _WIN32
    std::FILE* file = _wfopen(path.c_str(), L"rb");
#else
    std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
    if (!file) return {FontVerdict::Unreadable, {}};
    FileSource source(file, size);
    return classifyFont(source);
}

}  // namespace kx::morvex
