"""Portraits, put together from a face, hair, gear and a uniform. The origin lies between the eyes."""
import dataclasses
import random

from drawing import (Svg, at, blurred, box, circle, clipped, darker, ellipse, fade, generator, halo, lighter, linear,
                     mirrored, mix, path, radial, star_outline, stroke)

INK, GOLD, PLATE = "141826", "F2BC4C", "C4D0E2"
SKINS = {
    "pale": "F4D2BC", "fair": "EDBC9A", "tan": "D49C70", "brown": "A86C48", "dark": "74482F", "blue": "7FB4E0",
    "jade": "86C4A0", "lilac": "B8A0DC", "steel": "C0CAD8"
}
HAIR_COLORS = {
    "black": "262638", "brown": "5C3A26", "auburn": "A8442A", "blond": "E0B860", "grey": "9CA4B4", "white": "E4EAF4",
    "teal": "2CA8B4", "plum": "8444A8"
}


def symmetric(half):
    """A closed outline from its right half: a start on the axis, then the three points of each cubic curve."""
    numbers = [float(number) for number in half.split()]
    points = list(zip(numbers[::2], numbers[1::2]))
    whole = points[1:] + [(-x, y) for x, y in reversed(points[:-1])]
    return f"M{points[0][0]} {points[0][1]}C" + " ".join(f"{x} {y}" for x, y in whole) + "z"


FACES = {
    "soft": symmetric("0 -29  13 -29 19.5 -21 19.5 -8  19.5 2 19 9 15.5 16  12 22 5.5 28 0 28"),
    "lean": symmetric("0 -29  13 -29 19.5 -21 19.5 -8  19.5 2 19 11 16 19  12 25 6.5 30.5 0 30.5"),
    "square": symmetric("0 -29  14 -29 20.5 -21 20.5 -8  20.5 4 20.5 13 18.5 20  13 27 9 31 0 31"),
}
TORSO = symmetric("0 30  8 30 12 32 15 37  24 42 38 43 46 49  56 57 58 90 60 125  40 125 20 125 0 125")
CROWN = "M-21 2C-26-22-17-35 0-35C17-35 26-22 21 2"
LONG = symmetric("0 -35  20 -35 27 -20 27 0  27 18 33 34 29 52  20 56 10 50 0 50")

# What hangs behind the head, and what lies over it.
HAIRSTYLES = {
    "bald": ("", ""),
    "crop": ("", "M-20.5-1C-23-22-16-32 0-32C16-32 23-22 20.5-1L18-6L16.5-17C8-21-8-21-16.5-17L-18-6z"),
    "swept": ("", "M-20.5 1C-26-16-22-30-12-33C-4-41 16-39 21-29"
              "C26-22 23-10 20.5 1L18-5L16-17C8-15-4-18-10-22C-14-19-17-13-18-5z"),
    "spiky": ("", "M-20.5 1L-25-14L-22-17L-27-26L-18-28L-18-38L-8-34L-2-43L4-35L15-40"
              "L16-31L26-29L22-20L25-14L20.5 1L17-12L12-16L9-9L4-17L-3-9L-5-17L-13-11L-15-15L-18-7z"),
    "crest": ("", "M-7-19C-10-28-8-38 2-44C3-40 9-38 8-30C8-26 8-22 7-19L0-16z"),
    "curls": ("M-22 10a9 9 0 0 1-7-15a10 10 0 0 1 1-17a11 11 0 0 1 13-14a13 13 0 0 1 15-4"
              "a13 13 0 0 1 15 4a11 11 0 0 1 13 14a10 10 0 0 1 1 17a9 9 0 0 1-7 15z",
              "M-21-3C-24-24-14-33 0-33C14-33 24-24 21-3"
              "a7 7 0 0 1-5-10a7 7 0 0 1-9-5a8 8 0 0 1-14 0a7 7 0 0 1-9 5a7 7 0 0 1-5 10z"),
    "bob": (symmetric("0 -35  20 -35 27 -20 27 0  27 12 28 20 21 27  14 27 8 25 0 25"),
            "M-19 25C-29 12-29-35 0-35C29-35 29 12 19 25C16 14 19 2 16-9L7-10L5-16L3-10L-16-9C-19 2-16 14-19 25z"),
    "long": (LONG, "M-22 42C-30 20-31-35 0-35C29-35 30 10 24 40"
             "C17 26 21 6 16-6C8-9-2-15-6-22C-10-16-16-10-17-2C-19 12-15 28-22 42z"),
    "bun": ("M-11-32a11.5 11 0 1 1 22 0z", CROWN + "C18-6 12-16 0-21C-12-16-18-6-21 2z"),
    "tail": ("M6-32C22-46 38-30 34-6C32 12 40 24 30 42C30 28 20 18 22-4z",
             CROWN + "C20-6 17-14 12-19C6-10-6-7-14-8C-17-4-18 6-18 14z"),
    "side": (symmetric("0 -33  18 -33 23 -20 23 0  23 6 22 10 20 14  14 14 8 14 0 14"),
             "M-19 26C-32 6-28-37 2-36C18-36 24-22 20.5-3L16-17L10-21C6-11-4-7-14-5C-18 4-15 16-19 26z"),
}
BEARDS = {
    "full": "M-20.5 3C-21 22-13 36 0 37C13 36 21 22 20.5 3"
    "C18 12 14 16 9 15C6 13 3 13 0 14C-3 13-6 13-9 15C-14 16-18 12-20.5 3z",
    "goatee": "M-8 17C-5 13.5-2 14 0 14.6C2 14 5 13.5 8 17C9.5 26 6 33 0 35C-6 33-9.5 26-8 17z",
    "moustache": "M-11 20C-9 14-3 13 0 14.6C3 13 9 14 11 20C7 18 3 17.6 0 17C-3 17.6-7 18-11 20z",
}


@dataclasses.dataclass
class Person:
    """The colours and choices of one portrait."""
    face: str
    skin: str
    hair: str
    style: str
    suit: str
    color: str
    eyes: str
    mood: str

    @property
    def shade(self):
        return mix(self.skin, "3C1C40", .42)


def _shaded(outline, color, p, detail=""):
    """A form lit from the upper left, with a rim of the accent colour on its right."""
    if not outline:
        return ""
    rim = path(outline, "none", linear((.72, fade(p.color, 0)), (1, fade(lighter(p.color, .4), .95)), towards=(1, 0)),
               2.8)
    return (path(outline, linear(lighter(color, .14), color, darker(color, .45), towards=(1, .5)))
            + clipped(detail + rim, outline) + path(outline, "none", darker(color, .72), .6))


def _uniform(p, pips):
    trim = GOLD if pips > 2 else PLATE
    seams = mirrored(
        stroke("M15 39L19 64L12 125M40 66L42 125", darker(p.suit, .55), .9)
        + stroke("M22 70L36 67M22 74L32 72", p.color, 1.4))
    front = path("M-12 36L0 46L12 36L13 62L7 125H-7L-13 62z", darker(p.suit, .5)) + stroke("M0 46V125", trim, .9)
    pauldron = (path("M25 41C36 40 47 44 53 52L56 68C48 59 38 55 28 54z", linear(lighter(p.suit, .45), p.suit),
                     darker(p.suit, .7), .7) + stroke("M28 54C38 55 48 59 56 68", trim, 1.5)
                + stroke("M31 46Q40 46 46 51", p.color, 1.5))
    collar = path("M10 25L15.5 29L18 41L2 48L1 39C6 37 9 33 10 25z", linear(lighter(p.suit, .2), darker(p.suit, .25)),
                  trim, .8)
    stars = "".join(at(-35 + 5 * k, 61, path(star_outline(5, 2.4, 1), trim)) for k in range(pips))
    width = 8 if p.face == "soft" else 10
    neck = path(box(-width, 16, 2 * width, 26), linear(darker(p.shade, .2), (.55, p.shade), (1, p.skin)))
    return _shaded(TORSO, p.suit, p, front + seams) + neck + mirrored(pauldron + collar) + stars


def _eye(p):
    soft = p.face == "soft"
    top = -3.9 if soft else -2.8
    lid = f"M4.4 1.2C5.8 {top} 11.5 {top} 14.2 -.2"
    opening = lid + "C12 2.8 7.4 2.8 4.4 1.2z"
    shine = radial(lighter(p.eyes, .35), darker(p.eyes, .4), centre=(.5, .8), reach=.7)
    iris = circle(9, -.1, 2.5, shine) + circle(9, -.2, 1.1, INK)
    inner, outer = {"calm": (-5.6, -6), "stern": (-3.8, -6.8), "glad": (-6.4, -5.8)}[p.mood]
    thick = 1.3 if soft else 2.5
    brow = path(f"M3.4 {inner}Q11 {outer - 1.8} 16 {outer + 1.2}Q11 {outer - 2.4 - thick} 3.8 {inner - thick}z",
                darker(p.hair, .35))
    return (ellipse(9, -1.6, 7.4, 4.8, radial(fade(p.shade, .75), fade(p.shade, 0))) + path(opening, "F0EEF0")
            + clipped(iris + stroke(lid, fade(INK, .3), 2.4), opening)
            + stroke(lid + ("l1.2-1" if soft else ""), INK, 1.15 if soft else .85) + brow)


def _mouth(p):
    lip = mix(p.skin, "B0344C", .6 if p.face == "soft" else .25)
    corner = {"calm": 18.6, "stern": 19.6, "glad": 17.6}[p.mood] - (p.face == "soft")
    middle = 19.2 - (p.face == "soft")
    upper = f"M-5.6 {corner}Q-2 {middle - 2.4} 0 {middle - 1.4}Q2 {middle - 2.4} 5.6 {corner}"
    return (path(f"{upper}Q0 {middle + 5.6}-5.6 {corner}z", lip)
            + stroke(f"M-6 {corner}Q0 {2 * middle - corner} 6 {corner}", darker(lip, .55), .7)
            + stroke(f"M-2 {middle + 1.4}h2.6", fade("white", .3), .7))


def _head(p, beard):
    outline, fringe = FACES[p.face], HAIRSTYLES[p.style][1]
    ear = path("M18.5-2C24-6 24.5 6 18 11z", mix(p.skin, p.shade, .45), darker(p.skin, .6), .5)
    modelling = blurred(
        path("M13-30C17-14 14-4 16 5C13 11 10 13 9 21L2 33H30V-30z", fade(p.shade, .6))
        + path("M-21 8L-13 14L-11 26H-21z", fade(p.shade, .3)) + ellipse(-10, 7, 5, 3, fade("white", .16))
        + ellipse(-4, -14, 9, 4, fade("white", .16)), 1.3)
    fringe_shadow = at(.6, 2.2, path(fringe, fade(p.shade, .6))) if fringe else ""
    nose = (path("M1.4-2C1.6 4 3 7 4 10.4L0 13L-3.4 11.2L1 10.6z", fade(p.shade, .62))
            + stroke("M-.8 2V8.6", fade("white", .3), 1)
            + stroke("M-3.2 11.2L-1.6 11.6M3.2 11.2L1.6 11.6", darker(p.shade, .4), .8))
    stubble = path(BEARDS["full"], fade(p.hair, .3)) if beard == "stubble" else ""
    glints = circle(-9.8, -1, .6, "white") + circle(8.2, -1, .6, "white")
    skin = _shaded(outline, p.skin, p, path(outline, fade(p.skin, .7)) + modelling + fringe_shadow + stubble)
    return mirrored(ear) + skin + mirrored(_eye(p)) + glints + nose + _shaded(BEARDS.get(beard), p.hair, p) + _mouth(p)


def _hair(outline, p, dimmed=0.0):
    rng = random.Random(p.style)
    strands = "".join(
        stroke(f"M{x * .2 - 4} -40Q{x * 1.15} -30 {x * 1.1} {rng.uniform(-12, 45):.0f}",
               fade(rng.choice((lighter(p.hair, .4), darker(p.hair, .6))), .4), .7) for x in range(-30, 31, 3))
    sheen = blurred(stroke("M-18-20Q-9-31 7-28", fade(lighter(p.hair, .6), .6), 3), 1.4)
    return _shaded(outline, darker(p.hair, dimmed), p, sheen + ("" if p.style == "curls" else strands))


def _glowing(shape, color):
    return blurred(shape(color), 1.4) + shape(lighter(color, .5))


def _visor(p):
    glass = "M-21.5-5.5Q0-8.5 21.5-5.5L20 4Q10 7.5 3.5 5L0 2.6L-3.5 5Q-10 7.5-20 4z"
    return (
        path(glass, linear(fade(lighter(p.color, .3), .9), fade(darker(p.color, .4), .75)), lighter(p.color, .6), .7)
        + clipped(stroke("M-14 8L-5-9M-9 8L0-9", fade("white", .4), 2), glass)
        + mirrored(path(box(20, -7, 4, 12), PLATE, INK, .6)))


def _headset(p):
    return (stroke("M-23 6Q-21 19-9 20", INK, 1.4) + _glowing(lambda color: circle(-8.6, 20, 1.4, color), p.color)
            + mirrored(
                path("M19.5-7h4l3 4v9l-3 4h-4z", linear(PLATE, "56657E"), INK, .6) + stroke("M23.6-2v7", p.color, 1.3)))


def _cap(p):
    top = symmetric("0 -42  12 -42 26 -38 29 -30  28 -25 23 -22 21 -15  14 -17 7 -18 0 -18")
    return (_shaded(top, mix(p.suit, "white", .12), p) + path("M-21.6-22Q0-27 21.6-22L21-14Q0-18-21-14z", INK)
            + path("M-22-15Q0-20 22-15Q16-7 0-7.6Q-16-7-22-15z", linear("39445E", INK), INK, .5)
            + stroke("M-20-16Q0-20 20-16", GOLD, 1.2)
            + at(0, -31,
                 mirrored(path("M3-1L12-3L9 1L3 3z", GOLD)) + path(star_outline(5, 5, 2.2), lighter(GOLD, .3))))


def _helmet(p):
    shell = symmetric("0 -38  20 -38 28 -24 28 -4  28 12 25 24 14 31  15 22 19 12 18.5 -4  18 -14 10 -13 0 -11")
    stripe = path("M-5-40H5L4-11H-4z", p.suit) + mirrored(stroke("M10-36L13-22L24-14", fade(INK, .4), .7))
    return (_shaded(shell, PLATE, p, stripe) + mirrored(ellipse(26, 2, 4, 8, "39445E", INK, .6))
            + _glowing(lambda color: mirrored(stroke("M26.4-2v8M8-16l8-1", color, 1.4)), p.color))


def _hood(p):
    cloth = symmetric("0 -42  18 -38 30 -20 31 4  32 22 30 34 4 48  14 32 22 20 20 0  19 -14 10 -22 0 -23")
    return _shaded(cloth, p.suit, p, mirrored(stroke("M4 48C14 32 22 20 20 0C19-14 10-22 0-23", GOLD, 3)))


def _mask(p):
    guard = "M-19 8L-6 9L0 5L6 9L19 8L16 22L6 32H-6L-16 22z"
    return _shaded(guard, "56657E", p) + _glowing(lambda color: stroke("M-4 16v9M0 14v13M4 16v9", color, 1.1), p.color)


def _patch(p):
    cover = path("M3.4-4L15.4-2.6C15.4 7 4 7.4 3.4-4z", linear("39445E", INK), INK, .6)
    return stroke("M-19-15L20 4", INK, 1.3) + cover


def _implant(p):
    housing = path("M3.6-6L16-9L20.5-4V9L13 10L4 4z", linear(PLATE, "56657E"), INK, .6)
    return housing + circle(10, 0, 4.2, INK) + _glowing(lambda color: circle(10, 0, 2.2, color), p.color)


def _glasses(p):
    lens = path("M3-3.6H16.4L15.4 4.6H5z", fade(p.color, .2), INK, .9)
    return mirrored(lens + stroke("M0-2H3M16.4-3L20-4", INK, .9))


def _circlet(p):
    metal = linear(lighter(GOLD, .5), darker(GOLD, .2))
    band = path("M-20-17L-7-17L0-27L7-17L20-17L19.6-14L0-12L-19.6-14z", metal, darker(GOLD, .6), .5)
    return band + _glowing(lambda color: at(0, -17.6, path(star_outline(2, 4, 2.4), color)), p.color)


def _marks(p):
    return _glowing(lambda color: mirrored(stroke("M8 6L11 9V15M13 5.6L15.4 8M0-17V-11", color, .9)), p.color)


def _wrinkles(p):
    return mirrored(stroke("M5.4 10.6Q9 14 9.4 19M6 4.4Q10 6 14 3.4M0-12.6H9M0-15.4H7", fade(p.shade, .7), .6))


def _scar(p):
    return stroke("M-12.6-11L-11.6-7M-10.4 4L-8.6 12", mix(p.skin, "8C2C3C", .55), 1.1)


def _earrings(p):
    return mirrored(circle(20.4, 13, 2.6, "none", GOLD, 1))


def _horns(p):
    return mirrored(path("M11-24C18-28 22-35 21-44C30-34 27-20 19-14z", linear("F4ECD8", p.shade), INK, .6))


UNDER_THE_HAIR = {"age": _wrinkles, "scar": _scar, "marks": _marks, "patch": _patch, "implant": _implant}
GEAR = {
    **UNDER_THE_HAIR, "visor": _visor, "headset": _headset, "cap": _cap, "helmet": _helmet, "hood": _hood,
    "mask": _mask, "glasses": _glasses, "circlet": _circlet, "earrings": _earrings, "horns": _horns
}


def _backdrop(p):
    lines = "".join(stroke(f"M{k} 60L{k + 60}-60", fade(p.color, .1), 2 + k % 7) for k in range(-110, 50, 19))
    return (path(box(-50, -50, 100, 110), linear(darker(p.color, .55), darker(p.color, .9))) + lines
            + halo(6, -4, 62, p.color, .85))


@generator(112)
def portrait(w, h, *, face="lean", skin="fair", hair="brown", style="crop", beard="", gear="", suit="2C4C84",
             color="cyan", eyes="4C84B4", mood="calm", pips=1, standing=False):
    """A head on a backdrop, or `standing`: down to the chest on nothing. `gear` is a list, bottom first."""
    p = Person(face, SKINS[skin], HAIR_COLORS[hair], style, suit, color, eyes, mood)
    behind, over = HAIRSTYLES[style]
    worn = gear.split(",") if gear else []
    on_skin = "".join(GEAR[name](p) for name in worn if name in UNDER_THE_HAIR)
    on_top = "".join(GEAR[name](p) for name in worn if name not in UNDER_THE_HAIR)
    figure = _hair(behind, p, .3) + _uniform(p, pips) + _head(p, beard) + on_skin + _hair(over, p) + on_top
    if standing:
        return Svg(figure, (-64, -50, 128, 128 * h / w))
    return Svg(_backdrop(p) + figure, (-48, -45, 96, 96 * h / w))
