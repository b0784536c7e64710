// The file-tools sub-panel (改文件名), its batch-rename dialog and the one-line name edit. The
// paths, the list and the folders to create belong to the module and outlive the sub-panel.
#pragma once
#include <random>
#include <string>

#include "file_tools.h"
#include "skinned_dlg_win.h"
#include "sub_panel_win.h"

class subDlg17 : public subPanel {
public:
    using subPanel::subPanel;

private:
    void onInitDialog() override;
    INT_PTR onFeatureMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    void showCountsAndPaths();
    void openTable();
    void chooseTarget();
    void execute();
    void exportList();

    int lastRule_ = 0;        // of the last batch-rename dialog closed with OK
    bool warnRename_ = true;  // the rename warning comes once per opening
};

// The batch-rename dialog (template 11080) on the module's file tools.
class sub17table : public skinnedDlg {
public:
    sub17table(kx::morvex::FileTools& tools, int rule) : tools_(tools), rule_(rule) {}
    int rule() const { return rule_; }

private:
    void onInitDialog() override;
    INT_PTR onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    void showRuleFields();
    void enableRuleControls(bool enable);
    void reload();
    void fill(int selectedRow);
    int selectedRow() const;
    void update();
    void editRow(int row);

    kx::morvex::FileTools& tools_;
    int rule_;
    std::mt19937 random_{std::random_device{}()};
};

// One new name edited (template 11081).
class editDlg : public skinnedDlg {
public:
    explicit editDlg(std::u16string text) : text_(std::move(text)) {}
    const std::u16string& text() const { return text_; }

private:
    void onInitDialog() override;
    INT_PTR onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    std::u16string text_;
};
