"""The frames and controls of the interface that a plain plate cannot give."""
from drawing import (blurred, box, circle, clipped, cut_box, fade, generator, halo, lighter, linear, path, polygon,
                     stroke, symbol)


@generator(96, 160)
def window_frame(w, h, *, fill="16294A,0A1428", edge="cyan", cut=22.0):
    """A dialog's plate: a fine edge, with the two cut corners picked out."""
    outline = cut_box(1, 1, w - 2, h - 2, cut)
    reach = cut + 14
    corners = f"M1.5 {reach}V{cut + 1}L{cut + 1} 1.5H{reach}M{w - 1.5} {h - reach}V{h - cut - 1}L{w - cut - 1} {h - 1.5}H{w - reach}"
    return (path(outline, linear(*fill.split(","))) + clipped(blurred(path(outline, "none", fade(edge, .22), 6), 5), outline)
            + path(outline, "none", fade(edge, .7), 1.4) + stroke(corners, edge, 3))


@generator(64, 52)
def key(w, h, *, fill, edge, cut=10.0):
    """A button: a plate with a lit upper lip and a shaded foot."""
    outline = cut_box(.75, .75, w - 1.5, h - 1.5, cut)
    light = path(box(0, 0, w, 3), fade("white", .22)) + path(box(0, h - 4, w, 4), fade("black", .18))
    return path(outline, linear(*fill.split(","))) + clipped(light, outline) + path(outline, "none", edge, 1.5)


@generator(64, 48)
def marked_plate(w, h, *, fill, edge, mark="cyan", side="bottom", cut=8.0):
    """A chosen tab or row: a plate with a bright bar along one side."""
    outline = cut_box(.75, .75, w - 1.5, h - 1.5, cut)
    bar = box(0, h - 4, w, 4) if side == "bottom" else box(0, 0, 4.5, h)
    light = blurred(path(bar, mark), 3) + path(bar, mark)
    return path(outline, linear(*fill.split(","))) + clipped(light, outline) + path(outline, "none", edge, 1.5)


@generator(44)
def check(w, h, *, on=False, round=False):
    """A tick box or radio mark, small inside a finger-sized picture."""
    x, y, edge = w / 2, h / 2, "cyan" if on else "5C7FAE"
    if round:
        return circle(x, y, 13, "081123", edge, 2) + (circle(x, y, 7, "cyan") if on else "")
    frame = path(cut_box(x - 14, y - 14, 28, 28, 5), linear("2B86C6", "17568C") if on else "081123", edge, 2)
    return frame + (stroke(f"M{x - 7} {y}l5 5.5l9.5-11", "white", 3.2) if on else "")


@generator(72, 44)
def switch(w, h, *, on=False):
    top, knob = h / 2 - 15, w - 33 if on else 7
    track = path(cut_box(3, top, w - 6, 30, 7), linear("1F7FBE", "155A8E") if on else "081123", "cyan" if on else "5C7FAE", 1.6)
    return track + path(cut_box(knob, top + 4, 26, 22, 5), linear("white", "BFE4FA") if on else linear("8FA6C4", "62799A"))


@generator(24)
def dot(w, h, *, color="red"):
    x, y = w / 2, h / 2
    return halo(x, y, w / 2, color) + circle(x, y, w * .3, linear(lighter(color, .3), color), lighter(color, .7), 1)


@generator(64, 16)
def wash(w, h, *, stops, across=False):
    """A plain gradient, for rules, banners and shades."""
    return path(box(0, 0, w, h), linear(*stops.split(","), towards=(1, 0) if across else (0, 1)))


@generator(64)
def brackets(w, h, *, color="cyan"):
    """Four glowing corners that mark what is chosen."""
    arms = "".join(f"M{x} {y + dy}V{y}H{x + dx}" for x, dx in ((4, 14), (w - 4, -14)) for y, dy in ((4, 14), (h - 4, -14)))
    return (path(box(4, 4, w - 8, h - 8), fade(color, .08), fade(color, .55), 1)
            + blurred(stroke(arms, color, 4), 1.5) + stroke(arms, lighter(color, .4), 2.5))


@generator(24, 36)
def grip(w, h):
    """The thumb of a slider."""
    grooves = "".join(stroke(f"M{w / 2 + dx} {h / 2 - 6}v12", "2372B0", 1.5) for dx in (-2.5, 2.5))
    return path(cut_box(2, 2, w - 4, h - 4, 5), linear("white", "A9D9F5"), "cyan", 1.5) + grooves


@generator(48)
def pointer(w, h, *, color="edge", fill="16294A"):
    """The tail of a speech bubble, pointing down."""
    return path(polygon([(1, 0), (w / 2, h - 1), (w - 1, 0)]), fill) + stroke(f"M1 0L{w / 2} {h - 1}L{w - 1} 0", color, 1.5)


@generator(44)
def small_icon(w, h, *, glyph, color="text"):
    """A glyph with room around it, so that a button of the picture's size is easy to hit."""
    return symbol(w / 2, h / 2, glyph, min(w, h) * .66, color)
