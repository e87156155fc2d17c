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
    """The game counts in fractions of the page, from its bottom left."""
    return [{"x": round(x / page.width, 4), "y": round(1 - y / page.height, 4)} for x, y in points]


def make_page(number, land, orientation):
    page = Page(f"map/page{number}_{orientation.lower()}", portrait=orientation == "Portrait")
    land(page)
    (ASSETS / "art" / f"{page.name}.svg").write_text(page.svg())
    return {"Picture": page.name, "Tiles": fractions(page, page.tiles), "Path": fractions(page, page.trail)}


def main():
    record = {
        orientation: [make_page(number, land, orientation) for number, land in enumerate(LANDS, 1)]
        for orientation in ("Portrait", "Landscape")
    }
    one_point_a_line = re.sub(r'\{\s+("x": \S+)\s+("y": \S+)\s+\}', r"{\1 \2}", json.dumps(record, indent=2))
    (ASSETS / "settings" / "MapPages.json").write_text(one_point_a_line + "\n")


if __name__ == "__main__":
    main()
