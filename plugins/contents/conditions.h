// The extraction panel's search conditions: each kind's value turned into a condition code
// (read by the generation scripts) and a line of the panel's list.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::contents {

// Entries of the kind list, in order.
enum class ConditionKind { Size, Colour, Keywords, Expression, ParagraphStyle, CharacterStyle };

// Kept while the plug-in is loaded; nothing of it is saved.
class Conditions {
public:
    // Kinds Size..Expression: `value` is the edit's text, `kindName` the kind's entry text.
    // Returns false when the value is refused (the list is then unchanged).
    bool addValue(ConditionKind kind, std::u16string_view value, std::u16string_view kindName);
    // Style kinds: `entry` is the selected entry of the style list (-1: none), `entryText` its text.
    bool addStyle(ConditionKind kind, int entry, std::u16string_view entryText, std::u16string_view kindName);
    void clear();

    // Codes and list lines, parallel, in the order added.
    const std::vector<std::u16string>& codes() const { return codes_; }
    const std::vector<std::u16string>& lines() const { return lines_; }
    bool canRun() const { return !codes_.empty(); }

    // What the edit offers when a value kind is chosen: the last value added of that kind
    // (empty for the style kinds, which have no edit).
    const std::u16string& lastValue(ConditionKind kind) const;
    // The style list entry to select when a style kind is chosen, given the list's size.
    int styleSelection(ConditionKind kind, int entryCount) const;

private:
    struct Added {
        std::u16string code, line, remembered;
    };
    static std::optional<Added> sizeCondition(std::u16string_view value, std::u16string_view kindName);
    static std::optional<Added> colourCondition(std::u16string_view value, std::u16string_view kindName);
    std::optional<Added> keywordCondition(std::u16string_view value, std::u16string_view kindName) const;
    static std::optional<Added> expressionCondition(std::u16string_view value, std::u16string_view kindName);
    bool add(const Added& a);

    std::vector<std::u16string> codes_, lines_;
    std::u16string lastValues_[6] = {u"12", u"100,0,0,0", u"秋月,春风,喜相逢", u"\\d+", u"", u""};
    int lastStyleEntries_[2] = {0, 0};
};

}  // namespace kx::contents
