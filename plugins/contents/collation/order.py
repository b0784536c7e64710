"""Puts the 20902 characters in reading order so that the letter buckets and the fixed rows hold,
with as few characters as possible read otherwise than by their customary reading.

Characters are ordered by syllable; within a syllable by tone, stroke count and code. A fixed row
keeps its position inside its syllable even when its tone would put it elsewhere. Which reading a
polyphonic character is filed under is a minimum cost flow: characters flow into ranges of
syllables (a letter bucket, cut at the syllables of its fixed rows), whose sizes the bucket bounds
and fixed positions limit.
"""
from collections import defaultdict

import layout
from min_cost_flow import MinCostFlow

DEVIATION = 1_000_000   # filing a character under another syllable than its customary one
FREQUENT, LESS_FREQUENT = 20, 10   # ... made dearer for the everyday characters of GB 2312 and Big5
NOT_CURRENT = 5         # ... and for readings that only the historical dictionary lists


def frequency_weight(char):
    """FREQUENT for level 1 of GB 2312 or Big5, LESS_FREQUENT for their level 2, else 0."""
    weight = 0
    for codec, level2 in (("gb2312", b"\xd8"), ("big5", b"\xc9")):
        try:
            code = char.encode(codec)
        except UnicodeEncodeError:
            continue
        weight = max(weight, FREQUENT if code < level2 else LESS_FREQUENT)
    return weight


class Ranges:
    """The syllable ranges: each letter bucket cut before and after the syllable of each fixed row."""

    def __init__(self, pins):
        self.buckets = layout.buckets()
        self.pinned = defaultdict(list)          # letter -> sorted pinned syllables
        for letter, syllable in sorted({(r.letter, r.syllable) for _, r, _ in pins}):
            self.pinned[letter].append(syllable)
        self.first_range = {}
        count = 0
        for letter, _, _ in self.buckets:
            self.first_range[letter] = count
            count += 2 * len(self.pinned[letter]) + 1
        self.count = count

    def of(self, reading):
        index = 0
        for syllable in self.pinned[reading.letter]:
            if reading.syllable < syllable:
                break
            index += 1 if reading.syllable == syllable else 2
            if reading.syllable == syllable:
                break
        return self.first_range[reading.letter] + index

    def limits(self, pins):
        """(bucket letter, range indices, most characters) for the ranges before and after each
        fixed syllable, leaving out the limits that the fixed rows themselves already imply."""
        out = []
        for letter, first, last in self.buckets:
            base = self.first_range[letter]
            end = base + 2 * len(self.pinned[letter]) + 1
            for k, syllable in enumerate(self.pinned[letter]):
                at = base + 2 * k + 1
                positions = [p for _, r, p in pins if r.syllable == syllable]
                before, after = min(positions) - first, last - max(positions)
                size = last - first + 1
                if before < size - len(positions):
                    out.append((letter, range(base, at), before))
                if after < size - len(positions):
                    out.append((letter, range(at + 1, end), after))
        return out


def _pin_reading(char, position):
    letter = next(l for l, first, last in layout.buckets() if first <= position <= last)
    for reading in char.readings:
        if reading.letter == letter:
            return reading
    raise ValueError(f"{char.char} at {position}: no reading starting with {letter}")


def _cheapest(char, readings):
    """(cost, reading) of filing char under the cheapest of the given readings."""
    best = None
    for reading in readings:
        if reading.syllable == char.primary.syllable:
            cost = 0
        else:
            cost = DEVIATION + frequency_weight(char.char) + (0 if reading in char.common else NOT_CURRENT)
        if best is None or cost < best[0]:
            best = (cost, reading)
    return best


def file_readings(chars):
    """Returns {code: (range index, reading or None)} and the fixed rows as (code, position)."""
    by_char = {c.char: c for c in chars}
    pins = []
    for ch, position, strokes in layout.FIXED_ROWS:
        char = by_char[ch]
        if char.strokes != strokes:
            raise ValueError(f"{ch}: Unihan gives {char.strokes} strokes, the fixed row {strokes}")
        pins.append((char, _pin_reading(char, position), position))
    ranges = Ranges(pins)
    pinned_ranges = {ranges.of(r) for _, r, _ in pins}
    pinned_reading = {c.code: r for c, r, _ in pins}

    # Characters with the same choices form one class of interchangeable supply.
    classes = defaultdict(list)
    for char in chars:
        if char.code in pinned_reading:
            reading = pinned_reading[char.code]
            options = ((ranges.of(reading), _cheapest(char, [reading])[0]),)
        elif char.primary is None:        # no Mandarin reading: fills any range but a fixed syllable
            options = tuple((i, 0) for i in range(ranges.count) if i not in pinned_ranges)
        else:
            by_range = defaultdict(list)
            for reading in char.readings:
                by_range[ranges.of(reading)].append(reading)
            options = tuple(sorted((i, _cheapest(char, rs)[0]) for i, rs in by_range.items()))
        classes[options].append(char)

    net = MinCostFlow()
    source, sink = net.node(), net.node()
    up = {}       # node -> (edge towards the sink, next node)

    def chain(node, parent, capacity):
        up[node] = (net.edge(node, parent, capacity, 0), parent)

    bucket_node = {}
    for letter, first, last in ranges.buckets:
        bucket_node[letter] = net.node()
        chain(bucket_node[letter], sink, last - first + 1)
    limits = sorted(ranges.limits(pins), key=lambda lim: len(lim[1]))
    limit_node = [net.node() for _ in limits]
    for k, (letter, members, most) in enumerate(limits):
        wider = [j for j in range(k + 1, len(limits)) if set(limits[j][1]) & set(members)]
        if any(not set(members) <= set(limits[j][1]) for j in wider):
            raise ValueError(f"limits of bucket {letter} overlap without nesting")
        chain(limit_node[k], limit_node[wider[0]] if wider else bucket_node[letter], most)
    range_node = []
    for letter, _, _ in ranges.buckets:
        base = ranges.first_range[letter]
        for i in range(base, base + 2 * len(ranges.pinned[letter]) + 1):
            range_node.append(net.node())
            inner = [k for k, lim in enumerate(limits) if i in lim[1]]
            chain(range_node[i], limit_node[inner[0]] if inner else bucket_node[letter], len(chars))

    edges = {}
    for options, members in classes.items():
        node = net.node()
        supply = net.edge(source, node, len(members), 0)
        for i, cost in options:
            edges[options, i] = net.edge(node, range_node[i], len(members), cost)
        # Customary readings first, as far as their ranges have room: free, so still optimal.
        for i, cost in options:
            if cost == 0:
                path, at = [supply, edges[options, i]], range_node[i]
                while at != sink:
                    handle, at = up[at]
                    path.append(handle)
                net.push(path)
    net.run(source, sink, len(chars))
    if sum(net.flow(edges[o, i]) for o in classes for i, _ in o) != len(chars):
        raise ValueError("the bucket bounds and fixed rows cannot all be met with these readings")

    filed = {}
    for options, members in classes.items():
        slots = []
        for i, cost in sorted(options, key=lambda o: (o[1], o[0])):
            slots += [i] * net.flow(edges[options, i])
        for char, i in zip(members, slots):
            if char.code in pinned_reading:
                filed[char.code] = (i, pinned_reading[char.code])
            elif char.primary is None:
                filed[char.code] = (i, None)
            else:
                filed[char.code] = (i, _cheapest(char, [r for r in char.readings if ranges.of(r) == i])[1])
    return filed, [(c.code, p) for c, _, p in pins]


def arrange(chars, filed, pins):
    """The characters in reading order: by range, then syllable, tone, strokes and code (characters
    without a reading after the syllables of their range); the fixed rows at their positions."""
    def key(char):
        i, reading = filed[char.code]
        if reading is None:
            return (i, 1, "", 0, 0, char.strokes, char.code)
        return (i, 0, reading.base, reading.variant, reading.tone, char.strokes, char.code)

    fixed = dict(pins)
    ordered = sorted((c for c in chars if c.code not in fixed), key=key)
    by_code = {c.code: c for c in chars}
    for code, position in sorted(pins, key=lambda pin: pin[1]):
        ordered.insert(position - 1, by_code[code])
    return ordered
