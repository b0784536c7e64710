#!/usr/bin/env python3
"""Draws a document page for the manual from what tools/manual/page_items.jsx reports.

usage: draw_page.py PAGE.json OUT.png

The page on a grey pasteboard with its margin guides; frames as thin blue edges (as InDesign
shows them), their text line by line; other items by their bounds, fill and stroke, turned as
they are; the document's watermark across the page.
"""
import json
import math
import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
SCALE = 1.4  # pixels per point
BORDER = 24  # pasteboard around the page, pixels
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
PASTEBOARD, PAPER = (214, 214, 214), (255, 255, 255)
MARGIN_GUIDE, FRAME_EDGE = (205, 120, 220), (140, 170, 230)
RIGHT_INDENT_TAB, LEADER = "\u0008", "…"
# What InDesign keeps in the text but never prints as a character: returns and line breaks, the
# anchors of tables, footnotes and anchored frames, and its other markers.
UNPRINTED = dict.fromkeys(map(ord, "\r\n\u0003\u0004\u0007\u0016\u0018\u0019\ufeff\ufffc"))


def watermark_colours():
    """UIColors value -> RGB, from the watermark tool's own colour table."""
    source = (ROOT / "plugins/morvex/watermark_script.cpp").read_text(encoding="utf-8")
    return {int(v): (int(r), int(g), int(b)) for r, g, b, v in re.findall(r"\{(\d+), (\d+), (\d+), (\d{10})\}", source)}


def rgb(swatch):
    """Screen colour of a swatch; None for no colour."""
    if not swatch or swatch["name"] in ("None", ""):
        return None
    if swatch["name"] == "Paper":
        return PAPER
    value = swatch.get("value") or [0, 0, 0, 100]
    if len(value) == 4:  # CMYK, as the colour pickers show it
        c, m, y, k = value
        return tuple(round((100 - a) * (100 - k) * 255 / 10000) for a in (c, m, y))
    return tuple(round(v) for v in value[:3])


def font(points):
    return ImageFont.truetype(FONT, max(6, round(points * SCALE)))


class Page:
    def __init__(self, page):
        self.page = page
        width = round(page["width"] * SCALE) + 2 * BORDER
        height = round(page["height"] * SCALE) + 2 * BORDER
        self.image = Image.new("RGB", (width, height), PASTEBOARD)
        self.draw = ImageDraw.Draw(self.image)

    def at(self, x, y):
        return (BORDER + x * SCALE, BORDER + y * SCALE)

    def paper(self):
        w, h = self.page["width"], self.page["height"]
        self.draw.rectangle([self.at(0, 0), self.at(w, h)], fill=PAPER, outline=(90, 90, 90))
        top, left, bottom, right = self.page["margins"]
        self.draw.rectangle([self.at(left, top), self.at(w - right, h - bottom)], outline=MARGIN_GUIDE)

    def corners(self, item):
        """The item's four corners, turned by its rotation about its centre."""
        top, left, bottom, right = item["bounds"]
        cx, cy = (left + right) / 2, (top + bottom) / 2
        turn = math.radians(-(item.get("rotation") or 0))
        points = []
        for x, y in ((left, top), (right, top), (right, bottom), (left, bottom)):
            dx, dy = x - cx, y - cy
            points.append(self.at(cx + dx * math.cos(turn) - dy * math.sin(turn), cy + dx * math.sin(turn) + dy * math.cos(turn)))
        return points

    def shape(self, item):
        fill, stroke = rgb(item["fill"]), rgb(item["stroke"])
        width = max(1, round((item.get("weight") or 0) * SCALE)) if stroke else 0
        top, left, bottom, right = item["bounds"]
        if item["kind"] == "GraphicLine":
            self.draw.line([self.at(left, top), self.at(right, bottom)], fill=stroke or (0, 0, 0), width=max(1, width))
        elif item["kind"] == "Oval" and not item.get("rotation"):
            self.draw.ellipse([self.at(left, top), self.at(right, bottom)], fill=fill, outline=stroke, width=width)
        else:
            self.draw.polygon(self.corners(item), fill=fill, outline=stroke, width=width)

    def text_frame(self, item):
        self.shape(item)
        if not rgb(item["stroke"]):
            self.draw.polygon(self.corners(item), outline=FRAME_EDGE)
        right = item["bounds"][3]
        for line in item["lines"]:
            text = line["text"].translate(UNPRINTED).replace("\t", "  ")
            size, colour = line["size"], rgb(line["color"]) or (0, 0, 0)
            face = font(size)
            x, y = self.at(line["x"], line["baseline"])
            if RIGHT_INDENT_TAB in text:  # the page number flush right, a leader before it
                head, tail = text.split(RIGHT_INDENT_TAB, 1)
                self.draw.text((x, y), head, font=face, fill=colour, anchor="ls")
                end = self.at(right, line["baseline"])[0]
                tail_x = end - self.draw.textlength(tail, font=face)
                start = x + self.draw.textlength(head, font=face)
                dots = LEADER * max(0, int((tail_x - start) / self.draw.textlength(LEADER, font=face)) - 1)
                self.draw.text((tail_x - 2, y), dots, font=face, fill=colour, anchor="rs")
                self.draw.text((tail_x, y), tail, font=face, fill=colour, anchor="ls")
            else:
                self.draw.text((x, y), text, font=face, fill=colour, anchor="ls")

    def watermark(self, mark):
        """The document's watermark: its text centred on the page, turned and see-through."""
        colour = watermark_colours().get(int(mark["color"]), (128, 128, 128)) if str(mark["color"]).isdigit() else (128, 128, 128)
        face = font(mark["size"])
        box = self.draw.textbbox((0, 0), mark["text"], font=face)
        layer = Image.new("RGBA", (box[2] + 8, box[3] + 8), (0, 0, 0, 0))
        ImageDraw.Draw(layer).text((4, 4), mark["text"], font=face, fill=colour + (round(255 * mark["opacity"] / 100),))
        layer = layer.rotate(mark["rotation"], expand=True, resample=Image.BICUBIC)
        cx, cy = self.at(self.page["width"] / 2, self.page["height"] / 2)
        self.image.paste(layer, (round(cx - layer.width / 2), round(cy - layer.height / 2)), layer)

    def render(self):
        self.paper()
        for item in self.page["items"]:
            (self.text_frame if item["kind"] == "TextFrame" else self.shape)(item)
        if self.page.get("watermark"):
            self.watermark(self.page["watermark"])
        return self.image


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page = json.loads(Path(sys.argv[1]).read_text(encoding="utf-8"))
    Page(page).render().save(sys.argv[2])


if __name__ == "__main__":
    main()
