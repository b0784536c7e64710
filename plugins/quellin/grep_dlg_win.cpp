#include "grep_dlg_win.h"

#include "controls_win.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"
#include "plugin_state.h"
#include "quellin_script.h"
#include "script_resource_win.h"

using namespace kx::quellin;

namespace {
constexpr int kListLabelText = 212, kOrText = 214, kSendText = 215;
}  // namespace

subDlg16::~subDlg16() {
    if (editFont_) DeleteObject(editFont_);
}

void subDlg16::onInitDialog() {
    SetDlgItemTextW(hwnd(), IDC_GREP_LIST_LABEL, kx::text(kListLabelText).c_str());
    SetDlgItemTextW(hwnd(), IDC_GREP_SEND, kx::text(kSendText).c_str());
    SetDlgItemTextW(hwnd(), IDC_SUB_PANEL_CANCEL, kx::text(13).c_str());
    // The edits: 12 points in the default face.
    LOGFONTW face = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
    HDC dc = GetDC(hwnd());
    face.lfHeight = -MulDiv(12, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(hwnd(), dc);
    editFont_ = CreateFontIndirectW(&face);
    for (int id : {IDC_GREP_ID_FORM, IDC_GREP_STANDARD_FORM})
        SendDlgItemMessageW(hwnd(), id, WM_SETFONT, reinterpret_cast<WPARAM>(editFont_), FALSE);
    HWND categories = item(IDC_GREP_CATEGORY);
    for (int c = 0; c < kGrepCategories; ++c)
        SendMessageW(categories, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kx::text(grepCategoryText(c)).c_str()));
    kx::selectEntry(hwnd(), IDC_GREP_CATEGORY, 0);
    list_.itemHeight = 24;
    list_.attach(item(IDC_GREP_LIST), hwnd());
    buildList(0);
}

void subDlg16::buildList(int category) {
    entries_ = grepEntries(category);
    SendMessageW(list_.hwnd(), LB_RESETCONTENT, 0, 0);
    for (const GrepEntry& e : entries_) {
        const std::wstring description = kx::toWide(grepDescription(e, kx::plugin().language()));
        SendMessageW(list_.hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(description.c_str()));
    }
}

// An index outside the list (-1: nothing selected) does nothing.
void subDlg16::showEntry(LPARAM index) {
    if (index < 0 || index >= static_cast<LPARAM>(entries_.size())) return;
    const GrepEntry& e = entries_[static_cast<size_t>(index)];
    SetDlgItemTextW(hwnd(), IDC_GREP_ID_FORM, L"");
    SetDlgItemTextW(hwnd(), IDC_GREP_STANDARD_FORM, L"");
    EnableWindow(item(IDC_GREP_STANDARD_FORM), TRUE);
    HWND idForm = item(IDC_GREP_ID_FORM);
    SetWindowTextW(idForm, kx::toWide(e.idForm).c_str());
    SendMessageW(idForm, EM_SETSEL, 0, -1);
    SendMessageW(idForm, EM_SCROLLCARET, 0, 0);
    SetFocus(idForm);
    if (e.standardForm.empty())
        EnableWindow(item(IDC_GREP_STANDARD_FORM), FALSE);
    else
        SetDlgItemTextW(hwnd(), IDC_GREP_STANDARD_FORM, (kx::text(kOrText) + kx::toWide(e.standardForm)).c_str());
}

// No busy indicator: the body only fills the find field.
void subDlg16::send() {
    const std::u16string script =
        grepSendScript(kx::controlText(item(IDC_GREP_ID_FORM)), kx::scriptResource(IDR_GREP_FIND_JSX));
    if (script.empty()) return;
    kx::plugin().run(script, u"");
    panel().playCompletionSound();
}

INT_PTR subDlg16::onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case KX_LIST_SELECTION_NOTICE:
        showEntry(lp);
        return TRUE;
    case WM_DRAWITEM: {
        const auto& drawn = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (drawn.CtlID != IDC_GREP_LIST) return FALSE;
        list_.draw(drawn);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wp) == IDC_GREP_CATEGORY && HIWORD(wp) == CBN_SELCHANGE) {
            buildList(kx::selection(hwnd(), IDC_GREP_CATEGORY));
            return TRUE;
        }
        if (LOWORD(wp) == IDC_GREP_SEND && HIWORD(wp) == BN_CLICKED) {
            send();
            return TRUE;
        }
        break;
    }
    return FALSE;
}
