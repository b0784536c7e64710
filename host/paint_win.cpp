/*
 * Draws resource bitmaps onto a device context and makes the row-name font. drawBitmap stretches a
 * bitmap with halftoning. drawGlyph reads a bitmap back as 32-bit top-down pixels, builds the mask
 * and colour planes with recolourIcon and blits them in two passes through blitPlane. Each bitmap
 * is loaded from the module and deleted within the same call.
 */
#include "paint_win.h"

#include <vector>

#include "icon_recolour.h"

namespace kx {

namespace {
HBITMAP loadBitmap(HINSTANCE module, int id) {
    return static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

BITMAPINFO topDown32(int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows top-down, so pixel 0 is the top-left, both when pixels are
    // read back and when the planes are blitted.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Stretches a 32-bit pixel plane into `to` with the raster operation `rop`.
void blitPlane(HDC dc, const std::vector<uint32_t>& pixels, int width, int height, const RECT& to, DWORD rop) {
    BITMAPINFO info = topDown32(width, height);
    SetStretchBltMode(dc, COLORONCOLOR);  // exact colours: the mask must stay pure black and white
    StretchDIBits(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, 0, 0, width, height,
                  pixels.data(), &info, DIB_RGB_COLORS, rop);
}
}  // namespace

void drawBitmap(HDC dc, HINSTANCE module, int id, const RECT& to) {
    HBITMAP bitmap = loadBitmap(module, id);
    if (!bitmap) return;
    BITMAP size;
    GetObjectW(bitmap, sizeof(size), &size);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    // HALFTONE needs the brush origin reset after it is set, which the next call does.
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, source, 0, 0, size.bmWidth,
               size.bmHeight, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
}

void drawGlyph(HDC dc, HINSTANCE module, int id, const RECT& to, COLORREF colour) {
    HBITMAP bitmap = loadBitmap(module, id);
    if (!bitmap) return;
    BITMAP size;
    GetObjectW(bitmap, sizeof(size), &size);
    const int width = size.bmWidth, height = size.bmHeight;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    BITMAPINFO info = topDown32(width, height);
    HDC screen = GetDC(nullptr);
    // The pixels come back in the 32-bit layout of `info`, whatever the bitmap's own depth; the
    // returned row count shows whether the whole copy succeeded.
    int rows = GetDIBits(screen, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    // A partial read draws nothing rather than half an icon.
    if (rows != height) return;

    IconPlanes planes = recolourIcon(pixels, colour);
    blitPlane(dc, planes.mask, width, height, to, MERGEPAINT);
    blitPlane(dc, planes.colour, width, height, to, SRCAND);
}

HFONT pointFont(int points) {
    HDC screen = GetDC(nullptr);
    // Converts points to pixels at the screen's vertical DPI; the height is negative so the font
    // matches by character height. For example, 11 points at 96 DPI gives -15 (11*96/72 = 14.67,
    // rounded).
    int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"");
}

}  // namespace kx
