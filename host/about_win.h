// The about panel (dialog 253): the splash picture with the version number; any click closes it.
#pragma once
#include "dialog_win.h"

class verPanel : public ui::Dialog {
public:
    explicit verPanel(HINSTANCE module) : module_(module) {}
    ~verPanel() override;
    void run(HWND owner);

protected:
    INT_PTR onMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void drawPicture(const DRAWITEMSTRUCT& d);
    HINSTANCE module_;
    HFONT numberFont_ = nullptr;
};
