"""The toolbar's pictures: plug-in row icons, head and bottom buttons, logos, row backgrounds."""
from PIL import Image

import skins
from canvas import (FONT_AWESOME, SANS_BOLD_CONDENSED, Canvas, coverage, darken, hinted_text,
                    lighten, text_width)

# Row icons by catalog index: Font Awesome glyphs of typesetting tools. Rows 1, 4 and 11
# are this suite's basic tools, contents/index and text tools.
ROW_GLYPHS = {
    1: "\uf0ad",   # wrench: basic tools
    2: "\uf0ce",   # table
    3: "\uf03e",   # picture
    4: "\uf0cb",   # numbered list: contents and index
    5: "\uf1dd",   # paragraph mark
    6: "\uf0db",   # columns
    7: "\uf03c",   # indent
    8: "\uf035",   # text width
    9: "\uf009",   # grid
    10: "\uf15c",  # text file
    11: "\uf031",  # letter A: text tools
    12: "\uf1dc",  # heading
    13: "\uf02e",  # bookmark
    14: "\uf02c",  # tags
    15: "\uf247",  # object group
    16: "\uf1fc",  # paint brush
    17: "\uf125",  # crop
    18: "\uf10d",  # quotation mark
    19: "\uf12b",  # superscript
    20: "\uf073",  # calendar
    21: "\uf02a",  # barcode
    22: "\uf02f",  # print
}

ICON = 18            # buttons and row icons are 18 x 18
LOGO = (54, 18)
WORD_WIDTH = 46       # the word mark's width inside the logo
ROW = (113, 33)
INK_THRESHOLD = 100  # coverage from which a row-icon pixel counts as glyph


def row_icon(row):
    """Pure black glyph on pure white: the toolbar recolours exactly the black pixels."""
    ink = coverage(ROW_GLYPHS[row], FONT_AWESOME, (ICON, ICON), (1, 1, 17, 17))
    return ink.point(lambda v: 0 if v >= INK_THRESHOLD else 255).convert("RGB")


def _button(skin, draw_glyph, hover=False):
    bg = skins.TOOLBAR[skin]
    c = Canvas(ICON, ICON, bg)
    if hover:
        c.rounded((0.5, 0.5, 17.5, 17.5), 4, fill=lighten(bg, 0.16))
    draw_glyph(c, skins.TEXT)
    return c.result()


def _fa(glyph, inset=3.0):
    def draw(c, colour):
        c.glyph(glyph, FONT_AWESOME, (inset, inset, ICON - inset, ICON - inset), colour)
    return draw


def hand_logo(c, box, hand_box=None):
    """The program's mark: an amber rounded square (box) with a light open hand (hand_box,
    by default box). The hand is laid out on an 18-unit grid: where a unit is a whole number
    of pixels, fingers and gaps fall on whole pixels."""
    c.vgradient(box, [(0, skins.BRAND_LIGHT), (1, skins.BRAND_DARK)],
                clip=c.rounded_mask(box, (box[2] - box[0]) * 4 / 18))
    x0, y0, x1, _ = hand_box or box
    u = (x1 - x0) / 18

    def at(x, y):
        return (x0 + x * u, y0 + y * u)

    white = (255, 255, 255)
    for left, top in ((5, 3.5), (8, 2), (11, 3), (14, 5)):  # index, middle, ring, little
        c.line([at(left + 1, top + 1), at(left + 1, 10)], white, 2 * u)
    c.rounded((*at(5, 8.5), *at(16, 16.2)), 3 * u, fill=white)
    c.line([at(6, 13), at(2.6, 8.6)], white, 2.2 * u)  # thumb


def collapse_normal(skin):
    c = Canvas(ICON, ICON, skins.TOOLBAR[skin])
    hand_logo(c, (0, 0, ICON, ICON))
    return c.result()


def collapse_hover(skin, pointing_right):
    return _button(skin, _fa("\uf101" if pointing_right else "\uf100", 3.5), hover=True)


def minimise(skin):
    return _button(skin, lambda c, col: c.line([(4.5, 12), (13.5, 12)], col, 1.8))


def close(skin):
    def draw(c, col):
        c.line([(5, 5), (13, 13)], col, 1.8)
        c.line([(13, 5), (5, 13)], col, 1.8)
    return _button(skin, draw)


def web(c, colour):
    """A globe: outline, meridian and equator."""
    c.ellipse((2.6, 2.6, 15.4, 15.4), outline=colour, width=1.6)
    c.ellipse((6.2, 2.6, 11.8, 15.4), outline=colour, width=1.4)
    c.line([(3, 9), (15, 9)], colour, 1.4, round_caps=False)


BOTTOM = {
    "web": web, "shop": _fa("\uf02b", 2.5), "person": _fa("\uf007", 2.5),
    "question": _fa("\uf059", 2.5), "gear": _fa("\uf013", 2.5),
}


def bottom_button(skin, name):
    return _button(skin, BOTTOM[name])


def logo(skin, new_version=False):
    """Word mark: "K" in the brand colour, the rest in the skin's text colour."""
    bg = skins.TOOLBAR[skin]
    c = Canvas(*LOGO, bg)
    font = SANS_BOLD_CONDENSED
    px = min(14, int(WORD_WIDTH * 100 / text_width("Kestrix", font, 100)))
    x = round((LOGO[0] - text_width("Kestrix", font, px)) / 2)
    if new_version:
        # A badge over the upper right corner, ringed in the ground colour.
        c.ellipse((45.5, -0.5, 54.5, 8.5), fill=bg)
        c.ellipse((46.5, 0.5, 53.5, 7.5), fill=(232, 48, 48))
        c.line([(50, 2.2), (50, 5.8)], (255, 255, 255), 1.1, round_caps=False)
        c.line([(48.2, 4), (51.8, 4)], (255, 255, 255), 1.1, round_caps=False)
    # Small text stays crisper hinted at its own size than drawn large and shrunk; one pass
    # keeps the word's spacing, the colour changes after the "K".
    img = c.result()
    word = Image.new("L", LOGO, 0)
    hinted_text(word, (x, 9.5), "Kestrix", font, px, 255, anchor="lm")
    colours = Image.new("RGB", LOGO, skins.TEXT)
    colours.paste(skins.BRAND_LIGHT, (0, 0, round(x + text_width("K", font, px)), LOGO[1]))
    img.paste(colours, (0, 0), word)
    return img


def row_background(skin, state):
    """state: "normal", "hover" or "pressed"."""
    base = skins.TOOLBAR[skin]
    w, h = ROW
    c = Canvas(w, h, base)
    if state == "normal":
        c.vgradient((0, 0, w, h), [(0, lighten(base, 0.07)), (1, base)])
        c.rect((0, 0, w, 1), lighten(base, 0.13))
    elif state == "hover":
        c.vgradient((0, 0, w, h), [(0, lighten(base, 0.2)), (1, lighten(base, 0.1))])
        c.rect((0, 0, w, 1), lighten(base, 0.3))
        c.rect((0, 0, 3, h), skins.BRAND)
    else:
        c.vgradient((0, 0, w, h), [(0, darken(base, 0.45)), (0.25, darken(base, 0.3)),
                                   (1, darken(base, 0.22))])
        c.rect((0, 0, 3, h), skins.BRAND_DARK)
    c.rect((0, h - 1, w, h), darken(base, 0.35))
    return c.result()


def host_bitmaps():
    """Every toolbar bitmap by resource id."""
    out = {}
    for row in ROW_GLYPHS:
        out[150 + row] = row_icon(row)
    ids = {
        "collapse": (130, 131, 132, 133),
        "collapse_hover_expanded": (208, 209, 210, 211),
        "collapse_hover_collapsed": (212, 213, 214, 215),
        "logo": (134, 136, 138, 140),
        "logo_new": (327, 328, 329, 330),
        "minimise": (146, 147, 148, 149),
        "close": (142, 143, 144, 145),
        "web": (201, 218, 219, 220),
        "shop": (202, 222, 223, 224),
        "person": (203, 226, 227, 228),
        "question": (204, 230, 231, 232),
        "gear": (205, 234, 235, 236),
        "row_normal": (176, 177, 178, 179),
        "row_hover": (180, 181, 182, 183),
        "row_pressed": (184, 185, 186, 187),
    }
    makers = {
        "collapse": collapse_normal,
        "collapse_hover_expanded": lambda s: collapse_hover(s, True),
        "collapse_hover_collapsed": lambda s: collapse_hover(s, False),
        "logo": logo,
        "logo_new": lambda s: logo(s, True),
        "minimise": minimise,
        "close": close,
        "row_normal": lambda s: row_background(s, "normal"),
        "row_hover": lambda s: row_background(s, "hover"),
        "row_pressed": lambda s: row_background(s, "pressed"),
    }
    for name in BOTTOM:
        makers[name] = (lambda n: lambda s: bottom_button(s, n))(name)
    for name, per_skin in ids.items():
        for skin, rid in enumerate(per_skin):
            out[rid] = makers[name](skin)
    return out

