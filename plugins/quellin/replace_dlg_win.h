// 批量替换: the replacement commands (typed or imported from a table), scope and inclusion
// options, and the run.
#pragma once
#include "sub_panel_win.h"

class subDlg1 : public subPanel {
public:
    using subPanel::subPanel;

protected:
    void onInitDialog() override;
    INT_PTR onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void importTable();
    void run();
};
