// What a user sees, for the window tests: pixels of a window, pictures from a module, message
// pumping, and screenshots of the whole (virtual) screen saved in the build tree.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace test {

// A picture as 0x00BBGGRR values, row by row.
struct Pixels {
    int width = 0, height = 0;
    std::vector<COLORREF> data;
    COLORREF at(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
};

// The client area of `window` as it is painted now.
Pixels capture(HWND window);
// The part `r` (client coordinates) of `window`'s client area.
Pixels capture(HWND window, const RECT& r);
// Bitmap `id` of `module` stretched over w x h pixels colour on colour, as the plug-ins draw it.
Pixels stretched(HMODULE module, int id, int width, int height);
// Whether two pictures of the same size are equal, pixel for pixel.
bool samePixels(const Pixels& a, const Pixels& b);

// Handles the messages of this thread for `ms` milliseconds (paints, timers).
void pump(DWORD ms);

// The rectangle of control `id` in its parent's client coordinates.
RECT controlRect(HWND parent, int id);

// Saves the screen as <build>/screenshots/<name>.png (ImageMagick's import, run from Wine).
bool saveScreenshot(const std::string& name);

}  // namespace test
