"""The parts that ships are made of, and the liveries they wear."""
from modelling import CHROME, DARK, GLASS, SLATE, STEEL, WHITE, Material, Model, light

FOE_ARMOR, FOE_FRAME = Material("A39AA6", plating=7), Material("5B4E5E", plating=6)


class Ship(Model):
    """A model with a livery: `armor` plates over a `frame`, `paint` on the trim and lights in `color`."""

    def __init__(self, paint="2F7FE0", color="cyan", foe=False, seed=0):
        super().__init__(seed)
        self.repainted(paint, color, foe)

    def repainted(self, paint="2F7FE0", color="cyan", foe=False):
        """Changes the livery of what is built from now on."""
        self.armor, self.frame = (FOE_ARMOR, FOE_FRAME) if foe else (WHITE, STEEL)
        self.paint = Material("D8303C" if foe else paint, gloss=.5, plating=7)
        self.color = "FF6A3C" if foe else color
        self.glow = light(self.color)
        self.decks = SLATE._replace(windows=1.8, plating=0)
        return self

    def engine(self, x, y, radius, length, z=0):
        """A nacelle whose nozzle is at `x`."""
        self.barrel((x, y, z), [(radius * .95, 0), (radius * .7, radius * .9)], DARK)
        self.barrel((x - .1, y, z), [(radius * .75, 0), (radius * .5, .3)], self.glow)
        self.barrel((x + radius * .7, y, z), [(radius * .8, 0), (radius, radius * .4), (radius, length * .7),
                                              (radius * .55, length)], self.frame)
        self.barrel((x + radius * 1.4, y, z), [(radius * 1.08, 0), (radius * 1.08, length * .16)], self.paint)
        self.ray((x - .5, y, z), (x - 7 - radius * 3, y, z), radius * 1.7, self.color, 1.9)

    def wing(self, outline, z=0, thickness=2.2, tip=.26):
        """A plated wing. The outline runs from the root's front round the tip to the root's back."""
        front, front_tip, back_tip, back = outline[0], outline[1], outline[-2], outline[-1]

        def across(near, far):

            def between(a, b, share):
                return tuple(p + (q - p) * share for p, q in zip(a, b))

            return [
                between(front, front_tip, near),
                between(front, front_tip, far),
                between(back, back_tip, far),
                between(back, back_tip, near)
            ]

        self.slab(outline, z - thickness / 2, z + thickness / 2, SLATE, thickness * .3)
        self.slab(across(0, .94 - tip), z, z + thickness, self.armor, thickness * .55)
        self.slab(across(.99 - tip, .99), z, z + thickness * .85, self.paint, thickness * .35)
        self.lamp((*back_tip, z + thickness), 2.6, self.color, 3)

    def fin(self, x, y, z, length, height, lean=0):
        with self.at(x, y, z, roll=90 - lean):
            self.slab([(length, 0), (length * .15, height), (-length * .25, height), (0, 0)], -.5, .5, self.paint, .3)

    def gun(self, x, y, z, length, radius=.8):
        self.barrel((x, y, z), [(radius * 1.6, 0), (radius * 1.6, length * .35), (radius, length * .4),
                                (radius, length * .88), (radius * 1.4, length * .88), (radius * 1.4, length)],
                    SLATE.bare, 8)

    def turret(self, x, y, z, size=1.0, barrels=2, turn=0):
        with self.at(x, y, z, turn=turn, scale=size):
            self.drum((0, 0, -1), 4.2, 2, DARK, 12)
            self.hull([(-4, 2.4, 1.1), (-2.5, 3.4, 1.6), (1.5, 3.4, 1.6), (4, 2.4, .9)], self.armor.bare, z=2.2)
            self.block((-1, 0, 3.6), (3, 2, .6), self.paint)
            for k in range(barrels):
                self.gun(3, (k - (barrels - 1) / 2) * 1.8, 2.3, 8.5, .5)

    def silos(self, x, y, z, columns, rows):
        self.block((x, y, z - 1), (columns * 2.6 + 1.2, rows * 2.6 + 1.2, 2.4), DARK)
        for column in range(columns):
            for row in range(rows):
                centre = (x + (column - (columns - 1) / 2) * 2.6, y + (row - (rows - 1) / 2) * 2.6, z + 1.3)
                self.drum(centre, 1, .5, Material("FFB63D", glow=.25), 8)

    def canopy(self, x, z, length, width):
        self.hull([(x, width * .6, width * .3), (x + length * .25, width, width * .8),
                   (x + length * .6, width * .8, width * .7), (x + length, width * .15, .1)],
                  GLASS._replace(color=self.color, glow=.45), z=z, deck=.4)

    def bridge(self, x, z, size=1.0, y=0):
        with self.at(x, y, z, scale=size):
            self.block((0, 0, -1), (17, 10, 5.5), self.decks, .86)
            self.block((-1, 0, 4.5), (11, 7, 3), self.armor, .85)
            self.block((1, 0, 7.4), (5.4, 11, 1.1), self.glow)
            self.block((.6, 0, 8.4), (6.6, 12, 1.3), self.armor, .85)
            self.rod((-4, 1.5, 7), (-5, 1.5, 17), .3, CHROME)
            self.dome((-4, -1.5, 7.4), 1.6, CHROME)
            self.lamp((-5, 1.5, 17), 2, "red", 3)

    def plates(self, start, end, y, z, width, count, material=None, height=1.6):
        """A row of armour plates along x."""
        step = (end - start) / count
        for k in range(count):
            self.block((start + step * (k + .5), y, z), (step * .88, width, height), material or self.armor, .92)

    def strip(self, start, end, y, z, width=.8):
        self.block(((start + end) / 2, y, z), (end - start, width, .6), self.glow)

    def clutter(self, start, end, near, far, z, count):
        """Small machinery scattered over a deck."""
        for _ in range(count):
            size = (self.rng.uniform(2, 6), self.rng.uniform(1.2, 2.8), self.rng.uniform(1.2, 2.8))
            self.block((self.rng.uniform(start, end), self.rng.uniform(near, far), z - .5), size,
                       self.rng.choice((DARK, SLATE, self.frame, CHROME)))

    def reactor(self, x, z, radius, y=0):
        self.hoop((x, y, z - 1), radius, radius * .5, 3, SLATE, 24)
        self.dome((x, y, z), radius * .75, light(self.color, 1.3), radius * .5)
        self.lamp((x, y, z + radius * .6), radius * 2, self.color, 1.2, 1.5)
