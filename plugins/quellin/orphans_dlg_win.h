// 禁止孤字 (subDlg6): target (selection, document or a paragraph style, whose list is filled from
// the document when chosen), then 确定 or 恢复.
#pragma once
#include "sub_panel_win.h"

class subDlg6 : public subPanel {
public:
    using subPanel::subPanel;

protected:
    void onInitDialog() override;
    INT_PTR onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void targetChanged();
    void run(bool restore);
};
