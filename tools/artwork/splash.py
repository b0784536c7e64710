"""The about panel's picture, the guide's banner and the program icon."""
import skins
from canvas import CJK, FONT_AWESOME, SANS, SANS_BOLD, Canvas, darken, lighten
from toolbar import hand_logo

ABOUT = (464, 284)
BANNER = (321, 62)
GUIDE_BG = (200, 221, 234)
ICON_SIZES = (16, 24, 32, 48, 256)

# Where the panel draws the version number (its static control, scaled to the picture).
VERSION_BOX = (321, 69, 452, 89)


def about():
    w, h = ABOUT
    c = Canvas(w, h, (255, 255, 255), ss=4)
    band = 176
    c.vgradient((0, 0, band, h), [(0, lighten(skins.NAVY, 0.12)), (1, skins.NAVY)])
    c.vgradient((band, 0, w, h), [(0, (252, 252, 252)), (1, (234, 238, 243))])
    c.rect((band, 0, band + 3, h), skins.BRAND)
    hand_logo(c, (40, 74, 136, 170))
    c.text((band / 2, 200), "Kestrix", SANS_BOLD, 22, (255, 255, 255), anchor="mm")
    c.text((band / 2, 226), "InDesign 排版助手", CJK, 13, lighten(skins.NAVY, 0.6), anchor="mm")

    left = band + 26
    c.text((left, 24), "K", SANS_BOLD, 44, skins.BRAND, anchor="la")
    c.text((left + c.text_width("K", SANS_BOLD, 44), 24), "estrix", SANS_BOLD, 44,
           (40, 44, 52), anchor="la")
    x0, y0, x1, y1 = VERSION_BOX
    c.rounded((x0, y0 - 2, x1, y1 + 2), 11, fill=(231, 244, 234), outline=(176, 214, 186))
    c.text((x0 - 10, (y0 + y1) / 2), "版本 Version", CJK, 12, (110, 118, 128), anchor="rm")

    c.text((left, 116), "InDesign 中文排版工具集", CJK, 17, (48, 54, 64))
    c.text((left, 142), "Typesetting tools for Adobe InDesign", SANS, 11, (110, 118, 128))
    features = [("\uf0cb", "目录索引"), ("\uf0ad", "基础功能"), ("\uf031", "文本工具")]
    x = left
    for glyph, name in features:
        c.rounded((x, 176, x + 76, 202), 5, fill=(255, 255, 255), outline=(214, 220, 228))
        c.glyph(glyph, FONT_AWESOME, (x + 8, 183, x + 20, 195), skins.BRAND_DARK)
        c.text((x + 26, 189), name, CJK, 12, (48, 54, 64), anchor="lm")
        x += 84
    c.rect((left, 240, w - 24, 241), (214, 220, 228))
    c.text((left, 258), "简体中文 · 繁體中文 · English", CJK, 11, (130, 138, 148), anchor="lm")
    c.text((w - 24, 258), "点击关闭", CJK, 11, (130, 138, 148), anchor="rm")
    return c.result()


def banner():
    w, h = BANNER
    c = Canvas(w, h, GUIDE_BG, ss=4)
    top, bottom = (38, 120, 190), (18, 78, 140)
    c.vgradient((0, 0, w, h), [(0, top), (1, bottom)], clip=c.rounded_mask((0, 0, w, h), 6))
    c.rounded((0.5, 0.5, w - 0.5, h - 0.5), 6, outline=darken(bottom, 0.2), width=1)
    c.rect((6, 1, w - 6, 2), lighten(top, 0.25))
    c.ellipse((14, 11, 54, 51), fill=skins.BRAND)
    c.polygon([(29, 21.5), (29, 40.5), (44, 31)], (255, 255, 255))
    c.text((68, 23), "视频教程与操作指南", CJK, 19, (255, 255, 255), anchor="lm")
    c.text((68, 45), "点击观看 · Watch the video tutorials", CJK, 11, lighten(top, 0.6),
           anchor="lm")
    c.glyph("\uf054", FONT_AWESOME, (w - 26, 24, w - 16, 38), lighten(top, 0.55))
    return c.result()


def icon_image(size):
    """The program icon at one size: the hand mark on a transparent ground (RGBA). At 16 and
    32 pixels the hand's grid unit is a whole 1 or 2 pixels, for crisp fingers."""
    ss = 8 if size < 64 else 2
    pad = 0 if size < 24 else size / 32
    square = (pad, pad, size - pad, size - pad)
    hand = None
    if size in (16, 32):
        u = size // 16
        hand = (-u, -u, size + u, size + u)
    mask_canvas = Canvas(size, size, (0, 0, 0), ss=ss)
    mask_canvas.rounded(square, (size - 2 * pad) * 4 / 18, fill=(255, 255, 255))
    c = Canvas(size, size, skins.BRAND, ss=ss)
    hand_logo(c, square, hand)
    img = c.result().convert("RGBA")
    img.putalpha(mask_canvas.result().convert("L"))
    return img
