#include "parameters.h"

#include <string>

#include "number_text.h"
#include "script_text.h"

namespace kx::contents {

namespace {
// The stored parameters in key order: check0, check1, ...
constexpr int Parameters::*kStored[] = {
    &Parameters::outputType,      &Parameters::wordLimit,       &Parameters::sortOrder,
    &Parameters::includeFootnotes, &Parameters::outputToFile,   &Parameters::columnMark,
    &Parameters::contentsFirst,   &Parameters::sortOnlyChinese, &Parameters::deletePunctuation,
    &Parameters::removeDuplicates, &Parameters::nameIndex};

std::u16string keyName(int i) { return fillFormat(u"check%d", {i}); }
}  // namespace

Parameters readParameters(const IniRead& read) {
    Parameters p;
    for (int i = 0; i < static_cast<int>(std::size(kStored)); ++i) {
        if (auto value = read(keyName(i), kIniValueLimit))
            p.*kStored[i] = parseInteger(std::u16string_view(*value).substr(0, kIniValueLimit));
    }
    if (auto path = read(kReadingListKey, kIniPathLimit)) p.readingList = path->substr(0, kIniPathLimit);
    return p;
}

IniPairs formatParameters(const Parameters& p) {
    IniPairs pairs;
    for (int i = 0; i < static_cast<int>(std::size(kStored)); ++i)
        pairs.emplace_back(keyName(i), fillFormat(u"%d", {p.*kStored[i]}));
    pairs.emplace_back(kReadingListKey, p.readingList);
    return pairs;
}

std::u16string contentsFolder(std::u16string_view programPath) {
    size_t slash = programPath.rfind(u'\\');
    std::u16string folder(programPath.substr(0, slash == std::u16string_view::npos ? 0 : slash + 1));
    return folder + u"plugins\\contents";
}

std::u16string contentsIniPath(std::u16string_view programPath) {
    return contentsFolder(programPath) + u"\\contents.ini";
}

int wordLimitFromText(std::u16string_view text) {
    int v = parseInteger(text);
    return v < kMinWordLimit ? kMinWordLimit : v > kMaxWordLimit ? kMaxWordLimit : v;
}

Parameters restoredDefaults(const Parameters& current) {
    Parameters p;
    p.outputType = current.outputType;
    return p;
}

DialogEnabling dialogEnabling(int outputType, bool outputToFileChecked, bool deletePunctuationChecked) {
    const bool index = outputType == 1;
    return {index, index, !index && !outputToFileChecked, index && !deletePunctuationChecked, !index, index};
}

}  // namespace kx::contents
