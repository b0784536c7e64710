#include "test_panel_win.h"

#include "frame_ids.h"
#include "plugin_module_win.h"

void testPanel::onInitPanel() {
    hooks.push_back("init");
    tooltip.create(hwnd());
}

void testPanel::applyTexts() {
    hooks.push_back("texts");
    tooltip.set(item(IDC_PANEL_CLOSE), kx::text(13));
}

testPanel& testedPanel() {
    static testPanel dlg;
    return dlg;
}

faceDlg& panel() { return testedPanel(); }
