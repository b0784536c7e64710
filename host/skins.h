// The toolbar's per-skin colours and bitmaps. Skin 0..3: Black, Blue, Orange, Green; other
// values show skin 0 so no table is read past its end.
#pragma once
#include <cstdint>

namespace kx {

constexpr int kSkinCount = 4;

// Colours as 0x00BBGGRR (the Win32 COLORREF layout).
constexpr uint32_t rgb(int r, int g, int b) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}
uint32_t skinBackground(int skin);
// Label, row names and row icon glyphs.
uint32_t skinText(int skin);

// What decides which picture an owner-drawn toolbar button shows.
struct ButtonLook {
    bool hover = false;        // the pointer is over the collapse button
    bool collapsed = false;
    int newVersion = 0;        // new-version flag (set by the version check)
    int upgrade = 1;           // upgrade-notice flag: whether the user wants to be told
};
// Bitmap resource for toolbar button `controlId` (1003..1006, 1013..1017); 0 for other ids.
int toolbarBitmap(int controlId, int skin, const ButtonLook& look);

enum class RowLook { Normal, Hover, Pressed };
int rowBitmap(RowLook look, int skin);

}  // namespace kx
