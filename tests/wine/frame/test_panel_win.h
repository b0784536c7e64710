// The panel of the frame's test program: the frame alone, with a tooltip on "X" as the contents
// panel has on its "><" button, and a record of the hooks the frame calls.
#pragma once
#include <string>
#include <vector>

#include "face_dlg_win.h"
#include "tooltip_win.h"

class testPanel : public faceDlg {
public:
    std::vector<std::string> hooks;
    kx::Tooltip tooltip;

protected:
    void onInitPanel() override;
    void returnToGrid() override { hooks.push_back("grid"); }
    void applyTexts() override;
    void onDestroyPanel() override { hooks.push_back("destroy"); }
};

testPanel& testedPanel();
