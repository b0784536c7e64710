// InDesign's COM ProgIDs; the position in the list is the stored version index.
#pragma once
#include <string_view>

namespace kx {

constexpr int kProgIdCount = 20;

// Entry `index`; an index outside the list gives entry 0, the version-independent ProgID.
std::u16string_view progIdAt(int index);
// What the version combo shows for entries 1..19: the ProgID after "InDesign.Application.".
// Entry 0 is shown as a localized text instead, so it has no suffix.
std::u16string_view progIdSuffix(int index);

}  // namespace kx
