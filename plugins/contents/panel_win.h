// The contents panel: the user picks the output type, adds search conditions and runs a table
// of contents or an index of the front document; it also opens the parameter and conversion
// dialogs. The frame (skin, title strip, busy indicator, sound) is faceDlg's.
#pragma once
#include "conditions.h"
#include "face_dlg_win.h"
#include "parameters.h"
#include "tooltip_win.h"

class contentsPanel : public faceDlg {
protected:
    void onInitPanel() override;
    void applyTexts() override;
    void onDestroyPanel() override;
    INT_PTR onPanelMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    kx::contents::ConditionKind selectedKind() const;
    void showValueEntry();
    void addCondition();
    void clearConditions();
    void editParameters();
    void run();
    void openConversion();

    // Both last while the plug-in is loaded; the parameters are also kept in contents.ini.
    kx::contents::Conditions conditions_;
    kx::contents::Parameters parameters_;
    kx::Tooltip tooltip_;
};
