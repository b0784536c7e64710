#include "queries_win.h"

namespace kx {

void fillCombo(HWND combo, std::u16string_view result) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const std::u16string& entry : listEntries(result))
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

void refreshCombo(HWND combo, Query kind, int rememberedEntry) {
    fillCombo(combo, query(kind));
    int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(entryToSelect(rememberedEntry, count)), 0);
}

}  // namespace kx
