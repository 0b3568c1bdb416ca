"""Currencies, items, materials and equipment, as small lit objects."""
from architect import Site
from drawing import (CENTRED, Svg, circle, clipped, cut_box, darker, fade, generator, halo, lighter, linear, path,
                     radial, star_outline, stroke, symbol)
from generators import buildings, ships
from modelling import CHROME, DARK, GLASS, GOLD, SLATE, WHITE, Material, light

PROPS = {}
RANK_COLORS = ("5A6E8C", "9FB2CC", "green", "3FA8FF", "violet", "amber", "red")
IVORY = WHITE.bare


def prop(yaw=30, pitch=26):

    def register(build):
        PROPS[build.__name__] = (build, yaw, pitch)
        return build

    return register


def metal_of(s):
    return Material(s.color, gloss=.85)


def jewel_of(s):
    return Material(s.color, gloss=1, glow=.3)


def upright(s, lean=12, turn=0, **place):
    """Stands what lies flat up to face the viewer."""
    return s.at(roll=90 - lean, turn=turn, **place)


def raised_star(s, z, radius, material, points=5):
    for _ in s.radially(points, 90):
        rim = [(0, 0, z), (radius * .34, -radius * .25, z), (radius, 0, z), (radius * .34, radius * .25, z)]
        s.loft([rim, [(0, 0, z + radius * .25)] * 4], material, capped=False)


def coin(s, radius, material):
    s.drum((0, 0, 0), radius, radius * .16, material)
    s.hoop((0, 0, 0), radius * .93, radius * .16, radius * .24, material, 24)
    raised_star(s, radius * .16, radius * .66, material)


def brilliant(s, radius):
    """Facets of alternating shades stand in for the light that a real stone bends."""

    def facet(shade, *corners):
        s.loft([list(corners)], jewel_of(s)._replace(color=shade))

    girdle, table = [(radius, side * radius * .414, 0) for side in (-1, 1)], (radius * .6, 0, radius * .42)
    next_table = (radius * .424, radius * .424, radius * .42)
    for k in s.radially(8):
        facet(darker(s.color, .35 * (k % 2)), *girdle, (0, 0, -radius * 1.2))
        facet(lighter(s.color, .2), *girdle, table)
        facet(darker(s.color, .12), girdle[1], table, next_table)
        facet(lighter(s.color, .35), table, next_table, (0, 0, radius * .42))


@prop(20)
def coins(s, grade):
    for x, y, count in ((-9, 12, 7), (13, 8, 4)):
        for k in range(count):
            with s.at(x + s.rng.uniform(-.8, .8), y, 3.2 * k):
                coin(s, 11.5, GOLD)
    with upright(s, 22, 5, y=-10, z=9):
        coin(s, 14, GOLD)


@prop(28, 34)
def ingots(s, grade):
    for y, z in ((-8.5, 0), (8.5, 0), (0, 10.2)):
        s.block((0, y, z), (36, 16, 10), metal_of(s), .76)


@prop()
def flask(s, grade):
    with s.at(tilt=22):
        s.cell(0, 0, 11, 42)


@prop(10, 14)
def gem(s, grade):
    with s.at(tilt=14):
        brilliant(s, 20)
    s.lamp((-9, -16, 8), 9, "white", 3)


@prop(18, 10)
def token(s, grade):
    with upright(s):
        coin(s, 20, metal_of(s))


@prop(16, 8)
def star(s, grade):
    with upright(s):
        raised_star(s, 0, 20, metal_of(s))


@prop(14, 8)
def medal(s, grade):
    with upright(s):
        for side in (-1, 1):
            s.slab([(-5 * side, 10), (5 * side, 10), (18 * side, 34), (7 * side, 34)], -2, side * .4 - .6, s.paint.bare,
                   .5)
        with s.at(scale=15):
            coin(s, 1, GOLD)


@prop(0, 16)
def cup(s, grade):
    s.block((0, 0, 0), (20, 20, 6), DARK, .9)
    s.lathe((0, 0, 6), [(8, 0), (6.4, 2), (2, 5), (2, 11), (7, 14), (11, 20), (12.6, 28), (13, 33), (11.6, 33),
                        (0, 20)], GOLD, capped=False)
    for x in (-13, 13):
        with upright(s, 0, x=x, z=30):
            s.hoop((0, 0, -1), 5.6, 2, 2, GOLD, 24)


@prop(16, 8)
def bolt(s, grade):
    with upright(s):
        for _ in s.radially(2):
            s.slab([(-14, -3), (4, -3), (7, 25)], 0, 4, Material(s.color, .9, .35), 2)
    s.lamp((0, 4, 0), 24, s.color, 1.2)


@prop(14, 8)
def crown(s, grade):
    with s.at(roll=14):
        s.hoop((0, 0, 0), 17, 3, 8, GOLD)
        for _ in s.radially(7, -76):
            with s.at(17, 0, 6, tilt=16):
                s.block((0, 0, 0), (3, 14, 16), GOLD, .1)
                s.ball((0, 0, 16), 2.2, GOLD)
            s.ball((18, 0, 4), 2.4, jewel_of(s))


@prop(18, 10)
def clock(s, grade):
    with upright(s):
        s.drum((0, 0, 0), 19, 4, Material(darker(s.color, .6), glow=.3))
        s.hoop((0, 0, -1), 19.5, 4, 7.4, CHROME)
        s.block((0, 24, 0), (9, 5, 5), s.paint)
        for _ in s.radially(12):
            s.block((14.5, 0, 4), (3, 1.2, .6), s.glow)
        for end in ((0, 13, 5.4), (8, -5, 5.4)):
            s.rod((0, 0, 5.4), end, 1.5, light("white"), tip=.7)
        s.ball((0, 0, 5), 2.6, GOLD)


@prop(18, 10)
def shield(s, grade):
    outline = [(0, 23), (-18, 17), (-17, -3), (-11, -15), (0, -24), (11, -15), (17, -3), (18, 17)]
    with upright(s):
        s.slab(outline, -2, 3, CHROME, 2)
        s.slab([(x * .8, y * .8) for x, y in outline], 0, 5, s.paint._replace(plating=0, gloss=.9), 2)
        raised_star(s, 5, 11, GOLD)


@prop(18, 10)
def swords(s, grade):
    for side in (-1, 1):
        with upright(s, y=side), s.at(turn=42 * side):
            s.slab([(0, 30), (-4, 23), (-4, -10), (4, -10), (4, 23)], 0, 2.2, CHROME, 2)
            s.block((0, 6, 2), (1.4, 30, .6), s.glow)
            s.block((0, -11, -1), (16, 3.4, 4), GOLD)
            s.rod((0, -12, 1), (0, -22, 1), 1.8, s.paint, 12)
            s.ball((0, -23, 1), 2.8, GOLD)


@prop(28, 24)
def chest(s, grade):
    trim = GOLD if grade > 2 else CHROME
    s.block((0, 0, 0), (40, 26, 16), s.paint)
    s.block((0, 0, 16), (39, 25, 2), s.glow)
    s.block((0, 0, 17.6), (41, 27, 11), s.paint, .8)
    for x in (-13, 13):
        s.block((x, 0, -.6), (5.4, 28, 17), trim)
        s.block((x, 0, 17.4), (5.8, 29.4, 12.4), trim, .8)
    with upright(s, 0, y=-13, z=16):
        s.drum((0, 0, 0), 5.6, 2.6, trim, 6)
        s.dome((0, 0, 2.4), 3.2, s.glow)


@prop(35, 26)
def gift(s, grade):
    s.block((0, 0, 0), (30, 30, 22), s.paint.bare)
    s.block((0, 0, 20), (34, 34, 7), s.paint.bare)
    for size in ((35, 6, 27.8), (6, 35, 27.8)):
        s.block((0, 0, 0), size, GOLD)
    for _ in s.radially(2, 35):
        with s.at(7, 0, 32, tilt=-25, roll=90, stretch=(1.3, .8, 1)):
            s.hoop((0, 0, -3), 5, 1.4, 6, GOLD, 24)


@prop(30, 24)
def crate(s, grade):
    s.block((0, 0, 0), (40, 32, 15), SLATE)
    s.block((0, 0, 12), (42, 34, 4), s.paint)
    s.block((0, -16, 4), (18, 1.6, 3), s.glow)


def filled(contents, z):

    def build(s, grade):
        crate(s, grade)
        with s.at(z=z, scale=.85):
            contents(s, grade)

    return build


PROPS.update(coin_crate=(filled(coins, 17), 25, 24), ingot_crate=(filled(ingots, 16), 30, 24),
             flask_crate=(filled(flask, 11), 30, 24), gem_crate=(filled(gem, 28), 30, 24))


@prop(20, 22)
def beacon(s, grade):
    s.drum((0, 0, 0), 20, 6, IVORY, 8, .85)
    s.drum((0, 0, 6), 13, 1, s.glow)
    for k in range(3):
        s.hoop((0, 0, 14 + 8 * k), 15 - 3 * k, 1.6, 1.4, s.glow)
    s.ray((0, 0, 6), (0, 0, 44), 9, s.color, 1.5)


@prop(16, 10)
def card(s, grade):
    with upright(s), s.at(turn=14):
        s.block((0, 0, 0), (46, 30, 2), IVORY)
        s.block((0, 10, 1), (44, 7, 1.6), s.paint)
        s.block((-13, -4, 1), (13, 15, 1.6), SLATE.bare)
        s.ball((-13, -1.6, 2.4), 3, s.glow)
        s.block((-13, -8.4, 2), (9, 5, 1.6), s.glow)
        for k, length in enumerate((22, 22, 14)):
            s.block((length / 2 - 3, 1 - 5 * k, 1), (length, 2.2, 1.5), SLATE.bare)


@prop(16, 10)
def ticket(s, grade):
    for y, turn in ((3, 36), (0, 14)):
        with upright(s, y=y), s.at(turn=turn):
            s.block((0, 0, 0), (46, 25, 1.4), GOLD)
            s.block((5, 0, 1), (31, 20, 1), s.paint.bare)
            raised_star(s, 2, 8.5, GOLD)


@prop(22, 14)
def horn(s, grade):
    with s.at(tilt=-18):
        s.barrel((-18, 0, 0), [(4, 0), (7, 2), (7, 12)], s.paint)
        s.barrel((-6, 0, 0), [(6, 0), (8, 10), (11, 17), (16, 23)], IVORY, 24)
        s.barrel((17, 0, 0), [(16.6, 0), (16.6, 2.4)], s.paint, 24)
        s.barrel((19, 0, 0), [(13, 0), (13, .8)], light(s.color, 1))
        s.block((-10, 0, -20), (6, 5, 16), DARK)


@prop(42, 22)
def radar(s, grade):
    s.drum((0, 0, -3), 13, 4, SLATE, 8)
    s.dish(0, 0, 0, 22)


@prop(28, 14)
def book(s, grade):
    with upright(s), s.at(turn=8):
        s.block((1, 0, -6), (30, 38, 6), Material("F4ECD8"))
        for z in (-8, 0):
            s.block((0, 0, z), (33, 41, 2), s.paint.bare)
        s.block((-14.5, 0, -8.4), (6, 42, 11), GOLD)
        s.hoop((2, 2, 2), 10.5, 1.4, 1, GOLD, 24)
        with s.at(2, 2):
            raised_star(s, 2, 9, GOLD)


@prop(10, 8)
def key(s, grade):
    with upright(s), s.at(turn=-42):
        s.hoop((-16, 0, -2), 10, 4.4, 5, GOLD, 6)
        s.ball((-16, 0, 0), 5.4, jewel_of(s))
        s.block((10, 0, -2), (36, 4.6, 4), GOLD)
        for x, length in ((17, 8), (25, 11)):
            s.block((x, -length / 2, -2), (4.4, length, 3.8), GOLD)


@prop(28, 20)
def canister(s, grade):
    s.drum((0, 0, 0), 14, 36, s.paint)
    s.drum((0, 0, 13), 14.3, 10, IVORY)
    for z in (0, 11, 23, 34):
        s.hoop((0, 0, z), 14, 2, 2.4, CHROME, 24)
    s.drum((5, -3, 36), 3.6, 3, DARK, 12)


@prop(28, 22)
def toolbox(s, grade):
    s.block((0, 0, 0), (42, 20, 28), IVORY)
    s.block((0, 0, 23), (43, 21, 6), s.paint)
    s.pipe((-9, 0, 28), (-9, 0, 34), (9, 0, 34), (9, 0, 28))
    for size, z in (((16, 2, 5.4), 9), ((5.4, 2, 16), 3.7)):
        s.block((0, -10, z), size, s.glow)


@prop(18, 10)
def gear(s, grade):
    for place, radius, teeth, material in (((-5, 0, 5), 13, 9, metal_of(s)), ((14, -3, -11), 7, 6, GOLD)):
        with s.at(*place), upright(s):
            s.hoop((0, 0, 0), radius * .8, radius * .66, 5, material, 24)
            for _ in s.radially(teeth):
                s.block((radius * 1.2, 0, 0), (5, 5, 4.6), material)


@prop(30, 32)
def sheets(s, grade):
    for k in range(3):
        s.drum((0, 0, 7.4 * k), 22, 4, metal_of(s), 6)
    s.hoop((0, 0, 18.6), 12, 1.4, .6, light("cyan"), 6)


@prop(10, 18)
def crystals(s, grade):
    s.boulder((0, 0, 0), 13, flat=.45)
    for lean, turn, height in ((6, 0, 40), (34, 10, 28), (32, 170, 30), (40, 265, 20), (26, 90, 28)):
        s.crystal((0, 0, 0), height * .19, height, jewel_of(s), lean, turn)


@prop(32, 44)
def chip(s, grade):
    s.block((0, 0, 0), (34, 34, 3), s.paint._replace(plating=4))
    s.block((0, 0, 3), (19, 19, 3), DARK)
    s.block((0, 0, 6), (10, 10, 1), s.glow)
    for _ in s.radially(4):
        for y in (-10, -3.4, 3.4, 10):
            s.block((18, y, 0), (8, 3, 3.6), GOLD)


@prop()
def battery(s, grade):
    with s.at(tilt=28):
        s.drum((0, 0, 0), 11, 30, DARK)
        s.drum((0, 0, 29), 11.3, 9, GOLD)
        s.drum((0, 0, 38), 4, 3, CHROME)
        for z in (4, 12, 20):
            s.drum((0, 0, z), 11.3, 5.4, light(s.color, 1.1))


@prop(34, 12)
def lens(s, grade):
    with upright(s):
        s.hoop((0, 0, -7), 19, 4, 10, CHROME)
        s.dome((0, 0, 0), 17.4, GLASS._replace(color=s.color, glow=.25), 7)
        for _ in s.radially(3, 90):
            s.block((20, 0, -7.6), (6, 7, 12), GOLD)


@prop(20, 20)
def sphere(s, grade):
    s.ball((0, 0, 0), 12, jewel_of(s)._replace(glow=.55))
    s.lamp((0, 0, 0), 30, s.color, 2.4, 1)
    for turn in (10, 190):
        with s.at(turn=turn, tilt=38):
            s.hoop((0, 0, -1.5), 19, 2, 3, CHROME)


@prop(10, 18)
def shard(s, grade):
    for x, z, radius, tilt in ((0, 0, 9, 20), (15, -10, 4.4, 44), (-14, -6, 3.6, -20)):
        with s.at(x, 0, z, tilt=tilt):
            s.lathe((0, 0, 0), [(0, -radius * 2), (radius, 0), (radius * .8, radius), (0, radius * 2.4)], jewel_of(s),
                    5)


@prop(14, 10)
def core(s, grade):
    with upright(s):
        s.hoop((0, 0, -3), 19, 7, 7, CHROME, grade + 2)
        s.drum((0, 0, -2), 16, 2, DARK, grade + 2)
        s.dome((0, 0, 0), 6 + min(grade, 4), jewel_of(s)._replace(glow=.8))
        s.lamp((0, 0, 8), 20, s.color, 1.6, 1)
        for _ in s.radially(grade + 2, 180 / (grade + 2) - 90):
            s.block((19, 0, -3), (9, 7, 9), s.paint)


@prop(10, 8)
def banner(s, grade):
    s.rod((-14, 0, -24), (-14, 0, 22), 1.4, CHROME, 12)
    s.ball((-14, 0, 24), 3, GOLD)
    wave = ((-13, 0), (-6, -3), (1, -2), (8, 2), (15, 3), (22, 0))
    s.loft([[(x, y, 20), (x, y + .6, 20), (x, y + .6, -3), (x, y, -3)] for x, y in wave], s.paint.bare, smooth=True)
    with upright(s, 0, x=3, y=-3.4, z=8):
        raised_star(s, 0, 8, GOLD)


@prop(40, 26)
def cannon(s, grade):
    s.drum((0, 0, -12), 19, 9, s.armor, 8, .8)
    s.drum((0, 0, -4), 14, 2, s.glow)
    s.turret(0, 0, 0, 3, grade)


@prop(10, 30)
def missile(s, grade):
    for k in range(grade):
        with s.at(k * 7, k * -11, 0, turn=30, tilt=-26):
            s.barrel((-20, 0, 0), [(3, 0), (4.6, 4), (4.6, 32)], IVORY)
            s.barrel((12, 0, 0), [(4.6, 0), (3.8, 5), (2.2, 9), (0, 12)], s.paint.bare)
            s.barrel((3, 0, 0), [(4.8, 0), (4.8, 2.6)], DARK)
            s.lamp((-22, 0, 0), 10, "FFB066", 3)
            for roll in range(45, 360, 90):
                with s.at(roll=roll):
                    s.slab([(-7, 4), (-17, 11), (-21, 11), (-17, 4)], -.5, .5, s.paint, .3)


@prop(-18, 34)
def laser(s, grade):
    buildings.laser(s, grade)


@prop(24, 10)
def armor(s, grade):
    for k in range(grade + 1):
        with upright(s, 18, y=-3.4 * k, z=9 * k):
            for side in (-1, 1):
                s.slab([(0, 10), (22 * side, 17), (20 * side, -2), (0, -13)], 0, 4, s.paint if k == grade else s.armor,
                       1.8)
                s.ball((15 * side, 8, 4), 1.6, CHROME)


@prop(-28, 42)
def engine(s, grade):
    for y, z in (((0, 0), ), ((-8, 0), (8, 0)), ((-8, 0), (8, 0), (0, 14)))[grade - 1]:
        s.engine(0, y, 8, 30, z)


@prop(40, 38)
def hangar(s, grade):
    for x, y in (((0, 0), ), ((6, -13), (-14, 14)), ((12, 0), (-16, 21), (-16, -21)))[grade - 1]:
        with s.at(x, y):
            ships.fighter(s)


@prop(40, 26)
def device(s, grade):
    s.drum((0, 0, 0), 18, 9, s.armor, 6, .85)
    s.drum((0, 0, 9), 12, 3, s.paint, 6)
    s.orb((0, 0, 23), 5 + grade)
    for _ in s.radially(grade + 1, 40):
        with s.at(15, 0, 6):
            s.pylon(26, 4, 5)


def corner_mark(glyph, color):
    return Svg(
        circle(27, 27, 18, linear(darker(color, .35), darker(color, .8)), lighter(color, .4), 2)
        + symbol(27, 27, glyph, 25, "white"), CENTRED)


@generator(80)
def goods(w, h, *, kind, color="cyan", grade=1, mark=""):
    """`mark` is a glyph in the lower right corner."""
    build, yaw, pitch = PROPS[kind]
    site = Site(color)
    build(site, grade)
    return [site.seen(yaw, pitch, distance=170, margin=.08), *([corner_mark(mark, color)] if mark else [])]


@generator(80)
def blueprint(w, h, *, kind):
    sheet = cut_box(-45, -40, 90, 80, 9)
    grid = "".join(stroke(f"M{k} -50V50M-50 {k}H50", fade("white", .16), .6) for k in range(-40, 50, 10))
    paper = path(sheet, linear("2C74D0", "123A80", towards=(1, 1)), "A8D4FF", 2) + clipped(grid, sheet)
    return [Svg(paper, CENTRED), ships.launch(kind).seen(yaw=-32, margin=.14)]


@generator(96)
def rank_frame(w, h, *, rank=1, pattern="rays"):
    """Lies behind a goods icon. The `pattern` tells items (rays), materials (cells) and blueprints (grid) apart."""
    color, outline = RANK_COLORS[rank], cut_box(-48.5, -48.5, 97, 97, 12)
    faint = fade(color, .13)
    texture = {
        "rays": path(star_outline(14, 110, 14), fade(color, .1)),
        "cells": "".join(path(star_outline(3, radius, radius), "none", faint, 1.2) for radius in (26, 40, 54)),
        "grid": "".join(stroke(f"M{k} -50V50M-50 {k}H50", faint, .8) for k in range(-36, 50, 12))
    }[pattern]
    field = path(outline, radial(darker(color, .56), darker(color, .9), centre=(.5, .75), reach=.8))
    rim = path(outline, "none", linear(lighter(color, .35), darker(color, .35), color, towards=(1, 1)), 2.4)
    corners = stroke("M-48.5-22V-36.5L-36.5-48.5H-22M48.5 22V36.5L36.5 48.5H22", lighter(color, .55), 2.8)
    return Svg(field + clipped(texture + halo(0, 52, 52, color, .55), outline) + rim + corners, CENTRED)
