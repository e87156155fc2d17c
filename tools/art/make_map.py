#!/usr/bin/env python3
"""Paints the level map's pages into assets/art/map, and writes where their tiles and trails lie to
assets/settings/MapPages.json. The lands are laid out in map_lands.py from the props of map_props.svg."""

import json
import re
from pathlib import Path

from map_lands import LANDS
from map_page import Page

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def fractions(page, points):
    """The game counts in fractions of the whole picture, from its bottom left."""
    width, height = page.right - page.left, page.bottom - page.top
    return [{"x": round((x - page.left) / width, 4), "y": round(1 - (y - page.top) / height, 4)} for x, y in points]


def make_page(number, land, orientation):
    page = Page(f"map/page{number}_{orientation.lower()}", portrait=orientation == "Portrait")
    land(page)
    (ASSETS / "art" / f"{page.name}.svg").write_text(page.svg())
    return {"Picture": page.name, "Tiles": fractions(page, page.tiles), "Path": fractions(page, page.trail)}


def main():
    settings = ASSETS / "settings" / "MapPages.json"
    names = json.loads(settings.read_text()).get("Names", []) if settings.exists() else []
    record = {"Names": names} | {
        orientation: [make_page(number, land, orientation) for number, land in enumerate(LANDS, 1)]
        for orientation in ("Portrait", "Landscape")
    }
    text = json.dumps(record, indent=2, ensure_ascii=False)
    text = re.sub(r'\{\s+("x": \S+)\s+("y": \S+)\s+\}', r"{\1 \2}", text)
    text = re.sub(r'"Names": \[\s+([^]]*?)\s+\]', lambda m: '"Names": [' + re.sub(r",\s+", ", ", m[1]) + "]", text)
    settings.write_text(text + "\n")


if __name__ == "__main__":
    main()
