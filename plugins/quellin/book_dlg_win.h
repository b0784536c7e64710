// 导入书版: a book source file's clean text, shown for review and editing, then placed in
// InDesign through the engine KestrixBook.
#pragma once
#include "sub_panel_win.h"

class subDlg18 : public subPanel {
public:
    using subPanel::subPanel;

protected:
    void onInitDialog() override;
    INT_PTR onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void openFile();
    void copy();
    void transfer();
};
