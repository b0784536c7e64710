// The state of the file tools as their dialogs show it: the source and target folders, the listed
// files and the folders to create (they outlive the sub-panel), and what each control does to them.
#pragma once
#include <string>
#include <vector>

#include "chinese_calendar.h"
#include "file_plan.h"
#include "rename_rules.h"

namespace kx::morvex {

// A rule's two fields: label text numbers (0: the field is hidden) and default values.
struct RuleField {
    int label;
    const char16_t* value;  // rule 10's first field is today's date instead
};
struct RuleSpec {
    int name;  // text number of the rule's entry
    RuleField first, second;
};
extern const RuleSpec kRules[kRuleCount];

// The rule's default fields on `today`.
RuleFields ruleDefaults(int rule, CivilDate today);

enum class SortKey { Name, Date, Size };

class FileTools {
public:
    std::u16string source, target;
    std::vector<FileInfo> files;
    std::vector<std::u16string> folders;
    bool subfolders = false;

    // Opening the sub-panel: no subfolders, every sort ascending next.
    void resetOptions();
    // Empties the list and enumerates the source folder again.
    void reload(FileLayer& fs);
    // "更新": only with a source folder and at least one listed file (rules 10 and 11 too).
    bool update(int rule, RuleFields& fields, const RandomSource& random);
    // "恢复": every new name back to its name.
    void restore();
    // Sorts by the key in its current direction (ties keep their order), then flips it.
    void sort(SortKey key);
    // Swaps the row with the one above / below; false at the first / last row.
    bool moveUp(size_t row);
    bool moveDown(size_t row);
    bool remove(size_t row);
    // An edited new name, cleaned as the fields are; empty (or only dots and spaces) after
    // cleaning changes nothing. Otherwise the duplicate pass runs.
    bool edit(size_t row, const std::u16string& text);

    // What "确定" does after the rule `lastRule` was accepted.
    Work work(int lastRule) const;

private:
    bool descending_[3] = {false, false, false};
};

// The exported list: "%d" of the 1-based index, two spaces, the file's (old) name, CR LF each.
std::u16string listText(const std::vector<FileInfo>& files);

}  // namespace kx::morvex
