"""The parts that buildings and stations are made of. They are seen from the corner where x is high and y is low."""
from drawing import darker
from modelling import CHROME, DARK, GLASS, SLATE, STEEL, WHITE, Material, light
from shipwright import Ship

YAW, PITCH = 42, 30
PAD_RADIUS = 56


class Site(Ship):
    """A model in the livery of one accent colour."""

    def __init__(self, color="cyan", foe=False, seed=0):
        super().__init__(darker(color, .16), color, foe, seed)
        self.rooms = self.armor._replace(windows=4.2, plating=9)
        self.decks = SLATE._replace(windows=3.4, plating=0, window_color=self.color)
        self.glass = GLASS._replace(color=darker(self.color, .35), glow=.4)

    def on_slot(self):
        """Every building is framed alike, so that its pad lies in the same place in the picture."""
        return self.seen(YAW, PITCH, span=126, target=(0, 0, 23))

    def whole(self, margin=.04):
        return self.seen(YAW, PITCH, margin=margin)

    def pad(self, radius=PAD_RADIUS):
        """A floating eight-sided deck with its top at z = 0."""
        self.lathe((0, 0, 0), [(radius * .62, -17), (radius * .93, -8), (radius * .93, -5)], self.decks, 8)
        self.drum((0, 0, -5), radius, 4.6, SLATE._replace(plating=11, color="3C4966"), 8)
        self.hoop((0, 0, -4), radius, 3.4, 5, STEEL, 8)
        self.hoop((0, 0, -.6), radius - 5.4, .9, .8, self.glow, 8)
        for _ in self.radially(8):
            self.block((radius * .925, 0, -6), (5, 11, 8), self.armor, .85)
            self.block((radius * .925 + 2.2, 0, -3.4), (1, 6.4, 1.8), self.glow)

    def beacon(self, position, radius=8):
        self.ball(position, radius * .16, self.glow)
        self.lamp(position, radius, self.color, 2.6)

    def mast(self, x, y, z, height):
        self.rod((x, y, z), (x, y, z + height), .9, CHROME, tip=.3)
        self.rod((x - 2.4, y, z + height * .6), (x + 2.4, y, z + height * .6), .35, CHROME)
        self.lamp((x, y, z + height), 4, "red", 3)

    def tower(self, x, y, width, height, z=0, depth=None):
        """An inhabited block with a painted band and machinery on its roof."""
        depth = depth or width
        self.block((x, y, z), (width + 2.4, depth + 2.4, 3), SLATE)
        self.block((x, y, z), (width, depth, height), self.rooms, .94)
        self.block((x, y, z + height - 3), (width + .6, depth + .6, 2.2), self.paint)
        self.block((x, y, z + height - 1), (width * .72, depth * .72, 1.6), SLATE)
        self.clutter(x - width * .15, x + width * .15, y - depth * .22, y + depth * .22, z + height + .6, 4)

    def rotunda(self, x, y, radius, height, z=0):
        self.drum((x, y, z), radius, height, self.rooms, taper=.93)
        self.drum((x, y, z + height - 2.6), radius * .93 + .8, 1.3, self.glow)
        self.drum((x, y, z + height - 1.4), radius * .93 + 1.6, 2.6, self.armor)

    def tank(self, x, y, radius, height, z=0):
        self.drum((x, y, z), radius + 1.4, 3, SLATE)
        self.drum((x, y, z), radius, height, self.armor)
        self.drum((x, y, z + height * .62), radius + .4, height * .18, self.paint)
        self.dome((x, y, z + height - .4), radius * .86, STEEL, radius * .4)
        self.drum((x, y, z + height), radius * .25, radius * .5, DARK, 12)

    def cell(self, x, y, radius, height, z=0):
        """A caged column of light."""
        self.drum((x, y, z), radius * 1.3, height * .2, self.armor, taper=.9)
        self.drum((x, y, z), radius * .9, height * .9, light(self.color, 1.1))
        self.drum((x, y, z + height * .84), radius * 1.16, height * .16, self.armor, taper=.85)
        self.hoop((x, y, z + height * .5), radius, radius * .24, height * .05, SLATE, 24)
        with self.at(x, y, z):
            for _ in self.radially(5):
                self.block((radius, 0, 0), (radius * .26, radius * .26, height * .9), SLATE)
        self.lamp((x, y, z + height / 2), radius * 2.6, self.color, .6, 2)

    def orb(self, position, radius):
        self.ball(position, radius, GLASS._replace(color=self.color, glow=1.3))
        self.lamp(position, radius * 3.2, self.color, 3, 2)

    def dish(self, x, y, z, radius, turn=-100):
        self.drum((x, y, z), radius * .3, radius * .75, SLATE, 12, .6)
        with self.at(x, y, z + radius * .75, turn=turn, tilt=42, scale=radius):
            self.lathe((0, 0, 0), [(0, 0), (.3, .03), (.6, .13), (.85, .26), (1, .38)], WHITE.bare, capped=False)
            self.hoop((0, 0, .36), 1, .08, .06, self.paint, 24)
            for _ in self.radially(3):
                self.rod((.85, 0, .26), (0, 0, .85), .022, SLATE)
            self.beacon((0, 0, .85), .4)

    def pylon(self, height, lean=0, width=6):
        """A blade that stands at the origin and leans towards the centre of a `radially` loop."""
        with self.at(tilt=-lean):
            self.block((0, 0, -1), (width * 1.5, width, height), self.armor, .45)
            self.block((0, 0, -1), (width * 1.7, width * 1.2, height * .25), self.paint, .86)
            self.beacon((0, 0, height), 6)

    def crate(self, x, y, z, color, length=16):
        self.block((x, y, z), (length, 8, 8), Material(color, plating=2.4))
        for end in (-1, 1):
            self.block((x + end * length * .4, y, z), (1.4, 8.6, 8.3), DARK)

    def crane(self, x, y, height, reach, turn=0):
        yellow = Material("FFB63D", plating=3)
        with self.at(x, y, turn=turn):
            self.block((0, 0, 0), (6, 6, height), SLATE, .6)
            self.block((reach * .38, 0, height), (reach * 1.3, 3.4, 3), yellow)
            self.block((-reach * .2, 0, height - 3), (7, 5.4, 7.4), self.armor)
            self.rod((reach * .9, 0, height), (reach * .9, 0, height * .7), .35, CHROME)
            self.beacon((reach * .9, 0, height * .7), 5)

    def pipe(self, *points, radius=1.5):
        for start, end in zip(points, points[1:]):
            self.rod(start, end, radius, CHROME, 12)
            self.ball(end, radius * 1.25, SLATE)

    def solar_wing(self, length, z=0):
        """Reaches out along x."""
        self.rod((0, 0, z), (length, 0, z), .8, CHROME)
        for k in range(3):
            self.block((length * (.5 + .2 * k), 0, z), (length * .18, length * .36, 1), Material("1E4FA8", .9, .06, 2))
