"""The fixed shape of the table: letter buckets, rows at fixed positions, chunk bounds, script text."""

SIZE = 20902
# Letter buckets of the reading order: the first bucket whose bound is larger than a position
# holds it; Z holds the rest.
BUCKET_BOUNDS = [("A", 200), ("B", 1087), ("C", 2408), ("D", 3411), ("E", 3590), ("F", 4206),
                 ("G", 5029), ("H", 6098), ("J", 7709), ("K", 8263), ("L", 9825), ("M", 10627),
                 ("N", 11105), ("O", 11139), ("P", 11755), ("Q", 12777), ("R", 13102), ("S", 14396),
                 ("T", 15285), ("W", 15928), ("X", 17252), ("Y", 19216), ("Z", SIZE + 1)]
# Rows whose place is fixed: character, reading position, stroke count.
FIXED_ROWS = [("锕", 1, 12), ("錒", 2, 15), ("啊", 3, 10), ("阿", 4, 7), ("一", 18127, 1),
              ("丁", 3087, 2), ("中", 20192, 4), ("国", 4974, 8), ("画", 5625, 8), ("畫", 5630, 12),
              ("鼻", 549, 14), ("齉", 10711, 36), ("作", 20902, 7)]
CHUNK_LAST = [1900, 3742, 5590, 7430, 9267, 11047, 12790, 14534, 16276, 18021, 19763, 20902]
CHUNK_LIMIT = 32767
DIRECTIVE = '#targetengine "kestrixindex"\n'
TABLE_START = "var dd=[];"


def buckets():
    """(letter, first position, last position) in order."""
    out, first = [], 1
    for letter, bound in BUCKET_BOUNDS:
        out.append((letter, first, bound - 1))
        first = bound
    return out


def statement(char, position, strokes):
    return f'dd["{char}"]=[{position},{strokes}];'


def chunks(rows):
    """rows: characters with their strokes in reading order. Returns the twelve chunk texts,
    chunk 1 without the directive line (it is put in front when the chunk is sent)."""
    texts, first = [], 1
    for k, last in enumerate(CHUNK_LAST):
        head = TABLE_START if k == 0 else DIRECTIVE
        body = "".join(statement(c, p, s) for p, (c, s) in enumerate(rows[first - 1:last], first))
        text = head + body
        sent = len(text) + (len(DIRECTIVE) if k == 0 else 0)
        if sent > CHUNK_LIMIT:
            raise ValueError(f"chunk {k + 1} has {sent} characters as sent, more than {CHUNK_LIMIT}")
        texts.append(text)
        first = last + 1
    return texts

