// Pieces the colour pickers share (the frame's CMYK picker, quellin's RGB picker): filled
// boxes, the large font of the value fields, the sliders' set-up.
#pragma once
#include <windows.h>

namespace kx {

void fillBox(HDC dc, const RECT& r, COLORREF colour);

// The value fields' font: the edit's own face at a height of 18 pixels (the caller deletes it).
HFONT valueFieldFont(HWND edit);

// A trackbar of the range 0..`max`, ticks every 10.
void setUpSlider(HWND slider, int max, int lineSize, int pageSize);

}  // namespace kx
