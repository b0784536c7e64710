#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "collation_ids.h"
#include "collation_loader.h"
#include "convert_script.h"
#include "index_script.h"

using namespace kx::contents;
using kx::runWithCollation;

namespace {
const IndexTexts kTexts{u"索引", u"------------符号------------", u"------------英文------------",
                        u"------------中文------------", u"画"};

// The prefix as statements: "var name=value;" lines into `vars` (value as written), the
// arguments of NAME.push("...") into pushes[NAME] (as written inside the quotes), and the last
// statement.
struct Prefix {
    std::map<std::u16string, std::u16string> vars;
    std::map<std::u16string, std::vector<std::u16string>> pushes;
    std::u16string last;
};

Prefix split(const std::u16string& prefix) {
    Prefix out;
    size_t start = 0;
    for (size_t end; (end = prefix.find(u";\n", start)) != std::u16string::npos; start = end + 2) {
        std::u16string line = prefix.substr(start, end - start);
        if (line.rfind(u"var ", 0) == 0) {
            size_t eq = line.find(u'=');
            EXPECT_TRUE(out.vars.emplace(line.substr(4, eq - 4), line.substr(eq + 1)).second) << "defined twice";
        } else {
            const size_t call = line.find(u".push(\"");
            EXPECT_NE(call, std::u16string::npos);
            EXPECT_TRUE(out.vars.count(line.substr(0, call))) << "pushed before it is defined";
            out.pushes[line.substr(0, call)].push_back(line.substr(call + 7, line.size() - call - 9));
        }
    }
    out.last = prefix.substr(start);
    return out;
}

const std::vector<ReadingEntry> kReadings{{u"番禺", u"pan1 yu2"}, {u"長安", u"chang2 an1"}};

std::string narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}
}  // namespace

TEST(IndexScript, PrefixDefinesEveryVariableFromItsOwnParameterThenCallsGetIndex) {
    // Distinct values, so a parameter written into the wrong variable shows.
    Parameters p;
    p.wordLimit = 31;
    p.outputToFile = 2;
    p.deletePunctuation = 3;
    p.includeFootnotes = 4;
    p.paragraphStyle = 5;
    p.characterStyle = 6;
    p.columnMark = 7;
    p.sortOnlyChinese = 8;
    p.sortOrder = 9;
    p.contentsFirst = 10;
    p.removeDuplicates = 11;
    p.nameIndex = 12;
    Prefix prefix = split(indexPrefix(p, {u"A|14.0", u"C|甲|乙"}, kTexts, kReadings));
    const std::map<std::u16string, std::u16string> expected = {
        {u"label", u"\"-----------[索引]-----------\""}, {u"label1", u"\"------------符号------------\""},
        {u"label2", u"\"------------英文------------\""}, {u"label3", u"\"------------中文------------\""},
        {u"label4", u"\"画\""}, {u"n_limit", u"31"}, {u"n_file", u"2"}, {u"n_delsym", u"3"}, {u"n_foot", u"4"},
        {u"n_pid", u"5"}, {u"n_cid", u"6"}, {u"n_column", u"7"}, {u"n_excsymbol", u"8"}, {u"n_sort", u"9"},
        {u"n_autocol", u"1"}, {u"carr", u"[]"}, {u"n_names", u"12"}, {u"rarr", u"[]"}};
    EXPECT_EQ(prefix.vars, expected);
    EXPECT_EQ(prefix.pushes[u"carr"], (std::vector<std::u16string>{u"A|14.0", u"C|甲|乙"}));
    EXPECT_EQ(prefix.pushes[u"rarr"], (std::vector<std::u16string>{u"番禺|pan1 yu2", u"長安|chang2 an1"}));
    EXPECT_EQ(prefix.last, u"getIndex();");
    // Without a reading list rarr is still set: the engine keeps the last run's.
    EXPECT_EQ(split(indexPrefix(p, {}, kTexts, {})).vars.at(u"rarr"), u"[]");
    EXPECT_EQ(split(indexPrefix(p, {}, kTexts, {})).pushes.count(u"rarr"), 0u);
}

TEST(IndexScript, TextsAreEscapedIntoTheirLiterals) {
    const IndexTexts hostile{u"a\"b", u"c\\d", u"e\nf", u"\");app.quit();//", u"g\u2028h"};
    // The reading list's parser lets no such entry through; the prefix escapes it all the same.
    const std::vector<ReadingEntry> readings{{u"甲\");app.quit();//", u"jia3\\"}, {u"乙\n", u"yi3\u2029"}};
    Prefix prefix = split(indexPrefix(Parameters{}, {}, hostile, readings));
    EXPECT_EQ(prefix.pushes[u"rarr"], (std::vector<std::u16string>{u"甲\\\");app.quit();//|jia3\\\\", u"乙\\n|yi3\\u2029"}));
    EXPECT_EQ(prefix.vars[u"label"], u"\"-----------[a\\\"b]-----------\"");
    EXPECT_EQ(prefix.vars[u"label1"], u"\"c\\\\d\"");
    EXPECT_EQ(prefix.vars[u"label2"], u"\"e\\nf\"");
    EXPECT_EQ(prefix.vars[u"label3"], u"\"\\\");app.quit();//\"");
    EXPECT_EQ(prefix.vars[u"label4"], u"\"g\\u2028h\"");
    EXPECT_EQ(prefix.last, u"getIndex();");
}

TEST(IndexScript, RunIsBothBodiesThenThePrefixEachOnItsOwnLinesUnderTheIndexName) {
    ScriptCall call = indexRun({u"#targetengine \"kestrixindex\"\nindex body", u"contents body // ends"}, Parameters{},
                               {}, kTexts, kReadings);
    const std::u16string bodies = u"#targetengine \"kestrixindex\"\nindex body\ncontents body // ends\n";
    EXPECT_EQ(call.script, bodies + indexPrefix(Parameters{}, {}, kTexts, kReadings));
    EXPECT_EQ(call.undoName, u"索引");
}

TEST(ConversionScript, ModeChoosesTheHeadingAndTheDialogChoosesSortAndFile) {
    const ConversionTexts texts{u"目录", kTexts, u"目录索引转换"};
    Parameters p;
    p.sortOrder = 2;  // the dialog's choice counts, not the parameter
    p.outputToFile = 1;
    p.sortOnlyChinese = 3;
    p.contentsFirst = 4;
    p.paragraphStyle = 5;
    p.characterStyle = 6;
    p.nameIndex = 1;
    struct Case { Conversion c; const char16_t* label; const char16_t* mode; const char16_t* sort; const char16_t* file; };
    for (const Case& c : std::vector<Case>{
             {{ConversionMode::ContentsToIndex, 1, false}, u"\"-----------[索引]-----------\"", u"0", u"1", u"0"},
             {{ConversionMode::IndexToContents, 0, true}, u"\"-----------[目录]-----------\"", u"1", u"0", u"1"}}) {
        Prefix prefix = split(conversionPrefix(p, c.c, texts, kReadings));
        const std::map<std::u16string, std::u16string> expected = {
            {u"label", c.label}, {u"label1", u"\"------------符号------------\""},
            {u"label2", u"\"------------英文------------\""}, {u"label3", u"\"------------中文------------\""},
            {u"label4", u"\"画\""}, {u"n_mode", c.mode}, {u"n_sort", c.sort}, {u"n_file", c.file},
            {u"n_excsymbol", u"3"}, {u"n_confirst", u"4"}, {u"n_pid", u"5"}, {u"n_cid", u"6"}, {u"n_names", u"1"},
            {u"rarr", u"[]"}};
        EXPECT_EQ(prefix.vars, expected) << narrow(c.mode);
        EXPECT_EQ(prefix.pushes[u"rarr"], (std::vector<std::u16string>{u"番禺|pan1 yu2", u"長安|chang2 an1"}));
        EXPECT_EQ(prefix.last, u"convertSelection();");
    }
    ScriptCall call = conversionRun({u"index\n", u"contents\n"}, u"convert\n", p, {}, texts, {});
    EXPECT_EQ(call.script, u"index\ncontents\nconvert\n" + conversionPrefix(p, {}, texts, {}));
    EXPECT_EQ(call.undoName, u"目录索引转换");
}

namespace {
// Answers the table check with `check` and records every call.
struct FakeInDesign {
    std::u16string check;
    std::vector<std::pair<std::u16string, std::u16string>> calls;

    std::u16string run(std::u16string_view script, std::u16string_view undoName) {
        calls.emplace_back(script, undoName);
        if (script == u"CHECK") return check;
        return script == u"INDEX" ? u"done" : u"";
    }
};

// dd's chunks A..L, and three chunks of word readings: ids after them have no text.
std::u16string resource(int id) {
    if (id == IDR_DD_CHECK) return u"CHECK";
    if (id >= IDR_RD_FIRST) return id < IDR_RD_FIRST + 3 ? u"rd" + std::u16string(1, char16_t(u'1' + id - IDR_RD_FIRST)) : u"";
    return u"chunk" + std::u16string(1, char16_t(u'A' + id - IDR_DD_FIRST));
}

std::vector<std::pair<std::u16string, std::u16string>> callsWhenCheckAnswers(const std::u16string& check,
                                                                             std::u16string* result = nullptr) {
    FakeInDesign indesign{check, {}};
    std::u16string r = runWithCollation(
        [&](std::u16string_view s, std::u16string_view u) { return indesign.run(s, u); }, resource,
        u"INDEX", u"索引");
    if (result) *result = r;
    return indesign.calls;
}
}  // namespace

TEST(CollationLoader, TableInTheEngineIsNotSentAgain) {
    std::u16string result;
    EXPECT_EQ(callsWhenCheckAnswers(u"1", &result),
              (std::vector<std::pair<std::u16string, std::u16string>>{{u"CHECK", u""}, {u"INDEX", u"索引"}}));
    EXPECT_EQ(result, u"done");
}

TEST(CollationLoader, MissingTableIsSentInTwelveChunksAndTheReadingsBeforeTheRun) {
    // "0": a restarted InDesign or one holding another build's readings; "": InDesign out of
    // reach, or a failing check.
    for (const std::u16string check : {u"0", u""}) {
        std::vector<std::pair<std::u16string, std::u16string>> expected = {{u"CHECK", u""}};
        expected.emplace_back(u"#targetengine \"kestrixindex\"\nchunkA", u"");
        for (int k = 1; k < 12; ++k) expected.emplace_back(u"chunk" + std::u16string(1, char16_t(u'A' + k)), u"");
        for (const char16_t* chunk : {u"rd1", u"rd2", u"rd3"}) expected.emplace_back(chunk, u"");
        expected.emplace_back(u"INDEX", u"索引");
        EXPECT_EQ(callsWhenCheckAnswers(check), expected) << narrow(check);
    }
}
