// The document query scripts and the rules that turn their results into list entries.
#include <gtest/gtest.h>

#include "plugin_state.h"
#include "queries.h"

using namespace kx;

namespace {
std::u16string sentScript, sentUndo;

void KX_CDECL releaseResult(KxText* t) { delete[] t->chars; }

KxText KX_CDECL recordingRunner(const KxText* pair) {
    sentScript = std::u16string(view(pair[0]));
    sentUndo = std::u16string(view(pair[1]));
    const std::u16string r = u"A|B|";
    KxText t{new char16_t[r.size() + 1], static_cast<uint32_t>(r.size()), releaseResult};
    std::copy(r.begin(), r.end(), t.chars);
    t.chars[r.size()] = 0;
    return t;
}
}  // namespace

TEST(Queries, EachKindSendsItsScriptAsGivenWithoutUndoName) {
    struct Case {
        Query kind;
        std::u16string script;
    };
    const Case cases[] = {
        {Query::ParagraphStyles,
         uR"(var restr="";if(app.documents.length>0){var md=app.documents.item(0);for(var i=1;i<md.allParagraphStyles.length;i++){restr+=md.allParagraphStyles[i].name+"|";}}restr;)"},
        {Query::CharacterStyles,
         uR"(var restr="";if(app.documents.length>0){var md=app.documents.item(0);for(var i=1;i<md.allCharacterStyles.length;i++){restr+=md.allCharacterStyles[i].name+"|";}}restr;)"},
        {Query::Fonts,
         uR"(var restr="";if(app.documents.length>0){var md=app.documents.item(0);for(var i=1;i<md.fonts.length;i++){restr+=md.fonts[i].name+"|";}}restr;)"},
        {Query::Pages,
         uR"(var restr="";var md=app.documents.item(0);if(md!=null){for(var i=0;i<md.pages.length;i++){restr+=md.pages[i].name+"|";}}restr;)"},
        {Query::PdfPresets,
         uR"(var restr="";for(var i=0;i<app.pdfExportPresets.length;i++){restr+=app.pdfExportPresets[i].name+"|";}restr;)"},
    };
    plugin().setRunner(recordingRunner);
    for (const Case& c : cases) {
        sentUndo = u"not sent";
        EXPECT_EQ(query(c.kind), u"A|B|");
        EXPECT_EQ(sentScript, c.script);
        EXPECT_EQ(sentUndo, u"");
    }
    plugin().setRunner(nullptr);
}

TEST(Queries, ResultsSplitIntoEntries) {
    using Entries = std::vector<std::u16string>;
    struct Case {
        std::u16string result;
        Entries entries;
    };
    for (const Case& c : std::vector<Case>{
             {u"[Basic Paragraph]|正文|章标题|", {u"[Basic Paragraph]", u"正文", u"章标题"}},
             {u"A|B", {u"A", u"B"}},  // no final bar: the last field is still an entry
             {u"", {}},
             {u"|", {}},
             {u"A||B|", {u"A", u"B"}},  // empty fields give no entry
             {u"||A", {u"A"}},
             {u"Adobe Heiti Std\tR| x |", {u"Adobe Heiti Std\tR", u" x "}},
         }) {
        EXPECT_EQ(listEntries(c.result), c.entries) << std::string(c.result.begin(), c.result.end());
    }
}

TEST(Queries, EntryAddressesTheStyleOneFurtherInTheFullList) {
    // allParagraphStyles as InDesign lists it; the query leaves out its entry 0.
    const std::vector<std::u16string> all = {u"[No Paragraph Style]", u"[Basic Paragraph]", u"章标题", u"节标题"};
    std::vector<std::u16string> entries = listEntries(u"[Basic Paragraph]|章标题|节标题|");
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) EXPECT_EQ(all[styleIndexOfEntry(k)], entries[k]);
}

TEST(Queries, RefilledListKeepsTheRememberedEntryWhileItExists) {
    struct Case { int remembered, count, selected; };
    for (Case c : {Case{2, 3, 2}, Case{0, 3, 0}, Case{3, 3, 0}, Case{5, 3, 0}, Case{-1, 3, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(entryToSelect(c.remembered, c.count), c.selected) << c.remembered << " of " << c.count;
    }
}
