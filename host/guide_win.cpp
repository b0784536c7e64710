#include "guide_win.h"

#include <shellapi.h>

#include <string>

#include "host_state.h"
#include "paint_win.h"
#include "res/resource.h"

namespace {
constexpr int kBanner = IDC_GUIDE_BANNER;
constexpr int kList = IDC_GUIDE_LIST;
constexpr int kDescription = IDC_GUIDE_TEXT;
constexpr int kGuideLink = IDC_GUIDE_LINK;
constexpr int kBannerPicture = 326;
constexpr COLORREF kBackground = RGB(200, 221, 234);
constexpr COLORREF kButtonFace = RGB(240, 240, 240);
constexpr COLORREF kButtonPressed = RGB(200, 200, 200);

const wchar_t* wide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }

// Failures of the shell are not reported.
void openInBrowser(HWND owner, const wchar_t* address) {
    ShellExecuteW(owner, L"open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

// The guide of entry 1..19: the manual beside the program for the suite's own plug-ins, while it
// is there; else the maker's guide page.
void openGuide(HWND owner, int entry) {
    const std::u16string page = kx::guideManualPage(entry, kx::host().settings.language);
    if (!page.empty()) {
        wchar_t file[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, file, MAX_PATH);
        std::wstring path(file);
        path = path.substr(0, path.rfind(L'\\') + 1) + wide(page);
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return openInBrowser(owner, path.c_str());
    }
    openInBrowser(owner, wide(kx::guidePageAddress(reinterpret_cast<const char16_t*>(KX_GUIDE_URL), entry)));
}
}  // namespace

void guideDlg::run(HWND owner) { runModal(module_, IDD_GUIDE, owner); }

guideDlg::~guideDlg() {
    if (background_) DeleteObject(background_);
}

void guideDlg::onInit() {
    selected_ = -1;
    background_ = CreateSolidBrush(kBackground);
    entries_ = kx::guideEntries();
    for (const auto& e : entries_) SendDlgItemMessageW(hwnd(), kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(e.listText)));
    SetDlgItemTextW(hwnd(), kDescription, wide(kx::guideWelcomeText()));
}

void guideDlg::onSelect() {
    int position = static_cast<int>(SendDlgItemMessageW(hwnd(), kList, LB_GETCURSEL, 0, 0));
    SetDlgItemTextW(hwnd(), kDescription, L"");
    if (position < 0 || position >= static_cast<int>(entries_.size())) return;
    selected_ = position;
    SetDlgItemTextW(hwnd(), kDescription, wide(entries_[position].description));
}

void guideDlg::drawButton(const DRAWITEMSTRUCT& d) {
    if (d.CtlID == kBanner) {
        kx::drawBitmap(d.hDC, module_, kBannerPicture, d.rcItem);
        return;
    }
    HBRUSH face = CreateSolidBrush(d.itemState & ODS_SELECTED ? kButtonPressed : kButtonFace);
    FillRect(d.hDC, &d.rcItem, face);
    DeleteObject(face);
    wchar_t caption[64];
    GetWindowTextW(d.hwndItem, caption, 64);
    SetBkMode(d.hDC, TRANSPARENT);
    SetTextColor(d.hDC, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(d.hDC, reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    RECT r = d.rcItem;
    DrawTextW(d.hDC, caption, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(d.hDC, old);
}

INT_PTR guideDlg::onMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG:
        onInit();
        return TRUE;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(background_);
    case WM_DRAWITEM:
        drawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wp)) {
        case kList:
            if (HIWORD(wp) == LBN_SELCHANGE) onSelect();
            return TRUE;
        case kGuideLink:
            if (selected_ >= 0) openGuide(hwnd(), selected_ + 1);
            return TRUE;
        case kBanner:
            openInBrowser(hwnd(), KX_VIDEO_URL);
            return TRUE;
        case IDCANCEL:
            EndDialog(hwnd(), IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
