#include "convert_script.h"

#include "script_text.h"

namespace kx::contents {

std::u16string conversionPrefix(const Parameters& p, const Conversion& c, const ConversionTexts& t,
                                const std::vector<ReadingEntry>& readings) {
    const bool toIndex = c.mode == ConversionMode::ContentsToIndex;
    const std::u16string variables = fillFormat(
        u"var label=\"%s\";\nvar label1=\"%s\";\nvar label2=\"%s\";\nvar label3=\"%s\";\nvar label4=\"%s\";\n"
        u"var n_mode=%d;\nvar n_sort=%d;\nvar n_file=%d;\nvar n_excsymbol=%d;\nvar n_confirst=%d;\n"
        u"var n_pid=%d;\nvar n_cid=%d;\n",
        {headingLiteral(toIndex ? t.index.index : t.contents), scriptText(t.index.symbolsHeader),
         scriptText(t.index.englishHeader), scriptText(t.index.chineseHeader), scriptText(t.index.strokeSuffix),
         static_cast<int>(c.mode), c.sortOrder, c.outputToFile ? 1 : 0, p.sortOnlyChinese, p.contentsFirst,
         p.paragraphStyle, p.characterStyle});
    return variables + readingPrefix(p, readings) + u"convertSelection();";
}

ScriptCall conversionRun(const IndexBodies& bodies, std::u16string_view convertBody, const Parameters& p,
                         const Conversion& c, const ConversionTexts& t, const std::vector<ReadingEntry>& readings) {
    return {joinScripts({bodies.index, bodies.contents, convertBody, conversionPrefix(p, c, t, readings)}),
            std::u16string(t.undoName)};
}

}  // namespace kx::contents
