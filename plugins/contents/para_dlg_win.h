// The parameter dialog (template 11087): edits a copy of the parameters; the caller takes them
// only when it ends with OK. The reading list is chosen with the open-file dialog and shown by
// its file name.
#pragma once
#include <string>

#include "parameters.h"
#include "skinned_dlg_win.h"

class paraDlg : public skinnedDlg {
public:
    explicit paraDlg(const kx::contents::Parameters& current) : parameters_(current) {}
    const kx::contents::Parameters& parameters() const { return parameters_; }

protected:
    void onInitDialog() override;
    INT_PTR onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void show(const kx::contents::Parameters& p);
    // What the controls hold, the word limit within the dialog's limits.
    kx::contents::Parameters read() const;
    void applyEnabling();
    void confirmOnlyChinese();
    // The reading list's path, and the name the static shows (text 54 "[无]" without one).
    void showReadingList(const std::u16string& path);
    void chooseReadingList();
    kx::contents::Parameters parameters_;
    std::u16string readingList_;
};
