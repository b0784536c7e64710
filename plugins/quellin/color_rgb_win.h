// colorRGB: the RGB colour picker (template 11081) — three sliders, ten presets, a preview; the
// CMYK picker's sibling. The caller sets the channels, runs it, and reads the colour after OK.
#pragma once
#include <cstdint>

#include "rgb.h"
#include "skinned_dlg_win.h"

class colorRGB : public skinnedDlg {
public:
    explicit colorRGB(kx::quellin::Rgb value) : value_(value) {}
    ~colorRGB() override;
    kx::quellin::Rgb value() const { return value_; }
    uint32_t colour() const { return kx::quellin::colourValue(value_); }

    // Runs the picker modally over `owner`; on OK stores the channels in `value` and returns true.
    static bool pick(HWND owner, kx::quellin::Rgb& value);

protected:
    void onInitDialog() override;
    INT_PTR onDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void refresh();
    kx::quellin::Rgb value_;
    HFONT valueFont_ = nullptr;
};
