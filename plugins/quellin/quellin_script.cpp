#include "quellin_script.h"

#include "book_text.h"
#include "script_pieces.h"
#include "script_text.h"

namespace kx::quellin {

std::u16string replaceScript(const std::vector<ReplaceCommand>& commands, const ReplaceOptions& o,
                             std::u16string_view body) {
    std::u16string s = fillFormat(u"var optype=%d;\nvar pr1=%d;\nvar pr2=%d;\nvar pr3=%d;\n",
                                  {o.wholeDocument ? 1 : 0, o.hiddenLayers ? 1 : 0, o.masterPages ? 1 : 0,
                                   o.footnotes ? 1 : 0});
    s += u"\nvar repArr1=[];\nvar repArr2=[];\n";
    for (const ReplaceCommand& c : commands) {
        s += u"repArr1.push(\"" + scriptText(c.find) + u"\");\n";
        s += u"repArr2.push(\"" + scriptText(c.replacement) + u"\");\n";
    }
    s += body;
    return s;
}

std::vector<ScriptRun> bookTransfer(std::u16string_view text, std::u16string_view body, std::u16string_view undoName) {
    static constexpr std::u16string_view engine = u"#targetengine \"KestrixBook\"\n";
    static constexpr size_t perRun = 100;
    const std::vector<std::u16string> chunks = bookChunks(text);
    std::vector<ScriptRun> runs;
    if (chunks.empty()) return runs;
    runs.push_back({std::u16string(engine) + u"var sd=[];\n", u""});
    for (size_t i = 0; i < chunks.size(); i += perRun) {
        ScriptRun push{std::u16string(engine), u""};
        for (size_t k = i; k < chunks.size() && k < i + perRun; ++k) push.script += u"sd.push(\"" + chunks[k] + u"\");\n";
        runs.push_back(std::move(push));
    }
    runs.push_back({std::u16string(engine) + script_pieces::layout_page + std::u16string(body), std::u16string(undoName)});
    return runs;
}

std::u16string grepSendScript(std::u16string_view expression, std::u16string_view body) {
    if (expression.empty()) return u"";
    return u"var grepstr=\"" + scriptText(expression) + u"\";\n" + std::u16string(body);
}

}  // namespace kx::quellin
