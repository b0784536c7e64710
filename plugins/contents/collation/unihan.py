"""Readings and stroke counts of the basic CJK block from Unihan (Debian's unicode-data)."""
import bz2
import os
import unicodedata
from dataclasses import dataclass

FIRST, LAST = 0x4E00, 0x9FA5
TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}
# ü and ê sort right after u and e, as in the usual pinyin collation.
VARIANT_MARKS = {"\u0308": 1, "\u0302": 2}


@dataclass(frozen=True, order=True)
class Reading:
    """A pinyin reading, ordered by syllable (base letters, then ü/ê variant) and then tone (5 = neutral)."""
    base: str
    variant: int
    tone: int
    text: str

    @property
    def syllable(self):
        return (self.base, self.variant)

    @property
    def letter(self):
        return self.base[0].upper()


def parse_reading(text):
    base, variant, tone = [], 0, 5
    for ch in unicodedata.normalize("NFD", text):
        if ch in TONE_MARKS:
            tone = TONE_MARKS[ch]
        elif ch in VARIANT_MARKS:
            variant = VARIANT_MARKS[ch]
        else:
            base.append(ch)
    return Reading("".join(base), variant, tone, text)


@dataclass
class Character:
    code: int
    strokes: int
    common: list      # kMandarin: the customary reading first
    listed: list      # kHanyuPinyin readings not in kMandarin

    @property
    def char(self):
        return chr(self.code)

    @property
    def primary(self):
        return self.common[0] if self.common else None

    @property
    def readings(self):
        return self.common + self.listed


def _fields(directory, name, wanted):
    path = os.path.join(directory, name)
    opener = bz2.open if path.endswith(".bz2") else open
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t")
            cp = int(code[2:], 16)
            if field in wanted and FIRST <= cp <= LAST:
                yield cp, field, value


def _existing(directory, stem):
    for name in (stem + ".txt.bz2", stem + ".txt"):
        if os.path.exists(os.path.join(directory, name)):
            return name
    raise FileNotFoundError(f"{stem}.txt(.bz2) not found in {directory} (Debian package unicode-data)")


def load(directory):
    """All 20902 characters U+4E00..U+9FA5 in code order."""
    strokes, mandarin, hanyu = {}, {}, {}
    for cp, _, value in _fields(directory, _existing(directory, "Unihan_IRGSources"), {"kTotalStrokes"}):
        strokes[cp] = int(value.split()[0])   # the first value is the one for mainland forms
    for cp, field, value in _fields(directory, _existing(directory, "Unihan_Readings"),
                                    {"kMandarin", "kHanyuPinyin"}):
        if field == "kMandarin":
            mandarin[cp] = value.split()
        else:
            hanyu[cp] = [r for entry in value.split() for r in entry.split(":")[1].split(",")]
    chars = []
    for cp in range(FIRST, LAST + 1):
        common = [parse_reading(r) for r in mandarin.get(cp, [])]
        listed = []
        for r in hanyu.get(cp, []):
            reading = parse_reading(r)
            if reading not in common and reading not in listed:
                listed.append(reading)
        chars.append(Character(cp, strokes[cp], common, listed))
    return chars

