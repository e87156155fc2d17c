#!/usr/bin/env python3
"""Composes assets/art/brand/ from the drawings in brand/, which may use any card face by its name."""

from make_cards import faces
from parts import ART, HERE, PARTS, read_drawing, read_size, write_svg


def main():
    parts = PARTS | {name: f'<g id="{name}">{body}</g>' for name, body in faces().items()}
    for source in sorted((HERE / "brand").glob("*.svg")):
        write_svg(ART / "brand" / source.name, *read_size(source), read_drawing(source), parts)


if __name__ == "__main__":
    main()
