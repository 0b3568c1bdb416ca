"""Turns list entries into PNG files, through a cache that is addressed by content and safe to share."""
import ast
import dataclasses
import fcntl
import functools
import hashlib
import inspect
import os
import pathlib
import subprocess
import tempfile

import atlas
import generators  # noqa: F401 (registers them)
from drawing import GENERATORS, Paint, Svg

HERE = pathlib.Path(__file__).resolve().parent
COMMON_OPTIONS = {"size", "border", "large", "scale", "frames", "fps", "plain"}


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


@functools.cache
def _painter_version():
    return digest([source.read_bytes() for source in sorted(HERE.glob("painter/*.[ch]*"))])


@functools.cache
def _module_version(source):
    """Changes with the module and with any module of ours that it imports."""
    text = source.read_text(encoding="utf-8")
    imported = []
    for node in ast.parse(text).body:
        if isinstance(node, (ast.Import, ast.ImportFrom)):
            package = getattr(node, "module", None) or ""
            names = [package, *(f"{package}.{alias.name}" for alias in node.names)]
            imported += [HERE.joinpath(*name.split(".")).with_suffix(".py") for name in names if name]
    return digest(text, [_module_version(module) for module in imported if module.exists()])


@functools.cache
def parameters(function):
    return {name: p for name, p in inspect.signature(function).parameters.items() if p.kind is p.KEYWORD_ONLY}


@dataclasses.dataclass
class Picture:
    """One call of a generator."""
    name: str
    entry: object
    size: tuple
    pixels: tuple
    arguments: dict

    @property
    def key(self):
        arguments = {
            name: value.read_bytes() if isinstance(value, pathlib.Path) else value
            for name, value in self.arguments.items()
        }
        source = pathlib.Path(GENERATORS[self.entry.generator].__code__.co_filename)
        return digest(self.entry.generator, self.size, self.pixels, arguments, _module_version(source),
                      _painter_version())

    def layers(self):
        """Each layer as (is SVG, text)."""
        drawn = GENERATORS[self.entry.generator](*self.size, **self.arguments)
        layers = [
            Svg(layer) if isinstance(layer, str) else layer for layer in (drawn if isinstance(drawn, list) else [drawn])
        ]
        return [(False, layer.script) if isinstance(layer, Paint) else (True, layer.document(self.size, self.pixels))
                for layer in layers]


def _argument(entry, parameter, text):
    kind = parameter.annotation
    if kind is parameter.empty:
        kind = str if parameter.default in (parameter.empty, None) else type(parameter.default)
    if kind is pathlib.Path:
        if not (entry.source.parent / text).is_file():
            raise ValueError(f"there is no file {text}")
        return entry.source.parent / text
    return text not in ("0", "no", "false") if kind is bool else kind(text)


def pictures_of(entry):
    """The picture that an entry declares, or the frames of its sequence."""
    if entry.generator not in GENERATORS:
        raise entry.error(f"there is no generator {entry.generator}")
    function = GENERATORS[entry.generator]
    known = parameters(function)
    for name in entry.options.keys() - known.keys() - COMMON_OPTIONS:
        raise entry.error(f"{entry.generator} has no parameter {name}; it takes {', '.join(known)}")
    try:
        arguments = {name: _argument(entry, known[name], text) for name, text in entry.options.items() if name in known}
        sides = [int(side) for side in entry.options["size"].split("x")] if "size" in entry.options else function.size
        size = (sides[0], sides[-1])
        pixels = tuple(round(side * float(entry.options.get("scale", 2))) for side in size)
    except ValueError as fault:
        raise entry.error(fault) from None
    if not entry.frames:
        return [Picture(entry.name, entry, size, pixels, arguments)]
    return [
        Picture(name, entry, size, pixels, {**arguments, "phase": k / len(entry.frames)})
        for k, name in enumerate(entry.frames)
    ]


def _run(command, text):
    done = subprocess.run(command, input=text.encode(), capture_output=True)
    if done.returncode != 0:
        raise ValueError(f"{pathlib.Path(command[0]).name} failed: {done.stderr.decode().strip()}")


def rasterise(document, target):
    _run(["rsvg-convert", "--unlimited", "-o", target], document)


@dataclasses.dataclass
class Studio:
    """The cache and the painter program. A file appears in the cache whole or not at all."""
    cache: pathlib.Path
    painter: pathlib.Path

    def file(self, key, suffix=".png"):
        return self.cache / key[:2] / (key + suffix)

    def known(self, picture):
        """The content key of a picture that was drawn before, found without running its generator."""
        try:
            content = self.file(picture.key, ".ref").read_text()
        except FileNotFoundError:
            return None
        return content if self.file(content).exists() else None

    def draw(self, picture):
        try:
            layers = picture.layers()
            plain = len(layers) == 1 and layers[0][0]
            content = digest(picture.pixels, layers, "" if plain else _painter_version())
            self._make(
                self.file(content), lambda target: rasterise(layers[0][1], target)
                if plain else self._compose(picture.pixels, layers, target))
        except (ValueError, TypeError, KeyError) as fault:
            raise picture.entry.error(f"{type(fault).__name__}: {fault}") from fault
        self._make(self.file(picture.key, ".ref"), lambda target: target.write_text(content))
        return content

    def page_file(self, size, cells):
        return self.file(digest(size, cells, _painter_version()))

    def assemble(self, size, cells):
        """Makes the page that holds each (content key, x, y) of `cells`."""
        commands = [f'cell "{self.file(content)}" {x} {y} {atlas.MARGIN}' for content, x, y in cells]
        self._make(self.page_file(size, cells), lambda target: self._paint(size, commands, target))

    def _compose(self, pixels, layers, target):
        commands = []
        for number, (is_svg, text) in enumerate(layers):
            if is_svg:
                layer = target.with_name(f"layer{number}.png")
                rasterise(text, layer)
            commands.append(f'image "{layer}"' if is_svg else text)
        self._paint(pixels, commands, target)

    def _paint(self, pixels, commands, target):
        _run([self.painter, str(pixels[0]), str(pixels[1]), target], "\n".join(commands))

    def _make(self, file, write):
        """Calls `write(path)` unless the file exists; a second bake that wants it waits for the first."""
        file.parent.mkdir(parents=True, exist_ok=True)
        lock_file = file.with_suffix(".lock")
        with open(lock_file, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not file.exists():
                with tempfile.TemporaryDirectory(dir=file.parent) as scratch:
                    draft = pathlib.Path(scratch) / file.name
                    write(draft)
                    os.replace(draft, file)
            lock_file.unlink(missing_ok=True)
