// The guide dialog (dialog 324): the suite's plug-ins with descriptions, links to the maker's
// guide and video pages. Chinese in every language.
#pragma once
#include <vector>

#include "dialog_win.h"
#include "guide.h"

class guideDlg : public ui::Dialog {
public:
    explicit guideDlg(HINSTANCE module) : module_(module) {}
    ~guideDlg() override;
    void run(HWND owner);

protected:
    INT_PTR onMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void onInit();
    void onSelect();
    void drawButton(const DRAWITEMSTRUCT& d);
    HINSTANCE module_;
    HBRUSH background_ = nullptr;
    int selected_ = -1;
    std::vector<kx::GuideEntry> entries_;
};
