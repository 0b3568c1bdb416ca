"""Flat insignia: skills, sciences, guild and camp emblems, ranks and the logo."""
from drawing import (CENTRED, Svg, around, at, blurred, circle, clipped, cut_box, darker, ellipse, fade, generator,
                     halo, lettering, lighter, linear, mirrored, path, polygon, radial, star_outline, stroke, symbol)
from generators.basic import BADGE_SHAPES, bevelled

GOLD, SILVER = "FFC247", "C4D2E6"
SCIENCE_STATES = ("56657E", "cyan", "amber")
VIP_METALS = ("8FA6C4", "D98E58", SILVER, GOLD, "violet", "red")
SHIP_KINDS = (
    "M0-40L8-8L28 24V32L8 24L0 30z",
    "M0-46L7-30V0L24 16V36L10 30L0 38z",
    "M0-46L9-24V4H19V-16L25-30L31-16V34L14 28L0 40z",
    "M0-46L14-26V-12H24V2H34V36H18V30H12V42H0z",
    "M0-48L12-30V-6H20V-28L30-38L40-28V36H20V24H12V44H0z",
    "M0-34L14-24V-14H26V28H14V38H0z",
    "M0-20L14-16L22-44L42-8L30 36L18 18L0 34z",
    "M0-12H4V-44H11V-12L22-4V16L32 26V38H0z",
)


def _metal(color):
    return linear(lighter(color, .75), (.45, color), (.55, darker(color, .25)), (1, lighter(color, .15)))


def _embossed(glyph, size, color, y=0):
    return symbol(0, y + size * .04, glyph, size, fade("02040C", .6)) + symbol(0, y, glyph, size,
                                                                               linear("white", lighter(color, .35)))


def _faceted_star(radius, color, points=5, inner=.45):
    tips, notches = around(points, radius), around(points, radius * inner, -90 + 180 / points)
    shaded = "".join(path(polygon([(0, 0), tip, notch]), darker(color, .28)) for tip, notch in zip(tips, notches))
    return path(star_outline(points, radius, radius * inner), linear(lighter(color, .6), color), darker(color, .6),
                radius * .05) + shaded


def _wings(color, feathers):
    return mirrored("".join(
        path(f"M14 {-8 + 9 * k}L{49 - 5 * k} {-30 + 15 * k}L{45 - 6 * k} {-13 + 13 * k}L14 {6 + 8 * k}z", _metal(color),
             darker(color, .7), 1) for k in reversed(range(feathers))))


def _laurel(color):
    leaf = path("M0 0Q7-7 1-16Q-5-8 0 0z", _metal(color), darker(color, .7), .7)
    sprig = at(0, 38, at(0, 0, leaf, turn=118) + at(0, 0, leaf, .8, 75))
    return mirrored("".join(at(0, 0, sprig, turn=-turn) for turn in range(116, 0, -17)))


def _spikes(color):
    return _faceted_star(49, color, 8, .6)


ORNAMENTS = {
    "wings": lambda color: _wings(color, 4), "laurel": _laurel, "spikes": _spikes,
    "blades": lambda color: _faceted_star(49, color, 4, .5) + at(0, 0, _faceted_star(52, color, 4, .3), turn=45)
}


@generator(72)
def skill(w, h, *, glyph, color="cyan", pattern="rays"):
    outline = cut_box(-48.5, -48.5, 97, 97, 13)
    faint = fade(lighter(color, .3), .24)
    texture = {
        "rays": path(star_outline(12, 100, 16), faint),
        "rings": "".join(circle(0, 0, radius, "none", faint, 9 - radius / 8) for radius in (30, 43, 55)),
        "streaks": "".join(
            stroke(f"M{k - 60} {50 + k % 17}l{70 + k % 40} {-70 - k % 40}", faint, 2 + k % 5)
            for k in range(-42, 90, 14))
    }[pattern]
    field = path(outline, radial(darker(color, .25), darker(color, .9), centre=(.5, .55), reach=.72))
    glow = blurred(symbol(0, 0, glyph, 66, lighter(color, .2)), 4)
    rim = path(outline, "none", linear(lighter(color, .5), darker(color, .4), towards=(1, 1)), 3)
    return Svg(field + clipped(texture, outline) + glow + _embossed(glyph, 64, color) + rim, CENTRED)


@generator(72)
def science_badge(w, h, *, glyph, state=1):
    color = SCIENCE_STATES[state]
    trace = stroke("M0-39V-31", fade(color, .7), 1.4) + circle(0, -30, 1.8, color)
    traces = "".join(at(0, 0, trace, turn=60 * k) for k in range(6))
    lit = halo(0, 0, 38, color, .6) + _embossed(glyph, 46, color)
    sign = lit if state else symbol(0, 0, glyph, 46, lighter(color, .15))
    return Svg(bevelled(BADGE_SHAPES["hex"], color) + traces + sign, CENTRED)


@generator(80)
def emblem(w, h, *, glyph, color="cyan", shape="shield", ornament="wings", gold=False):
    sign = _embossed(glyph, 42 if shape == "diamond" else 52, color, -1)
    crest = bevelled(BADGE_SHAPES[shape], color) + halo(0, 0, 40, color, .7) + sign
    return Svg(ORNAMENTS[ornament](GOLD if gold else SILVER) + at(0, 0, crest, .74), CENTRED)


@generator(64)
def vip_badge(w, h, *, level=0):
    tier = (level + 2) // 3
    color = VIP_METALS[tier]
    crown = path("M-15-28L-19-44L-8-37L0-48L8-37L19-44L15-28z", _metal(color), darker(color, .7), 1) if tier > 2 else ""
    number = lettering(0, 11, str(level), 42, linear("white", lighter(color, .4)))
    shield = bevelled(BADGE_SHAPES["shield"], color) + lettering(0, -19, "VIP", 21, lighter(color, .4)) + number
    return Svg(_wings(color, min(tier + 1, 4)) + crown + at(0, 8, shield, .82), CENTRED)


@generator(24)
def rank_star(w, h, *, color=GOLD):
    return Svg(at(0, 4, _faceted_star(48, color)), CENTRED)


@generator(64)
def rank_chevrons(w, h, *, rank=1, color=GOLD):
    bars = "".join(
        path(f"M-22 {y}L0 {y - 11}L22 {y}v8L0 {y - 3}L-22 {y + 8}z", _metal(color), darker(color, .7), .8)
        for y in (11 * k - 5.5 * rank + 5 for k in range(rank)))
    return Svg(bevelled(BADGE_SHAPES["shield"], color) + at(0, -2, bars, 1 if rank < 5 else .9), CENTRED)


@generator(40)
def ship_kind(w, h, *, kind=1):
    half = SHIP_KINDS[kind - 1]
    left = f'<g transform="scale(-1 1)">{path(half, "text")}</g>'
    return Svg(mirrored(path(half, "none", "0A1428", 6)) + left + path(half, "8FC4EC"), CENTRED)


@generator(560, 200)
def logo(w, h, *, name="PELUNDO"):
    orbit = at(0, 0, ellipse(0, 0, 262, 58, "none", linear(fade("cyan", .1), "cyan", "amber", towards=(1, 0)), 3),
               turn=-9)
    globe = (halo(0, 0, 100, "cyan", .9)
             + circle(0, 0, 74, radial("2C8CE0", "12306C", "060C20", centre=(.3, .12), reach=.8))
             + circle(0, 0, 74, "none", linear("C8F2FF", (.6, fade("cyan", 0)), (1, fade("cyan", .5))), 2.5))
    chrome = linear((.2, "white"), (.5, "C4E4FF"), (.53, "5C9CDC"), (.8, "D8F0FF"))
    words = [lettering(0, y, name, 94, fill, 5) for y, fill in ((0, "02040C"), (4, "14386C"), (0, chrome))]
    dart = at(226, -64, halo(0, 0, 30, "amber") + at(0, 0, mirrored(path(SHIP_KINDS[0], "white")), .36, 98))
    glint = at(-40, -62, halo(0, 0, 26, "white") + path(star_outline(4, 24, 2.4), "white"))
    front = clipped(orbit, "M-280 44L280-44V100H-280z")
    return Svg(orbit + globe + front + blurred(words[0] * 2, 7) + words[1] + words[2] + dart + glint,
               (-280, -100, 560, 200))
