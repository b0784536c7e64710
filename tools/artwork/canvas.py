"""Drawing helpers: supersampled canvases, glyphs from open-licensed fonts, colour mixing.

Shapes and glyphs are drawn SS times larger and area-averaged down, which gives clean
antialiased edges that do not depend on FreeType's hinting at tiny sizes.
"""
from PIL import Image, ImageDraw, ImageFont

SS = 8

FONT_AWESOME = "/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf"
SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SANS_BOLD_CONDENSED = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def mix(a, b, t):
    """Colour a moved the fraction t towards colour b."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def lighten(c, t):
    return mix(c, WHITE, t)


def darken(c, t):
    return mix(c, BLACK, t)


def _font(path, size):
    return ImageFont.truetype(path, max(1, round(size)))


class Canvas:
    """An RGB picture of w x h pixels drawn in output-pixel coordinates (floats allowed)."""

    def __init__(self, w, h, bg, ss=SS):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGB", (w * ss, h * ss), bg)
        self.draw = ImageDraw.Draw(self.img)

    def _s(self, v):
        return round(v * self.ss)

    def _box(self, box):
        x0, y0, x1, y1 = box
        return (self._s(x0), self._s(y0), self._s(x1) - 1, self._s(y1) - 1)

    def vgradient(self, box, stops, clip=None):
        """Vertical gradient over box; stops are (position 0..1, colour). clip: a mask image
        of the canvas' full size that limits where it paints."""
        x0, y0, x1, y1 = self._box(box)
        layer = Image.new("RGB", self.img.size)
        ld = ImageDraw.Draw(layer)
        height = max(1, y1 - y0)
        for y in range(y0, y1 + 1):
            ld.line((x0, y, x1, y), fill=gradient_at(stops, (y - y0) / height))
        mask = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(mask).rectangle((x0, y0, x1, y1), fill=255)
        if clip is not None:
            mask = Image.composite(mask, Image.new("L", self.img.size, 0), clip)
        self.img.paste(layer, (0, 0), mask)

    def rounded_mask(self, box, radius):
        mask = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle(self._box(box), self._s(radius), fill=255)
        return mask

    def rect(self, box, fill):
        self.draw.rectangle(self._box(box), fill=fill)

    def rounded(self, box, radius, fill=None, outline=None, width=1.0):
        self.draw.rounded_rectangle(self._box(box), self._s(radius), fill=fill,
                                    outline=outline, width=self._s(width) if outline else 0)

    def line(self, points, colour, width, round_caps=True):
        pts = [(self._s(x), self._s(y)) for x, y in points]
        w = self._s(width)
        self.draw.line(pts, fill=colour, width=w, joint="curve")
        if round_caps:
            r = w / 2
            for x, y in (pts[0], pts[-1]):
                self.draw.ellipse((x - r, y - r, x + r - 1, y + r - 1), fill=colour)

    def ellipse(self, box, fill=None, outline=None, width=1.0):
        self.draw.ellipse(self._box(box), fill=fill, outline=outline,
                          width=self._s(width) if outline else 0)

    def polygon(self, points, fill):
        self.draw.polygon([(self._s(x), self._s(y)) for x, y in points], fill=fill)

    def glyph(self, text, font, box, colour, align="centre"):
        """Draws text scaled so that its ink fits box (keeping its proportions), centred on the
        ink rather than on the font's advance box; align "left" puts the ink at box's left."""
        x0, y0, x1, y1 = (v * self.ss for v in box)
        probe = 400
        l, t, r, b = _font(font, probe).getbbox(text)
        scale = min((x1 - x0) / (r - l), (y1 - y0) / (b - t))
        f = _font(font, probe * scale)
        l, t, r, b = f.getbbox(text)
        if align == "left":
            ox = x0 - l
        else:
            ox = x0 + ((x1 - x0) - (r - l)) / 2 - l
        oy = y0 + ((y1 - y0) - (b - t)) / 2 - t
        self.draw.text((round(ox), round(oy)), text, font=f, fill=colour)

    def text(self, xy, text, font, px, colour, anchor="la"):
        """Text of px pixels em size with its anchor (Pillow's anchors) at xy."""
        self.draw.text((self._s(xy[0]), self._s(xy[1])), text, font=_font(font, px * self.ss),
                       fill=colour, anchor=anchor)

    def text_width(self, text, font, px):
        return text_width(text, font, px * self.ss) / self.ss

    def result(self):
        return self.img.resize((self.w, self.h), Image.BOX)


def text_width(text, font, px):
    return _font(font, px).getlength(text)


def hinted_text(img, xy, text, font, px, colour, anchor="la"):
    """Text drawn straight onto a finished picture at its own size, hinted by FreeType."""
    ImageDraw.Draw(img).text(xy, text, font=_font(font, px), fill=colour, anchor=anchor)


def gradient_at(stops, t):
    t = min(max(t, 0.0), 1.0)
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, 0 if p1 == p0 else (t - p0) / (p1 - p0))
    return stops[-1][1]


def coverage(text, font, size, box, ss=SS):
    """Ink coverage (mode "L", size w x h) of text fitted into box = (x0, y0, x1, y1) of a
    w x h picture given as size."""
    c = Canvas(size[0], size[1], (0, 0, 0), ss)
    c.glyph(text, font, box, (255, 255, 255))
    return c.result().convert("L")
