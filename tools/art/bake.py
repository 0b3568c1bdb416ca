#!/usr/bin/env python3
"""Bakes the picture lists into atlas pages and their index. See docs/art.md."""
import argparse
import collections
import concurrent.futures
import json
import os
import pathlib
import re
import shutil
import struct
import sys
import zlib

sys.dont_write_bytecode = True

import atlas
import catalog
from drawing import GENERATORS
from sheets import draw_sheet
from studio import Studio, parameters, pictures_of

SHARED_PAGE, LARGE_PAGE = 2048, 4096
DEFAULT_FPS = 24


def in_parallel(function, calls):
    if len(calls) <= 1:
        return [function(*arguments) for arguments in calls]
    with concurrent.futures.ProcessPoolExecutor(int(os.environ.get("PELUNDO_JOBS") or os.cpu_count())) as pool:
        return list(pool.map(function, *zip(*calls)))


def draw_all(studio, pictures):
    """The content key of each picture, by name."""
    contents = {picture.name: studio.known(picture) for picture in pictures}
    missing = [(picture, ) for picture in pictures if contents[picture.name] is None]
    contents.update(zip((picture.name for picture, in missing), in_parallel(studio.draw, missing)))
    return contents


def png_pixels(file):
    """The RGBA bytes of each row of a PNG of 8 bits a channel, not interlaced, as the painter and rsvg write them."""
    data = file.read_bytes()
    chunks, place = {}, 8
    while place < len(data):
        length, kind = struct.unpack(">I4s", data[place:place + 8])
        chunks[kind] = chunks.get(kind, b"") + data[place + 8:place + 8 + length]
        place += 12 + length
    width, height, depth, colour, _, _, interlaced = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if depth != 8 or colour not in (2, 6) or interlaced:
        raise ValueError(f"{file}: a PNG of another kind")
    step = 4 if colour == 6 else 3
    raw, stride, rows, above = zlib.decompress(chunks[b"IDAT"]), width * step, [], bytearray(width * step)
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left, up, corner = line[i - step] if i >= step else 0, above[i], above[i - step] if i >= step else 0
            guess = left + up - corner
            nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))[2]
            line[i] = (line[i] + (0, left, up, (left + up) // 2, nearest)[kind]) & 255
        rows.append(bytes(line) if step == 4 else b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        above = line
    return rows


def plain_pictures(studio, pictures, contents):
    """The names of the pictures marked plain, each found opaque white in every pixel as drawn."""
    plain = set()
    for picture in pictures:
        if "plain" not in picture.entry.options:
            continue
        if any(set(row) != {255} for row in png_pixels(studio.file(contents[picture.name]))):
            raise picture.entry.error("a plain picture is opaque white in every pixel")
        plain.add(picture.name)
    return plain


def folder_of(picture, lists):
    return picture.entry.source.relative_to(lists).parts[0].removesuffix(".art")


def grouped(pictures, key):
    groups = collections.defaultdict(list)
    for picture in pictures:
        groups[key(picture)].append(picture)
    return groups


def border_of(entry):
    if "border" not in entry.options:
        return {}
    if not re.fullmatch(r"\d+((,\d+){3})?", entry.options["border"]):
        raise entry.error("a border is one whole number or four")
    sides = [int(side) for side in entry.options["border"].split(",")]
    return {"border": sides * 4 if len(sides) == 1 else sides}


def lay_out(pictures, contents, lists, plain=frozenset()):
    """The index's pages and pictures, and the (size, cells) that each page is assembled from."""

    def page_group(picture):
        large = "large" in picture.entry.options
        return large, f"large-{picture.entry.name}" if large else folder_of(picture, lists)

    pages, placed, plans = [], {}, []
    for (large, stem), members in grouped(pictures, page_group).items():
        sizes = {contents[picture.name]: picture.pixels for picture in members}
        for number, page in enumerate(atlas.pack(sizes, LARGE_PAGE if large else SHARED_PAGE)):
            for picture in (member for member in members if contents[member.name] in page.places):
                placed[picture.name] = {
                    "page": len(pages), "rect": [*page.places[contents[picture.name]], *picture.pixels],
                    "size": picture.size, **border_of(picture.entry),
                    **({"plain": True} if picture.name in plain else {})
                }
            pages.append({"file": f"{stem}-{number}.png", "width": page.width, "height": page.height, "large": large})
            plans.append(((page.width, page.height), [(content, *place) for content, place in page.places.items()]))
    return pages, placed, plans


def sequences_and_aliases(entries):
    sequences = {
        entry.name: {"fps": float(entry.options.get("fps", DEFAULT_FPS)), "frames": entry.frames}
        for entry in entries.values() if entry.frames
    }
    aliases = catalog.resolve_aliases(entries)
    sequences.update({alias: sequences[target] for alias, target in aliases.items() if target in sequences})
    aliases.update({name: sequence["frames"][0] for name, sequence in sequences.items()})
    return sequences, aliases


def install(source, target):
    if target.exists() and target.samefile(source):
        return
    target.unlink(missing_ok=True)
    try:
        os.link(source, target)
    except OSError:
        shutil.copyfile(source, target)


def all_pictures(entries):
    return [picture for entry in entries.values() if entry.generator != "alias" for picture in pictures_of(entry)]


def bake(lists, out, studio):
    entries = catalog.read(lists)
    sequences, aliases = sequences_and_aliases(entries)
    pictures = all_pictures(entries)
    contents = draw_all(studio, pictures)
    pages, placed, plans = lay_out(pictures, contents, lists, plain_pictures(studio, pictures, contents))
    in_parallel(studio.assemble, [plan for plan in plans if not studio.page_file(*plan).exists()])

    out.mkdir(parents=True, exist_ok=True)
    for stale in set(out.glob("*.png")) - {out / page["file"] for page in pages}:
        stale.unlink()
    for page, plan in zip(pages, plans):
        install(studio.page_file(*plan), out / page["file"])
    index = {"pages": pages, "pictures": placed, "sequences": sequences, "aliases": aliases}
    (out / "index.json").write_text(json.dumps(index, separators=(",", ":")))


def draw_sheets(lists, out, studio, folders):
    pictures = [
        picture for picture in all_pictures(catalog.read(lists)) if not folders or folder_of(picture, lists) in folders
    ]
    files = {name: studio.file(content) for name, content in draw_all(studio, pictures).items()}
    out.mkdir(parents=True, exist_ok=True)
    in_parallel(draw_sheet, [(members, files, out / f"{folder}.png")
                             for folder, members in grouped(pictures, lambda p: folder_of(p, lists)).items()])


def list_generators():
    for name, function in sorted(GENERATORS.items()):
        words = (key if p.default is p.empty else f"{key}={p.default}" for key, p in parameters(function).items())
        print(f"{name:16} size={function.size[0]}x{function.size[1]}", *words)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("command", choices=("bake", "sheets", "names", "generators"))
    parser.add_argument("folders", nargs="*", help="the folders to draw sheets of; all if none is given")
    parser.add_argument("--lists", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / "assets/art")
    parser.add_argument("--out", type=pathlib.Path, default="build/assets/art")
    parser.add_argument("--painter", type=pathlib.Path, default="build/painter")
    parser.add_argument("--cache", type=pathlib.Path, default="build/bake-cache",
                        help="unless PELUNDO_BAKE_CACHE is set")
    options = parser.parse_args()
    studio = Studio(
        pathlib.Path(os.environ.get("PELUNDO_BAKE_CACHE") or options.cache).resolve() / "art",
        options.painter.resolve())
    try:
        if options.command == "bake":
            bake(options.lists, options.out, studio)
        elif options.command == "sheets":
            draw_sheets(options.lists, options.out, studio, options.folders)
        elif options.command == "names":
            print("\n".join(sorted(catalog.names(options.lists))))
        else:
            list_generators()
    except (catalog.ArtError, ValueError) as fault:
        sys.exit(f"error: {fault}")


if __name__ == "__main__":
    main()
