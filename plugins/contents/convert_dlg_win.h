// The conversion dialog (template 11100): turns the table of contents or index selected in
// InDesign into the other. It reads the parameters and changes none of them.
#pragma once
#include "parameters.h"
#include "skinned_dlg_win.h"

class convertDlg : public skinnedDlg {
public:
    // `panel` is the panel's screen rectangle: the dialog opens against its left edge.
    convertDlg(const kx::contents::Parameters& p, const RECT& panel) : parameters_(p), panel_(panel) {}

protected:
    void onInitDialog() override;
    INT_PTR onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void placeBesidePanel();
    void applyEnabling();
    void convert();
    // What to select before converting.
    void showHelp() const;
    const kx::contents::Parameters parameters_;
    const RECT panel_;
};
