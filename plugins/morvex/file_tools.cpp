#include "file_tools.h"

#include <algorithm>

#include "file_names.h"

namespace kx::morvex {

const RuleSpec kRules[kRuleCount] = {
    {206, {192, u"a"}, {193, u"b"}},      {207, {194, u"pre"}, {195, u"suf"}}, {210, {190, u"1"}, {0, u""}},
    {208, {0, u""}, {0, u""}},            {209, {0, u""}, {0, u""}},           {211, {0, u""}, {0, u""}},
    {212, {0, u""}, {0, u""}},            {259, {261, u"4"}, {0, u""}},        {260, {190, u"100"}, {262, u"1"}},
    {213, {192, u"txt"}, {193, u"bak"}},  {215, {189, u""}, {191, u"10"}},     {216, {190, u"100"}, {191, u"10"}},
};

RuleFields ruleDefaults(int rule, CivilDate today) {
    if (rule < 0 || rule >= kRuleCount) return {};
    RuleFields f{kRules[rule].first.value, kRules[rule].second.value};
    if (rule == kDateFolders) {
        const int v = today.year * 10000 + today.month * 100 + today.day;
        f.first = decimal(v);
    }
    return f;
}

void FileTools::resetOptions() {
    subfolders = false;
    std::fill(std::begin(descending_), std::end(descending_), false);
}

void FileTools::reload(FileLayer& fs) {
    files.clear();
    enumerate(fs, source, subfolders, files);
}

bool FileTools::update(int rule, RuleFields& fields, const RandomSource& random) {
    if (source.empty() || files.empty()) return false;
    return applyRule(rule, fields, files, folders, random);
}

void FileTools::restore() {
    for (FileInfo& f : files) f.newName = f.name;
}

void FileTools::sort(SortKey key) {
    const int k = static_cast<int>(key);
    const bool down = descending_[k];
    std::stable_sort(files.begin(), files.end(), [&](const FileInfo& a, const FileInfo& b) {
        const FileInfo& x = down ? b : a;
        const FileInfo& y = down ? a : b;
        switch (key) {
        case SortKey::Name: return x.name < y.name;  // UTF-16 code units
        case SortKey::Date: return x.lastWrite < y.lastWrite;
        case SortKey::Size: return x.size < y.size;
        }
        return false;
    });
    descending_[k] = !down;
}

bool FileTools::moveUp(size_t row) {
    if (row == 0 || row >= files.size()) return false;
    std::swap(files[row], files[row - 1]);
    return true;
}

bool FileTools::moveDown(size_t row) {
    if (row + 1 >= files.size()) return false;
    std::swap(files[row], files[row + 1]);
    return true;
}

bool FileTools::remove(size_t row) {
    if (row >= files.size()) return false;
    files.erase(files.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

bool FileTools::edit(size_t row, const std::u16string& text) {
    const std::u16string name = cleanName(text);
    // Dots and spaces alone name no file (the folder itself, or its parent).
    if (row >= files.size() || storedName(name).empty()) return false;
    files[row].newName = name;
    makeNamesUnique(files);
    return true;
}

Work FileTools::work(int lastRule) const {
    if (lastRule == kDateFolders || lastRule == kNumberFolders) return Work::CreateFolders;
    return target.empty() ? Work::Rename : Work::Copy;
}

std::u16string listText(const std::vector<FileInfo>& files) {
    std::u16string out;
    for (size_t i = 0; i < files.size(); ++i) out += decimal(static_cast<int64_t>(i + 1)) + u"  " + files[i].name + u"\r\n";
    return out;
}

}  // namespace kx::morvex
