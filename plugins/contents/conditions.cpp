#include "conditions.h"

#include <limits>

#include "number_text.h"
#include "script_text.h"

namespace kx::contents {

namespace {
constexpr double kMinSize = 3, kMaxSize = 200;

std::u16string replaced(std::u16string text, char16_t from, char16_t to) {
    for (char16_t& c : text)
        if (c == from) c = to;
    return text;
}

// Fields between "|", empty ones included: "a||b" has three.
std::vector<std::u16string_view> fieldsOf(std::u16string_view text) {
    std::vector<std::u16string_view> fields;
    for (size_t start = 0;;) {
        size_t bar = text.find(u'|', start);
        fields.push_back(text.substr(start, bar == std::u16string_view::npos ? std::u16string_view::npos : bar - start));
        if (bar == std::u16string_view::npos) return fields;
        start = bar + 1;
    }
}

std::u16string withoutLast(std::u16string s) {
    if (!s.empty()) s.pop_back();
    return s;
}

int index(ConditionKind kind) { return static_cast<int>(kind); }
}  // namespace

std::optional<Conditions::Added> Conditions::sizeCondition(std::u16string_view value, std::u16string_view kindName) {
    double size = parseReal(value);
    size = size < kMinSize ? kMinSize : size > kMaxSize ? kMaxSize : size;
    std::u16string text = fillFormat(u"%.1f", {size});
    return Added{u"A|" + text, std::u16string(kindName) + u": " + text, text};
}

std::optional<Conditions::Added> Conditions::colourCondition(std::u16string_view value, std::u16string_view kindName) {
    std::u16string text = replaced(replaced(replaced(std::u16string(value), u'，', u','), u',', u'|'), u'｜', u'|');
    std::vector<std::u16string_view> fields = fieldsOf(text);
    if (fields.size() < 4) return std::nullopt;
    int c = parseInteger(fields[0]), m = parseInteger(fields[1]), y = parseInteger(fields[2]), k = parseInteger(fields[3]);
    std::u16string shown = fillFormat(u"%d,%d,%d,%d", {c, m, y, k});
    return Added{u"B|" + fillFormat(u"%d|%d|%d|%d", {c, m, y, k}), std::u16string(kindName) + u": " + shown, shown};
}

std::optional<Conditions::Added> Conditions::keywordCondition(std::u16string_view value,
                                                              std::u16string_view kindName) const {
    for (const std::u16string& code : codes_)  // one keyword condition at most
        if (fieldsOf(code)[0] == u"C") return std::nullopt;
    std::u16string text(value);
    for (char16_t separator : {u',', u'｜', u'，', u'、'}) text = replaced(text, separator, u'|');
    std::u16string keywords, shown;
    std::vector<std::u16string_view> fields = fieldsOf(text);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].empty()) continue;
        keywords += std::u16string(fields[i]) + u"|";
        if (i < 3) shown += std::u16string(fields[i]) + u",";  // the list shows the first three places
    }
    keywords = withoutLast(keywords);
    return Added{u"C|" + scriptText(keywords), std::u16string(kindName) + u": " + withoutLast(shown) + u"...",
                 keywords};
}

std::optional<Conditions::Added> Conditions::expressionCondition(std::u16string_view value,
                                                                 std::u16string_view kindName) {
    // The scripts split codes at "|", so a bar of the expression travels as "<<VER>>".
    std::u16string code = u"D|";
    for (char16_t c : scriptText(value)) code += c == u'|' ? std::u16string(u"<<VER>>") : std::u16string(1, c);
    return Added{code, std::u16string(kindName) + u": " + std::u16string(value), std::u16string(value)};
}

bool Conditions::addValue(ConditionKind kind, std::u16string_view value, std::u16string_view kindName) {
    if (value.empty()) return false;
    std::optional<Added> a;
    switch (kind) {
        case ConditionKind::Size: a = sizeCondition(value, kindName); break;
        case ConditionKind::Colour: a = colourCondition(value, kindName); break;
        case ConditionKind::Keywords: a = keywordCondition(value, kindName); break;
        case ConditionKind::Expression: a = expressionCondition(value, kindName); break;
        default: return false;
    }
    if (!a || !add(*a)) return false;
    lastValues_[index(kind)] = a->remembered;
    return true;
}

bool Conditions::addStyle(ConditionKind kind, int entry, std::u16string_view entryText, std::u16string_view kindName) {
    if (kind != ConditionKind::ParagraphStyle && kind != ConditionKind::CharacterStyle) return false;
    // The last int has no index after it to name.
    if (entry < 0 || entry == std::numeric_limits<int>::max()) return false;
    // Codes name the style by its index in the document's full list, whose entry 0 the list leaves out.
    const bool paragraph = kind == ConditionKind::ParagraphStyle;
    std::u16string code = fillFormat(paragraph ? u"E|%d" : u"F|%d", {entry + 1});
    if (!add({code, std::u16string(kindName) + u": " + std::u16string(entryText), {}})) return false;
    lastStyleEntries_[paragraph ? 0 : 1] = entry;
    return true;
}

bool Conditions::add(const Added& a) {
    for (const std::u16string& code : codes_)
        if (code == a.code) return false;
    codes_.push_back(a.code);
    lines_.push_back(a.line);
    return true;
}

void Conditions::clear() {
    codes_.clear();
    lines_.clear();
}

const std::u16string& Conditions::lastValue(ConditionKind kind) const {
    return lastValues_[index(kind)];
}

int Conditions::styleSelection(ConditionKind kind, int entryCount) const {
    int remembered = lastStyleEntries_[kind == ConditionKind::ParagraphStyle ? 0 : 1];
    return remembered > 0 && remembered < entryCount ? remembered : 0;
}

}  // namespace kx::contents
