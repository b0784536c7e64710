#!/usr/bin/env python3
"""Writes the manual as one self-contained HTML page: its four Markdown pages in order, with the
links between them turned into links within the page and every picture embedded.

usage: make_html.py zh|en OUT.html

zh is docs/manual/*.md, en is docs/manual/en/*.md. Python-Markdown (Debian's python3-markdown)
converts them; the page needs nothing beside it, so it can lie anywhere beside the program.
"""
import base64
import re
import sys
from pathlib import Path

import markdown
from markdown.extensions.toc import slugify_unicode

MANUAL = Path(__file__).resolve().parents[2] / "docs" / "manual"
PAGES = ["index", "contents", "morvex", "quellin"]
TITLES = {"zh": "Kestrix 排版手册", "en": "Kestrix typesetter's manual"}
LANG_TAGS = {"zh": "zh-Hans", "en": "en"}
STYLE = """
body { font-family: "Microsoft YaHei", "PingFang SC", "WenQuanYi Micro Hei", sans-serif;
       max-width: 56em; margin: 0 auto; padding: 1em 2em 4em; line-height: 1.6; color: #222; }
h1 { border-bottom: 2px solid #0d2f5a; padding-bottom: .2em; margin-top: 2.5em; }
h2 { border-bottom: 1px solid #ccc; margin-top: 2em; }
table { border-collapse: collapse; margin: .8em 0; }
th, td { border: 1px solid #bbb; padding: .3em .6em; vertical-align: top; }
th { background: #eef2f7; }
img { max-width: 100%; vertical-align: top; margin: .3em .6em .3em 0; }
code { background: #f2f2f2; padding: 0 .2em; }
nav { background: #eef2f7; padding: .5em 1em; }
"""
# A link to a page: of this language (turned into its place on this page) or, with "en/" or
# "../" before it, of the other (turned into the other language's page).
LINK = re.compile(r"\]\((\.\./|en/)?(" + "|".join(PAGES) + r")\.md(#[^)]*)?\)")
PICTURE = re.compile(r'src="([^"]+\.png)"')


def page_source(folder, name, other):
    """A page's Markdown, its links to the other pages turned into links to their place here."""
    text = (folder / f"{name}.md").read_text(encoding="utf-8")
    text = LINK.sub(lambda m: "](" + (other if m.group(1) else m.group(3) or "#page-" + m.group(2)) + ")", text)
    return f'<div id="page-{name}"></div>\n\n{text}\n\n'


def embed_pictures(html, folder):
    """Every picture as data in the page; a missing one (not made yet) stays a link, with a warning."""
    def data(match):
        picture = (folder / match.group(1)).resolve()
        if not picture.is_file():
            print(f"make_html.py: no picture {picture}", file=sys.stderr)
            return match.group(0)
        return 'src="data:image/png;base64,' + base64.b64encode(picture.read_bytes()).decode("ascii") + '"'

    return PICTURE.sub(data, html)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in TITLES:
        sys.exit(__doc__)
    language, out = sys.argv[1], Path(sys.argv[2])
    folder = MANUAL if language == "zh" else MANUAL / "en"
    other = ("manual-en.html", "English") if language == "zh" else ("manual.html", "简体中文")
    source = "".join(page_source(folder, name, other[0]) for name in PAGES)
    converter = markdown.Markdown(extensions=["tables", "toc"], extension_configs={"toc": {"slugify": slugify_unicode}})
    body = embed_pictures(converter.convert(source), folder)
    html = (f'<!DOCTYPE html>\n<html lang="{LANG_TAGS[language]}">\n<head>\n<meta charset="utf-8">\n'
            f"<title>{TITLES[language]}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
            f'<nav><a href="{other[0]}">{other[1]}</a></nav>\n{body}\n</body>\n</html>\n')
    out.write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
