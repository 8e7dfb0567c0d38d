"""Reads manifest.txt: which template, with which settings, makes which picture."""

import re
from dataclasses import dataclass
from pathlib import Path

LANGUAGES = ("en", "it", "de", "es", "fr")  # in the order of the game's language ids, from 1


@dataclass(frozen=True)
class Picture:
    template: str
    settings: dict[str, str]


def read_manifest(path: Path) -> dict[str, Picture]:
    """Every picture, by its file name without the extension."""
    pictures = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not (fields := line.partition("#")[0].split()):
            continue
        try:
            pattern, template, *assignments = fields
            settings = dict(assignment.split("=") for assignment in assignments)
            for name, variant in _variants(pattern, {"lang": LANGUAGES[0], **settings}):
                if name in pictures:
                    raise ValueError(f"{name} is made twice")
                pictures[name] = Picture(template, variant)
        except ValueError as error:
            raise ValueError(f"{path.name}:{number}: {error}") from error
    return pictures


def _variants(pattern, settings):
    """Yields (name, settings) for every way to fill in the braces of a name pattern."""
    if not (brace := re.search(r"\{(.*?)\}", pattern)):
        yield pattern, settings
        return
    for letters, extra in _choices(brace[1], settings):
        yield from _variants(pattern.replace(brace[0], letters, 1), settings | extra)


def _choices(axis, settings):
    if axis == "p":
        return [("", {}), ("p", {"state": "pressed"})]
    if axis in ("lang", "id"):
        return [
            ("" if (axis, number) == ("lang", 1) else str(number), {"lang": language})
            for number, language in enumerate(LANGUAGES, 1)
            if language != settings.get("except")
        ]
    if numbers := re.fullmatch(r"(\d+)\.\.(\d+)", axis):
        return [(str(n), {"n": str(n)}) for n in range(int(numbers[1]), int(numbers[2]) + 1)]
    raise ValueError(f"unknown pattern {{{axis}}}")
