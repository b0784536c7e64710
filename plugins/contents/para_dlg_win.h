// The parameter dialog (template 11087): edits a copy of the parameters; the caller takes them
// only when it ends with OK.
#pragma once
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
    kx::contents::Parameters parameters_;
};
