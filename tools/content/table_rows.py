"""Reads assets/tables/<feature>/<table>.csv into typed rows."""

import csv
import re
from collections import namedtuple

from common import Place, content_lines
from table_schema import WHOLE_BITS

Row = namedtuple("Row", "place cells")

_FLOAT_MAX = 3.4e38


def _value(column, cell):
    """The value of a cell; an empty cell is zero or the empty text."""
    if column.type in WHOLE_BITS:
        if not re.fullmatch(r"(-?\d+)?", cell):
            raise ValueError("is not a whole number")
        limit = 2 ** (WHOLE_BITS[column.type] - 1)
        if not -limit <= int(cell or 0) < limit:
            raise ValueError(f"is out of range ({-limit} to {limit - 1})")
        return int(cell or 0)
    if column.type == "float":
        if not re.fullmatch(r"(-?\d+(\.\d+)?)?", cell) or abs(float(cell or 0)) > _FLOAT_MAX:
            raise ValueError("is not a 32-bit decimal number")
        return float(cell or 0)
    if column.type == "bool":
        if cell not in ("", "0", "1"):
            raise ValueError("is neither 0 nor 1")
        return int(cell or 0)
    return cell


def _typed_cells(table, given, place, problems):
    cells = {}
    for column in table.columns:
        cell = given.get(column.name, "")
        try:
            cells[column.name] = _value(column, cell)
        except ValueError as fault:
            problems.add(place, f"{column.name} {cell} {fault}")
            cells[column.name] = _value(column, "")
    return cells


def _check_header(table, header, place, problems):
    known = {column.name for column in table.columns}
    for name in dict.fromkeys(header):
        if name not in known:
            problems.add(place, f"{table.name} has no column {name}")
        elif header.count(name) > 1:
            problems.add(place, f"the column {name} is named twice")
    if table.key.name not in header:
        problems.add(place, f"the key column {table.key.name} is missing")


def _read_file(root, path, table, problems):
    header = None
    for place, line in content_lines(root, path):
        cells = [cell.strip() for cell in next(csv.reader([line], skipinitialspace=True))]
        if header is None:
            header = cells
            _check_header(table, header, place, problems)
        elif len(cells) > len(header):
            problems.add(place, f"{len(cells)} cells under {len(header)} columns: quote a cell that holds a comma")
        else:
            yield Row(place, _typed_cells(table, dict(zip(header, cells)), place, problems))


def _check_keys(table, rows, problems):
    places = {}
    for row in rows:
        key = row.cells[table.key.name]
        if places.setdefault(key, row.place) != row.place:
            problems.add(row.place, f"{table.key.name} {key} is already at {places[key]}")


def read_rows(root, tables, problems):
    """The rows of every table: those of its home folder first, then the other folders' in alphabetical order."""
    files = {name: [] for name in tables}
    for path in sorted((root / "assets/tables").rglob("*.csv")):
        if path.stem not in tables or "built" in tables[path.stem].options:
            problems.add(Place(path.relative_to(root), 1), f"no table {path.stem} takes rows")
        else:
            files[path.stem].append(path)
    rows = {}
    for name, table in tables.items():
        paths = sorted(files[name], key=lambda path: path.parent.name != table.home)
        rows[name] = [row for path in paths for row in _read_file(root, path, table, problems)]
        _check_keys(table, rows[name], problems)
    return rows
