"""The toolbar's pictures: plug-in row icons, head and bottom buttons, logos, row backgrounds."""
import skins
from canvas import Canvas, FONT_AWESOME, SANS_BOLD_CONDENSED, coverage, darken, lighten

# Row icons by catalog index: Font Awesome glyphs of typesetting tools. Rows 1, 4 and 11
# are this suite's basic tools, contents/index and text tools.
ROW_GLYPHS = {
    1: "\uf0ad",   # wrench: basic tools
    2: "\uf0ce",   # table
    3: "\uf03e",   # picture
    4: "\uf0cb",   # numbered list: contents and index
    5: "\uf1dd",   # paragraph mark
    6: "\uf0db",   # columns
    7: "\uf039",   # justified text
    8: "\uf035",   # text width
    9: "\uf009",   # grid
    10: "\uf1c1",  # PDF file
    11: "\uf031",  # letter A: text tools
    12: "\uf1dc",  # heading
    13: "\uf02e",  # bookmark
    14: "\uf02c",  # tags
    15: "\uf247",  # object group
    16: "\uf1fc",  # paint brush
    17: "\uf125",  # crop
    18: "\uf15d",  # sort A-Z
    19: "\uf1ab",  # language
    20: "\uf073",  # calendar
    21: "\uf02a",  # barcode
    22: "\uf02f",  # print
}

ICON = 18            # buttons and row icons are 18 x 18
LOGO = (54, 18)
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


def hand_logo(c, box):
    """The program's mark: an amber rounded square with a light open hand."""
    x0, y0, x1, y1 = box
    side = x1 - x0
    c.vgradient(box, [(0, skins.BRAND_LIGHT), (1, skins.BRAND_DARK)],
                clip=c.rounded_mask(box, side * 0.24))
    pad = side * 0.17
    c.glyph("\uf256", FONT_AWESOME, (x0 + pad, y0 + pad, x1 - pad, y1 - pad), (255, 255, 255))


def collapse_normal(skin):
    c = Canvas(ICON, ICON, skins.TOOLBAR[skin])
    hand_logo(c, (1, 1, 17, 17))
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


BOTTOM_GLYPHS = {
    "web": "\uf0ac", "shop": "\uf02b", "person": "\uf007", "question": "\uf059", "gear": "\uf013",
}


def bottom_button(skin, name):
    return _button(skin, _fa(BOTTOM_GLYPHS[name], 2.5))


def logo(skin, new_version=False):
    """Word mark: "K" in the brand colour, the rest in the skin's text colour."""
    bg = skins.TOOLBAR[skin]
    c = Canvas(*LOGO, bg)
    room = 44 if new_version else 50
    px = min(14.0, room / c.text_width("Kestrix", SANS_BOLD_CONDENSED, 1))
    k_width = c.text_width("K", SANS_BOLD_CONDENSED, px)
    x = (room - c.text_width("Kestrix", SANS_BOLD_CONDENSED, px)) / 2 + 2
    c.text((x, 9.5), "K", SANS_BOLD_CONDENSED, px, skins.BRAND_LIGHT, anchor="lm")
    c.text((x + k_width, 9.5), "estrix", SANS_BOLD_CONDENSED, px, skins.TEXT, anchor="lm")
    if new_version:
        red = (235, 52, 52)
        c.ellipse((46, 0.5, 53.5, 8), fill=red)
        c.line([(49.75, 2.3), (49.75, 6.2)], (255, 255, 255), 1.1, round_caps=False)
        c.line([(47.8, 4.25), (51.7, 4.25)], (255, 255, 255), 1.1, round_caps=False)
    return c.result()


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
    for name in BOTTOM_GLYPHS:
        makers[name] = (lambda n: lambda s: bottom_button(s, n))(name)
    for name, per_skin in ids.items():
        for skin, rid in enumerate(per_skin):
            out[rid] = makers[name](skin)
    return out

