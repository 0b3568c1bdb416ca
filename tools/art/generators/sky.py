"""Planets, suns, nebulae and stars, and the scenes that are staged before them."""
import random

from architect import Site
from drawing import Paint, Svg, box, circle, css, ellipse, fade, generator, halo, path, radial
from generators import ships, stations
from shipwright import Ship

# sea, clouds, bands, molten, craters; then the air's colour and the ground's, from low to high
WORLDS = {
    "terran": ("0.52 0.3 0 0 0", "5AAEFF 0A2A6A 1C84B4 4C9448 8C8450 F0F0F0"),
    "ocean": ("0.66 0.34 0 0 0", "5AD8FF 073A7A 1FB4C8 D8CC98 3C9460 2C6444"),
    "desert": ("0 0.02 0 0 0.015", "FFB070 5A2C1C A85A30 D8944C ECC484 FFF0D0"),
    "ice": ("0.42 0.14 0 0 0", "A0E4FF 2A64A0 6CBCE4 B8DCF0 E4F4FF FFFFFF"),
    "lava": ("0 0 0 5 0", "FF5A1C 181018 30202A 4A2820 3A3038 6A5A5A"),
    "gas": ("0 0 4.2 0 0", "FFC890 6A3420 B8683C E4B078 F8E8CC C88C5C"),
    "toxic": ("0.46 0.22 0 0 0", "A8FF5A 1C5A1C 84D42C 4A4A2C 7A7040 C4C488"),
    "violet": ("0 0 3.2 0 0", "B48CFF 24145C 5A34B0 9464E0 E0B4F4 6C8CE8"),
    "barren": ("0 0 0 0 0.05", "3C4660 34343E 5A5A66 84848E AAA8AC D8D4D0"),
}
SUNS = {"yellow": "FFA838", "red": "FF4C24", "blue": "58A4FF"}
NEBULAE = {
    "base": (3, -.2, "1880E0 2C44C0 8C3CC0"),
    "map": (8, -.06, "14A0C0 2C4CC0 8C44D0"),
    "battle": (5, -.04, "2C54D0 8434B4 F0604C"),
    "ember": (11, -.02, "7C2C9C D0403C FFA03C"),
    "verdant": (14, -.06, "1C5CC0 14A098 8CD45C"),
    "void": (17, -.3, "1C3C8C 34408C 6C4CA8"),
}
STAR_COLORS = ("DCEBFF", "FFFFFF", "A8CCFF", "FFE2BC")


def world(kind, x, y, radius, rings=0):
    features, colors = WORLDS[kind]
    return Paint(f"planet {x} {y} {radius} {list(WORLDS).index(kind) + 1} {features} {rings} {colors}")


def clouds(kind, opaque=True):
    seed, density, colors = NEBULAE[kind]
    return Paint(f"nebula {seed} {density} {opaque:d} {colors}")


def star_field(w, h, seed, count, largest):
    """Stars keep clear of the border, so that the picture can be tiled."""
    rng, drawn = random.Random(seed), []
    for _ in range(count):
        radius, color = .45 + rng.random()**7 * largest, rng.choice(STAR_COLORS)
        x, y = (rng.uniform(radius * 9, side - radius * 9) for side in (w, h))
        if radius > 1.1:
            drawn.append(halo(x, y, radius * 7, color, .45))
        if radius > 1.7:
            glint = radial(fade(color, .9), fade(color, 0))
            drawn += [ellipse(x, y, radius * 9, .6, glint), ellipse(x, y, .6, radius * 9, glint)]
        drawn.append(circle(x, y, radius, fade(color, min(rng.uniform(.25, .9) + radius / 4, 1))))
    return "".join(drawn)


@generator(320)
def planet(w, h, *, kind, rings=0.0):
    return world(kind, .5, .5, .49 / max(rings, 1.14), rings)


@generator(400)
def sun(w, h, *, kind):
    return Paint(f"sun .5 .5 .25 {len(kind)} {SUNS[kind]}")


@generator(180)
def wormhole(w, h, *, inner="cyan", outer="violet"):
    return Paint(f"vortex 2.5 {css(inner)[1:7]} {css(outer)[1:7]}")


@generator(2048, 1024)
def nebula(w, h, *, kind):
    """A backdrop that repeats across and down."""
    return [clouds(kind), star_field(w, h, kind, 1500, 1.1)]


@generator(1024, 512)
def dust(w, h, *, kind="void"):
    return clouds(kind, opaque=False)


@generator(1024)
def stars(w, h, *, seed=1, count=300, largest=1.0):
    return star_field(w, h, seed, count, largest)


def _squadron(leader, escorts, foe=False):
    """The leader at the origin, and escorts as (class, x, y, z)."""
    model = Ship(foe=foe)
    for build, *place in ((leader, 0, 0, 0), *escorts):
        with model.at(*place):
            build(model)
    return model


def _departure():
    fleet = _squadron(ships.sovereign,
                      ((ships.lancer, -150, -90, -10), (ships.aegis, -170, 190, 50), (ships.dart, 40, -125, -10),
                       (ships.dart, 30, 150, 36), (ships.kestrel, -330, 40, 60)))
    return "base", [world("terran", .8, 1.12, .78)], fleet.seen(34, 22, 520, 520, target=(10, 20, 0))


def _ambush():
    fleet = _squadron(ships.dreadnought, ((ships.marauder, -90, 230, 50), (ships.raider, 90, -110, -20),
                                          (ships.raider, 130, 110, 10), (ships.marauder, -200, -30, 70)), foe=True)
    return "ember", [world("lava", .16, .26, .34)], fleet.seen(140, 22, 520, 540, target=(20, 0, 0))


def _clash():
    fleet = _squadron(ships.tempest, ((ships.warden, -40, 220, 20), (ships.dart, 20, -100, 0)))
    for x, y, z in ((0, -21, 12), (1, 21, 12), (14, 220, 21)):
        fleet.ray((x, y, z), (215, y * .1 + 62, 6), 4, "cyan", 1.1, fading=False)
    with fleet.at(262, 62, -4, turn=192, roll=14):
        ships.marauder(fleet.repainted(foe=True))
    for position, radius in (((218, 60, 10), 70), ((250, 50, 12), 34)):
        fleet.lamp(position, radius, "FF8A3C", 5, 3)
    return "battle", [world("violet", .76, .2, .16, 2.1)], fleet.seen(14, 24, 620, 520, target=(100, 50, 0))


def _at_station(kind, tier, color, sky, behind, span):
    site = Site(color)
    stations.KINDS[kind](site, tier)
    with site.at(-40, -120, -6, turn=50, scale=.3):
        ships.lancer(site)
    return sky, behind, site.seen(42, 20, 600, span, target=(-20, -20, 12))


def _home():
    return _at_station("city", 3, "cyan", "map", [world("ocean", .2, 1.05, .7)], 380)


def _gate():
    return _at_station("stargate", 1, "6CF5D6", "verdant", [world("gas", .2, .3, .17, 2.1)], 300)


def _relic():
    behind = [Paint(f"sun .22 .3 .13 2 {SUNS['yellow']}"), world("barren", .9, 1, .45)]
    return _at_station("relic", 1, "amber", "void", behind, 300)


# Each gives its nebula, the layers behind, and the layer in front.
SCENES = (_departure, _ambush, _clash, _home, _gate, _relic)


@generator(1334, 750)
def scene(w, h, *, number=1):
    sky, behind, actors = SCENES[number - 1]()
    vignette = Svg(path(box(0, 0, 1, 1), radial((.55, "02040C00"), (1, "02040CA0"), reach=.75)), (0, 0, 1, 1))
    return [clouds(sky), star_field(w, h, number, 700, 1.6), *behind, actors, vignette]
