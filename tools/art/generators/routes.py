"""The lines that fleets travel along."""
from drawing import fade, generator, path


@generator(192, 12)
def route(w, h, *, color="green", dashes=8):
    """Dashes that point right over a faint thread. The picture tiles along its width."""
    y = h / 2
    marks = "".join(f"M{x + 3} {y - 2}h12l4 2l-4 2h-12l2-2z" for x in range(0, int(w), int(w) // dashes))
    return path(f"M0 {y - 1}h{w}v2H0z", fade(color, .18)) + path(marks, color)
