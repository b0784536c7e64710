#include "rename_rules.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "file_names.h"

namespace kx::morvex {

namespace {
const char16_t kAlphabet[] = u"abcdefghijklmnopqrstuvwxyz0123456789";

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string join(const NameParts& p) { return p.base + u"." + p.extension; }

// Applies `change` to the base of every new name (its index in the list given).
template <class Change>
void eachBase(std::vector<FileInfo>& files, Change change) {
    for (size_t i = 0; i < files.size(); ++i) {
        NameParts p = splitName(files[i].newName);
        change(p.base, static_cast<int64_t>(i));
        files[i].newName = join(p);
    }
}

int64_t multiplySaturating(int64_t a, int64_t b) {
    if (a != 0 && b > INT64_MAX / a) return INT64_MAX;
    return a * b;
}

bool applyFileRule(int rule, RuleFields& f, std::vector<FileInfo>& files, const RandomSource& random) {
    switch (rule) {
    case 0:
        if (f.first.empty()) return false;
        eachBase(files, [&](std::u16string& base, int64_t) {
            std::u16string out;
            for (size_t at = 0;;) {
                const size_t hit = base.find(f.first, at);
                out += base.substr(at, hit - at);
                if (hit == std::u16string::npos) break;
                out += f.second;
                at = hit + f.first.size();
            }
            base = out;
        });
        return true;
    case 1:
        if (f.first.empty() && f.second.empty()) return false;
        eachBase(files, [&](std::u16string& base, int64_t) { base = f.first + base + f.second; });
        return true;
    case 2: {
        const int64_t start = std::max<int64_t>(0, fieldInteger(f.first));
        eachBase(files, [&](std::u16string& base, int64_t i) { base += decimal(saturatingAdd(start, i)); });
        return true;
    }
    case 3:
    case 4:
        for (FileInfo& file : files) file.newName = rule == 3 ? upperCase(file.newName) : lowerCase(file.newName);
        return true;
    case 5:
    case 6:
        eachBase(files, [&](std::u16string& base, int64_t) {
            base.erase(std::remove_if(base.begin(), base.end(), [&](char16_t c) { return isDigit(c) != (rule == 5); }),
                       base.end());
        });
        return true;
    case 7: {
        int64_t length = fieldInteger(f.first);
        if (length < kMinRandomLength || length > kMaxRandomLength) {
            length = std::clamp(length, kMinRandomLength, kMaxRandomLength);
            f.first = decimal(length);
        }
        eachBase(files, [&](std::u16string& base, int64_t) {
            base.clear();
            for (int64_t k = 0; k < length; ++k) base += kAlphabet[random() % 36];
        });
        return true;
    }
    case 8: {
        const int64_t start = std::max<int64_t>(0, fieldInteger(f.first));
        const int64_t step = std::max<int64_t>(1, fieldInteger(f.second));
        f.first = decimal(start);
        f.second = decimal(step);
        eachBase(files, [&](std::u16string& base, int64_t i) {
            base = decimal(saturatingAdd(start, multiplySaturating(i, step)));
        });
        return true;
    }
    case 9:
        if (f.first.empty() || f.second.empty()) return false;
        for (FileInfo& file : files) {
            NameParts p = splitName(file.newName);
            if (p.extension == f.first) p.extension = f.second;
            file.newName = join(p);
        }
        return true;
    }
    return false;
}

bool runsDuplicatePass(int rule) { return rule != 3 && rule != 4 && rule != 8; }
}  // namespace

bool applyRule(int rule, RuleFields& fields, std::vector<FileInfo>& files, std::vector<std::u16string>& folders,
               const RandomSource& random) {
    const bool cleaned = rule == 0 || rule == 1 || rule == 9;
    if (cleaned) fields = {cleanName(fields.first), cleanName(fields.second)};
    if (rule == kDateFolders) {
        const int64_t count = fieldInteger(fields.second);
        if (count <= 0) return false;
        folders.clear();
        for (int64_t d = 0; d < std::min(count, kMaxFolders); ++d) {
            std::u16string name = dateFolderName(fields.first, d);
            if (name.empty()) break;  // no such date, or past the year 9999
            folders.push_back(std::move(name));
        }
        return true;
    }
    if (rule == kNumberFolders) {
        const int64_t start = fieldInteger(fields.first), count = fieldInteger(fields.second);
        if (start < 0 || count <= 0) return false;
        folders.clear();
        for (int64_t k = 0; k < std::min(count, kMaxFolders); ++k) folders.push_back(decimal(saturatingAdd(start, k)));
        return true;
    }
    if (!applyFileRule(rule, fields, files, random)) return false;
    if (runsDuplicatePass(rule)) makeNamesUnique(files);
    return true;
}

ReducedBase reduceBase(const std::u16string& base) {
    const size_t underscore = base.rfind(u'_');
    if (underscore == std::u16string::npos || underscore == 0) return {base, false, 0};
    int64_t number = 0;
    for (size_t i = underscore + 1; i < base.size(); ++i) {
        if (!isDigit(base[i])) return {base, false, 0};
        number = number > (INT64_MAX - 9) / 10 ? INT64_MAX : number * 10 + (base[i] - u'0');
    }
    return {base.substr(0, underscore), true, number};
}

void makeNamesUnique(std::vector<FileInfo>& files) {
    // Every comparison of the pass sees lower-case names, and every name ends in lower case.
    for (FileInfo& f : files) f.newName = lowerCase(f.newName);
    // Indices by current name, and the largest number per reduced base. A renamed entry always
    // shares its old name with an earlier one that keeps it, so the largest never has to shrink.
    std::unordered_map<std::u16string, std::set<size_t>> byName;
    std::unordered_map<std::u16string, int64_t> largest;
    const auto count = [&](const std::u16string& name) {
        const ReducedBase r = reduceBase(splitName(name).base);
        if (!r.reduced) return;
        auto [it, fresh] = largest.emplace(r.base, r.number);
        if (!fresh) it->second = std::max(it->second, r.number);
    };
    for (size_t i = 0; i < files.size(); ++i) {
        byName[files[i].newName].insert(i);
        count(files[i].newName);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        std::set<size_t>& same = byName[files[i].newName];
        std::vector<size_t> later(same.upper_bound(i), same.end());
        same.erase(same.upper_bound(i), same.end());
        for (size_t j : later) {
            const NameParts p = splitName(files[j].newName);
            const ReducedBase r = reduceBase(p.base);
            const auto found = largest.find(r.base);
            const int64_t next = saturatingAdd(found == largest.end() ? 0 : found->second, 1);
            files[j].newName = r.base + u"_" + decimal(next) + u"." + p.extension;
            byName[files[j].newName].insert(j);
            count(files[j].newName);
        }
    }
}

}  // namespace kx::morvex
