"""The plain pictures that windows are made of: icons, plates, discs, badges and SVG files."""
import pathlib

from drawing import (CENTRED, Svg, around, blurred, circle, clipped, cut_box, darker, fade, generator, lettering,
                     lighter, linear, path, polygon, radial, symbol)

BADGE_SHAPES = {
    "hex": polygon(around(6, 47)),
    "diamond": polygon(around(4, 48)),
    "round": "M-45 0a45 45 0 1 0 90 0a45 45 0 1 0-90 0z",
    "shield": "M0-47L40-35V2C40 24 22 38 0 47C-22 38-40 24-40 2V-35z",
}


def _caption(x, y, room, glyph, text, ink):
    if glyph:
        return symbol(x, y, glyph, min(room), ink)
    return lettering(x, y, text, min(room[1], 1.9 * room[0] / len(text)), ink) if text else ""


@generator(48)
def icon(w, h, *, glyph, color="text", glow=False):
    size = min(w, h) * (.76 if glow else 1)
    shape = symbol(w / 2, h / 2, glyph, size, color)
    return blurred(shape, size / 14) + shape if glow else shape


@generator(48)
def plate(w, h, *, fill="16294A,0A1428", edge="edge", line=1.5, cut=10.0, glow="", glyph="", text="", ink="text"):
    inset = 0 if edge == "none" else line / 2
    outline = cut_box(inset, inset, w - 2 * inset, h - 2 * inset, min(cut, w / 2, h / 2))
    inner_light = clipped(blurred(path(outline, "none", glow, 5), 3), outline) if glow else ""
    return (path(outline, linear(*fill.split(","))) + inner_light + path(outline, "none", edge, line)
            + _caption(w / 2, h / 2, (w * .66, h * .66), glyph, text, ink))


@generator(48)
def disc(w, h, *, fill="16294A,0A1428", edge="edge", line=1.5, glyph="", text="", ink="text"):
    radius = (min(w, h) - line) / 2
    return (circle(w / 2, h / 2, radius, linear(*fill.split(",")), edge, line)
            + _caption(w / 2, h / 2, (radius * 1.25, ) * 2, glyph, text, ink))


def bevelled(outline, color):
    """A metal rim of `color` round a dark enamel field, for an outline about the origin."""
    rim = linear(lighter(color, .65), color, darker(color, .5), towards=(.4, 1))
    field = radial(darker(color, .45), darker(color, .88), centre=(.5, .25), reach=.8)
    gloss = clipped(path("M-50-50H50V-14Q0-10-50 10z", fade("white", .09)), outline)
    return (path(outline, rim, darker(color, .8), 2)
            + f'<g transform="scale(.85)">{path(outline, field, darker(color, .75), 2)}{gloss}</g>')


@generator(48)
def badge(w, h, *, color="cyan", shape="hex", glyph="", text=""):
    room = (40, 40) if shape == "diamond" else (50, 50)
    return Svg(bevelled(BADGE_SHAPES[shape], color) + _caption(0, 0, room, glyph, text, lighter(color, .7)), CENTRED)


@generator(96)
def svg(w, h, *, file: pathlib.Path):
    source = file.read_text(encoding="utf-8")
    return source[source.index("<svg"):]
