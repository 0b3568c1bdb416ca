"""Contact sheets: the pictures of one folder side by side, with their names."""
import base64

from studio import rasterise

WIDTH, GAP, CAPTION = 1900, 10, 16
LARGEST, NARROWEST = 460, 96
FRAMES_OF_A_CLIP = 1


def _shown(pictures):
    """A large sequence would fill the sheet, so only its start is shown."""
    return [
        picture for picture in pictures
        if "large" not in picture.entry.options or picture.name not in picture.entry.frames[FRAMES_OF_A_CLIP:]
    ]


def draw_sheet(pictures, files, target):
    cells, x, y, row_height = [], GAP, GAP, 0
    for picture in _shown(pictures):
        zoom = min(1.25, LARGEST / max(picture.size))
        width, height = (side * zoom for side in picture.size)
        room = max(width, NARROWEST)
        if x + room > WIDTH:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        data = base64.b64encode(files[picture.name].read_bytes()).decode()
        cells.append(f'<image x="{x + (room - width) / 2}" y="{y + CAPTION}" width="{width}" height="{height}" '
                     f'href="data:image/png;base64,{data}"/>'
                     f'<text x="{x + room / 2}" y="{y + 11}">{picture.name}</text>')
        x, row_height = x + room + GAP, max(row_height, height)
    rasterise(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{y + row_height + CAPTION + GAP:.0f}">'
        '<rect width="100%" height="100%" fill="#0C1730"/>'
        f'<g font-family="Play" font-size="11" fill="#8FA6C4" text-anchor="middle">{"".join(cells)}</g></svg>', target)
