#include "orphans_dlg_win.h"

#include "controls_win.h"
#include "orphans_script.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"
#include "queries_win.h"
#include "script_resource_win.h"

using namespace kx::quellin;

namespace {
constexpr int kStyleTarget = 2, kUndoText = 20;
}  // namespace

void subDlg6::onInitDialog() {
    const struct { int id, n; } texts[] = {{IDC_ORPHANS_TARGET_LABEL, 72}, {IDC_ORPHANS_STYLE_LABEL, 70},
                                           {IDC_ORPHANS_APPLY, 12},        {IDC_ORPHANS_RESTORE, 5},
                                           {IDC_SUB_PANEL_CANCEL, 13}};
    for (const auto& t : texts) SetDlgItemTextW(hwnd(), t.id, kx::text(t.n).c_str());
    kx::fillWithTexts(item(IDC_ORPHANS_TARGET), {127, 126, 70}, 0);
    EnableWindow(item(IDC_ORPHANS_STYLE), FALSE);
}

// The style list holds the document's paragraph styles only while the target is 段落样式.
void subDlg6::targetChanged() {
    HWND list = item(IDC_ORPHANS_STYLE);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    EnableWindow(list, FALSE);
    if (kx::selection(hwnd(), IDC_ORPHANS_TARGET) != kStyleTarget) return;
    kx::fillCombo(list, kx::query(kx::Query::ParagraphStyles));
    if (SendMessageW(list, CB_GETCOUNT, 0, 0) < 1) return;
    EnableWindow(list, TRUE);
    SendMessageW(list, CB_SETCURSEL, 0, 0);
}

void subDlg6::run(bool restore) {
    OrphanOptions o;
    o.target = kx::selection(hwnd(), IDC_ORPHANS_TARGET);
    o.styleEntry = kx::selection(hwnd(), IDC_ORPHANS_STYLE);
    o.restore = restore;
    panel().runCommand(noOrphansScript(o, kx::scriptResource(IDR_NO_ORPHANS_JSX)), kUndoText, true);
}

INT_PTR subDlg6::onFeatureMessage(UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND) return FALSE;
    if (LOWORD(wp) == IDC_ORPHANS_TARGET && HIWORD(wp) == CBN_SELCHANGE) {
        targetChanged();
        return TRUE;
    }
    if (HIWORD(wp) != BN_CLICKED) return FALSE;
    switch (LOWORD(wp)) {
    case IDC_ORPHANS_APPLY: run(false); return TRUE;
    case IDC_ORPHANS_RESTORE: run(true); return TRUE;
    }
    return FALSE;
}
