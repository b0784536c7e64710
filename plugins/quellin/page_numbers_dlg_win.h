// 汉字页码: the label list in one of three styles, the start page, where the labels go (at
// coordinates or automatically, mirrored for facing pages) and the run, its undo and the fetch
// of a selected object's position.
#pragma once
#include "sub_panel_win.h"

class subDlg11 : public subPanel {
public:
    using subPanel::subPanel;

protected:
    void onInitDialog() override;
    INT_PTR onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void showCoordinateArea();
    void fetchPosition();
    void run();
};
