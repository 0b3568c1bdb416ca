"""Builds solids for the painter to light. x is forward, y is to the left, z is up; angles are in degrees."""
import contextlib
import math
import random
import typing

from drawing import Paint, around, css


class Material(typing.NamedTuple):
    """`plating` and `windows` are the sizes of its panels and of its lit panes, 0 for none."""
    color: str
    gloss: float = .35
    glow: float = 0
    plating: float = 0
    windows: float = 0
    window_color: str = "FFE2A6"

    @property
    def bare(self):
        """Without panels, for small parts."""
        return self._replace(plating=0)

    def command(self):
        finish = f"{self.gloss} {self.glow} {self.plating} {self.windows}"
        return f"material {_hex(self.color)} {finish} {_hex(self.window_color)}"


def light(color, glow=1.7):
    return Material(color, 0, glow)


WHITE = Material("D5DEEC", plating=7)
STEEL = Material("8C9CB8", plating=6)
SLATE = Material("4A5876", plating=5)
DARK = Material("262F45", gloss=.25)
CHROME = Material("B4C2D8", gloss=.9)
GOLD = Material("FFC247", gloss=.9)
GLASS = Material("14508C", gloss=1, glow=.3)
ROCK = Material("7A7280", gloss=.03)


def _hex(color):
    return css(color)[1:7]


def _rotate(a, b, degrees):
    cosine, sine = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return a * cosine - b * sine, a * sine + b * cosine


def _inset(outline, amount):
    """The outline with every side moved inwards."""
    edges = list(zip(outline, outline[1:] + outline[:1]))
    amount = math.copysign(amount, sum(a[0] * b[1] - a[1] * b[0] for a, b in edges))
    normals = [((a[1] - b[1]) / math.dist(a, b), (b[0] - a[0]) / math.dist(a, b)) for a, b in edges]
    moved = []
    for (x, y), before, after in zip(outline, normals[-1:] + normals, normals):
        reach = amount / max(1 + before[0] * after[0] + before[1] * after[1], .25)
        moved.append((x + (before[0] + after[0]) * reach, y + (before[1] + after[1]) * reach))
    return moved


class Model:
    """Faces and lamps, out to `reach` from the z axis. `at` and its kin move what is added inside them."""

    def __init__(self, seed=0):
        self.rng = random.Random(seed)
        self.reach = 0
        self._lines = []
        self._moves = []
        self._scale = 1
        self._material = None

    def seen(self, yaw=0, pitch=90, distance=0, span=0, margin=.05, target=(0, 0, 0)):
        """The layer that shows the model, `span` units wide or fitted; a `distance` gives it perspective."""
        view = " ".join(f"{value:.2f}" for value in (yaw, pitch, distance, span, margin, *target))
        return Paint("\n".join([f"model {view}", *self._lines, "end"]))

    @contextlib.contextmanager
    def at(self, x=0, y=0, z=0, turn=0, tilt=0, roll=0, scale=1, stretch=(1, 1, 1)):
        """Rolls about x, tilts z towards x, turns about z, then moves."""

        def place(point):
            px, py, pz = (value * factor * scale for value, factor in zip(point, stretch))
            py, pz = _rotate(py, pz, roll)
            pz, px = _rotate(pz, px, tilt)
            px, py = _rotate(px, py, turn)
            return px, py, pz

        self._moves.append((place((1, 0, 0)), place((0, 1, 0)), place((0, 0, 1)), (x, y, z)))
        self._scale *= scale
        yield
        self._scale /= scale
        self._moves.pop()

    def both_sides(self):
        """Runs the loop's body twice, mirrored, with the same random choices."""
        state = self.rng.getstate()
        for side in (1, -1):
            self.rng.setstate(state)
            with self.at(stretch=(1, side, 1)):
                yield side

    def radially(self, count, start=0):
        for k in range(count):
            with self.at(turn=start + 360 * k / count):
                yield k

    def _placed(self, point):
        x, y, z = point
        for a, b, c, d in reversed(self._moves):
            x, y, z = (a[0] * x + b[0] * y + c[0] * z + d[0], a[1] * x + b[1] * y + c[1] * z + d[1],
                       a[2] * x + b[2] * y + c[2] * z + d[2])
        self.reach = max(self.reach, math.hypot(x, y))
        return f"{x:.2f} {y:.2f} {z:.2f}"

    def _face(self, corners, smooth=False):
        self._lines.append(f"face {smooth:d} {len(corners)} {' '.join(corners)}")

    def loft(self, rings, material, smooth=False, capped=True):
        """A skin over convex rings with the same number of corners."""
        if material != self._material:
            self._material = material
            self._lines.append(material.command())
        rings = [[self._placed(point) for point in ring] for ring in rings]
        for lower, upper in zip(rings, rings[1:]):
            for k in range(len(lower)):
                self._face([lower[k - 1], lower[k], upper[k], upper[k - 1]], smooth)
        for cap in (rings[0], rings[-1]) if capped else ():
            self._face(cap)

    def slab(self, outline, bottom, top, material, bevel=.6):
        """A convex outline, raised, with a bevelled top."""
        outline = list(outline)
        levels = ((outline, bottom), (outline, top - min(bevel, top - bottom)), (_inset(outline, bevel), top))
        self.loft([[(x, y, z) for x, y in ring] for ring, z in levels], material)

    def block(self, centre, size, material, taper=1):
        """A box with eased edges that stands on `centre`; `taper` narrows its top."""
        (x, y, z), (length, width, height) = centre, size
        ease = min(min(length, width) * .12, height * .4)

        def ring(level, share, shrink):
            a, b = length / 2 * share - shrink, width / 2 * share - shrink
            quarter = [(a, b - ease), (a - ease, b), (ease - a, b), (-a, b - ease)]
            return [(x + px * side, y + py * side, z + level) for side in (1, -1) for px, py in quarter]

        self.loft([ring(0, 1, 0), ring(height - ease * .7, taper, 0), ring(height, taper, ease * .7)], material)

    def lathe(self, centre, profile, material, sides=24, capped=True):
        """(radius, height) pairs turned about the vertical through `centre`; round from 12 sides up."""
        x, y, z = centre
        rings = [[(x + px, y + py, z + height) for px, py in around(sides, radius, 180 / sides)]
                 for radius, height in profile]
        self.loft(rings, material, sides >= 12, capped)

    def drum(self, centre, radius, height, material, sides=24, taper=1):
        ease = min(radius * .1, height * .35)
        self.lathe(centre, [(radius, 0), (radius * taper, height - ease), (radius * taper - ease, height)], material,
                   sides)

    def dome(self, centre, radius, material, height=None, start=0):
        steps = [math.radians(angle) for angle in range(start, 91, 15)]
        self.lathe(centre, [(radius * math.cos(a), (height or radius) * math.sin(a)) for a in steps], material)

    def ball(self, centre, radius, material):
        self.dome(centre, radius, material, start=-90)

    def hoop(self, centre, radius, width, height, material, sides=36):
        """A flat ring of a bevelled section that stands on `centre`."""
        ease = min(width, height) * .25
        inner, outer = radius - width / 2, radius + width / 2
        section = [(outer, 0), (outer, height - ease), (outer - ease, height), (inner + ease, height),
                   (inner, height - ease), (inner, 0), (outer, 0)]
        self.lathe(centre, section, material, sides, capped=False)

    def rod(self, start, end, radius, material, sides=6, tip=None):
        dx, dy, dz = (b - a for a, b in zip(start, end))
        with self.at(*start, turn=math.degrees(math.atan2(dy, dx)),
                     tilt=math.degrees(math.atan2(math.hypot(dx, dy), dz))):
            self.lathe((0, 0, 0), [(radius, 0), (radius if tip is None else tip, math.dist(start, end))], material,
                       sides)

    def barrel(self, start, profile, material, sides=16):
        """(radius, distance) pairs turned about the forward line through `start`."""
        with self.at(*start, tilt=90):
            self.lathe((0, 0, 0), profile, material, sides)

    def hull(self, sections, material, y=0, z=0, deck=.55):
        """A faceted body along x; each section is (x, half width, half height)."""
        shape = [(1, .25), (deck, 1), (-deck, 1), (-1, .25), (-1, -.25), (-deck, -.9), (deck, -.9), (1, -.25)]
        self.loft([[(x, y + a * width, z + b * height) for a, b in shape] for x, width, height in sections], material)

    def crystal(self, base, radius, height, material, lean=0, turn=0):
        with self.at(*base, turn=turn, tilt=lean):
            self.lathe((0, 0, 0), [(radius * .7, 0), (radius, height * .72), (0, height)], material, 6)

    def boulder(self, centre, radius, material=ROCK, flat=.8):

        def corner(latitude, longitude):
            reach = radius * self.rng.uniform(.84, 1.12)
            x, y = _rotate(reach * math.cos(latitude), 0, longitude + self.rng.uniform(-10, 10))
            return x, y, reach * math.sin(latitude) * flat

        with self.at(*centre, turn=self.rng.uniform(0, 360), tilt=self.rng.uniform(-25, 25), stretch=(1.15, .9, 1)):
            self.loft([[corner(math.radians(latitude), 36 * k + latitude) for k in range(10)]
                       for latitude in range(-75, 76, 25)], material)

    def lamp(self, position, radius, color, power=2.0, cast=0.0):
        self._lines.append(f"lamp {self._placed(position)} {_hex(color)} {radius * self._scale:.2f} {power:.2f} {cast}")

    def ray(self, start, end, radius, color, power=1.0, fading=True):
        """A streak of light, such as an engine's flame."""
        steps = max(int(math.dist(start, end) / radius * 4), 2)
        for k in range(steps):
            left = 1 - k / steps if fading else 1
            self.lamp([a + (b - a) * k / steps for a, b in zip(start, end)], radius * (.45 + .55 * left), color,
                      power * left**1.2)
