#!/usr/bin/env python3
"""Builds the reading and stroke collation table from Unihan and writes its twelve script chunks
(dd_01.jsx .. dd_12.jsx) and the reading each character is filed under (readings.tsv), from which
make_readings.js makes the word readings and the check dd_check.jsx when the plug-ins are built.

usage: make_table.py [--unihan DIR] [--out DIR] [--report]
DIR of Unihan defaults to /usr/share/unicode (Debian package unicode-data); --out defaults to this
script's folder.
"""
import argparse
import os
import sys

import layout
import order
import unihan


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def readings_text(rows, filed):
    lines = ["# position\tcharacter\tfiled under\tstrokes\tcustomary reading (kMandarin)\n"]
    for position, char in enumerate(rows, 1):
        reading = filed[char.code][1]
        lines.append(f"{position}\t{char.char}\t{reading.text if reading else ''}\t{char.strokes}\t"
                     f"{char.primary.text if char.primary else ''}\n")
    return "".join(lines)


def report(rows, filed):
    moved = [(p, c) for p, c in enumerate(rows, 1)
             if c.primary and filed[c.code][1].syllable != c.primary.syllable]
    other_letter = [(p, c) for p, c in moved if filed[c.code][1].letter != c.primary.letter]
    print(f"filed under another syllable than the customary one: {len(moved)}")
    print(f"  of these in another letter bucket: {len(other_letter)}")
    for p, c in moved:
        print(f"  {p}\t{c.char}\tU+{c.code:04X}\t{c.primary.text} -> {filed[c.code][1].text}")
    print("without Mandarin reading:")
    for p, c in enumerate(rows, 1):
        if c.primary is None:
            print(f"  {p}\t{c.char}\tU+{c.code:04X}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unihan", default="/usr/share/unicode")
    parser.add_argument("--out", default=here)
    parser.add_argument("--report", action="store_true", help="list the characters not filed by their customary reading")
    args = parser.parse_args()

    chars = unihan.load(args.unihan)
    filed, pins = order.file_readings(chars)
    rows = order.arrange(chars, filed, pins)
    for k, text in enumerate(layout.chunks([(c.char, c.strokes) for c in rows]), 1):
        write(os.path.join(args.out, f"dd_{k:02d}.jsx"), text)
    write(os.path.join(args.out, "readings.tsv"), readings_text(rows, filed))
    if args.report:
        report(rows, filed)


if __name__ == "__main__":
    sys.exit(main())
