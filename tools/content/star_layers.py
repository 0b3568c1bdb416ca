#!/usr/bin/env python3
"""Writes the star layers: for each galaxy, a node for every one of its areas, laid out along the lanes between them.

Level 0 has one galaxy. Above it each server language has its own, which holds the areas of that language and the
shared areas that lanes join to them. Nodes stand in rows, each as near as its room allows to where a spring model of
the lanes leaves it: joined areas close, the rest apart. The model starts from a circle in table order, so the same
tables give the same map.
"""

import argparse
import math
import random
from pathlib import Path

from common import ROOT, Problems, write_files
from table_rows import read_rows
from table_schema import read_schema

# The letter of a server language, as the galaxy's name carries it.
LETTERS = {"cn": "C", "jp": "J", "kr": "K", "en": "E", "ru": "R"}
# Areas of this kind are the modes' own, and lie outside every galaxy.
MODE_AREA = 5
# Half the extent of a galaxy, in design pixels: at the farthest zoom, four times the closest, it fits the screen between
# the window's bars.
HALF_EXTENT = {0: (1000, 560), 1: (640, 440)}
# The least room between two nodes' middles, across and up. A node keeps its size on the screen while the map zooms, so
# this is a node with its marks at the farthest zoom (a quarter of it on the screen), and a node with its name under it
# as long as names show (up to half the farthest zoom).
ROOM = (500, 440)
STEPS = 400
# How many shuffled orders of placing the nodes in rows are tried besides the first.
ORDERS = 200
GRID = 8
# The star map and the route picker open at their closest zoom with an area in the middle of a view that shows 296
# above and below it: the screen's 750 less the title bar's 66 and the foot bar's 92, halved. A node reaches 77 above
# its middle with its marks and 77 below with its name. In rows this far apart the rows next to the middle one show
# whole and those beyond lie wholly outside the view: whichever area is in the middle, none stands cut at its edge.
ROW = 216
# Across, a screen of the common width shows 667 either side of its middle; an area's name reaches 110 beside its own.
COMMON_HALF_WIDTH, NAME_HALF_WIDTH = 667, 110


def galaxies(areas, lanes):
    """The ids of each galaxy's areas, in table order, by template name.

    An area that lanes join to areas of several languages is shared: it belongs to each of their galaxies.
    """
    found = {}
    level_0 = [area for area in areas if area["Civilization_Lv"] == 0 and area["Area_Sort"] != MODE_AREA]
    found["CivilizationMapStellarWinClass_0"] = (0, [area["Id"] for area in level_0])
    upper = {area["Id"]: area for area in areas if area["Civilization_Lv"] == 1 and area["Area_Sort"] != MODE_AREA}
    neighbours = {id: set() for id in upper}
    for a, b in lanes:
        if a in upper and b in upper:
            neighbours[a].add(b)
            neighbours[b].add(a)
    shared = {id for id, near in neighbours.items() if len({upper[other]["Language"] for other in near}) > 1}
    for language, letter in LETTERS.items():
        own = {id for id, area in upper.items() if area["Language"] == language and id not in shared}
        members = [id for id in upper if id in own or (id in shared and neighbours[id] & own)]
        if members:
            found[f"CivilizationMapStellarWinClass_1_{letter}"] = (1, members)
    return found


def spring_layout(ids, lanes, half_width, half_height):
    """Places within the extent, by Fruchterman and Reingold's model, then pushed apart where nodes would touch."""
    count = len(ids)
    places = {
        id: [math.cos(2 * math.pi * n / count) * half_width / 2, math.sin(2 * math.pi * n / count) * half_height / 2]
        for n, id in enumerate(ids)
    }
    ideal = 0.8 * math.sqrt(4 * half_width * half_height / count)
    heat = half_width / 4
    joined = [(a, b) for a, b in lanes if a in places and b in places and a != b]

    def shift(id, dx, dy):
        places[id][0] = min(max(places[id][0] + dx, -half_width), half_width)
        places[id][1] = min(max(places[id][1] + dy, -half_height), half_height)

    for _ in range(STEPS):
        moves = {id: [0.0, 0.0] for id in ids}
        for i, a in enumerate(ids):
            for b in ids[i + 1 :]:
                dx, dy = places[a][0] - places[b][0], places[a][1] - places[b][1]
                distance = max(math.hypot(dx, dy), 1e-3)
                push = ideal * ideal / distance
                for id, sign in ((a, 1), (b, -1)):
                    moves[id][0] += sign * dx / distance * push
                    moves[id][1] += sign * dy / distance * push
        for a, b in joined:
            dx, dy = places[a][0] - places[b][0], places[a][1] - places[b][1]
            distance = max(math.hypot(dx, dy), 1e-3)
            pull = distance * distance / ideal
            for id, sign in ((a, -1), (b, 1)):
                moves[id][0] += sign * dx / distance * pull
                moves[id][1] += sign * dy / distance * pull
        for id in ids:
            length = max(math.hypot(*moves[id]), 1e-9)
            step = min(length, heat)
            shift(id, moves[id][0] / length * step, moves[id][1] / length * step)
        heat = max(heat * 0.985, 1.0)
    in_rows(places, half_width, half_height)
    return {id: (int(round(x / GRID)) * GRID, int(round(y / GRID)) * GRID) for id, (x, y) in places.items()}


def in_rows(places, half_width, half_height):
    """Moves each node to the nearest place in a row where it has room beside the nodes of its own and the next rows.

    The order in which they are placed decides who gives way: of the order that takes those nearest the middle first
    and some shuffles of it, the one wins that leaves the fewest areas cut at the side of a view of the common width,
    then the one that shows the most areas together in one view, then the one that moves them least from where the
    spring model left them.
    """
    wanted = {id: tuple(place) for id, place in places.items()}
    first = sorted(wanted, key=lambda id: math.hypot(*wanted[id]))
    shuffles = random.Random(0)
    orders = [first] + [shuffles.sample(first, len(first)) for _ in range(ORDERS)]
    results = [placed_in(order, wanted, half_width, half_height) for order in orders]
    best = max(results, key=lambda result: (-cut_at_side(result), together(result), -moved(result, wanted)))
    for id, place in best.items():
        places[id] = list(place)


def placed_in(order, wanted, half_width, half_height):
    """Where each node comes when they are placed in this order. Where the rows within the extent hold no room for one,
    one more row above and below does."""
    result = {}
    for id in order:
        reach = int(half_height // ROW)
        found = nearest_room(wanted[id], list(result.values()), half_width, reach)
        while found is None:
            reach += 1
            found = nearest_room(wanted[id], list(result.values()), half_width, reach)
        result[id] = found
    return result


def together(result):
    """How many pairs of areas show whole in one view of the common width, with either of them in its middle."""
    places = list(result.values())
    return sum(
        1
        for i, (x, y) in enumerate(places)
        for other_x, other_y in places[i + 1 :]
        if abs(y - other_y) <= ROW and abs(x - other_x) <= COMMON_HALF_WIDTH - NAME_HALF_WIDTH
    )


def cut_at_side(result):
    """How many pairs of areas, with either in the middle of a view of the common width, show the other cut at its side."""
    places = list(result.values())
    return sum(
        1
        for i, (x, y) in enumerate(places)
        for other_x, other_y in places[i + 1 :]
        if is_cut_at_side(x - other_x, y - other_y)
    )


def moved(result, wanted):
    return sum(math.hypot(x - wanted[id][0], y - wanted[id][1]) for id, (x, y) in result.items())


def nearest_room(wanted, placed, half_width, reach):
    """The place on the grid in the rows up to reach from the middle, nearest wanted, where a node has its room."""
    best, nearest = None, None
    for y in (k * ROW for k in range(-reach, reach + 1)):
        # Where it wants to be, or just clear of a node beside it: on the grid, away from that node.
        beside = [math.ceil((x + room_across(y - other_y)) / GRID) * GRID for x, other_y in placed]
        beside += [math.floor((x - room_across(y - other_y)) / GRID) * GRID for x, other_y in placed]
        for x in [round(wanted[0] / GRID) * GRID] + beside:
            x = min(max(x, -half_width), half_width)
            fits = all(abs(x - other_x) >= room_across(y - other_y) for other_x, other_y in placed)
            # Nearest, and where it can, clear of the sides of the views of its neighbours.
            cost = (cuts_beside(x, y, placed), math.hypot(x - wanted[0], y - wanted[1]))
            if fits and (nearest is None or cost < nearest):
                best, nearest = (x, y), cost
    return best


def cuts_beside(x, y, placed):
    """How many of the placed nodes a node here would stand cut at the side of the view of, or they at the side of its."""
    return sum(1 for other_x, other_y in placed if is_cut_at_side(x - other_x, y - other_y))


def is_cut_at_side(dx, dy):
    """With one of two nodes in the middle of a view of the common width, the other shows there cut at its side."""
    return abs(dy) <= ROW and COMMON_HALF_WIDTH - NAME_HALF_WIDTH < abs(dx) < COMMON_HALF_WIDTH + NAME_HALF_WIDTH


def room_across(dy):
    """The least room across between the middles of two nodes that lie dy apart up the map."""
    share = abs(dy) / ROOM[1]
    return ROOM[0] * math.sqrt(1 - share * share) if share < 1 else 0


def layouts(areas, lanes):
    lines = ["<!-- Written by the build from the area and lane tables: edit those, not this. -->", "<Layouts>"]
    for name, (level, ids) in galaxies(areas, lanes).items():
        places = spring_layout(ids, lanes, *HALF_EXTENT[level])
        lines.append(f'  <StarLayer name="{name}">')
        lines += [f'    <StarNode name="stellar_{id}" at="{x} {y}"/>' for id, (x, y) in places.items()]
        lines.append("  </StarLayer>")
    lines.append("</Layouts>")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to write the layouts to")
    options = parser.parse_args()
    problems = Problems()
    tables = read_schema(ROOT, problems)
    rows = read_rows(ROOT, tables, problems)
    problems.exit_if_any()
    areas = [row.cells for row in rows["map_area_config"]]
    lanes = [(row.cells["FromAreaId"], row.cells["ToAreaId"]) for row in rows["planet_line_config"]]
    write_files(options.output, {"star_layers.xml": layouts(areas, lanes)})


if __name__ == "__main__":
    main()
