"""Lays cells out on pages."""
import dataclasses

MARGIN = 2


@dataclasses.dataclass
class Page:
    """Shelves of cells; `places` maps a cell's name to the top left pixel of its picture."""
    limit: int
    width: int = 0
    height: int = 0
    places: dict = dataclasses.field(default_factory=dict)
    shelves: list = dataclasses.field(default_factory=list)

    def add(self, name, width, height):
        width, height = width + 2 * MARGIN, height + 2 * MARGIN
        shelf = next((s for s in self.shelves if height <= s.height and s.used + width <= self.limit), None)
        if shelf is None:
            if self.height + height > self.limit or width > self.limit:
                return False
            shelf = Shelf(self.height, height)
            self.shelves.append(shelf)
            self.height += height
        self.places[name] = (shelf.used + MARGIN, shelf.top + MARGIN)
        shelf.used += width
        self.width = max(self.width, shelf.used)
        return True


@dataclasses.dataclass
class Shelf:
    """A row of cells no taller than its first."""
    top: int
    height: int
    used: int = 0


def pack(sizes, limit):
    """Pages of at most `limit` pixels a side that hold every (width, height) of `sizes`, tallest first."""
    pages = []
    for name, size in sorted(sizes.items(), key=lambda cell: -cell[1][1]):
        if not any(page.add(name, *size) for page in pages):
            pages.append(Page(limit))
            if not pages[-1].add(name, *size):
                raise ValueError(f"{name} does not fit a page of {limit} pixels")
    return pages
