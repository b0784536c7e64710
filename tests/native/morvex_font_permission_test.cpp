#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "font_permission.h"
#include "font_samples.h"

using namespace kx::morvex;
using namespace kx::test;

namespace {

FontPermission classify(const Bytes& bytes) { return classifyFont(bytes.data(), bytes.size()); }

std::vector<std::optional<uint16_t>> types(std::initializer_list<int> values) {
    std::vector<std::optional<uint16_t>> out;
    for (int v : values) out.push_back(v < 0 ? std::nullopt : std::optional<uint16_t>(uint16_t(v)));
    return out;
}

// Where directory entry `i` of a face at the start of the file keeps its offset and length.
size_t entryOffsetAt(size_t i) { return 12 + 16 * i + 8; }
size_t entryLengthAt(size_t i) { return 12 + 16 * i + 12; }

}  // namespace

TEST(FontPermission, EachFsTypeClassFollowsTheLeastRestrictiveBit) {
    const struct {
        uint16_t fsType;
        FontVerdict verdict;
    } cases[] = {
        {0x0000, FontVerdict::Unprotected},  // installable
        {0x0002, FontVerdict::Protected},    // restricted
        {0x0004, FontVerdict::Protected},    // preview & print
        {0x0006, FontVerdict::Protected},    // preview & print wins over restricted
        {0x0008, FontVerdict::Unprotected},  // editable
        {0x000A, FontVerdict::Unprotected},  // editable wins over restricted
        {0x000C, FontVerdict::Unprotected},  // editable wins over preview & print
        {0x0100, FontVerdict::Unprotected},  // installable, no subsetting
        {0x0200, FontVerdict::Protected},    // bitmap only
        {0x0208, FontVerdict::Protected},    // editable, but bitmaps only
        {0x0001, FontVerdict::Unprotected},  // a reserved bit alone restricts nothing
    };
    for (uint32_t version : {kTrueType, kOtto, kAppleTrue})
        for (const auto& c : cases) {
            const FontPermission result = classify(face({named("cmap"), {"OS/2", os2(c.fsType)}, named("head")}, version));
            EXPECT_EQ(result.verdict, c.verdict) << std::hex << c.fsType << " in " << version;
            EXPECT_EQ(result.fsTypes, types({c.fsType}));
        }
}

TEST(FontPermission, ReadsTheFieldWhereTheOldBytePatternMissedOrMisled) {
    // A restricted bold TrueType face: weight 700 never matched 01 90 00 05.
    EXPECT_EQ(classify(face({{"OS/2", os2(0x0002, 700)}})).verdict, FontVerdict::Protected);
    // An OpenType face with other subscript sizes than 650/600.
    EXPECT_EQ(classify(face({{"OS/2", os2(0x0004, 400, 5, 700, 650)}}, kOtto)).verdict, FontVerdict::Protected);
    // The pattern with "editable" planted in glyph data ahead of a restricted OS/2 table...
    const Bytes editablePattern = {0x01, 0x90, 0x00, 0x05, 0x00, 0x08};
    EXPECT_EQ(classify(face({glyphsHolding(editablePattern), {"OS/2", os2(0x0002)}})).verdict,
              FontVerdict::Protected);
    // ... and with "installable" ahead of an editable one.
    const Bytes installablePattern = {0x01, 0x90, 0x00, 0x05, 0x00, 0x00};
    EXPECT_EQ(classify(face({glyphsHolding(installablePattern), {"OS/2", os2(0x0008)}})).verdict,
              FontVerdict::Unprotected);
}

TEST(FontPermission, CollectionIsProtectedWhenAFaceIs) {
    const Table editable{"OS/2", os2(0x0008)}, restricted{"OS/2", os2(0x0002)};
    const FontPermission mixed = classify(collection({{named("cmap"), editable}, {restricted, named("glyf")}}));
    EXPECT_EQ(mixed.verdict, FontVerdict::Protected);
    EXPECT_EQ(mixed.fsTypes, types({0x0008, 0x0002}));

    const FontPermission open = classify(collection({{editable}, {named("cmap")}, {{"OS/2", os2(0)}}}, kOtto));
    EXPECT_EQ(open.verdict, FontVerdict::Unprotected);
    EXPECT_EQ(open.fsTypes, types({0x0008, -1, 0x0000}));

    const FontPermission none = classify(collection({{named("cmap")}, {named("glyf")}}));
    EXPECT_EQ(none.verdict, FontVerdict::NoOs2);
    EXPECT_EQ(none.fsTypes, types({-1, -1}));
}

TEST(FontPermission, FontsWithoutOs2OrNoFontsAtAllDeclareNoRestriction) {
    EXPECT_EQ(classify(face({named("cmap"), named("glyf")})).verdict, FontVerdict::NoOs2);
    EXPECT_EQ(classify(face({})).verdict, FontVerdict::NoOs2);
    const std::string notFonts[] = {"", "OTT", "%!PS-AdobeFont-1.0: NimbusSans", "typ1 wrapped Type 1",
                                    "wOFF web font"};
    for (const std::string& text : notFonts) {
        const FontPermission result = classify(Bytes(text.begin(), text.end()));
        EXPECT_EQ(result.verdict, FontVerdict::NotAFont) << text;
        EXPECT_TRUE(result.fsTypes.empty());
    }
}

TEST(FontPermission, MalformedFilesAreReportedNotGuessed) {
    const Bytes good = face({named("cmap"), {"OS/2", os2(0x0008)}});
    auto with = [&](size_t at, uint32_t value) {
        Bytes b = good;
        set32(b, at, value);
        return b;
    };
    auto cut = [](Bytes b, size_t size) {
        b.resize(size);
        return b;
    };
    Bytes manyTables = good;
    manyTables[4] = 0x01;  // 256 + 2 tables: the directory runs past the end
    Bytes shortOs2 = face({{"OS/2", Bytes(8, 0)}});
    Bytes emptyCollection = collection({});
    Bytes hugeCollection = collection({{{"OS/2", os2(0)}}});
    set32(hugeCollection, 8, 0x40000000);
    Bytes faceOutside = collection({{{"OS/2", os2(0)}}});
    set32(faceOutside, 12, 0x00100000);
    Bytes faceNotSfnt = collection({{{"OS/2", os2(0)}}});
    set32(faceNotSfnt, 16, 0x12345678);  // the face begins after the one offset
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"header cut short", cut(good, 10)},
        {"directory outside the file", manyTables},
        {"OS/2 beyond the end", with(entryOffsetAt(1), uint32_t(good.size()))},
        {"OS/2 running past the end", with(entryLengthAt(1), uint32_t(good.size()))},
        {"offset + length overflowing", with(entryLengthAt(1), 0xFFFFFFF0)},
        {"OS/2 under 10 bytes", shortOs2},
        {"file cut inside OS/2", cut(good, good.size() - 90)},
        {"collection header cut short", cut(collection({{}}), 9)},
        {"collection of no faces", emptyCollection},
        {"collection offsets outside the file", hugeCollection},
        {"face outside the file", faceOutside},
        {"face that is no sfnt", faceNotSfnt},
    };
    for (const auto& c : cases) {
        const FontPermission result = classify(c.bytes);
        EXPECT_EQ(result.verdict, FontVerdict::Malformed) << c.what;
        EXPECT_TRUE(result.fsTypes.empty()) << c.what;
    }
}

TEST(FontPermission, FilesAreReadByContentAndMissingOnesAreUnreadable) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kx_font_permission_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir);
    const Bytes restricted = collection({{{"OS/2", os2(0x0002, 700)}}});
    for (const char* name : {"Bold.TTF", "bold.ttc", "no extension", "bold.txt"}) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(restricted.data()), restricted.size());
        EXPECT_EQ(classifyFontFile(dir / name).verdict, FontVerdict::Protected) << name;
    }
    EXPECT_EQ(classifyFontFile(dir / "missing.ttf").verdict, FontVerdict::Unreadable);
    EXPECT_EQ(classifyFontFile(dir).verdict, FontVerdict::Unreadable);
    fs::remove_all(dir);
}

TEST(FontPermission, InstalledDebianFonts) {
    const struct {
        const char* path;
        FontVerdict verdict;
        size_t faces;
    } fonts[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", FontVerdict::Unprotected, 1},
        {"/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf", FontVerdict::Unprotected, 1},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", FontVerdict::Unprotected, 2},
        {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", FontVerdict::Unprotected, 3},
        {"/usr/share/fonts/truetype/arphic/uming.ttc", FontVerdict::Unprotected, 4},  // 21 MB
        {"/usr/share/fonts/opentype/urw-base35/NimbusRoman-Bold.otf", FontVerdict::Protected, 1},  // preview & print
        {"/usr/share/fonts/opentype/freefont/FreeSerif.otf", FontVerdict::Unprotected, 1},
        {"/usr/share/fonts/type1/urw-base35/NimbusRoman-Bold.t1", FontVerdict::NotAFont, 0},
    };
    for (const auto& font : fonts) {
        if (!std::filesystem::exists(font.path)) GTEST_SKIP() << font.path << " is not installed (tools/setup.sh)";
        const FontPermission result = classifyFontFile(font.path);
        EXPECT_EQ(result.verdict, font.verdict) << font.path;
        EXPECT_EQ(result.fsTypes.size(), font.faces) << font.path;
    }
}
