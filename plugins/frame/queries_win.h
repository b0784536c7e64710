// Drop-down lists filled from the front InDesign document.
#pragma once
#include <windows.h>

#include <string_view>

#include "queries.h"

namespace kx {

// Empties `combo` and adds the entries of a query result.
void fillCombo(HWND combo, std::u16string_view result);

// Sends the query, refills `combo` from its result and selects the remembered entry while it
// still exists, else the first.
void refreshCombo(HWND combo, Query kind, int rememberedEntry);

}  // namespace kx
