// Whether a font file allows editable embedding, read from the fsType field of its OS/2 table.
// The file is recognised by its content (an sfnt header 00010000, "OTTO" or "true", or a
// "ttcf" collection header), never by its extension, and only the headers, the table
// directories and ten bytes of each OS/2 table are read, so a 20 MB collection costs a few
// small reads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kx::morvex {

enum class FontVerdict {
    Protected,    // some face forbids editable embedding
    Unprotected,  // every face with an OS/2 table allows it
    NoOs2,        // no face carries an OS/2 table: no restriction declared
    NotAFont,     // neither an sfnt nor a collection (e.g. Type 1, text, under 4 bytes)
    Malformed,    // a header, directory or OS/2 table reaches outside the file
    Unreadable,   // the file could not be opened or read
};

// "protected", "unprotected", "no-os2", "not-a-font", "malformed", "unreadable".
std::string_view verdictName(FontVerdict verdict);

// The embedding rule of one fsType value: the least restrictive usage bit wins (editable 0x8,
// else preview & print 0x4, else restricted 0x2, else installable), and bitmap-only embedding
// (0x200) never allows the outlines to be embedded.
bool fsTypeForbidsEmbedding(uint16_t fsType);

struct FontPermission {
    FontVerdict verdict = FontVerdict::Unreadable;
    // One entry per face that was parsed, in file order; empty for a face without OS/2.
    std::vector<std::optional<uint16_t>> fsTypes;
};

// Random access to a file's bytes; read() fills exactly `count` bytes or fails.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t size() const = 0;
    virtual bool read(uint64_t offset, size_t count, uint8_t* out) = 0;
};

FontPermission classifyFont(ByteSource& source);
FontPermission classifyFont(const uint8_t* data, size_t size);
FontPermission classifyFontFile(const std::filesystem::path& path);

}  // namespace kx::morvex
