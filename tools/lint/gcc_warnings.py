#!/usr/bin/env python3
"""Compiles files of the project with GCC and the project's warnings as errors, from the commands of a clang build.

GCC warns of what clang lets pass, such as a test's check under an if without braces, whose own else GCC takes for one
that could bind to either if, and the quick check builds with clang alone: it compiles with this the sources and tests that a branch changed, as the GCC build
would, and only those. A header is compiled through the source beside it, or else alone, with the flags of the
nearest source. Where GCC is not installed, it says so and passes.

    tools/lint/gcc_warnings.py [--jobs N] BUILD FILE...
"""

import argparse
import json
import os
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

GCC = "g++"  # As the GCC build names it.
CLANG_ONLY = {"-Wno-deprecated-declarations"}  # The build adds it for clang alone.


class Build:
    def __init__(self, folder):
        self.folder = folder
        self.scratch = folder / "gcc-warnings"
        self.commands = {}
        for entry in json.loads((folder / "compile_commands.json").read_text()):
            arguments = entry.get("arguments") or shlex.split(entry["command"])
            self.commands[Path(entry["directory"], entry["file"]).resolve()] = (entry["directory"], arguments)

    def nearest(self, folder):
        """A source of the folder, or of the nearest folder above it that has one."""
        for above in (folder, *folder.parents):
            sources = sorted(source for source in self.commands if source.parent == above)
            if sources:
                return sources[0]
        return None

    def header_for_gcc(self, precompiled):
        """The text header that a precompiled header of clang's was made from, as GCC reads it."""
        header = Path(precompiled.removesuffix(".pch"))
        copy = self.scratch / "headers" / "_".join(header.relative_to(self.folder).parts)
        copy.parent.mkdir(parents=True, exist_ok=True)
        text = header.read_text().replace("#pragma clang system_header", "#pragma GCC system_header")
        if not copy.exists() or copy.read_text() != text:
            copy.write_text(text)
        return str(copy)

    def gcc_arguments(self, arguments, output):
        """The clang command as GCC's, writing to the output."""
        result = [GCC]
        words = iter(arguments[1:])
        for word in words:
            if word == "-Xclang":
                if next(words) == "-include-pch":
                    next(words)
                    result += ["-include", self.header_for_gcc(next(words))]
            elif word == "-o":
                next(words)
                result += ["-o", str(output)]
            elif word not in CLANG_ONLY:
                result.append(word)
        return result

    def source_for(self, file):
        """The source whose command compiles the file: its own, the one beside a header, or else a header's nearest;
        None for a source that the build does not compile, as a fuzzer's."""
        beside = file.with_suffix(".cpp")
        return beside if beside in self.commands else None if file.suffix == ".cpp" else self.nearest(file.parent)

    def complaints(self, file):
        """What GCC says of the file where it fails; nothing where it passes."""
        source = self.source_for(file)
        beside = file.with_suffix(".cpp")
        folder, arguments = self.commands[source]
        name = os.path.relpath(file, self.folder.parent).replace("/", "_").replace("..", "above")
        arguments = self.gcc_arguments(arguments, self.scratch / (name + ".o"))
        text = None
        launcher = [shutil.which("ccache")] if shutil.which("ccache") else []
        if source != beside:
            # The header alone, in a unit of its own in place of the source.
            text = f'#include "{file}"\n'
            arguments = [word for word in arguments if word != str(source)] + ["-x", "c++", "-"]
            launcher = []
        run = subprocess.run(launcher + arguments, cwd=folder, input=text, capture_output=True, text=True)
        return run.stdout + run.stderr if run.returncode else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("build", type=Path)
    parser.add_argument("files", nargs="*", type=Path)
    options = parser.parse_args()
    files = [file.resolve() for file in options.files if file.suffix in (".cpp", ".h") and file.exists()]
    if not files:
        return 0
    if not shutil.which(GCC):
        print(f"{GCC} is not installed: the changed files were not compiled with GCC")
        return 0
    build = Build(options.build.resolve())
    build.scratch.mkdir(exist_ok=True)
    unbuilt = [file for file in files if build.source_for(file) is None]
    files = [file for file in files if file not in unbuilt]
    with ThreadPoolExecutor(options.jobs) as pool:
        complaints = list(pool.map(build.complaints, files))
    failed = [(file, complaint) for file, complaint in zip(files, complaints) if complaint]
    for file, complaint in failed:
        print(f"GCC fails on {os.path.relpath(file)}:\n{complaint}")
    print(f"Compiled {len(files)} changed files with GCC" + (f", and {len(failed)} failed" if failed else "") +
          "".join(f"; {os.path.relpath(file)} is not built here" for file in unbuilt))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
