#include "dates_win.h"

#include <string>

#include "controls_win.h"
#include "date_text.h"
#include "morvex_script.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"
#include "script_resource_win.h"

using namespace kx::morvex;

namespace {
constexpr int kHelpText = 250, kLabelAddedText = 257, kSelectedText = 255, kLabelledFramesText = 256;

void fillNumbers(HWND combo, int first, int last) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (int v = first; v <= last; ++v)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(v).c_str()));
}

CivilDate today() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}
}  // namespace

void subDlg20::onInitDialog() {
    const struct { int id, n; } texts[] = {{IDC_DATE_STYLE_LABEL, 251}, {IDC_DATE_TARGET_LABEL, 252},
                                           {IDC_DATE_LABEL_LABEL, 253}, {IDC_DATE_ADD_LABEL, 254},
                                           {IDC_DATE_OVERWRITE, 267},   {IDC_DATE_RUN, 12},
                                           {IDC_SUB_PANEL_CANCEL, 13}};
    for (const auto& t : texts) SetDlgItemTextW(hwnd(), t.id, kx::text(t.n).c_str());
    fillNumbers(item(IDC_DATE_YEAR), 2000, 2049);
    fillNumbers(item(IDC_DATE_MONTH), 1, 12);
    fillNumbers(item(IDC_DATE_DAY), 1, 31);
    for (const char16_t* style : kDateStyleNames)
        SendDlgItemMessageW(hwnd(), IDC_DATE_STYLE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kx::toWide(style).c_str()));
    kx::selectEntry(hwnd(), IDC_DATE_STYLE, 0);
    kx::fillWithTexts(item(IDC_DATE_TARGET), {kSelectedText, kLabelledFramesText}, 0);
    showDate();
    showLabelTools();
}

CivilDate subDlg20::shownDate() const { return addDays(today(), offset_); }

void subDlg20::showDate() {
    const CivilDate d = shownDate();
    kx::selectEntry(hwnd(), IDC_DATE_YEAR, yearEntry(d.year));
    kx::selectEntry(hwnd(), IDC_DATE_MONTH, d.month - 1);
    kx::selectEntry(hwnd(), IDC_DATE_DAY, d.day - 1);
}

void subDlg20::showLabelTools() {
    const int show = kx::selection(hwnd(), IDC_DATE_TARGET) == 1 ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_DATE_LABEL_LABEL, IDC_DATE_ADD_LABEL, IDC_DATE_HELP}) ShowWindow(item(id), show);
}

void subDlg20::addLabel() {
    const std::u16string result = panel().runCommand(kx::scriptResource(IDR_ADD_LABEL_JSX), kAddLabelUndoText, true);
    int labelled = 0;
    for (char16_t c : result) {
        if (c < u'0' || c > u'9' || labelled > 100000000) break;
        labelled = labelled * 10 + (c - u'0');
    }
    if (labelled > 0) panel().notice(kLabelAddedText, MB_OK);
}

void subDlg20::run() {
    const int style = kx::selection(hwnd(), IDC_DATE_STYLE);
    const std::u16string script = dateRun(kx::scriptResource(IDR_DATE_JSX), kx::selection(hwnd(), IDC_DATE_TARGET),
                                          kx::isChecked(hwnd(), IDC_DATE_OVERWRITE), dateText(shownDate(), style));
    panel().runCommand(script, kDateUndoText, true);
}

INT_PTR subDlg20::onFeatureMessage(UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND) return FALSE;
    if (LOWORD(wp) == IDC_DATE_TARGET && HIWORD(wp) == CBN_SELCHANGE) {
        showLabelTools();
        return TRUE;
    }
    if (HIWORD(wp) != BN_CLICKED) return FALSE;
    switch (LOWORD(wp)) {
    case IDC_DATE_EARLIER: --offset_; showDate(); return TRUE;
    case IDC_DATE_LATER: ++offset_; showDate(); return TRUE;
    case IDC_DATE_HELP: panel().notice(kHelpText, MB_OK); return TRUE;
    case IDC_DATE_ADD_LABEL: addLabel(); return TRUE;
    case IDC_DATE_RUN: run(); return TRUE;
    }
    return FALSE;
}
