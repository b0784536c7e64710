// Small synthetic font files for the embedding-permission tests, the fuzz corpus and nothing
// else: an sfnt is a header, a table directory and the tables; a collection is a "ttcf" header
// with the offsets of its faces. Offsets in a directory count from the start of the file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kx::test {

using Bytes = std::vector<uint8_t>;

struct Table {
    std::string tag;
    Bytes data;
};

inline void put16(Bytes& out, uint32_t v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}
inline void put32(Bytes& out, uint32_t v) {
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}
inline void set32(Bytes& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (24 - 8 * i));
}

constexpr uint32_t kTrueType = 0x00010000;
constexpr uint32_t kOtto = 0x4F54544F;
constexpr uint32_t kAppleTrue = 0x74727565;

// An OS/2 table of version 4 (96 bytes) with the fields the old byte pattern looked at.
inline Bytes os2(uint16_t fsType, uint16_t weight = 400, uint16_t width = 5, uint16_t subscriptX = 650,
                 uint16_t subscriptY = 600) {
    Bytes t;
    put16(t, 4);
    put16(t, 500);  // xAvgCharWidth
    put16(t, weight);
    put16(t, width);
    put16(t, fsType);
    put16(t, subscriptX);
    put16(t, subscriptY);
    t.resize(96, 0);
    return t;
}

// One face whose first byte will sit at `base` in the file.
inline Bytes face(const std::vector<Table>& tables, uint32_t version = kTrueType, uint32_t base = 0) {
    Bytes out;
    put32(out, version);
    put16(out, uint16_t(tables.size()));
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    uint32_t offset = base + 12 + 16 * uint32_t(tables.size());
    for (const Table& table : tables) {
        for (int i = 0; i < 4; ++i) out.push_back(i < int(table.tag.size()) ? uint8_t(table.tag[i]) : ' ');
        put32(out, 0);  // checksum, never read
        put32(out, offset);
        put32(out, uint32_t(table.data.size()));
        offset += uint32_t((table.data.size() + 3) & ~size_t(3));
    }
    for (const Table& table : tables) {
        out.insert(out.end(), table.data.begin(), table.data.end());
        out.resize((out.size() + 3) & ~size_t(3), 0);
    }
    return out;
}

// A collection of the faces, each a list of tables.
inline Bytes collection(const std::vector<std::vector<Table>>& faces, uint32_t version = kTrueType) {
    Bytes out;
    put32(out, 0x74746366);  // "ttcf"
    put32(out, 0x00010000);
    put32(out, uint32_t(faces.size()));
    const size_t offsets = out.size();
    out.resize(out.size() + 4 * faces.size(), 0);
    for (size_t i = 0; i < faces.size(); ++i) {
        set32(out, offsets + 4 * i, uint32_t(out.size()));
        const Bytes f = face(faces[i], version, uint32_t(out.size()));
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

// Glyph data that happens to hold `pattern`.
inline Table glyphsHolding(const Bytes& pattern) {
    Bytes data(64, 0x11);
    data.insert(data.begin() + 20, pattern.begin(), pattern.end());
    return {"glyf", data};
}

inline Table named(const char* tag, size_t size = 32) { return {tag, Bytes(size, 0x22)}; }

}  // namespace kx::test
