#include "convert_script.h"

#include "script_text.h"

namespace kx::contents {

std::u16string conversionPrefix(const Parameters& p, const Conversion& c, const ConversionTexts& t) {
    const bool toIndex = c.mode == ConversionMode::ContentsToIndex;
    return fillFormat(
        u"var label=\"%s\";\nvar label1=\"%s\";\nvar label2=\"%s\";\nvar label3=\"%s\";\nvar label4=\"%s\";\n"
        u"var n_mode=%d;\nvar n_sort=%d;\nvar n_file=%d;\nvar n_excsymbol=%d;\nvar n_confirst=%d;\n"
        u"var n_pid=%d;\nvar n_cid=%d;\nconvertSelection();",
        {headingLiteral(toIndex ? t.index.index : t.contents), scriptText(t.index.symbolsHeader),
         scriptText(t.index.englishHeader), scriptText(t.index.chineseHeader), scriptText(t.index.strokeSuffix),
         static_cast<int>(c.mode), c.sortOrder, c.outputToFile ? 1 : 0, p.sortOnlyChinese, p.contentsFirst,
         p.paragraphStyle, p.characterStyle});
}

ScriptCall conversionRun(const IndexBodies& bodies, std::u16string_view convertBody, const Parameters& p,
                         const Conversion& c, const ConversionTexts& t) {
    return {joinScripts({bodies.index, bodies.contents, convertBody, conversionPrefix(p, c, t)}),
            std::u16string(t.undoName)};
}

}  // namespace kx::contents
