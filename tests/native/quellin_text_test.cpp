// The text tools' portable code: decoding files, replacement lists, book text and its
// transfer, the GREP catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansi_iconv.h"
#include "book_text.h"
#include "grep_catalogue.h"
#include "quellin_script.h"
#include "replace_list.h"
#include "rgb.h"
#include "script_pieces.h"
#include "text_decode.h"

using namespace kx::quellin;

namespace {
DecodedFile decode(std::string_view bytes) { return decodeText(bytes, iconvConverter(936)); }
}  // namespace

TEST(DecodeText, PicksTheEncodingFromTheBytes) {
    struct Case { std::string bytes; Encoding encoding; std::u16string text; };
    for (const Case& c : std::vector<Case>{
             {"\xEF\xBB\xBF\xE6\x96\xB0" "a", Encoding::Utf8Bom, u"新a"},
             {std::string("\xFF\xFE\xB0\x65\x0A\x00", 6), Encoding::Utf16LE, u"新\n"},
             {std::string("\xFE\xFF\x65\xB0\xD8\x3D\xDE\x00", 8), Encoding::Utf16BE, u"新\U0001F600"},
             {"\xE6\x96\xB0\xE8\xA5\xBF\xE5\x85\xB0", Encoding::Utf8, u"新西兰"},
             {"\xD0\xC2\xCE\xF7\xC0\xBC->x", Encoding::Ansi, u"新西兰->x"},  // GBK
             {"plain ASCII", Encoding::Utf8, u"plain ASCII"},
             {"", Encoding::Utf8, u""},
         }) {
        const DecodedFile d = decode(c.bytes);
        EXPECT_TRUE(d.ok) << c.bytes;
        EXPECT_EQ(d.encoding, c.encoding) << c.bytes;
        EXPECT_EQ(d.text, c.text) << c.bytes;
    }
}

TEST(DecodeText, InvalidBytesGiveTheirOffsetAndNoText) {
    struct Case { std::string bytes; size_t offset; };
    for (const Case& c : std::vector<Case>{
             {"ab\xD0\xC2\xCE", 4},                  // GBK cut in the middle of a character
             {"\xD0\xC2\xCE\x20", 2},                // GBK lead byte with a space for its trail byte
             {"\xEF\xBB\xBF" "ab\xC0\xAF", 5},      // overlong UTF-8 after the mark
             {"\xEF\xBB\xBF" "a\xE6\x96", 4},       // cut UTF-8 character after the mark
             {std::string("\xFF\xFE" "a\x00" "b", 5), 4},  // odd UTF-16 length
         }) {
        const DecodedFile d = decode(c.bytes);
        EXPECT_FALSE(d.ok);
        EXPECT_EQ(d.badOffset, c.offset) << c.bytes;
    }
}

TEST(DecodeText, EditTextHasCrLf) {
    EXPECT_EQ(withCrLf(u"a\nb\r\nc\rd\n"), u"a\r\nb\r\nc\rd\r\n");
}

TEST(ReplaceList, ParsesCommandsLineByLine) {
    const auto commands = parseReplaceList(
        u"a->b->c\r\nx\ty\n\nno arrow\r->e\rf->\n\\d+\\.->\"$0\"\r\nu\u2028v->w\r\n+g->h");
    const std::vector<std::pair<std::u16string, std::u16string>> want = {
        {u"a", u"b"}, {u"x", u"y"}, {u"", u"e"}, {u"f", u""}, {u"\\d+\\.", u"\"$0\""}, {u"u\u2028v", u"w"}, {u"+g", u"h"}};
    ASSERT_EQ(commands.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(commands[i].find, want[i].first) << i;
        EXPECT_EQ(commands[i].replacement, want[i].second) << i;
    }
    EXPECT_TRUE(parseReplaceList(u"\r\n\r\nnothing here\n").empty());
}

TEST(ReplaceList, ScriptEscapesEachFieldForItsLiteral) {
    const auto commands = parseReplaceList(u"(\\d+)\\.\\d+->$1\r\n\");app.quit();//->\u2029");
    const std::u16string script = replaceScript(commands, {true, false, true, false}, u"BODY");
    EXPECT_EQ(script,
              u"var optype=1;\nvar pr1=0;\nvar pr2=1;\nvar pr3=0;\n"
              u"\nvar repArr1=[];\nvar repArr2=[];\n"
              u"repArr1.push(\"(\\\\d+)\\\\.\\\\d+\");\nrepArr2.push(\"$1\");\n"
              u"repArr1.push(\"\\\");app.quit();//\");\nrepArr2.push(\"\\u2029\");\n"
              u"BODY");
}

TEST(ReplaceList, ReadsTheBodysAnswer) {
    ReplaceOutcome o = readReplaceResult(u"12\n[abc\n(x");
    EXPECT_EQ(o.kind, ReplaceOutcome::Kind::Done);
    EXPECT_EQ(o.changes, 12);
    EXPECT_EQ(o.refused, (std::vector<std::u16string>{u"[abc", u"(x"}));
    o = readReplaceResult(u"0");
    EXPECT_EQ(o.kind, ReplaceOutcome::Kind::Done);
    EXPECT_TRUE(o.refused.empty());
    EXPECT_EQ(readReplaceResult(u"-1").kind, ReplaceOutcome::Kind::NothingToSearch);
    for (const char16_t* odd : {u"", u"x", u"-2", u"1x\n"}) EXPECT_EQ(readReplaceResult(odd).kind, ReplaceOutcome::Kind::NoAnswer);
}

TEST(BookText, RemovesTagsAndNormalisesCharacters) {
    struct Case { std::u16string in, out; };
    for (const Case& c : std::vector<Case>{
             {u"[BT1]第一章\r\n正文", u"第一章\n正文\n"},
             {u"〖HT5\"，〗甲[FK(W!〗乙[FL)]丙〖ZK（1！#〗丁[H3〗戊", u"甲[FK(W!〗乙丙丁[H3〗戊\n"},
             {u"ＡＢ１２ｘ〓〖〗", u"AB12x\u3000\n"},
             {u"a\\[b\\]c\\|d\\e", u"a[b]c|d\\e\n"},
             {u"[[AB]X(1]", u"\n"},                 // pass 1 takes [AB], pass 2 the rest
             {u"〖〖〗〗", u"〖〗\n"},                 // one pass, its output not searched again
             {u"[保]〖北〗[。][a b]", u"[保]〖北〗[。][a b]\n"},  // only the listed characters
             {u"擺AB]淺|", u"擺AB]淺|\n"},
             {u"a\rb\nc", u"a\rb\nc\n"},             // a lone CR stays
             {u"", u""},
         }) {
        EXPECT_EQ(cleanBookText(c.in), c.out) << std::string(c.in.begin(), c.in.end());
    }
}

TEST(BookText, LongUnclosedTagsAreLinear) {
    std::u16string line = u"[" + std::u16string(300000, u'A') + u"\n〖" + std::u16string(300000, u'1') + u"(";
    EXPECT_EQ(cleanBookText(line), line + u"\n");
}

TEST(BookText, ChunksOfAtMost256UnitsEscaped) {
    EXPECT_EQ(bookChunks(std::u16string(256, u'x')).size(), 1u);
    EXPECT_EQ(bookChunks(std::u16string(257, u'x')).size(), 2u);
    EXPECT_EQ(bookChunks(std::u16string(25601, u'x')).size(), 101u);
    // A CR LF on the boundary is one paragraph break.
    auto chunks = bookChunks(std::u16string(255, u'x') + u"\r\n" + u"y\n\"\\");
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], std::u16string(255, u'x') + u"\\r");
    EXPECT_EQ(chunks[1], u"y\\r\\\"\\\\");
    // A surrogate pair is never cut.
    chunks = bookChunks(std::u16string(255, u'x') + u"\U0001F600z");
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], std::u16string(255, u'x'));
    EXPECT_EQ(chunks[1], u"\U0001F600z");
}

TEST(BookText, TransferRuns) {
    EXPECT_TRUE(bookTransfer(u"", u"BODY", u"导入书版").empty());
    const auto runs = bookTransfer(std::u16string(25601, u'x'), u"BODY", u"导入书版");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].script, u"#targetengine \"KestrixBook\"\nvar sd=[];\n");
    const std::u16string push = u"sd.push(\"" + std::u16string(256, u'x') + u"\");\n";
    std::u16string first = u"#targetengine \"KestrixBook\"\n";
    for (int i = 0; i < 100; ++i) first += push;
    EXPECT_EQ(runs[1].script, first);
    EXPECT_EQ(runs[2].script, u"#targetengine \"KestrixBook\"\nsd.push(\"x\");\n");
    EXPECT_EQ(runs[3].script, u"#targetengine \"KestrixBook\"\n" + std::u16string(kx::script_pieces::layout_page) + u"BODY");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(runs[i].undoName, u"");
    EXPECT_EQ(runs[3].undoName, u"导入书版");
}

TEST(GrepCatalogue, CategoriesListTheirEntries) {
    const size_t sizes[kGrepCategories] = {11, 32, 8, 13, 3, 7, 10, 4, 9, 5, 6, 8, 6, 10, 9, 3};
    size_t total = 0;
    for (int c = 0; c < kGrepCategories; ++c) {
        const auto entries = grepEntries(c);
        EXPECT_EQ(entries.size(), sizes[c]) << c;
        for (const GrepEntry& e : entries)
            for (int language = 1; language <= 3; ++language) EXPECT_FALSE(grepDescription(e, language).empty());
        total += entries.size();
    }
    EXPECT_EQ(total, 144u);
    EXPECT_TRUE(grepEntries(16).empty());
    EXPECT_TRUE(grepEntries(-1).empty());
    EXPECT_EQ(grepEntries(1)[5].idForm, u"\\\\");
    EXPECT_EQ(grepEntries(4)[0].idForm, u"\"");
    EXPECT_EQ(grepDescription(grepEntries(0)[0], 2), u"1位或多位數字");
    EXPECT_EQ(grepDescription(grepEntries(15)[2], 3), u"Number after letter");
    EXPECT_NE(grepEntries(14)[8].idForm.find(u'\uE7C7'), std::u16string_view::npos);
}

TEST(GrepCatalogue, SendScript) {
    EXPECT_EQ(grepSendScript(u"\\\\", u"BODY"), u"var grepstr=\"\\\\\\\\\";\nBODY");
    EXPECT_EQ(grepSendScript(u"\"", u"BODY"), u"var grepstr=\"\\\"\";\nBODY");
    EXPECT_EQ(grepSendScript(u"", u"BODY"), u"");
}

TEST(RgbPicker, ColourValues) {
    EXPECT_EQ(colourValue({0, 0, 0}), 0u);
    EXPECT_EQ(colourValue(kRgbPresets[8].value), 255u + 256u * 100u);  // preset "9": 255, 100, 0
    EXPECT_EQ(colourValue({1, 2, 3}), 1u + 2u * 256u + 3u * 65536u);
}
