"""The compile wrapper's checksum of a precompiled header, with a stand-in compiler and ccache in two checkouts."""

import os
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

WRAPPER = Path(__file__).resolve().parents[2] / "cmake/cached_compile.sh"

# Writes its output with the checkout's path inside, as a real precompiled header does, and a dependency file naming
# every header in the folders given with -I. "fail" among the arguments makes it fail after writing.
COMPILER = """\
#!/usr/bin/env bash
[[ $1 == --version ]] && { echo "stand-in compiler ${COMPILER_VERSION:-1}"; exit 0; }
previous="" includes=()
for argument in "$@"; do
  case $previous in -o) output=$argument ;; -MF) dependencies=$argument ;; esac
  [[ $argument == -I* ]] && includes+=("${argument#-I}")
  previous=$argument
done
echo "made in $PWD" > "$output"
{ echo "$output: \\\\"; find "${includes[@]}" -name '*.h' | sed 's/$/ \\\\/'; echo; } > "$dependencies"
for argument in "$@"; do [[ $argument == fail ]] && exit 1; done
exit 0
"""

CCACHE = """\
#!/usr/bin/env bash
echo "$*" >> "$(dirname "$0")/ccache.calls"
exec "$@"
"""


def executable(path, text):
    path.write_text(text)
    path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return path


class CachedCompile(unittest.TestCase):

    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.root = Path(scratch.name)
        self.compiler = executable(self.root / "cc", COMPILER)
        self.ccache = executable(self.root / "ccache", CCACHE)
        self.system = self.root / "system"
        self.system.mkdir()
        (self.system / "vector.h").write_text("template <class T> class vector;\n")
        for checkout in ("one", "another_one"):
            (self.root / checkout / "src").mkdir(parents=True)
            (self.root / checkout / "build").mkdir()
            (self.root / checkout / "src/shared.h").write_text("struct Shared {};\n")

    def compile(self, checkout, *flags, emits=True, env=None):
        folder = self.root / checkout
        output = "header.pch" if emits else "unit.o"
        command = [
            WRAPPER, folder, self.ccache, self.compiler, f"-I{folder}/src", f"-I{self.system}", *flags,
            *(["-Xclang", "-emit-pch"] if emits else []), "-MF", "deps.d", "-o", output, "-c", f"{folder}/src/x.cpp"
        ]
        done = subprocess.run(command, cwd=folder / "build", capture_output=True, text=True,
                              env={**os.environ, **(env or {})})
        return done, folder / "build" / output

    def checksum(self, checkout, *flags, env=None):
        done, output = self.compile(checkout, *flags, env=env)
        self.assertEqual(done.returncode, 0, done.stderr)
        return Path(f"{output}.sum").read_text()

    def test_checkouts_alike_share_a_checksum_that_anything_going_in_changes(self):
        first = self.checksum("one", "-O2")
        self.assertEqual(self.checksum("another_one", "-O2"), first)
        self.assertNotEqual((self.root / "one/build/header.pch").read_text(),
                            (self.root / "another_one/build/header.pch").read_text())

        changes = {
            "a flag": lambda: self.checksum("another_one", "-O1"),
            "the compiler's version": lambda: self.checksum("another_one", "-O2", env={"COMPILER_VERSION": "2"}),
            "a header of the checkout": lambda: ((self.root / "another_one/src/shared.h").write_text(
                "struct Shared { int n; };\n"), self.checksum("another_one", "-O2"))[1],
            "a header outside it": lambda: ((self.system / "vector.h").write_text("template <class T> class vec;\n"),
                                            self.checksum("another_one", "-O2"))[1],
        }
        for change, checksum in changes.items():
            with self.subTest(change):
                self.assertNotEqual(checksum(), first)

    def test_a_header_is_made_outside_the_cache_and_a_unit_through_it(self):
        self.checksum("one")
        self.assertFalse((self.root / "ccache.calls").exists())
        done, output = self.compile("one", emits=False)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("unit.o", (self.root / "ccache.calls").read_text())
        self.assertFalse(Path(f"{output}.sum").exists())

    def test_a_header_that_fails_leaves_no_checksum_behind(self):
        self.checksum("one")
        done, output = self.compile("one", "fail")
        self.assertNotEqual(done.returncode, 0)
        self.assertFalse(Path(f"{output}.sum").exists())


if __name__ == "__main__":
    unittest.main()
