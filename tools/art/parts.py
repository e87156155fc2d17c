"""Turns drawings that borrow from parts.svg into self-contained SVG files."""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
ART = HERE.parents[1] / "assets" / "art"
NAMESPACE = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')


def _elements(path):
    root = ET.parse(path).getroot()
    for element in root.iter():
        element.tag = element.tag.removeprefix(f"{{{NAMESPACE}}}")
    return list(root)


def _markup(element):
    return ET.tostring(element, encoding="unicode").strip()


PARTS = {part.get("id"): _markup(part) for part in _elements(HERE / "parts.svg")}


def read_drawing(path):
    """The markup inside the root element of an SVG file."""
    return "\n".join(_markup(element) for element in _elements(path))


def read_size(path):
    root = ET.parse(path).getroot()
    return root.get("width"), root.get("height")


def write_svg(path, width, height, body, parts=PARTS):
    """Writes body as an SVG file, with every one of parts that it refers to, directly or not."""
    used = {}
    pending = [body]
    while pending:
        for name in REFERENCE.findall(pending.pop()):
            if name in parts and name not in used:
                used[name] = parts[name]
                pending.append(parts[name])
    lines = [f'<svg xmlns="{NAMESPACE}" width="{width}" height="{height}" viewBox="0 0 {width} {height}">']
    if used:
        lines += ["<defs>", *used.values(), "</defs>"]
    lines += [body, "</svg>"]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
