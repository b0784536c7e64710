// The read-only scripts that fetch name lists from the front InDesign document, and the rules
// that turn their results into list entries and back into InDesign indices.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kx {

enum class Query { ParagraphStyles, CharacterStyles, Fonts, Pages, PdfPresets };

std::u16string_view queryScript(Query kind);

// Sends the query with an empty undo name; "" when there is no document, nothing of that
// kind, or InDesign is not reachable.
std::u16string query(Query kind);

// The entries of a "name|name|" result: every non-empty field between the bars, so a missing
// final bar still gives its last name and empty fields give none.
std::vector<std::u16string> listEntries(std::u16string_view result);

// Entry k of a style list is style k + 1 of InDesign's full list: its entry 0 (no style) is
// never offered.
constexpr int styleIndexOfEntry(int entry) { return entry + 1; }

// The entry to select after a refill: the remembered one while it still exists, else the first.
constexpr int entryToSelect(int remembered, int count) {
    return remembered >= 0 && remembered < count ? remembered : 0;
}

}  // namespace kx
