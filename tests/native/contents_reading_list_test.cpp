// The reading list a user picks for the index: which lines are used and in what form, which are
// named as malformed, and how the message names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading_list.h"
#include "utf8_encode.h"

using namespace kx::contents;
using test::utf8;

namespace {

std::u16string numbers(int from, int to) {
    std::vector<int> lines;
    for (int i = from; i <= to; ++i) lines.push_back(i);
    return malformedLinesText(lines);
}
}  // namespace

TEST(ReadingList, GoodLinesInNormalFormAndMalformedOnesByNumber) {
    struct Line { std::u16string text; std::u16string syllables; };  // syllables "" = malformed, "-" = passed over
    const std::vector<Line> lines = {
        {u"# 地名", u"-"},
        {u"番禺\tpan1 yu2", u"pan1 yu2"},
        {u"", u"-"},
        {u" \t ", u"-"},
        {u"長安\tChang2 AN1", u"chang2 an1"},             // Traditional, case
        {u"绿\tlu:4", u"lv4"},                             // ü as u:
        {u"女\tnü3", u"nv3"},                              // ... as ü
        {u"旅\tLÜ3", u"lv3"},
        {u"吕\tlv3", u"lv3"},
        {u"的\tde0", u"de5"},                              // 0 is neutral too
        {u"了\tle5", u"le5"},
        {u"欸\t\u00EA4", u"\u00EA4"},                      // ê
        {u"番禺\tfan1 yu2", u""},                          // listed already: the first stands
        {u"银行\thang2", u""},                             // fewer syllables than characters
        {u"银行\tyin2 hang2 hang2", u""},                  // more
        {u"银行\tyin2  hang2", u""},                       // two spaces
        {u"银行\tyin2 hang2 ", u""},                       // a space at the end
        {u"银行 yin2 hang2", u""},                         // no tab
        {u"银行\tyin2\thang2", u""},                       // three fields
        {u"\tyin2", u""},                                  // no word
        {u"银行\t", u""},                                  // no syllables
        {u"行\txing6", u""},                               // bad tone
        {u"行\txing", u""},                                // no tone
        {u"行\t2", u""},                                   // no letters
        {u"行\tqxing2", u""},                              // no Mandarin syllable
        {u"行\tx\u012Bng2", u""},                          // a tone mark is no letter here
        {u"A行\ta1 xing2", u""},                           // a letter in the word
        {u"\u3400\tqiu1", u""},                            // beyond the block: extension A
        {u"\u9FA6\tqiu1", u""},                            // just after the block
        {u"一二三四五六七八九\tyi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3", u""},  // nine characters
        {u"一二三四五六七八\tyi1 er4 san1 si4 wu3 liu4 qi1 ba1", u"yi1 er4 san1 si4 wu3 liu4 qi1 ba1"},
    };
    std::string file = "\xEF\xBB\xBF";
    std::vector<ReadingEntry> good;
    std::vector<int> bad;
    for (size_t i = 0; i < lines.size(); ++i) {
        file += utf8(lines[i].text) + (i % 2 ? "\r\n" : "\n");
        if (lines[i].syllables == u"-") continue;
        if (lines[i].syllables.empty()) bad.push_back(static_cast<int>(i + 1));
        else good.push_back({lines[i].text.substr(0, lines[i].text.find(u'\t')), lines[i].syllables});
    }
    const ReadingList list = parseReadingList(file);
    ASSERT_EQ(list.entries.size(), good.size());
    for (size_t i = 0; i < good.size(); ++i) {
        EXPECT_EQ(list.entries[i].word, good[i].word) << i;
        EXPECT_EQ(list.entries[i].syllables, good[i].syllables) << i;
    }
    EXPECT_EQ(list.malformed, bad);
}

TEST(ReadingList, BytesThatAreNoUtf8SpoilTheirLineOnly) {
    const ReadingList list = parseReadingList("\xE9\x93\xB6\xE8\xA1\x8C\tyin2 hang2\n\xE9\x93\tyin2\n\xFF\n"
                                              "\xC0\xAF\tyi1\n\xE8\xA1\x8C\thang2");  // no line end at the end
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].word, u"银行");
    EXPECT_EQ(list.entries[1].word, u"行");
    EXPECT_EQ(list.malformed, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(parseReadingList("").entries.empty());
    EXPECT_EQ(parseReadingList("\n\n#\n").malformed, std::vector<int>{});
}

TEST(ReadingList, TenThousandWordsAtMost) {
    std::u16string text;
    for (int i = 0; i < 10002; ++i) {
        text += static_cast<char16_t>(0x4E00 + i / 200);
        text += static_cast<char16_t>(0x4E00 + i % 200);
        text += u"\tyi1 yi1\n";
    }
    const ReadingList list = parseReadingList(utf8(text));
    EXPECT_EQ(list.entries.size(), kMaxReadingWords);
    EXPECT_EQ(list.malformed, (std::vector<int>{10001, 10002}));
}

TEST(ReadingList, ElementsAndTheLinesAMessageNames) {
    EXPECT_EQ(readingElement({u"長安", u"chang2 an1"}), u"長安|chang2 an1");
    EXPECT_EQ(malformedLinesText({3}), u"3");
    EXPECT_EQ(malformedLinesText({3, 17, 120}), u"3, 17, 120");
    const std::u16string twenty = u"1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20";
    EXPECT_EQ(numbers(1, 20), twenty);
    EXPECT_EQ(numbers(1, 21), twenty + u", \u2026");
    EXPECT_EQ(numbers(1, 300), twenty + u", \u2026");
}
