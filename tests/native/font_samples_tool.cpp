// Writes the synthetic fonts of the embedding tests into a folder: the fuzz target's corpus
// (tests/fuzz/corpus/font_permission) starts from them.
#include <filesystem>
#include <fstream>

#include "font_samples.h"

using namespace kx::test;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const Bytes& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    write("truetype_editable", face({named("cmap"), {"OS/2", os2(0x0008)}}));
    write("truetype_bold_restricted", face({{"OS/2", os2(0x0002, 700)}}));
    write("otto_preview", face({{"OS/2", os2(0x0004, 400, 5, 700, 650)}, named("CFF ")}, kOtto));
    write("pattern_in_glyphs", face({glyphsHolding({0x01, 0x90, 0x00, 0x05, 0x00, 0x08}), {"OS/2", os2(0x0208)}}));
    write("no_os2", face({named("cmap"), named("glyf")}));
    write("collection_mixed", collection({{{"OS/2", os2(0x0008)}}, {named("cmap")}, {{"OS/2", os2(0x0002)}}}));
    write("short_os2", face({{"OS/2", Bytes(8, 0)}}));
    return 0;
}
