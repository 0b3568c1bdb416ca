"""Where the areas of a star layer stand."""

import math
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

from star_layers import galaxies, spring_layout, HALF_EXTENT

# The star map and the route picker open with an area in the middle of a view that shows this much above and below it:
# the screen's 750 less the title bar's 66 and the foot bar's 92, halved.
HALF_VIEW = (750 - 66 - 92) / 2
# How far a node reaches above its middle with its marks, and below it with its name.
NODE_REACH = 77
# Across, half a screen of the common width, and how far an area's name reaches beside its middle.
HALF_WIDTH = 1334 / 2
NAME_REACH = 110


def area(id, level=0, language="en"):
    return {"Id": id, "Civilization_Lv": level, "Area_Sort": 2, "Language": language}


# A galaxy of fourteen areas: a ring, lanes across it and a crowded middle, as the spring model would pack it tight.
AREAS = [area(id) for id in range(1, 15)]
LANES = [(id, id % 12 + 1) for id in range(1, 13)] + [(1, 7), (3, 9), (5, 11), (13, 1), (13, 4), (14, 7), (14, 10)]


class StarLayersTest(unittest.TestCase):
    def test_areas_show_whole_or_not_at_all_in_the_first_view_and_never_touch(self):
        ((name, (level, ids)),) = galaxies(AREAS, LANES).items()
        places = spring_layout(ids, LANES, *HALF_EXTENT[level])
        self.assertEqual(places, spring_layout(ids, LANES, *HALF_EXTENT[level]), "the same tables give the same map")
        for middle in ids:
            for other in ids:
                if other == middle:
                    continue
                dx = places[other][0] - places[middle][0]
                dy = abs(places[other][1] - places[middle][1])
                with self.subTest(middle=middle, other=other, at=(dx, dy)):
                    self.assertTrue(dy + NODE_REACH <= HALF_VIEW or dy - NODE_REACH >= HALF_VIEW, "cut at the edge")
                    if dy + NODE_REACH <= HALF_VIEW:
                        self.assertFalse(HALF_WIDTH - NAME_REACH < abs(dx) < HALF_WIDTH + NAME_REACH, "cut at the side")
                    self.assertGreaterEqual(math.hypot(dx / 500, dy / 440), 1, "the nodes touch when far out")


if __name__ == "__main__":
    unittest.main()
