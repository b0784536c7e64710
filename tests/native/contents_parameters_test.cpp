#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "parameters.h"

using namespace kx::contents;

namespace {
auto fields(const Parameters& p) {
    return std::make_tuple(p.outputType, p.wordLimit, p.sortOrder, p.includeFootnotes, p.outputToFile,
                           p.columnMark, p.contentsFirst, p.sortOnlyChinese, p.deletePunctuation,
                           p.removeDuplicates, p.nameIndex, p.readingList, p.paragraphStyle, p.characterStyle);
}

// Reads as the profile functions do: through a buffer of maxChars + 1 characters.
Parameters readFrom(const std::map<std::u16string, std::u16string>& file) {
    return readParameters([&](std::u16string_view key, size_t maxChars) -> std::optional<std::u16string> {
        auto it = file.find(std::u16string(key));
        if (it == file.end()) return std::nullopt;
        return it->second.substr(0, maxChars);
    });
}
}  // namespace

TEST(ContentsParameters, MissingFileGivesDefaults) {
    // contents output, limit 20, reading order, remove duplicates on, everything else off, no
    // reading list; both style parameters "none".
    EXPECT_EQ(fields(readFrom({})), std::make_tuple(0, 20, 1, 0, 0, 0, 0, 0, 0, 1, 0, u"", 1, 1));
}

TEST(ContentsParameters, ValuesAreReadThroughAnEightCharacterBuffer) {
    struct Case { std::u16string text; int value; };
    for (const Case& c : std::vector<Case>{
             {u"7", 7}, {u"1000", 1000}, {u"12abc", 12}, {u" -5", -5}, {u"abc", 0}, {u"", 0},
             {u"12345678", 1234567}, {u"      42", 4}}) {
        EXPECT_EQ(readFrom({{u"check1", c.text}}).wordLimit, c.value) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(ContentsParameters, EachKeyReadsItsOwnParameter) {
    std::map<std::u16string, std::u16string> file;
    for (int i = 0; i < 10; ++i)
        file[u"check" + std::u16string(1, char16_t(u'0' + i))] = u"1" + std::u16string(1, char16_t(u'0' + i));
    file[u"check10"] = u"20";
    file[u"readings"] = u"D:\\词表\\读音.txt";
    // The style parameters are not stored: they keep 1 whatever the file holds.
    EXPECT_EQ(fields(readFrom(file)),
              std::make_tuple(10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, u"D:\\词表\\读音.txt", 1, 1));
}

TEST(ContentsParameters, TheReadingListPathIsReadWhole) {
    // Far beyond the numbers' eight characters, up to the longest Windows path.
    const std::u16string deep = u"\\\\?\\D:" + std::u16string(kIniPathLimit - 13, u'a') + u"\\读音.txt";
    ASSERT_EQ(deep.size(), kIniPathLimit);
    EXPECT_EQ(readFrom({{u"readings", deep}}).readingList, deep);
    EXPECT_EQ(readFrom({{u"readings", deep + u"xyz"}}).readingList, deep);
}

TEST(ContentsParameters, SaveWritesTwelveKeysAndReadsBack) {
    Parameters p;
    p.outputType = 1;
    p.wordLimit = 255;
    p.sortOrder = 0;
    p.includeFootnotes = 1;
    p.outputToFile = 1;
    p.columnMark = 1;
    p.contentsFirst = 1;
    p.sortOnlyChinese = 1;
    p.deletePunctuation = 1;
    p.removeDuplicates = 0;
    p.nameIndex = 1;
    p.readingList = u"C:\\词表.txt";
    p.paragraphStyle = 0;
    IniPairs expected = {{u"check0", u"1"}, {u"check1", u"255"}, {u"check2", u"0"}, {u"check3", u"1"},
                         {u"check4", u"1"}, {u"check5", u"1"},   {u"check6", u"1"}, {u"check7", u"1"},
                         {u"check8", u"1"}, {u"check9", u"0"},   {u"check10", u"1"}, {u"readings", u"C:\\词表.txt"}};
    IniPairs pairs = formatParameters(p);
    EXPECT_EQ(pairs, expected);
    Parameters back = readFrom(std::map<std::u16string, std::u16string>(pairs.begin(), pairs.end()));
    p.paragraphStyle = 1;
    EXPECT_EQ(fields(back), fields(p));
}

TEST(ContentsParameters, IniFileBelowTheProgramFolder) {
    EXPECT_EQ(contentsFolder(u"C:\\Tools\\Kestrix\\Kestrix.exe"), u"C:\\Tools\\Kestrix\\plugins\\contents");
    EXPECT_EQ(contentsIniPath(u"C:\\Tools\\Kestrix\\Kestrix.exe"),
              u"C:\\Tools\\Kestrix\\plugins\\contents\\contents.ini");
    EXPECT_EQ(contentsIniPath(u"Kestrix.exe"), u"plugins\\contents\\contents.ini");
}

TEST(ContentsParameters, DialogKeepsTheWordLimitWithin4To255) {
    struct Case { std::u16string text; int value; };
    for (const Case& c : std::vector<Case>{{u"3", 4}, {u"300", 255}, {u"abc", 4}, {u"", 4}, {u"4", 4},
                                           {u"255", 255}, {u"25", 25}, {u" 15x", 15}, {u"-30", 4},
                                           {u"99999999999", 255}}) {
        EXPECT_EQ(wordLimitFromText(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(ContentsParameters, RestoreDefaultsKeepsOnlyTheOutputType) {
    Parameters p;
    p.outputType = 1;
    p.wordLimit = 50;
    p.sortOrder = 2;
    p.outputToFile = 1;
    p.sortOnlyChinese = 1;
    p.removeDuplicates = 0;
    p.nameIndex = 1;
    p.readingList = u"C:\\词表.txt";
    p.paragraphStyle = 0;
    p.characterStyle = 0;
    EXPECT_EQ(fields(restoredDefaults(p)), std::make_tuple(1, 20, 1, 0, 0, 0, 0, 0, 0, 1, 0, u"", 1, 1));
}

TEST(ContentsParameters, EnablingRule) {
    struct Case { int outputType; bool toFile, delPunct; std::tuple<bool, bool, bool, bool, bool, bool> enabled; };
    // enabled: sort order, column mark, contents first, sort only Chinese, remove duplicates, name
    // index and reading list
    for (const Case& c : std::vector<Case>{
             {0, false, false, {false, false, true, false, true, false}},
             {0, true, false, {false, false, false, false, true, false}},
             {0, false, true, {false, false, true, false, true, false}},
             {1, false, false, {true, true, false, true, false, true}},
             {1, true, true, {true, true, false, false, false, true}}}) {
        DialogEnabling e = dialogEnabling(c.outputType, c.toFile, c.delPunct);
        EXPECT_EQ(std::make_tuple(e.sortOrder, e.columnMark, e.contentsFirst, e.sortOnlyChinese, e.removeDuplicates,
                                  e.nameIndex),
                  c.enabled)
            << c.outputType << c.toFile << c.delPunct;
    }
}
