"""The plug-in panel frame's pictures: buttons, title strip, title buttons, busy frames."""
import skins
from canvas import Canvas, darken, gradient_at, lighten

# Sizes in pixels of the controls they are stretched over, at the panels' 8-point font:
# strip 162 x 17 dialog units, title buttons 11 x 13, feature buttons 74 x 19, busy strip
# 161 x 4.
STRIP = (243, 28)
TITLE_BUTTON = (17, 21)
BUTTON = (111, 31)
BUSY = (240, 6)
STRIP_UNITS = 17

# Busy-frame colour per plug-in: each panel's indicator has its own hue.
BUSY_COLOURS = {"contents": (52, 146, 226), "morvex": (240, 138, 36), "quellin": (146, 96, 226)}
BUSY_PERIOD = 16.0   # stripe period in pixels; five frames move it by one period
BUSY_FRAMES = 5


def strip_stops(skin):
    base = skins.PANEL[skin]
    return [(0, lighten(base, 0.22)), (0.5, lighten(base, 0.1)), (1, darken(base, 0.08))]


def title_strip(skin):
    base = skins.PANEL[skin]
    w, h = STRIP
    c = Canvas(w, h, base)
    c.vgradient((0, 0, w, h), strip_stops(skin))
    c.rect((0, 0, w, 1), lighten(base, 0.35))
    c.rect((0, h - 1, w, h), darken(base, 0.35))
    return c.result()


def title_button(skin, kind, top_units):
    """kind: "back", "two" or "close"; top_units: the button's top within the strip, so that
    its ground continues the strip's gradient."""
    base = skins.PANEL[skin]
    w, h = TITLE_BUTTON
    c = Canvas(w, h, base)
    stops = strip_stops(skin)
    t0, t1 = top_units / STRIP_UNITS, (top_units + 13) / STRIP_UNITS
    c.vgradient((0, 0, w, h), [(0, gradient_at(stops, t0)), (1, gradient_at(stops, t1))])
    face = (1.5, 2.5, w - 1.5, h - 2.5)
    c.rounded(face, 3.5, fill=lighten(base, 0.16), outline=lighten(base, 0.34), width=1)
    col = skins.TEXT
    cx, cy = w / 2, h / 2
    if kind == "close":
        c.line([(cx - 3.2, cy - 3.2), (cx + 3.2, cy + 3.2)], col, 1.6)
        c.line([(cx + 3.2, cy - 3.2), (cx - 3.2, cy + 3.2)], col, 1.6)
    elif kind == "back":
        c.line([(cx + 1.2, cy - 3.8), (cx - 2.6, cy), (cx + 1.2, cy + 3.8)], col, 1.6)
    else:
        c.line([(cx - 3.5, cy + 2.5), (cx + 3.5, cy + 2.5)], col, 1.6)
    return c.result()


def button(skin, pressed):
    base = skins.PANEL[skin]
    w, h = BUTTON
    c = Canvas(w, h, base)
    face = (0, 0, w, h)
    clip = c.rounded_mask(face, 3)
    if pressed:
        c.vgradient(face, [(0, darken(base, 0.38)), (0.2, darken(base, 0.26)),
                           (1, darken(base, 0.16))], clip=clip)
        c.rounded(face, 3, outline=darken(base, 0.5), width=1)
    else:
        c.vgradient(face, [(0, lighten(base, 0.24)), (1, lighten(base, 0.06))], clip=clip)
        c.rect((3, 1, w - 3, 2), lighten(base, 0.4))
        c.rounded(face, 3, outline=darken(base, 0.38), width=1)
    return c.result()


def busy_frame(plugin, frame):
    colour = BUSY_COLOURS[plugin]
    w, h = BUSY
    c = Canvas(w, h, darken(colour, 0.2))
    c.vgradient((0, 0, w, h), [(0, lighten(colour, 0.15)), (1, darken(colour, 0.15))])
    stripe = lighten(colour, 0.45)
    shift = frame * BUSY_PERIOD / BUSY_FRAMES
    x = -BUSY_PERIOD * 2 + shift
    while x < w + BUSY_PERIOD:
        # A stripe leaning right: the pattern then appears to travel rightwards.
        c.polygon([(x, h), (x + h, 0), (x + h + BUSY_PERIOD / 2, 0), (x + BUSY_PERIOD / 2, h)],
                  stripe)
        x += BUSY_PERIOD
    c.rect((0, 0, w, 1), lighten(colour, 0.6))
    return c.result()


FRAME_IDS = {
    "button": (11001, 11002, 11003, 11004),
    "button_pressed": (11029, 11030, 11031, 11032),
    "strip": (11005, 11006, 11007, 11008),
    "back": (11009, 11025, 11026, 11027),
    "two": (11010, 11014, 11015, 11016),
    "close": (11012, 11022, 11023, 11024),
}
BUSY_IDS = {
    "contents": (11088, 11089, 11090, 11091, 11092),
    "morvex": (11085, 11086, 11087, 11088, 11089),
    "quellin": (11096, 11097, 11098, 11099, 11100),
}


def plugin_bitmaps(plugin):
    """The frame's bitmaps for every skin and the plug-in's busy frames, by resource id."""
    makers = {
        "button": lambda s: button(s, False),
        "button_pressed": lambda s: button(s, True),
        "strip": title_strip,
        "back": lambda s: title_button(s, "back", 3),
        "two": lambda s: title_button(s, "two", 2),
        "close": lambda s: title_button(s, "close", 2),
    }
    out = {}
    for name, per_skin in FRAME_IDS.items():
        for skin, rid in enumerate(per_skin):
            out[rid] = makers[name](skin)
    for frame, rid in enumerate(BUSY_IDS[plugin]):
        out[rid] = busy_frame(plugin, frame)
    return out

