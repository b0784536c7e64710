// 正则查寻: the GREP catalogue by category; the chosen entry's expression (and its standard
// form) in the edits, sent to InDesign's Find/Change.
#pragma once
#include <vector>

#include "grep_catalogue.h"
#include "owner_list_box_win.h"
#include "sub_panel_win.h"

class subDlg16 : public subPanel {
public:
    using subPanel::subPanel;
    ~subDlg16() override;

protected:
    void onInitDialog() override;
    INT_PTR onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void buildList(int category);
    void showEntry(LPARAM index);
    void send();
    COwnerListBox list_;
    std::vector<kx::quellin::GrepEntry> entries_;
    HFONT editFont_ = nullptr;
};
