// The script of a contents run: the contents body, a prefix of variables from the
// parameters and the condition codes, and the call of the body's entry function.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "parameters.h"

namespace kx::contents {

struct ScriptCall {
    std::u16string script;
    std::u16string undoName;
};

// `contentsName` is the output type's name in the panel's language; it names the heading
// line and the undo step. `codes` are condition codes as Conditions makes them.
std::u16string contentsPrefix(const Parameters& p, const std::vector<std::u16string>& codes,
                              std::u16string_view contentsName);
ScriptCall contentsRun(std::u16string_view body, const Parameters& p, const std::vector<std::u16string>& codes,
                       std::u16string_view contentsName);

}  // namespace kx::contents
