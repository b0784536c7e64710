#include "para_dlg_win.h"

#include "controls_win.h"
#include "file_dialog_win.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"

using namespace kx;
using namespace kx::contents;

namespace {
constexpr int kCaptionText = 40, kOnlyChineseQuestion = 44, kWarningCaption = 10, kNoneText = 54;
const wchar_t* const kWordLimits[] = {L"10", L"15", L"20", L"25", L"30", L"40", L"50"};

// The check boxes and the parameter each one shows.
struct CheckBox {
    int id;
    int Parameters::*value;
};
constexpr CheckBox kCheckBoxes[] = {
    {IDC_PARA_FOOTNOTES, &Parameters::includeFootnotes},
    {IDC_PARA_TO_FILE, &Parameters::outputToFile},
    {IDC_PARA_COLUMN_MARK, &Parameters::columnMark},
    {IDC_PARA_CONTENTS_FIRST, &Parameters::contentsFirst},
    {IDC_PARA_ONLY_CHINESE, &Parameters::sortOnlyChinese},
    {IDC_PARA_NO_DUPLICATES, &Parameters::removeDuplicates},
    {IDC_PARA_NO_PUNCTUATION, &Parameters::deletePunctuation},
    {IDC_PARA_NAMES, &Parameters::nameIndex},
};
}  // namespace

void paraDlg::onInitDialog() {
    SetWindowTextW(hwnd(), kx::text(kCaptionText).c_str());
    const struct { int id, n; } texts[] = {
        {IDC_PARA_SORT_LABEL, 31}, {IDC_PARA_FOOTNOTES, 32}, {IDC_PARA_TO_FILE, 33}, {IDC_PARA_COLUMN_MARK, 34},
        {IDC_PARA_CONTENTS_FIRST, 36}, {IDC_PARA_ONLY_CHINESE, 38}, {IDC_PARA_NO_DUPLICATES, 46},
        {IDC_PARA_NO_PUNCTUATION, 39}, {IDC_PARA_LIMIT_LABEL, 30}, {IDC_PARA_PSTYLE_LABEL, 51},
        {IDC_PARA_CSTYLE_LABEL, 52}, {IDC_PARA_DEFAULTS, 19}, {IDC_PARA_NAMES, 58}, {IDC_PARA_READINGS, 59},
        {IDC_PARA_READINGS_CLEAR, 60}, {IDOK, 12}, {IDCANCEL, 13}};
    for (const auto& t : texts) SetDlgItemTextW(hwnd(), t.id, kx::text(t.n).c_str());
    for (const wchar_t* limit : kWordLimits)
        SendDlgItemMessageW(hwnd(), IDC_PARA_LIMIT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(limit));
    show(parameters_);
    applyEnabling();
}

void paraDlg::show(const Parameters& p) {
    fillWithTexts(item(IDC_PARA_OUTPUT_TYPE), {21, 22}, p.outputType);
    fillWithTexts(item(IDC_PARA_SORT), {41, 42, 43}, p.sortOrder);
    fillWithTexts(item(IDC_PARA_PSTYLE), {53, 54}, p.paragraphStyle);
    fillWithTexts(item(IDC_PARA_CSTYLE), {53, 54}, p.characterStyle);
    for (const CheckBox& box : kCheckBoxes) setChecked(hwnd(), box.id, p.*box.value != 0);
    SetDlgItemInt(hwnd(), IDC_PARA_LIMIT, static_cast<UINT>(p.wordLimit), TRUE);
    showReadingList(p.readingList);
}

void paraDlg::showReadingList(const std::u16string& path) {
    readingList_ = path;
    const std::u16string name = path.substr(path.find_last_of(u"\\/") + 1);
    SetDlgItemTextW(hwnd(), IDC_PARA_READINGS_FILE, path.empty() ? kx::text(kNoneText).c_str() : toWide(name).c_str());
}

void paraDlg::chooseReadingList() {
    const std::wstring path = kx::chooseFile(hwnd(), L"File (*.txt)", L"*.txt");
    if (!path.empty()) showReadingList(toU16(path));
}

Parameters paraDlg::read() const {
    Parameters p;
    p.outputType = selection(hwnd(), IDC_PARA_OUTPUT_TYPE);
    p.wordLimit = wordLimitFromText(controlText(item(IDC_PARA_LIMIT)));
    p.sortOrder = selection(hwnd(), IDC_PARA_SORT);
    for (const CheckBox& box : kCheckBoxes) p.*box.value = isChecked(hwnd(), box.id) ? 1 : 0;
    p.paragraphStyle = selection(hwnd(), IDC_PARA_PSTYLE);
    p.characterStyle = selection(hwnd(), IDC_PARA_CSTYLE);
    p.readingList = readingList_;
    return p;
}

void paraDlg::applyEnabling() {
    const DialogEnabling on = dialogEnabling(selection(hwnd(), IDC_PARA_OUTPUT_TYPE),
                                             isChecked(hwnd(), IDC_PARA_TO_FILE),
                                             isChecked(hwnd(), IDC_PARA_NO_PUNCTUATION));
    EnableWindow(item(IDC_PARA_SORT), on.sortOrder);
    EnableWindow(item(IDC_PARA_COLUMN_MARK), on.columnMark);
    EnableWindow(item(IDC_PARA_CONTENTS_FIRST), on.contentsFirst);
    EnableWindow(item(IDC_PARA_ONLY_CHINESE), on.sortOnlyChinese);
    EnableWindow(item(IDC_PARA_NO_DUPLICATES), on.removeDuplicates);
    for (int id : {IDC_PARA_NAMES, IDC_PARA_READINGS, IDC_PARA_READINGS_FILE, IDC_PARA_READINGS_CLEAR})
        EnableWindow(item(id), on.nameIndex);
}

// Sorting only the Chinese characters gives up the English order: checking it asks first.
void paraDlg::confirmOnlyChinese() {
    if (!isChecked(hwnd(), IDC_PARA_ONLY_CHINESE)) return;
    int answer = MessageBoxW(hwnd(), kx::text(kOnlyChineseQuestion).c_str(), kx::text(kWarningCaption).c_str(),
                             MB_YESNO | MB_ICONEXCLAMATION);
    if (answer != IDYES) setChecked(hwnd(), IDC_PARA_ONLY_CHINESE, false);
}

INT_PTR paraDlg::onDialogMessage(UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND) return FALSE;
    const int id = LOWORD(wp), code = HIWORD(wp);
    if (id == IDC_PARA_OUTPUT_TYPE && code == CBN_SELCHANGE) {
        applyEnabling();
        return TRUE;
    }
    if (code != BN_CLICKED) return FALSE;
    switch (id) {
    // Punctuation decides whether "only Chinese" can be chosen, so it counts like the others.
    case IDC_PARA_TO_FILE: case IDC_PARA_COLUMN_MARK: case IDC_PARA_NO_PUNCTUATION:
        applyEnabling();
        return TRUE;
    case IDC_PARA_ONLY_CHINESE:
        confirmOnlyChinese();
        return TRUE;
    case IDC_PARA_DEFAULTS:
        show(restoredDefaults(read()));
        return TRUE;
    case IDC_PARA_READINGS:
        chooseReadingList();
        return TRUE;
    case IDC_PARA_READINGS_CLEAR:
        showReadingList(u"");
        return TRUE;
    case IDOK:
        parameters_ = read();
        EndDialog(hwnd(), IDOK);
        return TRUE;
    case IDCANCEL:
        EndDialog(hwnd(), IDCANCEL);
        return TRUE;
    }
    return FALSE;
}
