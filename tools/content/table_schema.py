"""Reads schema/tables/*.tables. The format is described in docs/content.md."""

from dataclasses import dataclass, field

from common import Place, content_lines

WHOLE_BITS = {"int": 32, "short": 16, "sbyte": 8}
CELL_TYPES = {*WHOLE_BITS, "float", "bool", "string", "translated"}


@dataclass
class Column:
    type: str
    name: str
    checks: list  # pairs of a check's name and its argument


@dataclass
class Table:
    name: str
    home: str  # the folder of assets/tables whose rows come first
    place: Place
    options: dict
    columns: list = field(default_factory=list)
    constants: list = field(default_factory=list)  # pairs of a name and a value as written
    lists: list = field(default_factory=list)  # pairs of a name and its numbers

    @property
    def key(self):
        return self.columns[0]

    @property
    def text_key(self):
        """The column whose value ends the translation keys of a row."""
        return self.options.get("texts_by", self.key.name)

    @property
    def translated(self):
        return [column for column in self.columns if column.type == "translated"]

    def text_prefix(self, column):
        return f"{self.name}_{column.name.lower()}_"


def _marks(words):
    return [word.partition(":")[::2] for word in words]


def _numbers(ranges):
    """The numbers of a list such as 1-3,7."""
    for span in ranges.split(","):
        first, _, last = span.partition("-")
        yield from range(int(first), int(last or first) + 1)


def _constants(words):
    for word in words:
        name, value = word.split("=")
        if name.endswith("*"):
            yield from ((f"{name[:-1]}{number}", number) for number in _numbers(value))
        else:
            yield name, value


def _read_member(table, kind, words):
    if kind in CELL_TYPES:
        table.columns.append(Column(kind, words[0], _marks(words[1:])))
    elif kind == "const":
        table.constants += _constants(words)
    elif kind == "list":
        table.lists.append((words[0], list(_numbers(words[1]))))
    else:
        raise ValueError(kind)


def read_schema(root, problems):
    """Every table by name."""
    tables = {}
    for path in sorted((root / "schema/tables").glob("*.tables")):
        table = None
        for place, line in content_lines(root, path):
            kind, *words = line.split()
            try:
                if kind != "table":
                    _read_member(table, kind, words)
                    continue
                table = Table(words[0], path.stem, place, dict(_marks(words[1:])))
                if tables.setdefault(table.name, table) is not table:
                    problems.add(place, f"{table.name} is already declared at {tables[table.name].place}")
            except (AttributeError, IndexError, ValueError):
                problems.add(place, "cannot read this line")
    return tables
