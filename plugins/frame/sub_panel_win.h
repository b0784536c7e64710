// A feature's sub-panel on a grid panel: a child dialog in the panel's skin (background, light
// labels and check boxes) whose push buttons are flat (light face, grey while pressed, black
// caption). Its cancel button (11005) goes back to the grid; every other message is the
// feature's. The template is a child dialog: DS_CONTROL | WS_CHILD (KX_SUB_PANEL_STYLE).
#pragma once
#include "frame_ids.h"
#include "grid_panel_win.h"
#include "skinned_dlg_win.h"

class subPanel : public skinnedDlg {
public:
    explicit subPanel(gridPanel& panel) : panel_(panel) {}

protected:
    gridPanel& panel() const { return panel_; }
    // The feature's texts, lists and defaults (the skin is set already).
    void onInitDialog() override {}
    // Commands and other messages of the feature; return TRUE when handled.
    virtual INT_PTR onFeatureMessage(UINT, WPARAM, LPARAM) { return FALSE; }

private:
    INT_PTR onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) final;
    void drawButton(const DRAWITEMSTRUCT& item) final;
    gridPanel& panel_;
};
