// One plug-in row of the toolbar (dialog 129): the plug-in's icon and name over a skin bitmap
// that follows the mouse. Releasing the button on it opens the plug-in.
#pragma once
#include "dialog_win.h"
#include "skins.h"

class CKestrixDlg;

class bgDlg : public ui::Dialog {
public:
    bgDlg(CKestrixDlg& toolbar, int index) : toolbar_(toolbar), index_(index) {}
    ~bgDlg() override;

    // Mouse input for the row or its controls, before it is dispatched: the toolbar is dragged
    // by its rows too. True when the message is swallowed.
    bool preTranslate(const MSG& msg);

protected:
    INT_PTR onMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void show(kx::RowLook look);
    void paint();

    CKestrixDlg& toolbar_;
    int index_;
    kx::RowLook look_ = kx::RowLook::Normal;
    HFONT font_ = nullptr;
};
