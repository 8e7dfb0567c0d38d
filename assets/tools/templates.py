"""Turns an SVG template and its settings into an SVG drawing that stands alone."""

import configparser
import copy
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from font_metrics import LINE_HEIGHT, Font
from manifest import Picture

SVG = "{http://www.w3.org/2000/svg}"
ET.register_namespace("", SVG[1:-1])

VARIABLE = re.compile(r"var\(--([\w-]+)\)")
COMMON_PART = re.compile(r"\.\./common/\w+\.svg(?=#)")
BASELINE = 0.3  # in ems, below the middle of a line


class Templates:
    def __init__(self, source: Path, pictures: dict[str, Picture], font: Font):
        self._folder = source / "pictures"
        self._pictures = pictures
        self._font = font
        palette = (self._folder / "common/palette.css").read_text(encoding="utf-8")
        self._palette = dict(re.findall(r"--([\w-]+):\s*([^;]+);", palette))
        self._texts = configparser.ConfigParser(interpolation=None)
        self._texts.read_string((source / "texts.ini").read_text(encoding="utf-8"), "texts.ini")
        self._common = {
            part.get("id"): part
            for path in sorted(self._folder.glob("common/*.svg"))
            for part in _parse(path).iterfind(".//*[@id]")
        }

    def expand(self, name: str) -> bytes:
        """The finished drawing of the picture called `name`."""
        try:
            return ET.tostring(self._drawing(name), encoding="utf-8")
        except ValueError as error:
            raise ValueError(f"{name}.png ({self._pictures[name].template}.svg): {error}") from error

    def _drawing(self, name):
        picture = self._pictures[name]
        root = _parse(self._folder / f"{picture.template}.svg")
        self._apply(root, picture.settings)
        self._add_common_parts(root, picture.settings)
        for text in root.findall(f".//{SVG}text[@data-box]"):
            self._set_text(text, picture.settings["lang"])
        for number, image in enumerate(root.findall(f".//{SVG}image")):
            self._embed(image, f"i{number}-")
        return root

    def _apply(self, element, settings):
        """Drops what this variant does not show and fills in its variables."""

        def fill(text):
            return VARIABLE.sub(lambda match: fill(self._value(match[1], settings)), text)

        element.attrib = {key: COMMON_PART.sub("", fill(value)) for key, value in element.items()}
        element.text = element.text and fill(element.text)
        element[:] = [child for child in element if _holds(child.get("data-if", ""), settings)]
        for child in element:
            self._apply(child, settings)

    def _value(self, name, settings):
        # With the setting tint=blue, --tint is the palette's --blue and --tint-dark its --blue-dark.
        family, dash, shade = name.partition("-")
        if family == "tint" and family in settings:
            name = settings[family] + dash + shade
        if (value := settings.get(name, self._palette.get(name))) is None:
            raise ValueError(f"--{name} is neither a setting nor in the palette")
        return value

    def _add_common_parts(self, root, settings):
        defs = ET.SubElement(root, f"{SVG}defs")
        while missing := _missing_ids(root):
            if (name := min(missing)) not in self._common:
                raise ValueError(f"nothing has the id {name}")
            defs.append(copy.deepcopy(self._common[name]))
            self._apply(defs[-1], settings)

    def _set_text(self, element, language):
        """Wraps and shrinks a text into its box, which is centred on the text's y."""
        words = element.text
        if key := element.get("data-text"):
            if not (words := self._texts.get(key, language, fallback=None)):
                raise ValueError(f"texts.ini has no {language} for [{key}]")
        # French sets a space before these marks, but never breaks the line there.
        words = re.sub(r" (?=[!?:])", "\N{NO-BREAK SPACE}", words)
        width, height = map(float, element.get("data-box").split())
        size, lines = self._font.fit(words, int(element.get("font-size")), width, height)
        element.set("font-size", str(size))
        element.text = None
        for index, line in enumerate(lines):
            drop = (index - (len(lines) - 1) / 2) * LINE_HEIGHT + BASELINE
            y = float(element.get("y", 0)) + drop * size
            ET.SubElement(element, f"{SVG}tspan", x=element.get("x", "0"), y=f"{y:.1f}").text = line

    def _embed(self, image, prefix):
        """Puts the drawing of another picture in place of an <image>, so that it scales sharply."""
        name = image.attrib.pop("href").removesuffix(".png")
        if name not in self._pictures:
            raise ValueError(f"the manifest has no picture {name}")
        inner = self._drawing(name)
        for element in inner.iter():
            if "id" in element.attrib:
                element.set("id", prefix + element.get("id"))
            for key, _ in _references(element):
                element.set(key, element.get(key).replace("#", f"#{prefix}"))
        inner.set("viewBox", f"0 0 {inner.get('width')} {inner.get('height')}")
        for key in ("x", "y", "width", "height"):
            if key in image.attrib:
                inner.set(key, image.attrib.pop(key))
        image.tag = f"{SVG}g"
        image.append(inner)


def _parse(path):
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as error:
        raise ValueError(f"{path.name}: {error}") from error


def _references(element):
    """(attribute, id) for each part that an element refers to."""
    return [
        (key, value.partition("#")[2].rstrip(")"))
        for key, value in element.items()
        if value.startswith("#" if key == "href" else "url(#")
    ]


def _missing_ids(root):
    wanted = {name for element in root.iter() for _, name in _references(element)}
    return wanted - {element.get("id") for element in root.iter()}


def _holds(condition, settings):
    """Whether every term of a data-if holds: `key=a,b` (is one of) or `key!=a,b` (is none of)."""
    for term in condition.split():
        key, values = term.split("=")
        if (settings.get(key.rstrip("!")) in values.split(",")) == key.endswith("!"):
            return False
    return True
