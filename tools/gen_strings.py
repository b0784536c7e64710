#!/usr/bin/env python3
"""Writes a module's STRINGTABLE from its texts file.

texts file: lines "n<TAB>Simplified<TAB>Traditional<TAB>English"; '#' lines are comments;
"\\n" in a text is a line break; {name} is replaced by a --set name=value build setting.
Text n of language L gets the resource id 1000 * L + n.
"""
import argparse
import sys


def read_texts(path, settings):
    texts = {}
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4 or not fields[0].isdigit() or not 1 <= int(fields[0]) <= 999:
                sys.exit(f"{path}:{lineno}: expected n and three texts")
            n = int(fields[0])
            if n in texts:
                sys.exit(f"{path}:{lineno}: text {n} given twice")
            rows = []
            for text in fields[1:]:
                for key, value in settings.items():
                    text = text.replace("{" + key + "}", value)
                rows.append(text)
            texts[n] = rows
    return texts


def rc_literal(text):
    out = []
    for part in text.split("\\n"):
        out.append(part.replace("\\", "\\\\").replace('"', '""'))
    # A narrow literal: windres decodes it by the file's code page (UTF-8), while its L""
    # literals take the bytes one by one.
    return '"' + "\\n".join(out) + '"'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("texts")
    ap.add_argument("output")
    ap.add_argument("--set", action="append", default=[], metavar="NAME=VALUE")
    args = ap.parse_args()
    settings = dict(s.split("=", 1) for s in args.set)
    texts = read_texts(args.texts, settings)
    lines = ["// Generated from " + args.texts.split("/")[-1] + "; do not edit.",
             "#pragma code_page(65001)", "STRINGTABLE", "BEGIN"]
    for lang in (1, 2, 3):
        for n in sorted(texts):
            lines.append(f"    {1000 * lang + n}, {rc_literal(texts[n][lang - 1])}")
    lines.append("END")
    with open(args.output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
