"""Renders every picture of the manifest whose drawing has changed since the last run."""

import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from font_metrics import Font
from manifest import read_manifest
from templates import Templates

SOURCE = Path(__file__).resolve().parent.parent
# One converter runs on each core; threads of their own would only wait for each other.
ONE_THREAD = os.environ | {"RAYON_NUM_THREADS": "1"}


def render(drawing: bytes, svg: Path, png: Path, converter: str):
    if png.exists() and svg.exists() and svg.read_bytes() == drawing:
        return
    # The kept drawing vouches for its PNG, so it exists only beside a finished one.
    svg.unlink(missing_ok=True)
    run = subprocess.run([converter, "--output", png], input=drawing, env=ONE_THREAD, check=False)
    if run.returncode != 0:
        raise ValueError(f"{png.name} could not be rendered")
    svg.write_bytes(drawing)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--font", type=Path, required=True, help="the display font's file")
    parser.add_argument("--drawings", type=Path, required=True, help="folder for the expanded SVG files")
    parser.add_argument("--output", type=Path, required=True, help="folder for the PNG files")
    parser.add_argument("--converter", default="rsvg-convert")
    options = parser.parse_args()

    pictures = read_manifest(SOURCE / "manifest.txt")
    templates = Templates(SOURCE, pictures, Font(options.font))
    for folder, extension in ((options.drawings, "svg"), (options.output, "png")):
        folder.mkdir(parents=True, exist_ok=True)
        for path in folder.glob(f"*.{extension}"):
            if path.stem not in pictures:
                path.unlink()

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = [
            pool.submit(render, templates.expand(name), options.drawings / f"{name}.svg",
                        options.output / f"{name}.png", options.converter)
            for name in pictures
        ]
    for job in jobs:
        job.result()


if __name__ == "__main__":
    try:
        main()
    except (OSError, ValueError) as error:
        sys.exit(f"error: {error}")
