"""What generators are written with: the registry, the two kinds of layer, colours and SVG shorthand."""
import dataclasses
import functools
import hashlib
import math
import pathlib
import re

GENERATORS = {}
CENTRED = (-50, -50, 100, 100)
COLORS = {
    "text": "E6F1FF", "dim": "8FA6C4", "edge": "2E5C8F", "cyan": "3FD0FF", "amber": "FFB63D", "green": "4BE08B",
    "red": "FF5A64", "violet": "B48CFF", "steel": "B9C8DD", "white": "FFFFFF", "black": "000000", "none": "00000000"
}
GLYPH_TABLE = pathlib.Path("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss")
_definitions = {}


def generator(width, height=None):
    """Registers `function(w, h, *, parameters)` with its default design size.

    It returns a layer or a list of layers, bottom first; a plain string is SVG in design pixels. A parameter is read as
    the type of its default, or of its annotation. A parameter `phase` runs from 0 towards 1 over a sequence.
    """

    def register(function):
        if GENERATORS.setdefault(function.__name__, function) is not function:
            raise ValueError(f"two generators are called {function.__name__}")
        function.size = (width, height or width)
        return function

    return register


@dataclasses.dataclass
class Svg:
    """SVG elements; `view` (x, y, width, height) is stretched over the picture, and is the design size if not given."""
    body: str
    view: tuple = None

    def document(self, size, pixels):
        view = " ".join(map(str, self.view or (0, 0, *size)))
        used = "".join(_definitions.get(key, "") for key in sorted(set(re.findall(r"url\(#(\w+)\)", self.body))))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" viewBox="{view}" '
                f'preserveAspectRatio="none"><defs>{used}</defs>{self.body}</svg>')


@dataclasses.dataclass
class Paint:
    """Commands for the painter program, which draws what SVG cannot: lit models, planets, clouds and fire."""
    script: str


def css(color):
    """A colour name, RRGGBB or RRGGBBAA as SVG writes it. Gradients pass through."""
    if color.startswith(("url(", "#")):
        return color
    digits = COLORS.get(color, color)
    if not re.fullmatch(r"[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?", digits):
        raise ValueError(f"{color} is not a colour")
    return "#" + digits


def channels(color):
    return tuple(bytes.fromhex(css(color)[1:].ljust(8, "F")))


def mix(first, second, share):
    return "".join(f"{round(a + (b - a) * share):02X}" for a, b in zip(channels(first), channels(second)))


def lighter(color, share):
    return mix(color, "white", share)


def darker(color, share):
    """Towards the blue-black of space, so that shadows stay in the palette."""
    return mix(color, "050915", share)


def fade(color, alpha):
    return css(color)[1:7] + f"{round(255 * min(max(alpha, 0), 1)):02X}"


def _define(tag, attributes, body):
    key = "d" + hashlib.md5(f"{tag}{attributes}{body}".encode()).hexdigest()[:10]
    _definitions[key] = f'<{tag} id="{key}" {attributes}>{body}</{tag}>'
    return f"url(#{key})"


def _stops(stops):
    last = max(len(stops) - 1, 1)
    placed = [stop if isinstance(stop, tuple) else (k / last, stop) for k, stop in enumerate(stops)]
    return "".join(f'<stop offset="{offset:.3f}" stop-color="{css(color)[:7]}" '
                   f'stop-opacity="{channels(color)[3] / 255:.3f}"/>' for offset, color in placed)


def linear(*stops, towards=(0, 1)):
    """A gradient of evenly spread colours or (offset, colour) pairs; from top to bottom unless told otherwise."""
    return _define("linearGradient", f'x2="{towards[0]}" y2="{towards[1]}"', _stops(stops))


def radial(*stops, centre=(.5, .5), reach=.5):
    return _define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{reach}"', _stops(stops))


def blurred(body, amount):
    region = 'filterUnits="userSpaceOnUse" x="-1000" y="-1000" width="3000" height="3000"'
    blur = _define("filter", region, f'<feGaussianBlur stdDeviation="{amount}"/>')
    return f'<g filter="{blur}">{body}</g>'


def clipped(body, outline):
    clip = _define("clipPath", "", f'<path d="{outline}"/>')
    return f'<g clip-path="{clip}">{body}</g>'


def at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale})">{body}</g>'


def mirrored(body):
    """The elements and their reflection in x = 0."""
    return f'{body}<g transform="scale(-1 1)">{body}</g>'


def _style(fill, edge, line):
    stroke = f' stroke="{css(edge)}" stroke-width="{line}" stroke-linejoin="round"' if edge and edge != "none" else ""
    return f'fill="{css(fill)}"{stroke}'


def path(outline, fill="none", edge=None, line=1):
    return f'<path d="{outline}" {_style(fill, edge, line)}/>'


def stroke(outline, color, line=1):
    return f'<path d="{outline}" {_style("none", color, line)} stroke-linecap="round"/>'


def ellipse(x, y, rx, ry, fill="none", edge=None, line=1):
    return f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" {_style(fill, edge, line)}/>'


def circle(x, y, r, fill="none", edge=None, line=1):
    return ellipse(x, y, r, r, fill, edge, line)


def halo(x, y, r, color, alpha=1):
    """A soft light that needs no blur."""
    falloff = radial(*((k / 8, fade(color, alpha * (1 - k / 8)**2.2)) for k in range(9)))
    return circle(x, y, r, falloff)


def polygon(corners):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in corners) + "z"


def box(x, y, w, h):
    return f"M{x} {y}h{w}v{h}h{-w}z"


def cut_box(x, y, w, h, cut):
    """The house shape: a rectangle without its top left and bottom right corners."""
    return polygon([(x + cut, y), (x + w, y), (x + w, y + h - cut), (x + w - cut, y + h), (x, y + h), (x, y + cut)])


def around(count, radius, start=-90):
    """`count` points on a circle about the origin, the first at `start` degrees."""
    angles = (math.radians(start + 360 * k / count) for k in range(count))
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def star_outline(points, outer, inner):
    pairs = zip(around(points, outer), around(points, inner, -90 + 180 / points))
    return polygon(corner for pair in pairs for corner in pair)


def lettering(x, y, words, size, fill="text", spacing=0):
    """Bold text whose capitals are centred on (x, y)."""
    words = words.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{x:.2f}" y="{y + size * .33:.2f}" font-family="Play" font-weight="700" font-size="{size:.2f}" '
            f'letter-spacing="{spacing}" text-anchor="middle" fill="{css(fill)}">{words}</text>')


@functools.cache
def _codepoints():
    return dict(re.findall(r'"(\w+)": ([0-9a-f]+)', GLYPH_TABLE.read_text()))


def symbol(x, y, name, size, fill="text"):
    """A glyph of the icon font, centred on (x, y)."""
    if name not in _codepoints():
        raise ValueError(f"the icon font has no glyph {name}")
    return (f'<text x="{x - size / 2:.2f}" y="{y + size / 2:.2f}" font-family="Material Icons" font-size="{size:.2f}" '
            f'fill="{css(fill)}">&#x{_codepoints()[name]};</text>')
