#include "contents_script.h"

#include "script_text.h"

namespace kx::contents {

std::u16string contentsPrefix(const Parameters& p, const std::vector<std::u16string>& codes,
                              std::u16string_view contentsName) {
    const std::u16string label = u"-----------[" + std::u16string(contentsName) + u"]-----------";
    std::u16string prefix = fillFormat(
        u"var label=\"%s\";\nvar n_limit=%d;\nvar n_file=%d;\nvar n_delsym=%d;\nvar n_confirst=%d;\n"
        u"var n_foot=%d;\nvar n_deldup=%d;\nvar n_pid=%d;\nvar n_cid=%d;\nvar carr=[];\n",
        {scriptText(label), p.wordLimit, p.outputToFile, p.deletePunctuation, p.contentsFirst, p.includeFootnotes,
         p.removeDuplicates, p.paragraphStyle, p.characterStyle});
    // Codes carry their user text escaped already.
    for (const std::u16string& code : codes) prefix += fillFormat(u"carr.push(\"%s\");\n", {code});
    return prefix + u"getContent();";
}

ScriptCall contentsRun(std::u16string_view body, const Parameters& p, const std::vector<std::u16string>& codes,
                       std::u16string_view contentsName) {
    return {std::u16string(body) + contentsPrefix(p, codes, contentsName), std::u16string(contentsName)};
}

}  // namespace kx::contents
