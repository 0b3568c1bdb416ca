"""The buildings of the base. Each keeps its outline from tier to tier, and gains height and outbuildings."""
from architect import PITCH, YAW, Site
from drawing import around, generator
from generators import ships
from modelling import CHROME, DARK, GOLD, ROCK, SLATE, STEEL, Material, light

KINDS = {}
ORE = Material("C7CFDD", gloss=.9)
CRATE_COLORS = ("F0A818", "2F7FE0", "D8563C", "1FB89A")


def kind_of_building(color):

    def register(build):
        KINDS[build.__name__] = (build, color)
        return build

    return register


@kind_of_building("cyan")
def core(s, tier):
    top = 34 + 11 * tier
    s.rotunda(0, 0, 33, 12)
    s.rotunda(0, 0, 21, 11, 13)
    s.drum((0, 0, 24), 11, top - 24, s.decks, 8, .7)
    s.lathe((0, 0, top - 6), [(7, 0), (15, 5)], STEEL)
    s.rotunda(0, 0, 15, 5, top - 1)
    s.dome((0, 0, top + 5), 10, s.glass, 6)
    s.mast(0, 0, top + 9, 10)
    for _ in s.radially(4):
        with s.at(roll=90):
            s.slab([(8, 0), (44, 0), (42, 9), (9, top - 10 if tier == 3 else 32)], -2.6, 2.6, s.armor, .8)
        s.block((42, 0, 0), (9, 10, 10), s.paint, .8)
    for _ in s.radially(4 if tier > 1 else 0, 45):
        s.tank(41, 0, 5.4, 6 + 3 * tier)
    if tier == 3:
        s.hoop((0, 0, top - 14), 24, 4, 2, GOLD)
        s.hoop((0, 0, top - 14), 27, 1, 1.4, s.glow)


@kind_of_building("6CF5D6")
def explore(s, tier):
    s.rotunda(-4, 4, 22, 10 + 3 * tier)
    s.dish(-4, 4, 11 + 3 * tier, 21 + 4 * tier)
    s.tower(30, -6, 14, 12, depth=22)
    s.mast(30, 22, 0, 26 + 8 * tier)
    if tier > 1:
        s.rotunda(-16, -32, 9, 7)
        s.dish(-16, -32, 8, 10)
    if tier > 2:
        s.dish(30, -8, 12, 9)
        s.dome((10, -34, 0), 9, s.glass)


@kind_of_building("violet")
def science(s, tier):
    height = 30 + 8 * tier
    s.rotunda(0, 0, 26, 11)
    s.lathe((0, 0, 12), [(18, 0), (9, 5), (5, height - 28)], SLATE)
    s.orb((0, 0, height), 6.5 + tier)
    for k in range(tier + 1):
        with s.at(z=height, turn=50 + k * 180 / (tier + 1) * 2, tilt=58):
            s.hoop((0, 0, -1), 15 + 1.6 * tier + k, 2, 2, CHROME)
    for _ in s.radially(tier + 2, -20):
        s.block((29, 0, 0), (12, 6, 6), STEEL)
        s.drum((38, 0, 0), 10, 5, s.armor)
        s.dome((38, 0, 5), 8.4, s.glass)


@kind_of_building("cyan")
def shipyard(s, tier):
    s.block((0, -4, 0), (82, 34, 3), DARK)
    for x in (-26, 0, 26)[:2 + (tier > 1)]:
        for y in (-24, 16):
            s.block((x, y, 0), (6, 7, 36), s.armor, .7)
        s.block((x, -4, 35), (5.4, 48, 4), Material("FFB63D", plating=3))
        s.ray((x, -4, 34), (x, -4, 20), 3, s.color, .8)
    s.strip(-38, 38, -19, 3, 1.2)
    s.tower(-12, 33, 34, 18 + 12 * tier, depth=15)
    with s.at(4, -4, 15, scale=(1.25, .8, .56)[tier - 1]):
        (ships.dart, ships.lancer, ships.tempest)[tier - 1](s)
    if tier > 2:
        s.crane(20, 34, 52, 28, -100)


@kind_of_building("green")
def academy(s, tier):
    height = 30 + 12 * tier
    s.block((0, 0, 0), (56, 62, 5), STEEL, .92)
    for y in (-19, 19):
        s.tower(-8, y, 20, height - (y < 0) * 9, 4, 17)
    for level in range(tier):
        s.block((-8, 0, 20 + 12 * level), (9, 26, 5), s.glass)
    s.rotunda(16, 0, 15, 8, 4)
    s.dome((16, 0, 13), 12.4, s.glass, 10)
    s.mast(-8, 19, height + 4, 10)
    for y in (-26, 26)[:tier - 1]:
        with s.at(26, y):
            s.pylon(24, width=4.6)


@kind_of_building("5FA8FF")
def dock(s, tier):
    for y in ((14, ), (-21, 21), (-21, 21))[tier - 1]:
        with s.at(-12, y, 2):
            s.hull([(-24, 17, 18), (12, 17, 18)], s.armor, z=7, deck=.6)
            s.hull([(9, 18.4, 19.4), (15, 18.4, 19.4)], s.paint, z=7, deck=.6)
            s.hull([(14, 14.6, 15), (15.3, 14.6, 15)], light(s.color, .7), z=6, deck=.6)
            s.hull([(14, 13, 13.4), (15.6, 13, 13.4)], DARK, z=6, deck=.6)
            s.plates(20, 52, 0, -2, 1.6, 4, s.glow, .6)
            s.clutter(-20, 4, -6, 6, 25, 6)
    with s.at(24, -19, 5, scale=.95):
        ships.fighter(s, parked=True)
    x, y, height = (-22, -20, 26) if tier == 1 else (-30, 0, 22 + 12 * tier)
    s.drum((x, y, 0), 6, height, s.decks, 8)
    s.rotunda(x, y, 11, 6, height)
    s.dish(x, y, height + 7, 3 + 2 * tier)


@kind_of_building("FF9A4D")
def metal(s, tier):
    height = 36 + 11 * tier
    for centre, radius in (((0, 0, 4), 21), ((20, -18, 3), 11), ((-10, -24, 2), 10), ((24, 8, 2), 9)):
        s.boulder(centre, radius, ROCK, .7)
    for k, (x, y) in enumerate(around(7, 19)):
        s.crystal((x, y, 6), 3.2, 13, ORE, 35, k * 51 - 90)
    for _ in s.radially(4):
        s.rod((33, 0, 0), (8, 0, height), 2.2, s.paint, 4)
        s.block((33, 0, 0), (9, 9, 5), SLATE)
        s.rod((20, 0, height * .52), (0, 20, height * .52), 1.1, STEEL)
        s.rod((20, 0, height * .52), (0, 8, height), .8, STEEL)
    s.tower(0, 0, 17, 10, height - 3)
    s.lathe((0, 0, 16), [(0, 0), (6, 10), (3, 12), (3, height - 16)], CHROME, 12)
    s.lamp((0, 0, 20), 17, s.color, 3.4, 3)
    for x, y in ((-28, -27), (28, 28))[:tier - 1]:
        s.tank(x, y, 9, 24)


@kind_of_building("cyan")
def particle(s, tier):
    height = 34 + 11 * tier
    s.hoop((0, 0, 0), 23, 13, 9, s.armor)
    s.drum((0, 0, 0), 17, 6, light(s.color, 1.2))
    s.ray((0, 0, 6), (0, 0, height + 14), 10, s.color, 1.7)
    s.lamp((0, 0, 14), 24, s.color, .8, 2)
    for k in range(tier + 1):
        s.hoop((0, 0, 22 + 12 * k), 15 - 2.4 * k, 3, 2.4, CHROME)
    for _ in s.radially(3 if tier < 3 else 4, 10):
        with s.at(36):
            s.pylon(height, 17, 8)
    for _ in s.radially(3 if tier == 2 else 4 * (tier // 3), 62):
        s.cell(40, 0, 4.4, 14)


@kind_of_building("FF9A4D")
def metal_store(s, tier):
    s.hull([(-34, 17, 15), (30, 17, 15)], s.armor, 16, 11, .7)
    for x in (-28, -4, 20):
        s.hull([(x, 18, 16), (x + 5, 18, 16)], s.paint, 16, 11, .7)
    s.block((30, 16, 0), (1.4, 20, 17), SLATE._replace(plating=2))
    s.block((30.4, 16, 18), (1.4, 20, 1.4), s.glow)
    for x in (-22, 0, 22)[:tier + 1]:
        for level in range(3):
            for k in range(3 - level):
                s.block((x, -31 + 8 * k + 4 * level, 5 * level), (18, 7.4, 5), ORE, .82)
    for x in (-16, 10)[:tier - 1]:
        s.tank(x, 16, 9, 16, 24)
    if tier > 2:
        s.crane(-38, -10, 48, 36, -15)


@kind_of_building("cyan")
def particle_store(s, tier):
    s.drum((0, 0, 0), 19, 8, SLATE, taper=.8)
    radius = 16 + 2 * tier
    s.ball((0, 0, radius + 7), radius, s.armor)
    s.hoop((0, 0, radius + 4), radius, 2.6, 6, s.paint)
    s.hoop((0, 0, radius + 6), radius + 1.2, 1, 2, s.glow)
    s.cell(0, 0, 5, 10, 2 * radius + 5)
    for _ in s.radially(2 * tier, YAW + 8):
        s.cell(37, 0, 7, 24 + 2 * tier)
        s.pipe((30, 0, 4), (16, 0, 4))


@kind_of_building("FFD24D")
def trading(s, tier):
    height = 24 + 9 * tier
    s.drum((-10, 10, 0), 14, height, s.rooms, 8, .6)
    s.rotunda(-10, 10, 19, 6, height - 8)
    with s.at(-10, 10, height + 15, turn=YAW - 115, tilt=90):
        s.drum((0, 0, -1.5), 11, 3, GOLD._replace(glow=.35))
        s.hoop((0, 0, -2.2), 11, 2.4, 4.4, GOLD)
        s.drum((0, 0, 1), 5.4, 1.6, light("FFF0C0"), 4)
    s.drum((24, 18, 0), 17, 9, STEEL, 8)
    s.hoop((24, 18, 8.6), 11, 1.2, .8, s.glow)
    stacks = ((-14, -26, 0), (6, -28, 0), (22, -14, 0), (-12, -26, 8.3), (4, -18, 0), (6, -26, 8.3), (26, -24, 0))
    for k, (x, y, z) in enumerate(stacks[:1 + 2 * tier]):
        s.crate(x, y, z, CRATE_COLORS[k % 4])
    if tier > 1:
        with s.at(24, 18, 17, turn=20, scale=.42):
            ships.freighter(s)


@kind_of_building("violet")
def vault(s, tier):
    s.block((0, 0, 0), (58, 58, 6), SLATE, .92)
    s.block((0, 0, 5), (48, 48, 27), s.armor, .8)
    for _ in s.radially(4):
        s.block((21, 21, 4), (13, 13, 28 + 2 * tier), s.paint, .6)
    with s.at(0, -22, 18, roll=80):
        s.drum((0, 0, 0), 11.4, 3, GOLD)
        s.drum((0, 0, 2), 8.4, 1.6, DARK)
        for _ in s.radially(3):
            s.block((0, 0, 3), (15, 1.6, 1.6), CHROME)
        s.beacon((0, 0, 5), 10)
    for level in range(tier):
        s.block((0, 0, 32 + 5 * level), (30 - 7 * level, 30 - 7 * level, 5), (STEEL, s.glass, GOLD)[level], .85)
    s.lathe((0, 0, 36 + 5 * tier), [(0, 0), (5 + tier, 9), (0, 17 + tier)], s.glass._replace(color=s.color, glow=.7), 6)
    s.lamp((0, 0, 45 + 5 * tier), 20, s.color, 1.6, 2)


@kind_of_building("red")
def defence(s, tier):
    s.drum((0, 0, 0), 34, 14, s.frame, 8, .82)
    s.drum((0, 0, 13), 24, 3, s.glow, 8)
    s.drum((0, 0, 15), 26, 3 + 4 * tier, s.armor, 8, .8)
    s.turret(0, 0, 20 + 4 * tier, 2.7 + .35 * tier, 1 + tier, -8)
    for _ in s.radially(4):
        s.block((39, 0, 0), (9, 25, 11), s.armor, .75)
        s.block((39, 0, 10), (5, 16, 1.6), s.paint)
    for _ in s.radially(4 if tier > 1 else 0, 45):
        s.drum((40, 0, 0), 7, 4 + 4 * tier, s.decks, 8)
        s.turret(40, 0, 5 + 4 * tier, 1.3)


@kind_of_building("green")
def march(s, tier):
    with s.at(-6, 0, 34, tilt=90):
        gate_ring(s, 29)
    s.block((-6, 0, 0), (18, 44, 10), SLATE, .7)
    s.block((24, 0, 0), (44, 20, 3), DARK)
    s.plates(6, 44, 0, 3, 3, 4, s.glow, .5)


@kind_of_building("amber")
def arena(s, tier):
    s.lathe((0, 0, 0), [(36, 0), (43, 20)], s.rooms, 32, capped=False)
    s.lathe((0, 0, 0), [(40, 19), (34, 15), (33, 12), (28, 10), (27, 7), (20, 5)], s.paint, 32, capped=False)
    s.hoop((0, 0, 19), 42, 5, 3, s.armor)
    s.drum((0, 0, 0), 21, 6, DARK)
    s.lathe((0, 0, 6), [(9, 0), (8, 3), (2, 7), (2, 17), (9, 23), (12, 31), (12.6, 39), (11, 39), (0, 28)], GOLD,
            capped=False)
    s.lamp((0, 0, 46), 22, s.color, 1.5, 2)
    for _ in s.radially(6, 12):
        with s.at(43):
            s.pylon(40, -8, 5)


@kind_of_building("FF6A9C")
def raid(s, tier):
    s.drum((0, 0, 0), 30, 10, s.decks, 6, .8)
    s.block((0, 0, 9), (17, 17, 56), DARK._replace(gloss=.9, plating=9), .5)
    s.hoop((0, 0, 30), 17, 1.4, 1.4, s.glow)
    s.hoop((0, 0, 44), 13, 1.4, 1.4, s.glow)
    s.orb((0, 0, 73), 5)
    for _ in s.radially(6):
        with s.at(33):
            s.pylon(30, -22, 7)


@kind_of_building("dim")
def pad(s, tier):
    s.hoop((0, 0, -.4), 24, 1.4, .8, light(s.color, .7), 8)
    with s.at(turn=YAW):
        for size in ((20, 4, 1), (5, 24, 1)):
            s.block((0, 0, -.4), size, light(s.color, .7))


def gate_ring(s, radius):
    """A ring that lies flat about the origin, filled with light."""
    s.hoop((0, 0, -4), radius, radius * .24, 8, s.armor)
    s.hoop((0, 0, -2), radius * .86, radius * .06, 4, s.glow)
    for _ in s.radially(8, 22.5):
        s.block((radius * 1.03, 0, -5.4), (radius * .36, radius * .2, 10.8), s.paint, .9)
    for k in range(1, 90):
        with s.at(turn=k * 124):
            s.lamp((radius * .8 * (k / 90)**.6, 0, 0), radius * .3, s.color, .75)
    s.lamp((0, 0, 0), radius * .8, s.color, 3, 1.5)


def cannon(s, tier):
    s.turret(0, 0, 2, 3 + .3 * tier, tier)


def missile(s, tier):
    s.block((0, 0, 0), (14, 12, 16), SLATE, .8)
    for _ in s.both_sides():
        with s.at(0, 9 + 2.4 * tier, 16, tilt=-24):
            s.block((0, 0, -8), (32, 5 + 5 * tier, 15), s.armor)
            s.block((8, 0, -8.5), (5, 6 + 5 * tier, 16), s.paint)
            for column in range(tier):
                for z in (-4, 3):
                    s.barrel((15, (column - (tier - 1) / 2) * 5.6, z), [(2.5, 0), (2.5, 3), (0, 9)],
                             Material("red", .7))


def laser(s, tier):
    s.drum((0, 0, 0), 11, 9, SLATE, taper=.7)
    s.ball((0, 0, 16), 11, s.armor)
    with s.at(z=17, tilt=-12):
        s.rod((0, 0, 0), (28 + 4 * tier, 0, 0), 2.2, s.glow, 12)
        for k in range(tier + 1):
            s.barrel((11 + 6.4 * k, 0, 0), [(7 - k, 0), (7 - k, 3)], s.paint)
        s.lamp((29 + 4 * tier, 0, 0), 13, s.color, 3, 2)
        for _ in s.both_sides():
            s.hull([(-12, 2, 5), (4, 2.4, 6), (20 + 5 * tier, .5, 1)], CHROME, 11)


WEAPONS = {"cannon": (cannon, "amber"), "missile": (missile, "FF7A5A"), "laser": (laser, "cyan")}


def emplacement(s, kind, tier):
    height = 10 + 6 * tier
    s.drum((0, 0, 0), 24, height, s.decks, 8, .72)
    for _ in s.radially(4, 45):
        s.block((22, 0, 0), (17, 9, height - 3), s.armor, .5)
    s.drum((0, 0, height - 1), 17, 1.6, s.glow)
    s.drum((0, 0, height), 20, 4, STEEL)
    with s.at(z=height + 4):
        WEAPONS[kind][0](s, tier)


@generator(200)
def building(w, h, *, kind, tier=1):
    build, color = KINDS[kind]
    site = Site(color)
    site.pad()
    build(site, tier)
    return site.on_slot()


@generator(150)
def defence_tower(w, h, *, kind, tier=1, top=False):
    site = Site(WEAPONS[kind][1])
    with site.at(scale=1.25):
        site.pad(36 if top else 42)
        emplacement(site, kind, tier)
    return site.seen(span=116) if top else site.on_slot()


def wreck(s):
    """Broken hull sections among rocks, still smouldering."""
    burnt = Material("59607A", .2, plating=5)
    for k, (x, y) in enumerate(around(3, 21, s.rng.uniform(0, 360))):
        with s.at(x, y, 4, turn=s.rng.uniform(0, 360), tilt=s.rng.uniform(-35, 10), roll=s.rng.uniform(-30, 30)):
            s.hull([(-10, 11 - 2 * k, 8 - k), (8, 9 - 2 * k, 7 - k), (26 - 5 * k, 3, 2)], s.frame if k else burnt)
            s.hull([(2, 10.4 - 2 * k, 8 - k), (7, 9.8 - 2 * k, 7.6 - k)], s.paint)
            if k != 1:
                s.wing([(8, 7), (-6, 26), (-12, 23), (-8, 7)])
            for rib_y, rib_z in around(6, 6 - k):
                s.rod((-9, rib_y, rib_z), (-14 - 8 * s.rng.random(), rib_y * 1.4, rib_z * 1.4), .7, SLATE)
            s.lamp((-12, 0, 2), 11, "FF7A2A", 2.6, 3)
    for x, y in around(11, 38):
        with s.at(x * s.rng.uniform(.7, 1.1), y, s.rng.uniform(-4, 8), turn=x * 9, tilt=y * 3):
            if s.rng.random() < .5:
                s.boulder((0, 0, 0), s.rng.uniform(2, 6))
            else:
                s.block((0, 0, 0), (s.rng.uniform(4, 11), 5, 1.2), burnt)


@generator(150)
def wreckage(w, h, *, seed=1):
    site = Site(CRATE_COLORS[seed % 4], seed=seed)
    wreck(site)
    return site.seen(YAW, PITCH + 8)


def power_module(s):
    s.cell(0, 0, 12, 44)


def sensor_module(s):
    s.dish(0, 0, 0, 25)


def storage_module(s):
    s.tank(-9, -9, 11, 26)
    s.tank(10, 10, 11, 38)


def field_module(s):
    s.drum((0, 0, 0), 18, 16, s.armor, 6, .5)
    s.orb((0, 0, 30), 11)


def garden_module(s):
    s.rotunda(0, 0, 23, 9)
    s.dome((0, 0, 10), 20, s.glass)


def guard_module(s):
    s.tower(0, 0, 28, 20)
    s.turret(0, 0, 22, 2.4)


MODULES = ((power_module, "cyan"), (sensor_module, "6CF5D6"), (storage_module, "FF9A4D"), (field_module, "violet"),
           (garden_module, "green"), (guard_module, "red"))


@generator(112)
def module(w, h, *, number=1):
    build, color = MODULES[number - 1]
    site = Site(color)
    site.pad(34)
    build(site)
    return site.whole()
