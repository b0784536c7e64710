// The preferences dialog (dialog 216): plug-ins on the toolbar and their order, language,
// skin, InDesign version with its connection test, sound and upgrade notice.
#pragma once
#include <functional>
#include <vector>

#include "connection_test_win.h"
#include "dialog_win.h"
#include "prefs_lists.h"

class prefeDlg : public ui::Dialog {
public:
    // `selected` is a copy of the toolbar's list; `onLeftButtonDown` ends a drag the toolbar
    // may still believe in.
    prefeDlg(HINSTANCE module, std::vector<int> selected, std::function<void()> onLeftButtonDown);
    ~prefeDlg() override;
    // Runs modally; true on OK, when the host's settings have been written and selected()
    // holds the new list.
    bool run(HWND owner);
    const std::vector<int>& selected() const { return selected_.entries; }

protected:
    INT_PTR onMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void onInit();
    void applyTexts();
    void fillAvailable();
    void takeSelection();
    void showSelected();
    void fillSelected(int delta);
    void onCommand(int id, int code);
    void onTimer(UINT_PTR timer);
    void startScan();
    void paintSwatch(const DRAWITEMSTRUCT& d);
    void onOk();
    int comboSelection(int id) const;
    std::wstring text(int n) const;
    static LRESULT CALLBACK messageFilter(int code, WPARAM wp, LPARAM lp);

    HINSTANCE module_;
    std::function<void()> onLeftButtonDown_;
    HHOOK filter_ = nullptr;
    int language_ = 1, skin_ = 0, version_ = 0, sound_ = 1, upgrade_ = 1;
    kx::SelectedPlugins selected_;
    std::vector<int> available_;
    kx::ConnectionTest test_;
};
