#!/usr/bin/env python3
"""Composes assets/art/cards/ from parts.svg and the portraits in courts/.

A covered card shows only its top 27% in a column and its left 38% in the waste's fan,
so the rank and a suit mark lie wholly within each of those strips.
"""

from parts import ART, HERE, read_drawing, write_svg

WIDTH, HEIGHT = 250, 350
HALO_MARGIN = 20
RED, BLACK, GOLD = "#c8232c", "#1c2431", "#e2aa3c"
INKS = {"hearts": RED, "diamonds": RED, "clubs": BLACK, "spades": BLACK}
ACE, JACK, KING = 1, 11, 13
PEN = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'


def pip(suit, x, y, height):
    return f'<use href="#{suit}" transform="translate({x} {y}) scale({height / 100})" fill="{INKS[suit]}"/>'


def indices(suit, number):
    rank = f'<use href="#rank{number}" x="24" y="23" {PEN} stroke="{INKS[suit]}" stroke-width="14.5"/>'
    return [rank, pip(suit, 200, 50, 70), pip(suit, 33, 119, 34)]


def picture(suit, number):
    if number == ACE:
        # A club's waist is too narrow for the filigree, which goes in its top leaf.
        filigree = "translate(125 200) scale(.95)" if suit == "clubs" else "translate(125 231) scale(1.3)"
        return [
            '<use href="#wreath" x="125" y="230"/>',
            pip(suit, 125, 230, 116),
            f'<use href="#filigree" transform="{filigree}"/>',
        ]
    if number < JACK:
        return [pip(suit, 125, 234, 156)]
    return [
        '<g transform="translate(125 207)"><g clip-path="url(#in-arch)">',
        read_drawing(HERE / "courts" / f"{suit}_{number}.svg"),
        f'</g><use href="#arch" fill="none" stroke="{GOLD}" stroke-width="3"/></g>',
    ]


def face(suit, number):
    return "\n".join(['<use href="#blank"/>', *picture(suit, number), *indices(suit, number)])


def faces():
    return {f"{suit}_{number}": face(suit, number) for suit in INKS for number in range(ACE, KING + 1)}


def slot(mark):
    return f'<use href="#slot"/>\n<g {PEN} stroke="#fff" opacity=".42">{mark}</g>'


def outline(spread, paint):
    """The card's shape grown by spread, centred in a halo's box."""
    corner = HALO_MARGIN - spread
    return (
        f'<rect x="{corner}" y="{corner}" width="{WIDTH + 2 * spread}" height="{HEIGHT + 2 * spread}"'
        f' rx="{20 + spread}" {paint}/>'
    )


def shadow():
    # Stacked translucent shapes look like a blur and rasterise much faster.
    return "\n".join(outline(spread, f'opacity="{(19 - spread) * 0.0028:.4f}"') for spread in range(18, -5, -2))


def shine():
    glow = [
        outline(width / 2, f'fill="none" stroke="#ffc840" stroke-width="{width}" stroke-opacity=".13"')
        for width in range(19, 5, -2)
    ]
    rim = outline(2, 'fill="none" stroke="#ffc231" stroke-width="11"')
    glint = outline(4, 'fill="none" stroke="#fff0b8" stroke-width="3"')
    return "\n".join([*glow, rim, glint])


def main():
    cards = faces()
    cards["back"] = '<use href="#back"/>'
    cards["slot_column"] = '<use href="#slot"/>'
    cards["slot_foundation"] = slot('<use href="#rank1" transform="translate(84 129) scale(1.7)" stroke-width="11"/>')
    cards["slot_stock"] = slot('<path d="M177 190A54 54 0 1 1 163 137L178 153M180 116V155H141" stroke-width="17"/>')
    cards["slot_waste"] = slot('<use href="#sparkle" transform="translate(125 175) scale(3.4)" fill="#fff" stroke="none"/>')
    for name, body in cards.items():
        write_svg(ART / "cards" / f"{name}.svg", WIDTH, HEIGHT, body)
    for name, body in {"shadow": shadow(), "shine": shine()}.items():
        write_svg(ART / "cards" / f"{name}.svg", WIDTH + 2 * HALO_MARGIN, HEIGHT + 2 * HALO_MARGIN, body)


if __name__ == "__main__":
    main()
