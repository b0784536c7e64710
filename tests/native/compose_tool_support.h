// What the contents compose tools share: the panel's settings and conditions given as
// name=value arguments.
#pragma once
#include <map>
#include <string>

#include "compose_args.h"
#include "conditions.h"
#include "number_text.h"
#include "parameters.h"

namespace kx::test {

// Applies one panel argument: a parameter (limit file delsym confirst foot deldup pid cid column
// excsymbol sort; integers) or a condition added through the panel's rules (size colour keywords
// regex: the typed text; pstyle cstyle: ENTRY:TEXT, the style list's entry). False when `key`
// is neither.
inline bool applyPanelArgument(const std::string& key, const std::u16string& value, contents::Parameters& p,
                               contents::Conditions& conditions) {
    using namespace contents;
    static const std::map<std::string, int Parameters::*> settings = {
        {"limit", &Parameters::wordLimit},          {"file", &Parameters::outputToFile},
        {"delsym", &Parameters::deletePunctuation}, {"confirst", &Parameters::contentsFirst},
        {"foot", &Parameters::includeFootnotes},    {"deldup", &Parameters::removeDuplicates},
        {"pid", &Parameters::paragraphStyle},       {"cid", &Parameters::characterStyle},
        {"column", &Parameters::columnMark},        {"excsymbol", &Parameters::sortOnlyChinese},
        {"sort", &Parameters::sortOrder},           {"names", &Parameters::nameIndex}};
    static const std::map<std::string, ConditionKind> kinds = {
        {"size", ConditionKind::Size},             {"colour", ConditionKind::Colour},
        {"keywords", ConditionKind::Keywords},     {"regex", ConditionKind::Expression},
        {"pstyle", ConditionKind::ParagraphStyle}, {"cstyle", ConditionKind::CharacterStyle}};
    if (auto s = settings.find(key); s != settings.end()) {
        p.*(s->second) = kx::parseInteger(value);
        return true;
    }
    auto k = kinds.find(key);
    if (k == kinds.end()) return false;
    if (k->second == ConditionKind::ParagraphStyle || k->second == ConditionKind::CharacterStyle) {
        size_t colon = value.find(u':');
        conditions.addStyle(k->second, kx::parseInteger(value.substr(0, colon)),
                            colon == std::u16string::npos ? u"" : value.substr(colon + 1), u"");
    } else {
        conditions.addValue(k->second, value, u"");
    }
    return true;
}

}  // namespace kx::test
