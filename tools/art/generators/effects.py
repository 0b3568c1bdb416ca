"""The parts that effects are put together from."""
from drawing import generator, halo


@generator(128)
def explosion(w, h, *, phase=0.0, color="amber"):
    return halo(w / 2, h / 2, w / 2 * (.4 + .6 * phase), color, 1 - phase)
