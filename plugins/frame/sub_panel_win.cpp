#include "sub_panel_win.h"

INT_PTR subPanel::onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && LOWORD(wp) == IDC_SUB_PANEL_CANCEL && HIWORD(wp) == BN_CLICKED) {
        panel_.showFeature(0);  // this object is retired, not freed, until the next switch
        return TRUE;
    }
    return onFeatureMessage(msg, wp, lp);
}

void subPanel::drawButton(const DRAWITEMSTRUCT& item) { kx::drawFlatButton(item); }
