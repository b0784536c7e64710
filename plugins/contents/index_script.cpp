#include "index_script.h"

#include "script_text.h"

namespace kx::contents {

namespace {
// A single-column frame takes its column letter from its place among the thread's frames on the
// page: frames set side by side as columns get a, b, ... instead of all "a". The panel offers no
// choice; a lone frame gets "a" either way.
constexpr int kAutoColumn = 1;
}  // namespace

std::u16string joinScripts(std::initializer_list<std::u16string_view> parts) {
    std::u16string out;
    for (std::u16string_view part : parts) {
        if (!out.empty() && out.back() != u'\n') out += u'\n';
        out += part;
    }
    return out;
}

std::u16string headingLiteral(std::u16string_view name) {
    return scriptText(u"-----------[" + std::u16string(name) + u"]-----------");
}

std::u16string readingPrefix(const Parameters& p, const std::vector<ReadingEntry>& readings) {
    std::u16string prefix = fillFormat(u"var n_names=%d;\nvar rarr=[];\n", {p.nameIndex});
    for (const ReadingEntry& entry : readings)
        prefix += fillFormat(u"rarr.push(\"%s\");\n", {scriptText(readingElement(entry))});
    return prefix;
}

std::u16string indexPrefix(const Parameters& p, const std::vector<std::u16string>& codes, const IndexTexts& t,
                           const std::vector<ReadingEntry>& readings) {
    std::u16string prefix = fillFormat(
        u"var label=\"%s\";\nvar label1=\"%s\";\nvar label2=\"%s\";\nvar label3=\"%s\";\nvar label4=\"%s\";\n"
        u"var n_limit=%d;\nvar n_file=%d;\nvar n_delsym=%d;\nvar n_foot=%d;\nvar n_pid=%d;\nvar n_cid=%d;\n"
        u"var n_column=%d;\nvar n_excsymbol=%d;\nvar n_sort=%d;\nvar n_autocol=%d;\nvar carr=[];\n",
        {headingLiteral(t.index), scriptText(t.symbolsHeader), scriptText(t.englishHeader),
         scriptText(t.chineseHeader), scriptText(t.strokeSuffix), p.wordLimit, p.outputToFile, p.deletePunctuation,
         p.includeFootnotes, p.paragraphStyle, p.characterStyle, p.columnMark, p.sortOnlyChinese, p.sortOrder,
         kAutoColumn});
    // Codes carry their user text escaped already.
    for (const std::u16string& code : codes) prefix += fillFormat(u"carr.push(\"%s\");\n", {code});
    return prefix + readingPrefix(p, readings) + u"getIndex();";
}

ScriptCall indexRun(const IndexBodies& bodies, const Parameters& p, const std::vector<std::u16string>& codes,
                    const IndexTexts& t, const std::vector<ReadingEntry>& readings) {
    return {joinScripts({bodies.index, bodies.contents, indexPrefix(p, codes, t, readings)}), std::u16string(t.index)};
}

}  // namespace kx::contents
