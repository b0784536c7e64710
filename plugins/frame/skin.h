// The four skins of a plug-in's windows (0 Black, 1 Blue, 2 Orange, 3 Green): colours are
// COLORREFs (0x00BBGGRR), pictures are bitmap resource ids of the plug-in file.
#pragma once
#include <cstdint>

namespace kx {

struct SkinArt {
    uint32_t background;
    int button, buttonPressed;  // buttons of child dialogs
    int titleStrip;
    int backButton, twoButton, closeButton;  // the title buttons "1", "2", "X"
};

// The skin's art; a skin outside 0..3 shows the first, as the plug-in state takes it.
const SkinArt& skinArt(int skin);

// Text of labels, check boxes and bitmap buttons on the skin colour.
constexpr uint32_t kSkinText = 0x00F0F0F0;
// Flat panel buttons: face, pressed face, caption.
constexpr uint32_t kFlatFace = 0x00F0F0F0, kFlatFacePressed = 0x00C8C8C8, kFlatCaption = 0x00000000;
constexpr uint32_t kTooltipText = 0x00000000, kTooltipBackground = 0x00C8FFFF;

}  // namespace kx
