#include "page_numbers_dlg_win.h"

#include "controls_win.h"
#include "edits_win.h"
#include "number_text.h"
#include "page_labels.h"
#include "page_number_script.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"
#include "queries.h"
#include "script_resource_win.h"
#include "script_text.h"

using namespace kx::quellin;

namespace {
constexpr int kUndoText = 25, kRestoreUndoText = 5, kCoordinateHelp = 101, kAutoHelp = 111;
constexpr int kCoordinateMode = 0;

LabelStyle styleOf(HWND dialog) {
    const int entry = kx::selection(dialog, IDC_PN_STYLE);
    return entry == 1 ? LabelStyle::ChineseDigits : entry == 2 ? LabelStyle::Arabic : LabelStyle::Capital;
}

double valueOf(HWND dialog, int id) { return kx::parseReal(kx::controlText(GetDlgItem(dialog, id))); }
}  // namespace

void subDlg11::onInitDialog() {
    const struct { int id, n; } texts[] = {{IDC_PN_SELECT_ALL, 109}, {IDC_PN_BRACKET, 104}, {IDC_PN_START_LABEL, 157},
                                           {IDC_PN_UNIT_LABEL, 2},   {IDC_PN_MIRROR, 106},  {IDC_PN_VERTICAL, 107},
                                           {IDC_PN_LOCK, 108},       {IDC_PN_RUN, 12},      {IDC_PN_RESTORE, 5},
                                           {IDC_SUB_PANEL_CANCEL, 13}};
    for (const auto& t : texts) SetDlgItemTextW(hwnd(), t.id, kx::text(t.n).c_str());
    kx::fillWithTexts(item(IDC_PN_STYLE), {112, 113, 114}, 0);
    kx::fillWithTexts(item(IDC_PN_MODE), {96, 98}, kCoordinateMode);
    for (const wchar_t* unit : {L"mm", L"pt"})
        SendDlgItemMessageW(hwnd(), IDC_PN_UNIT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(unit));
    kx::selectEntry(hwnd(), IDC_PN_UNIT, 0);
    SendDlgItemMessageW(hwnd(), IDC_PN_LABELS, EM_SETLIMITTEXT, 0, 0);
    SetDlgItemTextW(hwnd(), IDC_PN_LABELS, kx::toWide(labelTable(LabelStyle::Capital)).c_str());
    SetDlgItemTextW(hwnd(), IDC_PN_START, L"1");
    showCoordinateArea();
}

// The captions follow the mode and the mirror flag; the four values always show the stored
// ones, which stay 0 while the sub-panel is open.
void subDlg11::showCoordinateArea() {
    const bool coordinates = kx::selection(hwnd(), IDC_PN_MODE) == kCoordinateMode;
    const bool mirror = kx::isChecked(hwnd(), IDC_PN_MIRROR);
    SetDlgItemTextW(hwnd(), IDC_PN_FETCH, coordinates ? kx::text(99).c_str() : L"-");
    EnableWindow(item(IDC_PN_FETCH), coordinates);
    const int leftCaption = coordinates ? (mirror ? 145 : 144) : (mirror ? 97 : 110);
    SetDlgItemTextW(hwnd(), IDC_PN_LEFT_CAPTION, kx::text(leftCaption).c_str());
    SetDlgItemTextW(hwnd(), IDC_PN_RIGHT_CAPTION, kx::text(coordinates ? 146 : 100).c_str());
    for (int id : {IDC_PN_RIGHT_CAPTION, IDC_PN_RIGHT_X, IDC_PN_RIGHT_Y}) ShowWindow(item(id), mirror ? SW_SHOW : SW_HIDE);
    const std::wstring zero = kx::toWide(kx::fillFormat(u"%.2f", {0.0}));
    for (int id : {IDC_PN_LEFT_X, IDC_PN_LEFT_Y, IDC_PN_RIGHT_X, IDC_PN_RIGHT_Y}) SetDlgItemTextW(hwnd(), id, zero.c_str());
}

void subDlg11::fetchPosition() {
    const bool mirror = kx::isChecked(hwnd(), IDC_PN_MIRROR);
    const std::u16string script =
        fetchPositionScript(kx::selection(hwnd(), IDC_PN_UNIT), mirror, kx::scriptResource(IDR_PAGENUM_FETCH_JSX));
    const FetchedPosition got = readFetchedPosition(panel().runCommand(script, kUndoText, true));
    if (!got.ok) return;
    SetDlgItemTextW(hwnd(), IDC_PN_LEFT_X, kx::toWide(got.x).c_str());
    SetDlgItemTextW(hwnd(), IDC_PN_LEFT_Y, kx::toWide(got.y).c_str());
    if (!mirror) return;
    SetDlgItemTextW(hwnd(), IDC_PN_RIGHT_X, kx::toWide(got.x2).c_str());
    SetDlgItemTextW(hwnd(), IDC_PN_RIGHT_Y, kx::toWide(got.y).c_str());
}

// Labels for exactly the pages the document has from the start page on; nothing is sent when
// there are none (no document, or a start past its end).
void subDlg11::run() {
    PageNumbering p;
    p.startPage = kx::parseInteger(kx::controlText(item(IDC_PN_START)));
    p.mode = kx::selection(hwnd(), IDC_PN_MODE);
    p.unit = kx::selection(hwnd(), IDC_PN_UNIT);
    p.leftX = valueOf(hwnd(), IDC_PN_LEFT_X);
    p.leftY = valueOf(hwnd(), IDC_PN_LEFT_Y);
    p.rightX = valueOf(hwnd(), IDC_PN_RIGHT_X);
    p.rightY = valueOf(hwnd(), IDC_PN_RIGHT_Y);
    p.mirror = kx::isChecked(hwnd(), IDC_PN_MIRROR);
    p.vertical = kx::isChecked(hwnd(), IDC_PN_VERTICAL);
    p.lock = kx::isChecked(hwnd(), IDC_PN_LOCK);
    const int pages = static_cast<int>(kx::listEntries(kx::query(kx::Query::Pages)).size());
    const int count = pagesToNumber(pages, p.startPage);
    if (count == 0) return;
    const auto labels = pageLabels(kx::controlText(item(IDC_PN_LABELS)), styleOf(hwnd()), count);
    const std::u16string script = pageNumberScript(p, labels, kx::scriptResource(IDR_PAGENUM_RESTORE_JSX),
                                                   kx::scriptResource(IDR_PAGENUM_JSX));
    panel().runCommand(script, kUndoText, true);
}

INT_PTR subDlg11::onFeatureMessage(UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND) return FALSE;
    if (HIWORD(wp) == CBN_SELCHANGE) {
        if (LOWORD(wp) == IDC_PN_STYLE)
            SetDlgItemTextW(hwnd(), IDC_PN_LABELS, kx::toWide(labelTable(styleOf(hwnd()))).c_str());
        else if (LOWORD(wp) == IDC_PN_MODE)
            showCoordinateArea();
        return TRUE;
    }
    if (HIWORD(wp) != BN_CLICKED) return FALSE;
    switch (LOWORD(wp)) {
    case IDC_PN_SELECT_ALL: selectAllText(item(IDC_PN_LABELS)); return TRUE;
    case IDC_PN_BRACKET:
        SetDlgItemTextW(hwnd(), IDC_PN_LABELS, kx::toWide(toggleBrackets(kx::controlText(item(IDC_PN_LABELS)))).c_str());
        return TRUE;
    case IDC_PN_HELP:
        panel().notice(kx::selection(hwnd(), IDC_PN_MODE) == kCoordinateMode ? kCoordinateHelp : kAutoHelp, MB_OK);
        return TRUE;
    case IDC_PN_MIRROR: showCoordinateArea(); return TRUE;
    case IDC_PN_FETCH: fetchPosition(); return TRUE;
    case IDC_PN_RUN: run(); return TRUE;
    case IDC_PN_RESTORE: panel().runCommand(kx::scriptResource(IDR_PAGENUM_RESTORE_JSX), kRestoreUndoText, true); return TRUE;
    }
    return FALSE;
}
