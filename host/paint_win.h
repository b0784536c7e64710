// Painting helpers of the toolbar. Bitmaps are loaded at every paint and freed right after;
// an id that cannot be loaded draws nothing.
#pragma once
#include <windows.h>

namespace kx {

// Bitmap `id` of `module` stretched over `to`.
void drawBitmap(HDC dc, HINSTANCE module, int id, const RECT& to);
// Icon bitmap `id` (black glyph on white) stretched into `to`: its exactly black pixels in
// `colour`, every other pixel leaves what is already drawn there.
void drawGlyph(HDC dc, HINSTANCE module, int id, const RECT& to, COLORREF colour);

// A font of `points` points in the system's default face (empty face name) for Chinese text:
// the face chosen is the one a Chinese Windows gives by default, whatever the system locale.
HFONT pointFont(int points);

}  // namespace kx
