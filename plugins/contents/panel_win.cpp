#include "panel_win.h"

#include "contents_ini_win.h"
#include "controls_win.h"
#include "convert_dlg_win.h"
#include "para_dlg_win.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"
#include "queries_win.h"
#include "runs_win.h"
#include "skin_paint_win.h"

using namespace kx;
using namespace kx::contents;

namespace {
constexpr int kFirstKindText = 23;  // texts 23..28 name the kinds in list order
constexpr int kHelpText = 29, kConfirmText = 45, kContentsText = 21, kIndexText = 22, kConvertTipText = 37;

bool isStyleKind(ConditionKind kind) {
    return kind == ConditionKind::ParagraphStyle || kind == ConditionKind::CharacterStyle;
}

std::u16string kindName(ConditionKind kind) { return toU16(kx::text(kFirstKindText + static_cast<int>(kind))); }

void addLine(HWND list, const std::u16string& line) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(line).c_str()));
}
}  // namespace

void contentsPanel::onInitPanel() {
    parameters_ = loadParameters();
    // The conditions outlive a closed panel window; a new one shows them again.
    for (const std::u16string& line : conditions_.lines()) addLine(item(IDC_CONDITIONS), line);
    EnableWindow(item(IDC_RUN), conditions_.canRun());
    SetDlgItemTextW(hwnd(), IDC_VALUE, toWide(conditions_.lastValue(ConditionKind::Size)).c_str());
    tooltip_.create(hwnd());
}

void contentsPanel::applyTexts() {
    const struct { int id, n; } texts[] = {{IDC_OUTPUT_LABEL, 14}, {IDC_KIND_LABEL, 15}, {IDC_RUN, 17},
                                           {IDC_PARAMETERS, 18},  {IDC_CLEAR, 20},     {IDC_ADD, 16},
                                           {IDCANCEL, 13}};
    for (const auto& t : texts) SetDlgItemTextW(hwnd(), t.id, kx::text(t.n).c_str());
    const int kind = selection(hwnd(), IDC_KIND);
    fillWithTexts(item(IDC_OUTPUT_TYPE), {kContentsText, kIndexText}, parameters_.outputType);
    fillWithTexts(item(IDC_KIND), {23, 24, 25, 26, 27, 28}, kind < 0 ? 0 : kind);
    tooltip_.set(item(IDC_CONVERT), kx::text(kConvertTipText));
}

void contentsPanel::onDestroyPanel() { saveParameters(parameters_); }

ConditionKind contentsPanel::selectedKind() const {
    const int kind = selection(hwnd(), IDC_KIND);
    return static_cast<ConditionKind>(kind < 0 ? 0 : kind);
}

void contentsPanel::showValueEntry() {
    const ConditionKind kind = selectedKind();
    const bool style = isStyleKind(kind);
    ShowWindow(item(IDC_VALUE), style ? SW_HIDE : SW_SHOW);
    ShowWindow(item(IDC_STYLE), style ? SW_SHOW : SW_HIDE);
    if (!style) {
        SetDlgItemTextW(hwnd(), IDC_VALUE, toWide(conditions_.lastValue(kind)).c_str());
        return;
    }
    HWND list = item(IDC_STYLE);
    kx::fillCombo(list, kx::query(kind == ConditionKind::ParagraphStyle ? kx::Query::ParagraphStyles
                                                                        : kx::Query::CharacterStyles));
    const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    if (count > 0) SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(conditions_.styleSelection(kind, count)), 0);
}

void contentsPanel::addCondition() {
    const ConditionKind kind = selectedKind();
    bool added;
    if (isStyleKind(kind)) {
        HWND list = item(IDC_STYLE);
        const int entry = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
        std::wstring entryText;
        if (entry >= 0) {
            entryText.resize(static_cast<size_t>(SendMessageW(list, CB_GETLBTEXTLEN, entry, 0)) + 1);
            SendMessageW(list, CB_GETLBTEXT, entry, reinterpret_cast<LPARAM>(entryText.data()));
            entryText.resize(wcslen(entryText.c_str()));
        }
        added = conditions_.addStyle(kind, entry, toU16(entryText), kindName(kind));
    } else {
        added = conditions_.addValue(kind, controlText(item(IDC_VALUE)), kindName(kind));
    }
    if (!added) return;
    addLine(item(IDC_CONDITIONS), conditions_.lines().back());
    EnableWindow(item(IDC_RUN), TRUE);
}

void contentsPanel::clearConditions() {
    conditions_.clear();
    SendDlgItemMessageW(hwnd(), IDC_CONDITIONS, LB_RESETCONTENT, 0, 0);
    EnableWindow(item(IDC_RUN), FALSE);
}

void contentsPanel::editParameters() {
    paraDlg dialog(parameters_);
    if (dialog.runModal(kx::pluginModule(), IDD_PARAMETERS, hwnd()) != IDOK) return;
    parameters_ = dialog.parameters();
    selectEntry(hwnd(), IDC_OUTPUT_TYPE, parameters_.outputType);
    saveParameters(parameters_);
}

void contentsPanel::run() {
    if (notice(kConfirmText, MB_OKCANCEL) != IDOK) return;
    const bool index = parameters_.outputType == 1;
    std::optional<std::vector<ReadingEntry>> readings;
    if (index && !(readings = readingsForRun(hwnd(), parameters_))) return;
    startBusy();
    if (index)
        sendIndexRun(parameters_, conditions_.codes(), *readings);
    else
        sendContentsRun(parameters_, conditions_.codes());
    stopBusy();
    playCompletionSound();
}

void contentsPanel::openConversion() {
    RECT panel;
    GetWindowRect(hwnd(), &panel);
    convertDlg dialog(parameters_, panel);
    dialog.runModal(kx::pluginModule(), IDD_CONVERT, hwnd());
}

INT_PTR contentsPanel::onPanelMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_DRAWITEM: {
        const auto& drawn = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (drawn.CtlType != ODT_BUTTON) break;
        kx::drawFlatButton(drawn);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wp)) {
        case IDC_KIND:
            if (HIWORD(wp) == CBN_SELCHANGE) showValueEntry();
            return TRUE;
        case IDC_OUTPUT_TYPE:
            if (HIWORD(wp) == CBN_SELCHANGE) parameters_.outputType = selection(hwnd(), IDC_OUTPUT_TYPE);
            return TRUE;
        }
        if (HIWORD(wp) != BN_CLICKED) break;
        switch (LOWORD(wp)) {
        case IDC_ADD: addCondition(); return TRUE;
        case IDC_CLEAR: clearConditions(); return TRUE;
        case IDC_CONDITION_HELP: notice(kHelpText, MB_OK); return TRUE;
        case IDC_PARAMETERS: editParameters(); return TRUE;
        case IDC_RUN: run(); return TRUE;
        case IDC_CONVERT: openConversion(); return TRUE;
        }
        break;
    }
    return FALSE;
}

faceDlg& panel() {
    static contentsPanel dlg;
    return dlg;
}
