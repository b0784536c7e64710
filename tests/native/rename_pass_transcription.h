// The duplicate pass exactly as the file tools were first written: for every entry, every later
// entry with the same lower-case name, every other entry scanned for the largest number. Cubic
// at worst; the plug-in's pass must give the same names (tests) in linear time (bench).
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "file_names.h"
#include "rename_rules.h"

namespace kx::test {

inline void transcribedPass(std::vector<morvex::FileInfo>& files) {
    using namespace morvex;
    const auto reduce = [](const std::u16string& base, std::u16string& reduced, int64_t& number) {
        const size_t u = base.rfind(u'_');
        reduced = base;
        number = 0;
        if (u == std::u16string::npos || u < 1) return false;
        for (size_t k = u + 1; k < base.size(); ++k)
            if (base[k] < u'0' || base[k] > u'9') return false;
        reduced = base.substr(0, u);
        number = fieldInteger(base.substr(u + 1));
        return true;
    };
    for (size_t i = 0; i < files.size(); ++i) {
        files[i].newName = lowerCase(files[i].newName);
        for (size_t j = i + 1; j < files.size(); ++j) {
            files[j].newName = lowerCase(files[j].newName);
            if (files[j].newName != files[i].newName) continue;
            const NameParts p = splitName(files[j].newName);
            std::u16string reduced, other;
            int64_t number, theirs, largest = 0;
            reduce(p.base, reduced, number);
            for (size_t k = 0; k < files.size(); ++k) {
                if (k == j) continue;
                files[k].newName = lowerCase(files[k].newName);
                if (reduce(splitName(files[k].newName).base, other, theirs) && other == reduced) largest = std::max(largest, theirs);
            }
            files[j].newName = reduced + u"_" + decimal(largest + 1) + u"." + p.extension;
        }
    }
}

}  // namespace kx::test
