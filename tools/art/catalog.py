"""Reads the picture lists: one `name generator key=value ...` line per picture. See docs/art.md."""
import dataclasses
import itertools
import pathlib
import re
import shlex

BRACES = re.compile(r"\{([^{}]*)\}")


class ArtError(Exception):
    """A fault in a picture list or in what it asks of a generator."""


@dataclasses.dataclass
class Entry:
    """One picture, sequence or alias, with the place that declares it."""
    name: str
    generator: str
    options: dict
    source: pathlib.Path
    line: int

    @property
    def frames(self):
        return [f"{self.name}_{k}" for k in range(int(self.options.get("frames", 0)))]

    def error(self, message):
        return ArtError(f"{self.source}:{self.line}: {self.name}: {message}")


def _choices(text):
    span = re.fullmatch(r"(\d+)\.\.(\d+)", text)
    if not span:
        return text.split(",")
    first, last = span.groups()
    return [str(number).zfill(len(first)) for number in range(int(first), int(last) + 1)]


def _expand(line, source, number):
    try:
        pattern, generator, *words = shlex.split(line) if '"' in line or "'" in line else line.split()
    except ValueError as fault:
        raise ArtError(f"{source}:{number}: expected a name, a generator and parameters ({fault})") from None
    for picks in itertools.product(*map(_choices, BRACES.findall(pattern))):
        remaining = iter(picks)
        options = {}
        for word in words:
            for position, pick in enumerate(picks, 1):
                word = word.replace(f"${position}", pick)
            key, _, value = word.partition("=")
            options[key] = value
        yield Entry(BRACES.sub(lambda _: next(remaining), pattern), generator, options, source, number)


def read(folder):
    """Every entry of every list under `folder`, by name. Two lists may repeat a line, but not disagree."""
    entries, owners = {}, {}
    for source in sorted(pathlib.Path(folder).rglob("*.art")):
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            for entry in _expand(line, source, number):
                for name in (entry.name, *entry.frames):
                    owner = owners.setdefault(name, entry)
                    if (owner.name, owner.generator, owner.options) != (entry.name, entry.generator, entry.options):
                        raise entry.error(f"{name} is already declared at {owner.source}:{owner.line}")
                entries.setdefault(entry.name, entry)
    return entries


def resolve_aliases(entries):
    """Maps each alias to the picture, frame or sequence at the end of its chain."""
    frames = {frame for entry in entries.values() for frame in entry.frames}
    targets = {}
    for alias in (entry for entry in entries.values() if entry.generator == "alias"):
        name, seen = alias.name, set()
        while name in entries and entries[name].generator == "alias":
            if name in seen:
                raise alias.error("the alias leads back to itself")
            seen.add(name)
            name = entries[name].options.get("of")
        if name not in entries and name not in frames:
            raise alias.error(f"there is no picture {name}")
        targets[alias.name] = name
    return targets


def names(folder):
    """Every name that the baked index will hold."""
    return {name for entry in read(folder).values() for name in (entry.name, *entry.frames)}
