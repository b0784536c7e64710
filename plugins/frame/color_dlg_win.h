// The CMYK colour picker (template 8246): four sliders, ten ready swatches, a preview. The
// caller keeps its own value and takes the picked one only on OK.
#pragma once
#include "cmyk.h"
#include "skinned_dlg_win.h"

class colorDlg : public skinnedDlg {
public:
    explicit colorDlg(kx::Cmyk value) : value_(value) {}
    ~colorDlg() override;
    kx::Cmyk value() const { return value_; }

    // Runs the picker modally over `owner`; on OK stores the picked colour in `value` and
    // returns true, on Cancel leaves `value` alone.
    static bool pick(HWND owner, kx::Cmyk& value);

protected:
    void onInitDialog() override;
    INT_PTR onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void refresh();
    void readSliders();
    void drawPreview(const DRAWITEMSTRUCT& item) const;
    kx::Cmyk value_;
    HFONT valueFont_ = nullptr;
};
