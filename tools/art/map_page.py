"""One page of the level map: a canvas that knows where its trail and tiles are, and keeps them clear.

Coordinates are the picture's own: from the top left, y down.
"""

import math
import random
import re
from pathlib import Path
from xml.etree import ElementTree

SVG = "http://www.w3.org/2000/svg"
TRAIL_WIDTH = 62
TILE_CLEARANCE = 118
GROUND_COVER_HEIGHT = 30  # Props lower than this show no shading, so they may face either way.


def load_props():
    ElementTree.register_namespace("", SVG)
    return {prop.get("id"): prop for prop in ElementTree.parse(Path(__file__).with_name("map_props.svg")).getroot()}


PROPS = load_props()


def prop_size(name, scale):
    return [float(side) * scale for side in PROPS[name].get("data-size").split()]


def prop_definitions(markup):
    """The markup of every prop that `markup` uses, directly or through another."""
    found = {}
    pending = [markup]
    while pending:
        for name in re.findall(r'(?:href="|url\()#(\w+)', pending.pop()):
            if name in PROPS and name not in found:
                text = ElementTree.tostring(PROPS[name], encoding="unicode")
                found[name] = re.sub(r' (xmlns|data-size)="[^"]*"', "", text).strip()
                pending.append(text)
    return list(found.values())


def spline(points, closed=False, step=16):
    """Points about `step` apart on a Catmull-Rom curve; every given point is among them."""
    knots = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    curve = []
    for span in zip(knots, knots[1:], knots[2:], knots[3:]):
        count = max(2, round(math.dist(span[1], span[2]) / step))
        for t in (i / count for i in range(count)):
            curve.append(
                tuple(
                    b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                    for a, b, c, d in zip(*span)
                )
            )
    return curve if closed else [*curve, points[-1]]


def polyline(points):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def distance(point, curve):
    return min((math.dist(point, other) for other in curve), default=math.inf)


def encloses(outline, point):
    x, y = point
    edges = zip(outline, outline[1:] + outline[:1])
    return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges) % 2 == 1


def use(name, x, y, scale=1, colour=None, mirrored=False):
    tint = f' color="{colour}"' if colour else ""
    width = -scale if mirrored else scale
    return f'<use href="#{name}" transform="translate({x:.0f} {y:.0f}) scale({width:.2f} {scale:.2f})"{tint}/>'


class Tile(tuple):
    """A point of a route on which a tile stands."""

    def __new__(cls, x, y):
        return super().__new__(cls, (x, y))


class Page:
    def __init__(self, name, portrait):
        self.name = name
        self.portrait = portrait
        self.width, self.height = self.pick((1080, 1920), (1920, 1080))
        # Beyond the lands, the ground and the sky go on, so that the picture covers a tablet's screen too
        # with the tiles where a phone's shows them: 3:4 either way up.
        self.bleed_x, self.bleed_y = self.pick((180, 0), (0, 180))
        self.left, self.right = -self.bleed_x, self.width + self.bleed_x
        self.top, self.bottom = -self.bleed_y, self.height + self.bleed_y
        self.horizon = self.pick(470, 330)
        self.random = random.Random(name)
        self.tiles = []
        self.trail = []
        self._river = []
        self._islands = []
        self._gradients = []
        self._ground = []
        self._standing = []  # (y, markup), painted from the back to the front
        self._air = []
        self._landmarks = []  # (x, y, width, height)
        self._scattered = []  # (x, y, width)

    def pick(self, portrait, landscape):
        return portrait if self.portrait else landscape

    def route(self, portrait, landscape):
        points = self.pick(portrait, landscape)
        self.tiles = [point for point in points if isinstance(point, Tile)]
        # A trail that leaves the lands at a side runs on to the edge of the picture.
        if self.bleed_x and points[0][0] <= 0:
            points = [(self.left, points[0][1]), *points]
        if self.bleed_x and points[-1][0] >= self.width:
            points = [*points, (self.right, points[-1][1])]
        self.trail = spline(points)

    def svg(self):
        standing = [markup for _, markup in sorted(self._standing)]
        body = "\n".join(self._ground + standing + self._air)
        definitions = "\n".join(self._gradients + prop_definitions(body))
        width, height = self.right - self.left, self.bottom - self.top
        size = f'width="{width}" height="{height}" viewBox="{self.left} {self.top} {width} {height}"'
        return f'<svg xmlns="{SVG}" {size} preserveAspectRatio="none">\n<defs>\n{definitions}\n</defs>\n{body}\n</svg>\n'

    # The backdrop and the ground, painted in the order of the calls.

    def band(self, top, bottom, *colours):
        fill = self._gradient(colours)
        top = self.top if top <= 0 else top
        bottom = self.bottom if bottom >= self.height else bottom
        width = self.right - self.left
        self._ground.append(f'<rect x="{self.left}" y="{top}" width="{width}" height="{bottom - top}" fill="{fill}"/>')

    def sky(self, *colours):
        self.band(0, self.horizon + 60, *colours)

    def distant(self, name, colour, portrait, landscape):
        for x, y, scale in self.pick(portrait, landscape):
            self._ground.append(use(name, x, y, scale, colour))

    def stars(self, count):
        for _ in range(count):
            x, y = self.random.uniform(self.left, self.right), self.random.uniform(self.top, self.horizon * 0.65)
            self._ground.append(use("star", x, y, self.random.uniform(0.3, 1)))

    def hill(self, top, swell, depth, *colours):
        """A rolling ridge at about `top`, painted `depth` far down. Returns its crest."""
        phase = self.random.uniform(0, math.tau)
        length = self.random.uniform(130, 200)
        crest = [
            (x, top + swell * (math.sin(x / length + phase) + 0.5 * math.sin(x / length / 2.3 + 2 * phase)))
            for x in range(self.left, self.right + 1, 20)
        ]
        outline = polyline([*crest, (self.right, top + depth), (self.left, top + depth)])
        self._ground.append(f'<path d="{outline}Z" fill="{self._gradient(colours)}"/>')
        return crest

    def treeline(self, crest, name, scale, colours):
        for x, y in crest:
            if self.random.random() < 0.6:
                size = scale * self.random.uniform(0.7, 1.2)
                self._ground.append(use(name, x, y + self.random.uniform(8, 24), size, self.random.choice(colours)))

    def rolling_ground(self, *colours):
        """Ridge after ridge from the horizon to the bottom, each light on its crest and darker below."""
        for top in range(self.horizon, self.bottom - 60, 250):
            self.hill(top, 14 if top == self.horizon else 36, 370, *colours)

    def river(self, portrait, landscape, bank, water, shimmer):
        self._river = spline(self._beyond_bleed(self.pick(portrait, landscape)))
        for colour, width in ((bank, 104), (water, 82), (shimmer, 44)):
            self._stroke(self._river, colour, width)
        for shift, dashes in ((-16, "26 110"), (15, "16 150")):
            current = [(x + shift, y + shift) for x, y in self._river]
            self._stroke(current, "#fff", 4, f' stroke-opacity=".6" stroke-dasharray="{dashes}"')

    def islands(self, portrait, landscape):
        self._islands = [spline(outline, closed=True) for outline in self.pick(portrait, landscape)]
        layers = (  # colour, spread, drop
            ("#4cc3d4", 130, 14),
            ("#7fdcdc", 70, 12),
            ("#f2fffc", 24, 12),
            ("#dcb878", 4, 11),
            ("#f8e3ac", 1, 0),
        )
        for colour, spread, drop in layers:
            for island in self._islands:
                self._stroke([(x, y + drop) for x, y in island + island[:1]], colour, spread, fill=colour)

    def lawns(self, portrait, landscape):
        for outline in self.pick(portrait, landscape):
            lawn = spline(outline, closed=True)
            for colour, drop in (("#62ad58", 8), ("#92d06c", 0)):
                self._stroke([(x, y + drop) for x, y in lawn], colour, 1, fill=colour)

    def pave(self, edge, surface, grit):
        """Paints the trail, with a clearing for each tile and a bridge wherever it crosses water."""
        for colour, grow, drop in ((edge, 6, 3), (surface, 0, 0)):
            for stretch in self._stretches(wet=False):
                self._stroke([(x, y + drop) for x, y in stretch], colour, TRAIL_WIDTH + 2 * grow)
            for x, y in self.tiles:
                radii = f'rx="{116 + grow}" ry="{102 + grow}"'
                self._ground.append(f'<ellipse cx="{x}" cy="{y + 22 + drop}" {radii} fill="{colour}"/>')
        pebbles = [(x + self.random.uniform(-20, 20), y + self.random.uniform(-20, 20)) for x, y in self.trail[::2]]
        marks = "".join(f"M{x:.0f} {y:.0f}h{self.random.randint(2, 8)}" for x, y in pebbles if not self._is_wet((x, y)))
        self._ground.append(f'<path d="{marks}" stroke="{grit}" stroke-width="6" stroke-linecap="round"/>')
        for stretch in self._stretches(wet=True):
            self._bridge(stretch)

    # Props.

    def landmark(self, name, portrait, landscape, colour=None):
        """Places a prop by hand, at each (x, y, scale); scattered props then leave it in view."""
        for x, y, scale in self.pick(portrait, landscape):
            self._landmarks.append((x, y, *prop_size(name, scale)))
            self._standing.append((y, use(name, x, y, scale, colour)))

    def scatter(self, count, kinds, afloat=False):
        """Places up to `count` props where there is room. `kinds` maps a prop to the colours it comes in."""
        for _ in range(count * 40):
            name = self.random.choice(list(kinds))
            x, y = self.random.uniform(self.left, self.right), self.random.uniform(self.horizon + 34, self.bottom + 60)
            scale = self._scale_at(y) * self.random.uniform(0.85, 1.15)
            if self._try_place(name, x, y, scale, self.random.choice(kinds[name] or [None]), afloat):
                count -= 1
                if count == 0:
                    return

    def sprinkle(self, name, count, top):
        """Floats a prop in the air, in front of everything."""
        for _ in range(count):
            x, y = self.random.uniform(self.left, self.right), self.random.uniform(top, self.bottom)
            self._air.append(use(name, x, y, self.random.uniform(0.5, 1.2)))

    def _beyond_bleed(self, points):
        """The line with its ends drawn on in their directions, past the bleed, so that it leaves the picture."""
        reach = max(self.bleed_x, self.bleed_y) + 120
        if not reach:
            return points

        def onward(end, before):
            length = math.dist(end, before) or 1
            return tuple(e + (e - b) / length * reach for e, b in zip(end, before))

        return [onward(points[0], points[1]), *points, onward(points[-1], points[-2])]

    def _scale_at(self, y):
        return 0.62 + 0.55 * (y - self.horizon) / (self.height - self.horizon)

    def _try_place(self, name, x, y, scale, colour=None, afloat=False):
        width, height = prop_size(name, scale)
        fits = (
            self._has_room(x, y, width, height)
            and all(self._is_wet((x + side * width / 2, y + side * 10)) == afloat for side in (-1, 0, 1))
            and self._spares_trail(x, y, width, height)
        )
        if fits:
            self._scattered.append((x, y, width))
            mirrored = height < GROUND_COVER_HEIGHT and self.random.random() < 0.5
            self._standing.append((y, use(name, x, y, scale, colour, mirrored)))
        return fits

    def _has_room(self, x, y, width, height):
        hides_landmark = any(
            abs(x - other_x) < (width + other_width) * 0.5 and -other_height - 10 < y - other_y < height + 6
            for other_x, other_y, other_width, other_height in self._landmarks
        )
        return not hides_landmark and all(
            math.hypot(x - other_x, 1.2 * (y - other_y)) > (width + other_width) * 0.36
            for other_x, other_y, other_width in self._scattered
        )

    def _spares_trail(self, x, y, width, height):
        return all(
            distance(point, self.trail) > TRAIL_WIDTH / 2 + width * 0.4
            and distance(point, [(tile_x, tile_y + 22) for tile_x, tile_y in self.tiles]) > TILE_CLEARANCE + width * 0.35
            for point in ((x, y), (x, y - height * 0.4), (x, y - height * 0.8))
        )

    def _is_wet(self, point):
        if self._islands:
            return not any(encloses(island, point) for island in self._islands)
        return distance(point, self._river) < 54

    def _stretches(self, wet):
        """The runs of the trail over water, or over land. One over water reaches a little onto each bank."""
        runs = []
        start = None
        for index, matches in enumerate([self._is_wet(point) == wet for point in self.trail] + [False]):
            if matches and start is None:
                start = index
            elif not matches and start is not None:
                reach = 2 if wet else 0
                runs.append(self.trail[max(0, start - reach) : index + reach])
                start = None
        return runs

    def _bridge(self, stretch):
        self._stroke([(x, y + 14) for x, y in stretch], "#14303a", 84, ' stroke-opacity=".25"', cap="butt")
        self._stroke(stretch, "#6d4630", 88, cap="butt")
        self._stroke(stretch, "#a9703f", 74, cap="butt")
        self._stroke(stretch, "#d9a566", 74, ' stroke-dasharray="14 4"', cap="butt")

    def _stroke(self, points, colour, width, extra="", cap="round", fill="none"):
        self._ground.append(
            f'<path d="{polyline(points)}" fill="{fill}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{extra}/>'
        )

    def _gradient(self, colours):
        """A paint that runs through the colours from top to bottom."""
        if len(colours) == 1:
            return colours[0]
        name = f"wash{len(self._gradients)}"
        stops = "".join(
            f'<stop offset="{index / (len(colours) - 1):.2f}" stop-color="{colour}"/>' for index, colour in enumerate(colours)
        )
        self._gradients.append(f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>')
        return f"url(#{name})"
