// The toolbar window (dialog 102): owns the settings' lifetime in the running program.
#pragma once
#include <string>

#include "dialog_win.h"

class CKestrixDlg : public ui::Dialog {
public:
    explicit CKestrixDlg(HINSTANCE module) : module_(module) {}
    INT_PTR run() { return runModal(module_, 102, nullptr); }

protected:
    INT_PTR onMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void onInit();
    void onClose();
    HINSTANCE module_;
    std::wstring iniPath_;
};
