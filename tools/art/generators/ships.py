"""The ship classes, each built by hand to one scale, and the three ways they are shown."""
import functools
import math

from drawing import generator
from modelling import CHROME, DARK, GOLD, SLATE, Material
from shipwright import Ship

CLASSES = {}


def ship_class(paint, color="cyan", foe=False):

    def register(build):
        CLASSES[build.__name__] = (build, paint, color, foe)
        return build

    return register


@ship_class("2F7FE0")
def dart(s):
    s.hull([(-22, 4, 3), (-12, 6, 4.4), (8, 4.6, 3.6), (32, .6, .6)], s.armor)
    s.hull([(16, 3.5, 2.8), (21, 2.7, 2.2)], s.paint)
    s.canopy(-2, 3.4, 15, 2.4)
    s.plates(-20, -4, 0, 3.4, 4, 3, SLATE)
    for _ in s.both_sides():
        s.wing([(8, 4), (-18, 23), (-25, 23), (-17, 4)])
        s.engine(-27, 5.6, 3, 16, 1)
        s.gun(-8, 13, 0, 18)
        s.fin(-20, 6, 3, 9, 8, 25)


@ship_class("F0A818", "FFC861")
def wasp(s):
    s.hull([(2, 2.5, 2), (9, 6, 4), (18, 5.4, 3.6), (27, 1.4, 1)], s.armor)
    s.hull([(-24, 3.5, 3), (-17, 7.5, 5), (-6, 7, 5), (3, 2.5, 2)], DARK)
    s.plates(-20, -3, 0, 3, 11, 3, s.paint, 2.8)
    s.canopy(10, 3.2, 13, 2.6)
    s.engine(-29, 0, 4, 10)
    for _ in s.both_sides():
        s.wing([(-3, 4), (10, 22), (3, 25), (-15, 5)], tip=.34)
        s.wing([(-14, 5), (-24, 16), (-28, 15), (-22, 3)], -1, 1.6, .5)
        s.gun(2, 23, 0, 20, .9)
        s.gun(18, 3.6, -1, 13, .6)


@ship_class("1FB89A", "6CF5D6")
def kestrel(s):
    s.hull([(-12, 3, 2), (-5, 5.5, 4.2), (12, 4.6, 3.6), (25, .8, .6)], s.armor)
    s.canopy(4, 3.3, 14, 2.4)
    s.slab([(-22, 12), (-22, -12), (-28, -12), (-28, 12)], 4, 5.2, s.paint)
    for _ in s.both_sides():
        s.wing([(8, 4), (2, 29), (-5, 29), (-9, 4)])
        s.hull([(-26, 1.6, 2), (-6, 3, 3), (10, 2.8, 2.6), (18, .8, .8)], s.frame, 12, 1)
        s.engine(-31, 12, 2.7, 15, 1)
        s.silos(1, 12, 3.6, 3, 1)
        s.fin(-25, 12, 3, 8, 7)


@ship_class("8A5BE6", "B9A0FF")
def lynx(s):
    s.hull([(-22, 6, 3), (-14, 10, 5), (0, 9, 4.6), (11, 3, 2)], s.armor)
    s.canopy(-4, 4, 13, 2.8)
    s.turret(-13, 0, 5, .75)
    s.lamp((21, 0, 0), 7, s.color, 2.4, 1)
    for _ in s.both_sides():
        s.slab([(-14, 8), (4, 8), (33, 5), (16, 15), (-8, 19), (-18, 15)], -2, 2.4, s.frame, 1.6)
        s.slab([(0, 10), (27, 7), (14, 14), (-5, 16.5)], 1, 3.6, s.paint, 1)
        s.strip(6, 22, 6.4, 0)
        s.engine(-28, 5, 3, 12)
        s.engine(-23, 14, 2.2, 12, 1)


@ship_class("2F7FE0")
def lancer(s):
    s.hull([(-40, 7, 4.5), (-30, 10, 6.5), (-6, 9, 6), (10, 5.5, 4)], s.armor)
    s.rod((0, 0, 0), (44, 0, 0), 1, s.glow)
    s.bridge(-24, 6, .75)
    s.turret(-6, 0, 6, .9)
    s.engine(-47, 0, 5, 14)
    for x in (14, 24, 34):
        s.block((x, 0, -3), (3, 11, 6.6), s.paint)
    for _ in s.both_sides():
        s.hull([(2, 2.2, 3), (40, 1.7, 2.2), (52, .4, .6)], s.frame, 3.6)
        s.wing([(-12, 8), (-32, 23), (-43, 23), (-36, 8)], thickness=2.8)
        s.engine(-44, 11.5, 3.4, 22, 1.5)
        s.strip(-18, 0, 6.6, 4.4)


@ship_class("39B54A", "8CFF9C")
def viper(s):
    s.hull([(-42, 5, 4), (-30, 8, 6), (-4, 5.5, 5), (14, 8, 5), (30, 6, 3.6), (41, 2, 1.2)], s.armor)
    s.canopy(18, 4, 16, 3)
    s.plates(-38, -20, 0, 5, 6, 3, s.paint)
    s.turret(-10, 0, 5.4, .9)
    for _ in s.both_sides():
        s.slab([(28, 4), (14, 21), (0, 25), (-12, 21), (-20, 4)], -2, 2, s.frame, 1.6)
        s.slab([(23, 10), (14, 22), (0, 26), (2, 20)], 0, 3.4, s.paint, 1)
        s.silos(-2, 13, 2.6, 5, 2)
        s.hull([(20, 1.8, 1.6), (36, 1.5, 1.4), (49, .2, .2)], CHROME, 7, -1)
        s.wing([(-28, 6), (-42, 18), (-48, 17), (-41, 4)], tip=.4)
        s.engine(-48, 4.6, 3.8, 18)


@ship_class("F07A22", "FFB066")
def hammer(s):
    s.hull([(-40, 7, 5), (-32, 10, 6.5), (-14, 9, 6), (-8, 6, 4.6), (30, 6, 4.6)], s.frame)
    s.plates(-6, 22, 0, 4, 8, 4)
    s.bridge(-25, 6, .8)
    s.turret(8, 0, 6, 1)
    s.block((33, 0, 4), (11, 9, 2.4), s.paint)
    for _ in s.both_sides():
        s.slab([(43, 0), (39, 21), (27, 24), (22, 0)], -5, 5, s.armor, 2.4)
        s.hull([(20, 2.4, 3), (25, 3.8, 5.4), (39, 3.8, 5.4), (43, 2.4, 3)], s.paint, 22)
        s.turret(31, 12, 5, .8)
        s.gun(40, 22, 0, 12, 1.2)
        s.engine(-47, 11, 5, 28)
        s.rod((-14, 9, 0), (24, 8, 0), 1.3, DARK)
        s.strip(-6, 20, 5.4, 2.6)


@ship_class("2F7FE0")
def aegis(s):
    s.hull([(-56, 9, 6), (-44, 13, 8), (10, 12, 8), (40, 8, 5.5), (60, 2.5, 2)], s.armor)
    s.hull([(44, 7.3, 5.2), (50, 5.6, 4.1)], s.paint)
    s.reactor(0, 8, 7)
    s.bridge(-30, 8)
    s.turret(20, 0, 7.4, 1.15)
    s.turret(36, 0, 6, .9)
    s.engine(-64, 0, 6, 16)
    for _ in s.both_sides():
        for x in (-20, 10):
            s.block((x, 17, -2), (9, 16, 4), SLATE)
        s.slab([(42, 18), (20, 32), (-4, 36), (-28, 32), (-46, 20), (-4, 21)], -5, 4, s.armor, 3)
        s.slab([(22, 29), (18, 33.5), (-4, 37.5), (-26, 33.5), (-29, 29)], -3, 5, s.paint, 1.4)
        s.strip(-24, 18, 23.6, 3.8, 1.1)
        s.engine(-61, 11.5, 4.4, 26)
        s.clutter(-48, -10, 6, 9, 6.5, 7)


@ship_class("18A5C9", "6CF5FF")
def manta(s):
    s.hull([(-62, .8, .8), (-34, 5, 3.6), (-14, 13, 8), (18, 13, 8), (40, 7, 3.6)], s.armor)
    s.canopy(16, 6.4, 20, 4.6)
    s.plates(-30, 12, 0, 6.6, 7, 5, s.paint, 2.4)
    s.fin(-52, 0, 1, 16, 11)
    for _ in s.both_sides():
        s.wing([(36, 8), (-10, 54), (-24, 56), (-22, 8)], thickness=4, tip=.2)
        s.hull([(24, 3.6, 3), (42, 3, 2.4), (55, .5, .5)], s.paint, 10.5)
        s.hull([(-26, 4.6, 3), (0, 5, 3.6), (14, 3, 1.6)], s.frame, 22, 3.4)
        s.strip(-20, 2, 22, 6.6, 1.6)
        s.turret(-9, 35, 4.4, .9)
        s.engine(-36, 12, 4.4, 20, 1)
        s.engine(-33, 22, 3.4, 14, 2)


@ship_class("8A5BE6", "C0A6FF")
def trident(s):
    s.hull([(-54, 9, 6), (-42, 13, 8.5), (-8, 11, 8), (6, 7, 5.5), (46, 5, 4), (66, .6, .6)], s.armor)
    s.bridge(-32, 8.4)
    s.turret(-10, 0, 8, 1.15, 3)
    s.plates(8, 44, 0, 3.8, 5, 4, s.paint, 2)
    s.engine(-62, 0, 6.4, 16)
    for _ in s.both_sides():
        s.wing([(-4, 9), (-14, 28), (-38, 28), (-44, 9)], thickness=4)
        s.hull([(-42, 4, 4), (-30, 6.4, 6), (4, 5.6, 5), (32, 3.6, 3.2), (52, .4, .4)], s.armor, 29)
        s.hull([(12, 5.4, 4.8), (22, 4.7, 4.2)], s.paint, 29)
        s.turret(-16, 29, 5.6, .9)
        s.strip(-4, 10, 29, 4.8, 1.6)
        s.lamp((52, 29, 0), 6, s.color, 3)
        s.engine(-52, 29, 4.2, 16)
        s.clutter(-38, -16, 13, 20, 4, 7)


@ship_class("F07A22", "FFB066")
def bastion(s):
    s.hull([(-70, 17, 8), (-60, 22, 10), (36, 22, 10), (62, 15, 7), (74, 9, 4)], s.frame, deck=.7)
    s.hull([(-56, 9, 3), (-50, 11, 4), (14, 11, 4), (22, 8, 2)], s.decks, z=11, deck=.85)
    s.hull([(52, 18.6, 8.8), (62, 15.8, 7.6), (77, 9, 4.4)], s.paint, deck=.7)
    s.bridge(-34, 15, 1.35)
    s.turret(2, 0, 15, 1.7, 3)
    s.turret(32, 0, 10.4, 1.7, 3)
    for _ in s.both_sides():
        s.hull([(-64, 6, 5), (-56, 9, 7), (28, 9, 7), (42, 4, 3)], s.decks, 28)
        s.plates(-56, 30, 30, 3, 14, 4, height=5)
        s.plates(-56, 30, 37.4, -4, 4, 4, s.paint, 9)
        for x in (-45, -23, -2, 19):
            s.turret(x, 30, 8.4, .85, turn=35)
        s.strip(-52, 40, 17.5, 8.2, 1)
        s.clutter(-58, 44, 11.5, 14.5, 10, 16)
        s.engine(-81, 8.5, 7, 20)
        s.engine(-74, 27, 5.6, 18)


@ship_class("2F7FE0")
def tempest(s):
    s.hull([(-68, 36, 7), (-54, 42, 8), (20, 19, 6), (84, 1.5, 1.5)], s.decks, deck=.8)
    s.hull([(-64, 13, 5), (-50, 16, 6), (6, 9, 4.5), (36, 3, 1)], s.frame, z=9)
    s.bridge(-42, 15, 1.4)
    s.turret(-12, 0, 13.6, 1.4, 3)
    s.turret(8, 0, 12.6, 1.1)
    s.strip(38, 66, 0, 4, 1.6)
    s.engine(-78, 0, 7.5, 18)
    for _ in s.both_sides():
        s.slab([(88, 2), (22, 21), (22, 3)], 1, 6.6, s.armor, 1.8)
        s.slab([(20, 5), (20, 22), (8, 26), (8, 7)], 1, 8, s.paint, 1.4)
        s.slab([(6, 9), (6, 26.5), (-50, 45), (-62, 42), (-58, 17)], 2, 9, s.armor, 2.4)
        s.wing([(-40, 38), (-64, 54), (-76, 54), (-66, 34)], 1, 3, .55)
        for x, y in ((-10, 21), (-28, 26), (-46, 31)):
            s.turret(x, y, 9.4, 1)
        s.clutter(-60, -8, 11, 15, 11, 12)
        s.engine(-76, 16, 6, 18)
        s.engine(-73, 29, 4.6, 18)


@ship_class("1FB89A", "6CF5D6")
def warden(s):
    s.hull([(-68, 12, 7), (-56, 20, 10), (-16, 20, 10), (4, 10, 6)], s.frame)
    s.bridge(-44, 10, 1.35)
    s.reactor(-16, 10, 8)
    s.gun(0, 0, 1, 50, 3.4)
    s.lamp((55, 0, 1), 13, s.color, 2.6, 2)
    s.engine(-78, 0, 8, 18)
    for x in (22, 29, 36):
        s.barrel((x, 0, 1), [(4.6, 0), (4.6, 2)], s.glow)
    for _ in s.both_sides():
        s.hull([(-62, 7, 6), (-48, 12, 9), (24, 12, 9), (58, 9, 6.5), (82, 3, 2)], s.armor, 25)
        s.hull([(46, 10.7, 8), (58, 9.5, 7)], s.paint, 25)
        s.wing([(-6, 34), (-34, 50), (-56, 50), (-50, 34)], thickness=3.6, tip=.4)
        s.turret(26, 25, 9, 1.35, 3)
        s.turret(0, 25, 9.4, 1.35, 3)
        s.silos(-28, 25, 9.4, 7, 3)
        s.strip(8, 56, 13.6, 2.6, 1.2)
        s.engine(-73, 25, 6.4, 18)


@ship_class("F0A818")
def ark(s):
    s.hull([(-88, 16, 9), (-74, 22, 13), (50, 20, 12), (84, 13, 8), (98, 6, 3)], s.armor)
    s.hull([(-66, 10, 4), (30, 10, 4), (46, 6, 2)], s.decks, z=14, deck=.85)
    s.hull([(66, 17.3, 10.7), (76, 15.3, 9.6)], s.paint)
    s.bridge(-46, 18, 1.7)
    s.reactor(-6, 18, 7)
    s.turret(18, 0, 18, 1.3)
    s.turret(54, 0, 12, 1.3)
    for _ in s.both_sides():
        s.plates(-60, 44, 25, -4, 16, 4, SLATE, 9)
        s.hull([(-80, 11, 6), (-70, 15, 8), (56, 15, 8), (70, 12, 5)], s.decks, 45, deck=.9)
        s.slab([(78, 35), (78, 52), (62, 60), (-72, 60), (-72, 32), (62, 32)], 6, 9,
               DARK._replace(plating=9, color="39445E"), 1)
        s.plates(-70, 60, 60, 2, 5, 7, height=8.4)
        s.plates(-30, 72, 45, 8.8, 1.2, 9, s.glow, .5)
        s.plates(-70, 62, 34.5, 8.8, 1.6, 1, s.paint, .5)
        for x in (-62, -44):
            with s.at(x, 46, 11, scale=.42):
                fighter(s, parked=True)
        s.clutter(-70, 48, 11, 14, 12, 18)
        s.engine(-100, 9, 8, 22)
        s.engine(-91, 45, 7, 18)


@ship_class("2748B8", "8FD8FF")
def sovereign(s):
    s.hull([(-88, 12, 8), (-70, 20, 13), (0, 18, 12), (60, 10, 7), (108, 1, 1)], s.armor)
    s.hull([(-72, 8, 4), (4, 9, 5), (56, 3.5, 1)], s.paint, z=10.5)
    s.hull([(74, 7.8, 5.8), (82, 6.3, 4.8), (110, 1, 1)], GOLD)
    s.bridge(-60, 14, 1.6)
    s.reactor(-20, 16, 10)
    s.hoop((-20, 0, 0), 47, 9, 6, s.armor, 48)
    s.hoop((-20, 0, 1), 53, 3, 3.6, GOLD, 48)
    s.hoop((-20, 0, 2), 41.6, 1.4, 2, s.glow, 48)
    s.turret(8, 0, 15.4, 1.4, 3)
    s.turret(32, 0, 13.4, 1.2, 3)
    s.engine(-99, 0, 9, 20)
    for _ in s.both_sides():
        s.wing([(-2, 14), (-62, 68), (-84, 72), (-50, 14)], -2, 4.4)
        s.wing([(58, 8), (34, 29), (24, 30), (30, 10)], 0, 3.4, .4)
        s.hull([(-40, 4, 4), (-26, 6, 6), (0, 4.6, 4.6), (32, .5, .5)], s.paint, 48, 4)
        s.turret(-16, 48, 9.6, 1.1)
        s.clutter(-74, 0, 11, 14, 10, 14)
        s.engine(-94, 17, 6, 30)


@ship_class("B8324F", "FF9C6B")
def leviathan(s):
    s.hull([(-92, 12, 9), (-60, 24, 13), (40, 26, 13), (74, 14, 8)], s.decks)
    for x, width in ((-84, 23), (-58, 31), (-32, 36), (-6, 37)):
        s.hull([(x, width, 16), (x + 9, width, 16.5), (x + 25, width * .76, 13)], s.armor)
        s.block((x + 9, 0, 15), (17, 9, 2.6), s.paint)
        for _ in s.both_sides():
            s.wing([(x + 19, width - 5), (x - 3, width + 22), (x - 10, width + 23), (x + 2, width - 5)], 0, 4, .45)
            s.turret(x + 7, width * .42, 16.6, 1.05, turn=20)
    s.hull([(20, 30, 15), (42, 33, 16), (70, 20, 10), (82, 8, 4)], s.frame)
    s.bridge(40, 15, 1.5)
    s.lamp((92, 0, 0), 17, s.color, 3, 2)
    s.engine(-104, 0, 9, 20)
    for _ in s.both_sides():
        s.slab([(36, 26), (76, 13), (114, 11), (88, 29), (52, 41)], -6, 7, s.paint, 4)
        s.strip(26, 52, 15, 15.4, 1.6)
        s.engine(-97, 16, 6, 20)


@ship_class("red", foe=True)
def raider(s):
    s.hull([(-24, 5, 4), (-12, 8, 5.5), (8, 5, 4), (22, 1, 1)], s.frame)
    s.canopy(2, 3.4, 13, 2.4)
    s.turret(-11, 0, 5.4, .8)
    for _ in s.both_sides():
        s.wing([(-2, 6), (0, 20), (-14, 22), (-20, 6)], tip=.1)
        s.slab([(-26, 24), (-10, 18), (8, 17), (34, 13), (10, 25), (-8, 28)], -1.5, 3.4, s.paint, 1.6)
        s.gun(-2, 11, 0, 18, 1)
        s.engine(-30, 5, 3.6, 15)


@ship_class("red", foe=True)
def marauder(s):
    s.hull([(-48, 10, 7), (-36, 14, 9), (14, 11, 7), (34, 8, 6)], s.frame)
    s.hull([(28, 14, 8), (40, 11, 7), (62, .6, 2)], s.paint, deck=.15)
    s.bridge(-26, 9, 1, y=3)
    s.turret(4, 0, 8, 1.4, 3)
    for _ in s.both_sides():
        for x, reach in ((14, 25), (-8, 32), (-30, 38)):
            s.wing([(x + 4, 10), (x + 10, reach), (x + 5, reach), (x - 14, 10)], 0, 3, .4)
        s.clutter(-42, 22, 5, 10, 7, 14)
        s.engine(-58, 8, 6, 24)


@ship_class("red", foe=True)
def dreadnought(s):
    s.hull([(-80, 16, 10), (-56, 30, 14), (6, 30, 14), (44, 12, 8), (62, 3, 3)], s.frame)
    s.reactor(-8, 14, 14)
    s.bridge(-52, 14, 1.6)
    s.turret(26, 0, 11.4, 1.7, 3)
    s.lamp((72, 0, 0), 18, s.color, 3, 2)
    for _ in s.both_sides():
        s.wing([(8, 26), (-4, 56), (-44, 60), (-60, 26)], thickness=6, tip=.15)
        s.slab([(-84, 70), (-44, 50), (22, 44), (102, 26), (40, 64), (-24, 76)], -6, 9, s.armor, 5)
        s.slab([(-20, 66), (30, 55), (88, 35), (40, 66), (-22, 78)], -2, 10.4, s.paint, 2)
        s.hull([(0, 6, 6), (44, 5, 5), (78, .5, .5)], s.paint, 24)
        for x, y in ((-40, 60), (-14, 57), (12, 53)):
            s.turret(x, y, 9.4, 1.25)
        s.silos(-26, 38, 6.4, 8, 3)
        s.engine(-92, 10, 8, 22)
        s.engine(-70, 38, 7, 22)


@ship_class("F0A818")
def freighter(s):
    s.hull([(-44, 4, 4), (36, 4, 4)], SLATE)
    s.hull([(28, 8, 6), (40, 10, 7), (52, 5, 3)], s.armor)
    s.hull([(-46, 12, 6), (-34, 14, 7), (-28, 7, 5)], s.armor)
    s.canopy(37, 5.4, 13, 4)
    for side in s.both_sides():
        for k, color in enumerate(("F0A818", "2F7FE0", "D8563C", "1FB89A")[::side]):
            s.block((-20 + 13.4 * k, 10, -6), (12, 14, 12), Material(color, plating=3))
        s.engine(-55, 8, 5.4, 16)


@ship_class("2F7FE0")
def fighter(s, parked=False):
    s.hull([(-14, 3, 2.4), (-4, 4.4, 3.4), (20, .6, .6)], s.armor)
    s.canopy(-1, 2.4, 11, 2)
    for _ in s.both_sides():
        s.wing([(4, 3), (-10, 16), (-16, 16), (-12, 3)], tip=.4)
    if not parked:
        s.engine(-18, 0, 3, 8)


@ship_class("F07A22", "FFB066")
def bomber(s):
    s.hull([(-10, 4, 3), (2, 6, 4), (16, 2, 1.4)], s.armor)
    s.canopy(2, 3, 11, 2.4)
    for _ in s.both_sides():
        s.wing([(11, 4), (-4, 22), (-11, 22), (-8, 4)], thickness=2.8, tip=.3)
        s.engine(-15, 8, 2.8, 20, 2)


@ship_class("1FB89A", "6CF5D6")
def drone(s):
    s.drum((0, 0, -2), 8, 5, s.armor, 6)
    s.reactor(0, 3, 4)
    s.engine(-12, 0, 2.4, 6)
    for _ in s.both_sides():
        s.slab([(-11, 11), (-2, 7), (16, 6), (3, 14)], -1, 2.4, s.paint, 1)


@functools.cache
def launch(kind, foe=False):
    build, paint, color, always_foe = CLASSES[kind]
    model = Ship(paint, color, foe or always_foe)
    build(model)
    return model


@generator(128)
def ship(w, h, *, kind, foe=False):
    """From above, nose to the right."""
    return launch(kind, foe).seen(margin=.02)


@generator(560, 360)
def ship_portrait(w, h, *, kind, foe=False):
    model = launch(kind, foe)
    return model.seen(yaw=36, pitch=29, distance=model.reach * 4.5)


@generator(560, 360)
def ship_clip(w, h, *, kind, phase=0.0):
    """The ship sways before the camera; the last frame leads back to the first."""
    model, angle = launch(kind), phase * math.tau
    return model.seen(yaw=36 + 13 * math.sin(angle), pitch=28 + 4 * math.cos(angle), distance=model.reach * 4.5,
                      span=model.reach * 2.55)
