"""Runs the picture bake on small lists. The one argument is the painter program."""
import itertools
import json
import os
import pathlib
import random
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools/art"
PAINTER = sys.argv.pop(1)
sys.path.insert(0, str(TOOL))

import atlas
import catalog


class Bake(unittest.TestCase):
    def setUp(self):
        self.home = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.lists, self.out = self.home / "lists", self.home / "out"
        (self.lists / "shop").mkdir(parents=True)

    def bake(self, *lines):
        (self.lists / "shop/shop.art").write_text("\n".join(lines))
        return subprocess.run([sys.executable, TOOL / "bake.py", "bake", "--lists", self.lists, "--out", self.out,
                               "--painter", PAINTER], capture_output=True, text=True,
                              env={**os.environ, "PELUNDO_BAKE_CACHE": str(self.home / "cache")})

    def index(self, *lines):
        self.assertEqual(self.bake(*lines).stderr, "")
        return json.loads((self.out / "index.json").read_text())

    def test_index_holds_what_the_list_declares(self):
        index = self.index("Tab_{0..1} plate size=40x20 cut=$1 border=6", "Tab alias of=tab", "tab alias of=Tab_1",
                           "Poster disc size=30 scale=1 large", "Boom explosion size=8 frames=2 fps=10",
                           "Bang alias of=Boom", "Bar wash size=8 stops=white,white border=2 plain")
        tab, poster = index["pictures"]["Tab_1"], index["pictures"]["Poster"]
        self.assertEqual((index["pictures"]["Bar"].get("plain"), tab.get("plain")), (True, None))
        self.assertEqual((tab["rect"][2:], tab["size"], tab["border"]), ([80, 40], [40, 20], [6] * 4))
        self.assertEqual((poster["rect"][2:], index["pages"][poster["page"]]["large"]), ([30, 30], True))
        self.assertEqual(index["aliases"], {"Tab": "Tab_1", "tab": "Tab_1", "Boom": "Boom_0", "Bang": "Boom_0"})
        self.assertEqual(index["sequences"]["Bang"], {"fps": 10, "frames": ["Boom_0", "Boom_1"]})
        self.assertEqual(catalog.names(self.lists), {*index["pictures"], *index["aliases"]})

    def test_page_follows_an_edited_source_and_old_pages_go(self):
        pages = []
        for color, more in (("red", "Poster disc large"), ("blue", "")):
            (self.lists / "shop/seal.svg").write_text(f'<svg viewBox="0 0 1 1"><circle r="1" fill="{color}"/></svg>')
            self.index("Seal svg file=seal.svg", more)
            pages.append((self.out / "shop-0.png").read_bytes())
        self.assertNotEqual(*pages)
        self.assertEqual([page.name for page in self.out.glob("*.png")], ["shop-0.png"])

    def test_a_cell_repeats_its_edge_over_the_margin(self):
        self.index("Small plate size=2 fill=amber edge=none cut=0")
        self.assertEqual(self.bake("Bigger plate size=4 fill=amber edge=none cut=0").stderr, "")
        by_width = {}
        for picture in (self.home / "cache").rglob("*.png"):
            by_width.setdefault(picture.read_bytes()[19], []).append(picture)
        # The page of the small plate and the bigger plate itself are both 8 pixels of amber.
        for number, picture in enumerate(by_width[8]):
            subprocess.run([PAINTER, "8", "8", self.home / f"{number}.png"], input=f'image "{picture}"', text=True,
                           check=True)
        self.assertEqual((self.home / "0.png").read_bytes(), (self.home / "1.png").read_bytes())

    def test_faults_are_refused_with_their_line(self):
        for line, reason in (("A plate cut=3", "already declared"), ("B nothing", "no generator"),
                             ("B plate hue=3", "no parameter hue"), ("B icon glyph=not_a_glyph", "no glyph"),
                             ("B plate edge=pinkish", "not a colour"), ("B alias of=C", "no picture C"),
                             ("B alias of=B", "back to itself"), ("B plate border=1,2", "border"), ("B", "expected"),
                             ("B wash stops=white,C4CCD8 plain", "opaque white in every pixel")):
            with self.subTest(line):
                done = self.bake("A plate", line)
                self.assertNotEqual(done.returncode, 0)
                self.assertRegex(done.stderr, f"shop.art:2: .*{reason}")

    def test_cells_and_their_margins_never_overlap(self):
        rng = random.Random(1)
        sizes = {k: (rng.randint(1, 90), rng.randint(1, 90)) for k in range(120)}
        pages = atlas.pack(sizes, 256)
        self.assertCountEqual([name for page in pages for name in page.places], sizes)
        for page in pages:
            covered = [pixel for name, (x, y) in page.places.items() for pixel in itertools.product(
                range(x - 2, x + sizes[name][0] + 2), range(y - 2, y + sizes[name][1] + 2))]
            self.assertEqual(len(covered), len(set(covered)))
            self.assertTrue(all(0 <= x < page.width <= 256 and 0 <= y < page.height <= 256 for x, y in covered))


if __name__ == "__main__":
    unittest.main()
