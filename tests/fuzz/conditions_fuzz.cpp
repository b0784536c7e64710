// Condition texts as a user types them: each line of the input is one condition, its first code
// unit choosing the kind (size, colour, keywords, expression, paragraph or character style) and
// the rest its text. Every code the panel keeps names its kind, is kept once, and can stand inside
// a script string literal: no line terminator, no double quote without a backslash before it.
#include <set>

#include "conditions.h"
#include "number_text.h"
#include "fuzz_input.h"

using kx::contents::ConditionKind;

namespace {
const ConditionKind kKinds[] = {ConditionKind::Size,     ConditionKind::Colour,         ConditionKind::Keywords,
                                ConditionKind::Expression, ConditionKind::ParagraphStyle, ConditionKind::CharacterStyle};

bool literalSafe(const std::u16string& code) {
    bool escaped = false;
    for (char16_t c : code) {
        if (c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029') return false;
        if (c == u'"' && !escaped) return false;
        escaped = c == u'\\' && !escaped;
    }
    return !escaped;  // a final lone backslash would escape the closing quote
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kx::contents::Conditions conditions;
    for (const std::u16string& line : kx::fuzz::fields(kx::fuzz::utf16(data, size))) {
        if (line.empty()) continue;
        const ConditionKind kind = kKinds[line[0] % 6];
        const std::u16string text = line.substr(1);
        if (kind == ConditionKind::ParagraphStyle || kind == ConditionKind::CharacterStyle)
            conditions.addStyle(kind, kx::parseInteger(text), text, u"");
        else
            conditions.addValue(kind, text, u"");
    }
    const auto& codes = conditions.codes();
    KX_FUZZ_CHECK(std::set<std::u16string>(codes.begin(), codes.end()).size() == codes.size());
    for (const std::u16string& code : codes) {
        KX_FUZZ_CHECK(code.size() >= 2 && code[0] >= u'A' && code[0] <= u'F' && code[1] == u'|');
        KX_FUZZ_CHECK(literalSafe(code));
    }
    return 0;
}
