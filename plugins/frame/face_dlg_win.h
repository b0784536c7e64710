// The plug-in's panel (template 11000): created hidden by getDlg, shown and placed by the
// host, hidden by "X", destroyed by closeDlg.
#pragma once
#include "dialog_win.h"

class faceDlg : public ui::Dialog {
public:
    // Sets the panel's texts in the current language and repaints it.
    void applyLanguageAndSkin();

protected:
    INT_PTR onMessage(UINT msg, WPARAM wp, LPARAM lp) override;
};

faceDlg& panel();
HINSTANCE pluginModule();
