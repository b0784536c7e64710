#include "convert_dlg_win.h"

#include "controls_win.h"
#include "face_dlg_win.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"
#include "runs_win.h"

using namespace kx;
using namespace kx::contents;

namespace {
constexpr int kCaptionText = 37, kHelpText = 57, kTipsCaption = 11;
}  // namespace

void convertDlg::onInitDialog() {
    SetWindowTextW(hwnd(), kx::text(kCaptionText).c_str());
    const struct { int id, n; } texts[] = {{IDC_CONV_TO_FILE, 33}, {IDOK, 12}, {IDCANCEL, 13}};
    for (const auto& t : texts) SetDlgItemTextW(hwnd(), t.id, kx::text(t.n).c_str());
    fillWithTexts(item(IDC_CONV_MODE), {55, 56}, static_cast<int>(ConversionMode::ContentsToIndex));
    fillWithTexts(item(IDC_CONV_SORT), {41, 42, 43}, parameters_.sortOrder);
    placeBesidePanel();
    applyEnabling();
}

// Right edge against the panel's left edge, tops aligned; at the screen's left edge it
// overlaps the panel rather than leave the screen.
void convertDlg::placeBesidePanel() {
    RECT own;
    GetWindowRect(hwnd(), &own);
    int x = panel_.left - (own.right - own.left);
    SetWindowPos(hwnd(), nullptr, x < 0 ? 0 : x, panel_.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void convertDlg::applyEnabling() {
    EnableWindow(item(IDC_CONV_SORT),
                 selection(hwnd(), IDC_CONV_MODE) == static_cast<int>(ConversionMode::ContentsToIndex));
}

void convertDlg::convert() {
    Conversion c;
    c.mode = static_cast<ConversionMode>(selection(hwnd(), IDC_CONV_MODE));
    c.sortOrder = selection(hwnd(), IDC_CONV_SORT);
    c.outputToFile = isChecked(hwnd(), IDC_CONV_TO_FILE);
    const std::optional<std::vector<ReadingEntry>> readings = readingsForRun(hwnd(), parameters_);
    if (!readings) return;
    panel().startBusy();
    const bool converted = sendConversion(parameters_, c, *readings);
    panel().stopBusy();
    // Nothing usable was selected: the dialog stays for another try and says what to select.
    if (!converted) {
        showHelp();
        return;
    }
    EndDialog(hwnd(), IDOK);
}

void convertDlg::showHelp() const {
    MessageBoxW(hwnd(), kx::text(kHelpText).c_str(), kx::text(kTipsCaption).c_str(), MB_OK);
}

INT_PTR convertDlg::onDialogMessage(UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND) return FALSE;
    const int id = LOWORD(wp), code = HIWORD(wp);
    if (id == IDC_CONV_MODE && code == CBN_SELCHANGE) {
        applyEnabling();
        return TRUE;
    }
    if (code != BN_CLICKED) return FALSE;
    switch (id) {
    case IDC_CONV_HELP:
        showHelp();
        return TRUE;
    case IDOK:
        convert();
        return TRUE;
    case IDCANCEL:
        EndDialog(hwnd(), IDCANCEL);
        return TRUE;
    }
    return FALSE;
}
