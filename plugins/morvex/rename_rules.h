// The batch-rename rules: what each of the twelve does to the listed files' new names (0-9) or
// to the list of folders to create (10, 11), and the duplicate pass that makes equal new names
// unique.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kx::morvex {

// One listed file.
struct FileInfo {
    std::u16string name;     // as found on disk, with extension
    std::u16string newName;  // equals name until a rule or an edit changes it
    std::u16string folder;   // the folder that holds it, as enumerated
    int64_t lastWrite = 0;
    uint64_t size = 0;
};

constexpr int kRuleCount = 12;
constexpr int kDateFolders = 10, kNumberFolders = 11;
// Folders rules 10 and 11 list at most.
constexpr int64_t kMaxFolders = 5000;
// Rule 7's name length lies in 4..200.
constexpr int64_t kMinRandomLength = 4, kMaxRandomLength = 200;

// The two fields of a rule as typed; rules 7 and 8 write corrected values back.
struct RuleFields {
    std::u16string first, second;
};

// Draws a number for rule 7 (any value; taken modulo 36).
using RandomSource = std::function<uint32_t()>;

// Applies `rule` to the files (0-9) or folder names (10, 11). Returns whether the list changed
// shape or names; a rule that does nothing (rule 0 with an empty first field, 1 with both empty,
// 9 with either empty) changes nothing and runs no duplicate pass. Rule 10 stops at the first
// day that has no name (the list then holds the days before it, none for a text that names no
// date), and the list is shown as it is.
bool applyRule(int rule, RuleFields& fields, std::vector<FileInfo>& files, std::vector<std::u16string>& folders,
               const RandomSource& random);

// Makes the new names unique, ignoring case; every new name ends in lower case. A name that
// equals an earlier one becomes its reduced base + "_" + (the largest number any other name
// with that reduced base carries + 1) + "." + extension, the reduced base being the base less
// a last "_digits" (or "_") part after its first character. Linear in the number of files.
void makeNamesUnique(std::vector<FileInfo>& files);

// Name and number of the reduced form: whether `base` ends in such a part.
struct ReducedBase {
    std::u16string base;
    bool reduced;
    int64_t number;
};
ReducedBase reduceBase(const std::u16string& base);

}  // namespace kx::morvex
