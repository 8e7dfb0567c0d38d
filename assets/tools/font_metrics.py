"""Measures text in an OpenType or TrueType font and fits it into a box."""

import struct
from pathlib import Path

LINE_HEIGHT = 1.2  # in ems
OVERHANG = 0.15  # in ems: a slanted letter leans out of its advance width
SMALLEST_SIZE = 15  # in px: anything smaller is not read on a phone


class Font:
    def __init__(self, path: Path):
        self._data = path.read_bytes()
        self._tables = {}
        for index in range(self._read("H", 4)[0]):
            tag, _, offset = self._read("4sII", 12 + 16 * index)
            self._tables[tag.decode()] = offset
        (units_per_em,) = self._read("H", self._tables["head"] + 18)
        (count,) = self._read("H", self._tables["hhea"] + 34)
        advances = self._read(f"{2 * count}H", self._tables["hmtx"])[::2]
        self._ems = {
            chr(code): advances[min(glyph, count - 1)] / units_per_em
            for code, glyph in self._glyphs()
            if glyph
        }

    def fit(self, text: str, size: int, width: float, height: float) -> tuple[int, list[str]]:
        """The largest font size up to `size` at which `text` fits the box, and its lines."""
        if missing := set(text) - set(self._ems) - {"\n"}:
            raise ValueError(f"the font has no {sorted(missing)} for {text!r}")
        for size in range(size, SMALLEST_SIZE - 1, -1):
            room = width / size
            lines = self._wrap(text, room)
            if max(map(self._width, lines)) <= room and len(lines) * LINE_HEIGHT * size <= height:
                return size, self._balance(text, lines)
        raise ValueError(f"{text!r} does not fit {width:g} x {height:g} at a readable size")

    def _width(self, line):
        return sum(self._ems[letter] for letter in line) + OVERHANG

    def _wrap(self, text, room):
        lines = []
        for paragraph in text.split("\n"):
            first, *rest = paragraph.strip().split(" ")
            lines.append(first)
            for word in rest:
                if self._width(f"{lines[-1]} {word}") <= room:
                    lines[-1] += f" {word}"
                else:
                    lines.append(word)
        return lines

    def _balance(self, text, lines):
        """Narrows the text while it keeps its number of lines, so that no word is left alone."""
        while True:
            widest = max(map(self._width, lines))
            narrower = self._wrap(text, widest - 0.01)
            if len(narrower) > len(lines) or max(map(self._width, narrower)) >= widest:
                return lines
            lines = narrower

    def _read(self, layout, offset):
        return struct.unpack_from(">" + layout, self._data, offset)

    def _glyphs(self):
        """Yields (code point, glyph) from the font's character map of format 4."""
        cmap = self._tables["cmap"]
        maps = (cmap + self._read("I", cmap + 8 + 8 * i)[0] for i in range(self._read("H", cmap + 2)[0]))
        table = next(offset for offset in maps if self._read("H", offset)[0] == 4)
        (stride,) = self._read("H", table + 6)
        for segment in range(table + 14, table + 14 + stride, 2):
            (last,) = self._read("H", segment)
            first, delta, jump = (self._read("H", segment + 2 + n * stride)[0] for n in (1, 2, 3))
            for code in range(first, min(last, 0xFFFE) + 1):
                if not jump:
                    yield code, (code + delta) & 0xFFFF
                elif glyph := self._read("H", segment + 2 + 3 * stride + jump + 2 * (code - first))[0]:
                    yield code, (glyph + delta) & 0xFFFF
