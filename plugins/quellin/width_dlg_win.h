// 全角半角 (subDlg4): width classes and scope, then 转为全角 or 转为半角.
// 千位分隔 (subDlg5): separator, prefix, scope and 仅限表格内容, then 添加分隔符 or 清除分隔符.
#pragma once
#include "sub_panel_win.h"

class subDlg4 : public subPanel {
public:
    using subPanel::subPanel;

protected:
    void onInitDialog() override;
    INT_PTR onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void run(bool toFull);
};

class subDlg5 : public subPanel {
public:
    using subPanel::subPanel;

protected:
    void onInitDialog() override;
    INT_PTR onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void add();
    void clear();
};
