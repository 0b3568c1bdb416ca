"""The parts that effects are put together from. Shots and trails point right."""
import math
import random

from drawing import (CENTRED, Paint, Svg, around, at, box, circle, clipped, css, ellipse, fade, generator, halo,
                     lighter, linear, path, polygon, radial, star_outline, stroke)
from modelling import CHROME, Material
from shipwright import Ship


def _streak(x, y, rx, ry, color, alpha=1.0):
    return ellipse(x, y, rx, ry, radial(fade(color, alpha), (.4, fade(color, alpha * .5)), fade(color, 0)))


def _wave(radius, color, alpha=1.0, inner=.6):
    """A ring that is sharp outside and fades inwards."""
    return circle(
        0, 0, radius,
        radial((inner, fade(color, 0)), (.88, fade(color, .4 * alpha)), (.95, fade(lighter(color, .7), alpha)),
               (1, fade(color, 0))))


def _sparks(seed, count, phase, color):
    rng, drawn = random.Random(seed), ""
    for _ in range(count):
        away = rng.uniform(24, 43) * (1 - (1 - phase)**2.5) + 4
        spark = _streak(away, 0,
                        rng.uniform(3, 8) * (1 - phase) + 1, .9, lighter(color, .55), min(2.2 * (1 - phase), 1))
        drawn += at(0, 0, spark, turn=rng.uniform(0, 360))
    return drawn


def _flare(color, scale=1.0):
    spikes = "".join(
        at(0, 0, _streak(0, 0, reach, 2.2, lighter(color, .5)), turn=turn)
        for turn, reach in ((0, 49), (90, 49), (45, 24), (135, 24)))
    return at(0, 0, halo(0, 0, 34, color) + spikes + halo(0, 0, 16, "white"), scale)


def _beam(color):
    across = linear(fade(color, 0), (.25, fade(color, .22)), (.4, fade(color, .85)), (.46, "white"), (.54, "white"),
                    (.6, fade(color, .85)), (.75, fade(color, .22)), (1, fade(color, 0)))
    return path(box(-50, -50, 100, 100), across)


def _tail(color, layers):
    return "".join(
        path(f"M-50 0Q10 {-width} 38 {-width}Q50 {-width} 50 0Q50 {width} 38 {width}Q10 {width}-50 0z",
             linear(fade(color, 0), (.85, fade(lighter(color, heat), alpha)), (1, fade(color, 0)), towards=(1, 0)))
        for width, heat, alpha in layers)


def _shield(color):
    cells = "".join(
        at(column * 12.1 + row % 2 * 6.05, row * 10.5, path(polygon(around(6, 7)), "none", fade(color, .22), .5))
        for row in range(-5, 6) for column in range(-5, 5))
    return (circle(0, 0, 48, fade(color, .06)) + clipped(cells, polygon(around(48, 47))) + _wave(50, color, .9, .55)
            + at(-19, -26, _streak(0, 0, 17, 7, "white", .5), turn=-36))


def _reticle(color):
    quarter = stroke("M13-42A44 44 0 0 1 42-13", color, 2.2) + path("M0-39L-4-48H4z", color)
    return circle(0, 0, 39, "none", fade(color, .35), .7) + "".join(at(0, 0, quarter, turn=90 * k) for k in range(4))


def _column(color):
    return "".join(_streak(0, 50 - height, 50, height, color, .45) for height in (50, 34, 20))


PARTS = {
    "glow": lambda color: halo(0, 0, 50, color),
    "spark": lambda color: halo(0, 0, 36, color, .8) + path(star_outline(4, 48, 7), lighter(color, .6)),
    "flare": _flare,
    "ring": lambda color: circle(0, 0, 50, radial((.8, fade(color, 0)), (.9, color), (1, fade(color, 0)))),
    "shockwave": lambda color: _wave(50, color),
    "trail": lambda color: _tail(color, ((46, 0, .2), (32, 0, .35), (16, .3, .7))),
    "flame": lambda color: _tail(color, ((48, 0, .25), (36, 0, .7), (22, .6, .9), (11, 1, 1))),
    "bullet": lambda color: _streak(8, 0, 42, 50, color, .8) + _tail(color, ((24, .2, 1), (12, 1, 1))),
    "plasma": lambda color: halo(0, 0, 50, color) + _wave(24, color, 1, .2) + halo(0, 0, 30, "white"),
    "beam": _beam,
    "beam_head": lambda color: halo(0, 0, 50, color) + _flare(color, .9) + circle(0, 0, 7, "white"),
    "muzzle": lambda color: halo(-22, 0, 28, color) + "".join(
        at(-30, 0, _streak(reach * .7, 0, reach, reach / 3, lighter(color, .7)), turn=turn)
        for turn, reach in ((0, 46), (0, 26), (14, 32), (-14, 32))),
    "shield": _shield,
    "reticle": _reticle,
    "column": _column,
    "arrow": lambda color: path("M-34-42H-4L38 0L-4 42H-34L8 0z", linear(fade(color, .45), color, towards=(1, 0))),
}


@generator(64)
def effect(w, h, *, part, color="white"):
    return Svg(PARTS[part](color), CENTRED)


@generator(64)
def smoke(w, h, *, seed=1):
    return Paint(f"smoke {seed}")


@generator(48, 16)
def rocket(w, h, *, color="FFB066"):
    model = Ship(color=color)
    model.barrel((-10, 0, 0), [(1.6, 0), (2.2, 2), (2.2, 16)], CHROME)
    model.barrel((6, 0, 0), [(2.2, 0), (1.6, 3), (0, 6)], Material("red", .7))
    model.ray((-11, 0, 0), (-26, 0, 0), 4.4, color, 2.2)
    for _ in model.both_sides():
        model.slab([(-3, 2), (-9, 5.4), (-11, 5.4), (-9, 2)], -.3, .3, Material("red"), .2)
    return model.seen()


@generator(128)
def explosion(w, h, *, phase=0.0, color="FF7A2C", seed=1):
    wave = _wave(12 + 37 * (1 - (1 - phase)**3), color, max(1 - phase * 1.7, 0) * .8, .75)
    flash = _flare(lighter(color, .85), 1 - phase * 3) if phase < .3 else ""
    return [
        Paint(f"fire {seed} {phase:.3f} {css(color)[1:7]}"),
        Svg(wave + _sparks(seed, 26, phase, color) + flash, CENTRED)
    ]


@generator(64)
def impact(w, h, *, phase=0.0, color="amber"):
    return Svg(
        _wave(10 + 30 * phase, color, (1 - phase) * .7) + _flare(color, 1 - phase) + _sparks(2, 12, phase, color),
        CENTRED)


@generator(128)
def warp(w, h, *, phase=0.0, color="cyan"):
    """Rings close in on a point, which flashes and is gone."""
    swell = math.sin(math.pi * (phase * .92 + .06))
    rings = "".join(_wave(49 * (1 - (phase * 1.5 + k / 3) % 1), color, swell) for k in range(3))
    return Svg(
        halo(0, 0, 48, color, swell * .7) + rings + _sparks(4, 20, 1 - phase, color) + _flare(color, swell**3), CENTRED)


@generator(128)
def level_up(w, h, *, phase=0.0, color="amber"):
    """Rings and motes rise through a column of light."""
    rng, swell = random.Random(3), math.sin(math.pi * (phase * .92 + .06))
    drawn = f'<g transform="translate(0 -6) scale(.7 .86)">{_column(color)}</g>' + _streak(0, 32, 46, 16, color)
    for k in range(3):
        risen = (phase + k / 3) % 1
        drawn += ellipse(0, 32 - 66 * risen, 38 - 10 * risen, 11 - 3 * risen, "none",
                         fade(lighter(color, .5), 1 - risen), 1.4)
    for _ in range(16):
        drawn += at(rng.uniform(-32, 32), 34 - 76 * ((rng.random() + phase) % 1), _flare(color, rng.uniform(.05, .14)))
    return Svg(f'<g opacity="{min(swell * 1.5, 1):.2f}">{drawn}</g>', CENTRED)
