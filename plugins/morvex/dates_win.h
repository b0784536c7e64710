// The dates sub-panel (标注日期): today's date, moved by whole days with "-" and "+", written in
// one of five styles into the selected text or into every frame with the date label.
#pragma once
#include "chinese_calendar.h"
#include "sub_panel_win.h"

class subDlg20 : public subPanel {
public:
    using subPanel::subPanel;

private:
    void onInitDialog() override;
    INT_PTR onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    kx::morvex::CivilDate shownDate() const;
    void showDate();
    void showLabelTools();
    void addLabel();
    void run();

    int offset_ = 0;  // days from today; every opening starts at today
};
