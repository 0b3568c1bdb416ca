"""Checks that what a cell names exists: rows of other tables, texts, pictures, sounds, layouts and widgets."""

import re

from common import placeholders

# The table that holds the goods of a sort; the other sorts have no goods ids.
GOODS_TABLES = {
    1: "equip_config",
    2: "item_config",
    3: "material_config",
    7: "hero_config",
    11: "rig_config",
    14: "goods_config",
    20: "eff_config",
}

# The task sorts whose goal line is given two values: without a tool id, and with one. The others are given one.
TWO_VALUE_SORTS = {1, 2, 3, 7, 8, 10, 11, 12, 14, 15, 20, 22, 28, 29, 30, 31, 37, 38, 42, 45, 50, 60, 68}
TWO_VALUE_SORTS_WITH_TOOL = TWO_VALUE_SORTS - {22, 42} | {18, 44, 52, 57, 74, 75}


def _entries(cell):
    return [entry.split(",") for entry in cell.split("|")]


class References:
    """Each check_NAME is a check of the schema. It yields what is wrong with a cell that is not zero or empty."""

    def __init__(self, tables, rows, texts, assets):
        self.keys = {name: {str(row.cells[tables[name].key.name]) for row in rows[name]} for name in tables}
        self.text_ids = {str(text.id) for text in texts}
        self.assets = assets

    def check_row(self, cell, table, _cells=None):
        if str(cell) not in self.keys[table]:
            yield f"{table} has no row {cell}"

    def check_rows(self, cell, table, _cells):
        for key in cell.split(","):
            yield from self.check_row(key, table)

    def check_entries(self, cell, table, _cells):
        for entry in _entries(cell):
            yield from self.check_row(entry[0], table)

    def check_goods(self, cell, sort_column, cells):
        if table := GOODS_TABLES.get(cells[sort_column]):
            yield from self.check_row(cell, table)

    def check_ways(self, cell, _argument, _cells):
        for entry in _entries(cell):
            if not re.fullmatch(r"\d+,\d+", ",".join(entry)):
                yield "a way is a text id and a way code"
            elif entry[0] not in self.text_ids:
                yield f"there is no text {entry[0]}"

    def check_same(self, cell, column, cells):
        if cell != cells[column]:
            yield f"must equal {column}"

    def check_goal(self, cell, _argument, cells):
        sort = cells["Task_SortId"]
        given = {0, 1} if sort in (TWO_VALUE_SORTS_WITH_TOOL if cells["Tool"] else TWO_VALUE_SORTS) else {0}
        for number in sorted(placeholders(cell) - given):
            yield f"task sort {sort} does not fill {{{number}}}"

    def check_picture(self, cell, pattern, _cells):
        name = (pattern or "{}").format(cell)
        if name not in self.assets.pictures:
            yield f"there is no picture {name}"

    def check_sound(self, cell, _argument, _cells):
        if cell not in self.assets.sounds:
            yield f"there is no sound {cell}"

    def check_template(self, cell, _argument, _cells):
        if self.assets.lacks_template(cell):
            yield f"there is no layout {cell}"

    def check_widget(self, cell, window_column, cells):
        yield from self._check_path(cells[window_column], cell)

    def check_widgets(self, cell, _argument, _cells):
        for path in filter(None, cell.split("|")):
            yield from self._check_path(*path.partition("/")[::2])

    def _check_path(self, window, path):
        if name := self.assets.missing_widget(window, path):
            yield f"{window} has no {name}"


def check_tables(tables, rows, references, problems):
    for table in tables.values():
        if not rows[table.name] and not table.options.keys() & {"unread", "built"}:
            problems.add(table.place, f"{table.name} is read by the game, so it needs a row")
        for column in table.columns:
            for name, argument in column.checks:
                check = getattr(references, f"check_{name}")
                for row in rows[table.name]:
                    cell = row.cells[column.name]
                    for fault in check(cell, argument, row.cells) if cell else ():
                        problems.add(row.place, f"{column.name}: {fault}")
