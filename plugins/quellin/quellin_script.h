// The scripts the text tools send: each a command's prefix of variables (every user text
// escaped for its literal) followed by the command's body.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "replace_list.h"

namespace kx::quellin {

struct ScriptRun {
    std::u16string script, undoName;
};

// 确定 of 批量替换: the option prefix, the two arrays, then `body`.
std::u16string replaceScript(const std::vector<ReplaceCommand>& commands, const ReplaceOptions& options,
                             std::u16string_view body);

// 表达式应用到ID: grepstr, then `body`; empty when the expression is empty (nothing is sent).
std::u16string grepSendScript(std::u16string_view expression, std::u16string_view body);

// 导入ID: reset `sd` in the engine KestrixBook, push the text's chunks (at most 100 a run), then
// run `body` there under `undoName`. No runs for an empty text.
std::vector<ScriptRun> bookTransfer(std::u16string_view text, std::u16string_view body, std::u16string_view undoName);

}  // namespace kx::quellin
