/*
 * Maps stored version indices to InDesign ProgIDs kept in a fixed table: first the
 * version-independent entry, then newest first.
 */
#include "progids.h"

namespace kx {

namespace {
constexpr std::u16string_view kProgIds[kProgIdCount] = {
    u"InDesign.Application",         u"InDesign.Application.2028",
    u"InDesign.Application.2027",    u"InDesign.Application.2026",
    u"InDesign.Application.2025",    u"InDesign.Application.2024",
    u"InDesign.Application.2023",    u"InDesign.Application.2022",
    u"InDesign.Application.2021",    u"InDesign.Application.2020",
    u"InDesign.Application.CC.2019", u"InDesign.Application.CC.2018",
    u"InDesign.Application.CC.2017", u"InDesign.Application.CC.2015",
    u"InDesign.Application.CC.2014", u"InDesign.Application.CC",
    u"InDesign.Application.CS6",     u"InDesign.Application.CS5.5",
    u"InDesign.Application.CS5",     u"InDesign.Application.CS4",
};
// The length of the shared prefix, so substr leaves for example "CC.2019" or "2028".
constexpr size_t kPrefixLength = 21;  // "InDesign.Application."
}  // namespace

std::u16string_view progIdAt(int index) {
    // An out-of-range index falls back to entry 0 instead of reading past the table.
    return kProgIds[index >= 0 && index < kProgIdCount ? index : 0];
}

std::u16string_view progIdSuffix(int index) {
    // Entry 0 and any out-of-range index give an empty view.
    if (index <= 0 || index >= kProgIdCount) return {};
    return kProgIds[index].substr(kPrefixLength);
}

}  // namespace kx
