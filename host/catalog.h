// The built-in plug-in catalog: row n names the plug-in with catalog index n. The indices are
// stored in Kestrix.ini and pick the row icons, so rows never move.
#pragma once
#include <string>
#include <string_view>

namespace kx {

constexpr int kCatalogRows = 30;  // 0..29; row 0 is never a plug-in

// Name of row `index` in `language` (1 Simplified, 2 Traditional, 3 English; clamped to 0..3,
// where 0 gives the stem). "" for index <= 0 and for indices outside the catalog.
std::u16string_view catalogName(int language, int index);
// First row among 1..29 whose stem equals `stem` exactly (case-sensitive); 0 when none.
// The empty stem of the unused rows matches nothing.
int catalogIndex(std::u16string_view stem);
// Bitmap resource of the row's icon: 150 + index for 1..22, 0 (none) otherwise.
int catalogIcon(int index);
// Whether row `index` names a plug-in (1..29 with a stem).
bool isCatalogPlugin(int index);
// The plug-in file of row `index`: its stem followed by ".pln"; "" for a row without one.
std::u16string catalogFileName(int index);

}  // namespace kx
