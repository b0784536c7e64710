#include "width_dlg_win.h"

#include "controls_win.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"
#include "script_resource_win.h"
#include "width_script.h"

using namespace kx::quellin;

namespace {
constexpr int kSpacesText = 58, kNoneText = 7, kRoundingQuestion = 155;
constexpr int kFullText = 63, kHalfText = 64, kAddText = 68, kClearText = 69;

struct ControlText {
    int id, n;
};

void setTexts(HWND dialog, std::initializer_list<ControlText> texts) {
    for (const auto& t : texts) SetDlgItemTextW(dialog, t.id, kx::text(t.n).c_str());
}

void addEntry(HWND dialog, int comboId, const std::wstring& entry) {
    SendDlgItemMessageW(dialog, comboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}
}  // namespace

void subDlg4::onInitDialog() {
    setTexts(hwnd(), {{IDC_SCOPE_DOCUMENT, 126}, {IDC_SCOPE_SELECTION, 127}, {IDC_WIDTH_SPACES, kSpacesText},
                      {IDC_WIDTH_PUNCTUATION, 59}, {IDC_WIDTH_LETTERS, 60}, {IDC_WIDTH_DIGITS, 61},
                      {IDC_WIDTH_FULL, kFullText}, {IDC_WIDTH_HALF, kHalfText}, {IDC_SUB_PANEL_CANCEL, 13}});
    for (int id : {IDC_SCOPE_SELECTION, IDC_WIDTH_SPACES, IDC_WIDTH_PUNCTUATION, IDC_WIDTH_LETTERS, IDC_WIDTH_DIGITS})
        kx::setChecked(hwnd(), id, true);
}

// Runs even with every class unchecked: the script then changes nothing.
void subDlg4::run(bool toFull) {
    WidthOptions o;
    o.toFull = toFull;
    o.wholeDocument = kx::isChecked(hwnd(), IDC_SCOPE_DOCUMENT);
    o.spaces = kx::isChecked(hwnd(), IDC_WIDTH_SPACES);
    o.punctuation = kx::isChecked(hwnd(), IDC_WIDTH_PUNCTUATION);
    o.letters = kx::isChecked(hwnd(), IDC_WIDTH_LETTERS);
    o.digits = kx::isChecked(hwnd(), IDC_WIDTH_DIGITS);
    panel().runCommand(widthScript(o, kx::scriptResource(IDR_CONVERT_WIDTH_JSX)), toFull ? kFullText : kHalfText, true);
}

INT_PTR subDlg4::onFeatureMessage(UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED) return FALSE;
    switch (LOWORD(wp)) {
    case IDC_WIDTH_FULL: run(true); return TRUE;
    case IDC_WIDTH_HALF: run(false); return TRUE;
    }
    return FALSE;
}

void subDlg5::onInitDialog() {
    setTexts(hwnd(), {{IDC_SEPARATOR_LABEL, 65}, {IDC_SEPARATOR_PREFIX_LABEL, 67}, {IDC_SCOPE_SELECTION, 127},
                      {IDC_SCOPE_DOCUMENT, 126}, {IDC_SEPARATOR_TABLES_ONLY, 66}, {IDC_SEPARATOR_ADD, kAddText},
                      {IDC_SEPARATOR_CLEAR, kClearText}, {IDC_SUB_PANEL_CANCEL, 13}});
    // The list positions are what the script receives.
    addEntry(hwnd(), IDC_SEPARATOR_KIND, L",");
    addEntry(hwnd(), IDC_SEPARATOR_KIND, kx::text(kSpacesText));
    addEntry(hwnd(), IDC_SEPARATOR_PREFIX, kx::text(kNoneText));
    for (const wchar_t* sign : {L"\xFFE5", L"$", L"\x20AC"}) addEntry(hwnd(), IDC_SEPARATOR_PREFIX, sign);
    kx::selectEntry(hwnd(), IDC_SEPARATOR_KIND, 0);
    kx::selectEntry(hwnd(), IDC_SEPARATOR_PREFIX, 0);
    kx::setChecked(hwnd(), IDC_SCOPE_SELECTION, true);
}

void subDlg5::add() {
    SeparatorOptions o;
    o.wholeDocument = kx::isChecked(hwnd(), IDC_SCOPE_DOCUMENT);
    o.tablesOnly = kx::isChecked(hwnd(), IDC_SEPARATOR_TABLES_ONLY);
    o.separator = kx::selection(hwnd(), IDC_SEPARATOR_KIND);
    o.prefix = kx::selection(hwnd(), IDC_SEPARATOR_PREFIX);
    if (addSeparatorsAsks(o) && panel().notice(kRoundingQuestion, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    panel().runCommand(addSeparatorsScript(o, kx::scriptResource(IDR_SEPARATORS_JSX)), kAddText, true);
}

void subDlg5::clear() {
    SeparatorOptions o;
    o.wholeDocument = kx::isChecked(hwnd(), IDC_SCOPE_DOCUMENT);
    o.tablesOnly = kx::isChecked(hwnd(), IDC_SEPARATOR_TABLES_ONLY);
    panel().runCommand(clearSeparatorsScript(o, kx::scriptResource(IDR_SEPARATORS_JSX)), kClearText, true);
}

INT_PTR subDlg5::onFeatureMessage(UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED) return FALSE;
    switch (LOWORD(wp)) {
    case IDC_SEPARATOR_ADD: add(); return TRUE;
    case IDC_SEPARATOR_CLEAR: clear(); return TRUE;
    }
    return FALSE;
}
