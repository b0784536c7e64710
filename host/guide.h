// The guide dialog's contents: the suite's plug-ins with their descriptions. Not localized:
// the guide speaks Chinese in every language.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kx {

constexpr int kGuideEntries = 19;

struct GuideEntry {
    std::u16string listText;     // "  1 基础功能": numbers below 10 after two spaces
    std::u16string description;  // line breaks as CR LF, as the multi-line edit needs
};

// Entries 1..19 in order, one per catalog row.
std::vector<GuideEntry> guideEntries();
// What the description box shows before anything is selected.
std::u16string guideWelcomeText();
// The maker's guide page of entry 1..19: base + the entry's number + ".html".
std::u16string guidePageAddress(std::u16string_view base, int entry);
// The manual page beside the program that the guide's link opens for entry 1..19: for the suite's
// own plug-ins (entries 1, 4 and 11) the page in the host's language (English for language 3,
// else Simplified Chinese); "" for the others, whose guide is the maker's page.
std::u16string guideManualPage(int entry, int language);

}  // namespace kx
