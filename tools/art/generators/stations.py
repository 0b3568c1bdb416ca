"""What stands and drifts on the world map."""
from architect import Site
from drawing import around, generator
from generators import buildings, ships
from modelling import DARK, GOLD, ROCK, STEEL, Material, Model

KINDS = {}


def map_object(build):
    KINDS[build.__name__] = build
    return build


def keel(s, radius, depth):
    s.lathe((0, 0, -8), [(radius, 0), (radius * .5, -depth * .45), (radius * .3, -depth * .5), (1, -depth)], s.decks, 8)
    s.beacon((0, 0, -8 - depth), 12)


def rock_field(s, material=ROCK):
    s.boulder((0, 0, 0), 27, material)
    for x, y in around(7, 44, 10):
        s.boulder((x, y, s.rng.uniform(-12, 6)), s.rng.uniform(4, 11), material)


def outcrop(s, material, count, height):
    s.crystal((0, 0, 10), height * .17, height, material, 5)
    for k, (x, y) in enumerate(around(count, 13, 0)):
        s.crystal((x, y, 10), height * .12, height * s.rng.uniform(.55, .8), material, s.rng.uniform(22, 48),
                  k * 360 / count)


def formation(s, leader, escort, scale):
    leader(s)
    for _ in s.both_sides():
        with s.at(-22, 54, -4, scale=scale):
            escort(s)


@map_object
def city(s, tier):
    s.pad()
    keel(s, 34, 50)
    buildings.core(s, tier)
    for k in s.radially(2 + tier, 5):
        s.block((66, 0, -6), (30, 8, 5), STEEL)
        with s.at(86, scale=.42):
            s.pad()
            (buildings.academy, buildings.particle_store, buildings.science, buildings.explore, buildings.dock)[k](s, 1)


@map_object
def fortress(s, tier):
    s.pad(60)
    keel(s, 40, 60)
    s.drum((0, 0, 0), 40, 18, s.rooms, 8, .85)
    s.drum((0, 0, 18), 28, 20, s.decks, 8, .75)
    s.drum((0, 0, 37), 25, 5, s.paint, 8)
    s.orb((0, 0, 58), 9)
    for _ in s.radially(4):
        with s.at(18, 0, 40):
            s.pylon(40, 8, 7)
    for _ in s.radially(3 + tier, 15):
        s.hull([(34, 11, 12), (74, 10, 9), (104, 2, 2)], s.armor)
        s.hull([(80, 9, 8), (89, 6.6, 5.8)], s.paint)
        s.turret(62, 0, 11, 2.2, 3)


@map_object
def outpost(s, tier):
    s.hoop((0, 0, 0), 40, 11, 9, s.rooms)
    s.hoop((0, 0, 8.6), 40, 2, 1, s.glow)
    s.drum((0, 0, -20), 9, 52, s.decks, 8)
    s.rotunda(0, 0, 16, 9, 26)
    s.dish(0, 0, 36, 12)
    for _ in s.radially(4):
        s.rod((0, 0, 4), (38, 0, 4), 2.6, STEEL)
        s.block((40, 0, -2), (15, 12, 13), s.paint)
    for _ in s.radially(2, 45):
        with s.at(26):
            s.solar_wing(52, 4)


@map_object
def stargate(s, tier):
    with s.at(turn=-20, tilt=90):
        buildings.gate_ring(s, 40)
        for _ in s.radially(4, 45):
            s.hull([(42, 8, 5), (54, 6, 4), (74, .6, .6)], s.frame)
            s.beacon((74, 0, 0))


@map_object
def tower(s, tier):
    s.pad(30)
    keel(s, 18, 30)
    s.drum((0, 0, 0), 15, 52, s.decks, 8, .5)
    s.rotunda(0, 0, 17, 7, 46)
    s.orb((0, 0, 66), 7)
    for _ in s.radially(3):
        with s.at(20):
            s.pylon(44, 10, 7)


@map_object
def battery(s, tier):
    s.pad(42)
    keel(s, 24, 32)
    buildings.emplacement(s, "cannon", 3)


@map_object
def mine(s, tier):
    s.boulder((0, 0, -34), 40)
    s.pad()
    buildings.metal(s, 3)


@map_object
def refinery(s, tier):
    s.pad()
    keel(s, 34, 44)
    buildings.particle(s, 3)


@map_object
def platform(s, tier):
    s.pad()
    for k, radius in enumerate((38, 26, 14)):
        s.hoop((0, 0, 9 * k), radius, 2.4, 1.4, s.glow)
    s.ray((0, 0, 0), (0, 0, 60), 16, s.color, 1.4)
    for _ in s.radially(4):
        with s.at(46):
            s.pylon(30, -12)


@map_object
def relic(s, tier):
    stone = Material("3B4A58", .7, plating=8)
    s.lathe((0, 0, 0), [(0, -46), (36, -4)], stone, 4)
    s.drum((0, 0, -4), 32, 6, s.glow, 4)
    s.lathe((0, 0, 0), [(36, 2), (13, 38)], stone, 4)
    s.lathe((0, 0, 44), [(11, 0), (0, 18)], GOLD, 4)
    s.lamp((0, 0, 41), 20, s.color, 3, 2)
    s.hoop((0, 0, -3), 48, 3, 2, GOLD)
    for x, y in around(6, 48, 0):
        s.block((x, y, -12), (6, 6, 24), stone, .6)
        s.beacon((x, y, 14))


@map_object
def metal(s, tier):
    rock_field(s, ROCK._replace(color="8A6E5C"))
    outcrop(s, buildings.ORE, 6, 38)


@map_object
def particle(s, tier):
    rock_field(s, ROCK._replace(color="4E5C7E"))
    for x, y, z, radius in ((0, 0, 27, 9), (16, -14, 13, 5), (-14, -17, 12, 4), (19, 14, 17, 4.6), (-8, 8, 46, 2.6)):
        s.orb((x, y, z), radius)


@map_object
def crystal(s, tier):
    rock_field(s, ROCK._replace(color="5C527A"))
    outcrop(s, Material(s.color, 1, .35), 7, 48)
    s.lamp((0, 0, 30), 40, s.color, 1, 1)


@map_object
def debris(s, tier):
    buildings.wreck(s)


@map_object
def box(s, tier):
    s.block((0, 0, 0), (34, 34, 28), s.armor)
    s.block((0, 0, 12), (34.8, 34.8, 3), s.glow)
    s.drum((0, 0, 28), 8, 2, DARK)
    s.orb((0, 0, 32), 3)
    for _ in s.radially(4):
        s.block((14, 14, -1.5), (10, 10, 31), s.paint)


@map_object
def cargo(s, tier):
    ships.freighter(s)


@map_object
def raiders(s, tier):
    formation(s, ships.marauder, ships.raider, .7)


@map_object
def boss(s, tier):
    ships.dreadnought(s)


@map_object
def battle(s, tier):
    for turn, build in ((42, ships.dart), (222, ships.raider)):
        with s.at(turn=turn), s.at(-46, 12, turn=-10):
            build(s)
            s.ray((26, 0, 0), (66, 0, 0), 3, "amber", 1.5, fading=False)
        s.repainted(foe=True)
    s.lamp((0, 0, 4), 34, "FF8A3C", 4, 2)


@generator(180)
def station(w, h, *, kind, color="cyan", tier=1, foe=False, seed=1):
    site = Site(color, foe, seed)
    KINDS[kind](site, tier)
    return site.whole()


@generator(64)
def meteor(w, h, *, seed=1):
    model = Model(seed)
    for k in range(3):
        model.boulder((k * 5, model.rng.uniform(-4, 4), 0), 10 - 2 * k)
    return model.seen(seed * 70, 50)
