"""The changed files compiled with GCC from a clang build's commands, in a small tree of sources."""

import json
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools/lint/gcc_warnings.py"

# A check that braces itself against an else that could bind to an if around it, as the test library's do: clang takes
# `if (ready) CHECK(x);` so, and GCC warns that the else could bind to either if.
CHECK = "void fail();\n#define CHECK(c) switch (0) case 0: default: if (c) ; else fail()\n"
BRACED = "inline void check(int ready, int x) {\n  if (ready) {\n    CHECK(x);\n  }\n}\n"
BARE = "inline void check(int ready, int x) {\n  if (ready) CHECK(x);\n}\n"


@unittest.skipUnless(shutil.which("g++"), "GCC is not installed")
class GccWarnings(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        # The precompiled header is named by the file made from it, as clang's commands name it.
        self.write("build/CMakeFiles/pch.dir/cmake_pch.hxx", "#pragma clang system_header\n#include <vector>\n")
        self.write("src/shop/bag.h", CHECK + BRACED)
        self.write("src/shop/bag.cpp", '#include "shop/bag.h"\nint count(std::vector<int> bag) { return bag[0]; }\n')
        self.write("src/shop/price.h", CHECK + BRACED)
        self.write("src/shop/unbuilt.cpp", CHECK + BARE)
        pch = self.tree / "build/CMakeFiles/pch.dir/cmake_pch.hxx.pch"
        commands = [{
            "directory": str(self.tree / "build"),
            "file": str(self.tree / "src/shop/bag.cpp"),
            "command": f"/usr/bin/clang++-19 -I{self.tree}/src -O2 -Wall -Wextra -Werror -Wno-deprecated-declarations "
                       f"-Xclang -fno-pch-timestamp -std=c++20 -Winvalid-pch -Xclang -include-pch -Xclang {pch} "
                       f"-o src/CMakeFiles/shop.dir/bag.cpp.o -c {self.tree}/src/shop/bag.cpp",
        }]
        self.write("build/compile_commands.json", json.dumps(commands))

    def write(self, part, text):
        (self.tree / part).parent.mkdir(parents=True, exist_ok=True)
        (self.tree / part).write_text(text)

    def compile(self, *files):
        return subprocess.run([SCRIPT, "--jobs", "2", "build", *files], cwd=self.tree, capture_output=True, text=True)

    def test_clang_s_commands_build_with_gcc(self):
        # The source counts on the precompiled header for its vector.
        run = self.compile("src/shop/bag.cpp", "src/shop/bag.h", "src/shop/price.h", "src/shop/unbuilt.cpp",
                           "src/shop/removed.cpp", "docs/shop.md")
        self.assertEqual((run.returncode, run.stdout),
                         (0, "Compiled 3 changed files with GCC; src/shop/unbuilt.cpp is not built here\n"), run.stdout)

    def test_what_gcc_warns_of_fails_in_a_source_and_in_a_header_with_or_without_a_source_beside_it(self):
        cases = [
            ("src/shop/bag.cpp", "src/shop/bag.cpp", '#include "shop/bag.h"\n' + BARE.replace("check", "verify")),
            ("src/shop/bag.h", "src/shop/bag.h", CHECK + BARE),
            ("src/shop/price.h", "src/shop/price.h", CHECK + BARE),
        ]
        for changed, text_of, text in cases:
            with self.subTest(changed):
                original = (self.tree / text_of).read_text()
                self.write(text_of, text)
                run = self.compile(changed)
                self.write(text_of, original)
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertIn(f"GCC fails on {changed}:", run.stdout)
                self.assertIn("[-Werror=dangling-else]", run.stdout)
                self.assertTrue(run.stdout.endswith("Compiled 1 changed files with GCC, and 1 failed\n"), run.stdout)


if __name__ == "__main__":
    unittest.main()
