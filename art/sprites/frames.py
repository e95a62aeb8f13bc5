"""Panels, buttons, bars and switches. Those shown sliced are stretched along their middle lines."""
from functools import partial

import numpy as np

from kit.palette import *
from paint import *

BUTTON_COLOURS = {"green": rgb("#5fc636"), "orange": ORANGE, "blue": rgb("#2fa3ec"), "red": RED,
                  "yellow": GOLD, "purple": PURPLE}
PURE = (1, 1, 1, 1)


def cushion(picture, shape, colour, lip=11):
    """The body of every button."""
    picture.fill(shape.grown(5).at(0, -4), translucent(BLACK, 0.3), blur=5)
    picture.fill(shape.grown(5), INK).fill(shape, shade(colour, 0.45))
    face = shape & shape.at(0, lip)
    picture.fill(face, lighter(colour, 0.35))
    return picture.fill(face & face.at(0, -4), shade(colour, 0.85), top=lighter(colour, 0.08))


def button(colour):
    picture = cushion(Picture(160, 140), box(144, 118, 44).at(0, 2), colour)
    return picture.shine(box(112, 36, 18).at(0, 32), 0.08).shine(ellipse(12, 6).turned(38).at(-49, 39))


def round_button(colour):
    picture = cushion(Picture(240), circle(109).at(0, 2), colour, lip=14)
    return picture.shine(ellipse(80, 50).at(0, 48), 0.08).shine(arc(91, 118, 150, 10).at(0, 2), 0.55)


def panel():
    shape = box(196, 192, 60).at(0, 4)
    picture = Picture(224).fill(shape.grown(4).at(0, -6), translucent(BLACK, 0.35), blur=10)
    picture.fill(shape.grown(6), INK).fill(shape, BROWN).fill(shape & shape.at(0, 8), TAN)
    inner = box(164, 154, 44).at(0, 8)
    return picture.fill(inner.grown(3), BROWN).fill(inner, SAND).fill(inner & inner.at(0, -7), CREAM)


def card():
    shape = box(112, 108, 36).at(0, 2)
    picture = Picture(128).fill(shape.grown(4).at(0, -4), translucent(BLACK, 0.3), blur=4)
    return picture.fill(shape.grown(5), INK).fill(shape, SAND).fill(shape & shape.at(0, 8), CREAM)


def well():
    shape = box(76, 76, 32)
    return Picture(80).fill(shape, TAN).fill(shape & shape.at(0, -4), SAND)


def pill():
    return Picture(80).fill(box(78, 78, 39), PURE)


def plate():
    return Picture(64).fill(box(62, 62, 24), PURE)


def disc():
    return Picture(200).fill(circle(98), PURE)


def ring():
    return Picture(200).fill(circle(88).edge(20), PURE)


def glow():
    return Picture(128).fill(circle(34), PURE, blur=58)


def rays():
    picture = Picture(500)
    beams = np.clip(np.sin(np.arctan2(picture.y, picture.x) * 12) * 5 + 0.5, 0, 1)
    return picture.blend(PURE, beams * picture.cover(circle(140), blur=215))


def ribbon():
    tail = polygon([(60, 20), (132, 20), (112, -18), (132, -56), (60, -56)]).grown(3)
    picture = Picture(290, 140).solid(tail | tail.mirrored(), DEEP_TEAL, ink=5, lip=0)
    return cushion(picture, box(170, 100, 22).at(0, 12), TEAL, lip=9)


def bar():
    shape = box(100, 76, 38)
    picture = Picture(116, 92).fill(shape.grown(6), INK).fill(shape, CREAM)
    return picture.fill(shape.grown(-7), shade(BARK, 0.6), top=shade(BARK, 0.3))


def bar_fill():
    return Picture(72, 56).fill(box(70, 54, 27), ORANGE, top=YELLOW).shine(box(44, 10, 5).at(0, 14), 0.5)


def switch(colour, side):
    track = box(186, 76, 38)
    picture = Picture(220, 110).fill(track.grown(5), INK).fill(track, shade(colour, 0.5))
    picture.fill(track & track.at(0, -8), colour)
    return cushion(picture, circle(43).at(side * 56, 2), CREAM, lip=8)


def stick_ring():
    picture = Picture(330).fill(circle(156), translucent(INK, 0.3)).shine(circle(156).edge(9), 0.85)
    tip = polygon([(-14, 116), (14, 116), (0, 133)]).grown(3)
    return picture.shine(union(tip.turned(angle) for angle in range(0, 360, 90)), 0.85)


def stick_knob():
    return cushion(Picture(150), circle(63).at(0, 2), CREAM).fill(circle(30).edge(6).at(0, 7), SAND)


def key():
    shape = box(54, 54, 14)
    return Picture(64).fill(shape.grown(4), INK).fill(shape, STEEL).fill(shape & shape.at(0, 7), WHITE)


def bubble():
    shape = box(100, 100, 40)
    return Picture(116).fill(shape.grown(6), INK).fill(shape, SILVER).fill(shape & shape.at(0, 6), WHITE)


def bubble_tail():
    """Its top 18 pixels lie over the bubble's lower edge."""
    shape = polygon([(-30, 40), (30, 40), (-2, -18)]).grown(2)
    picture = Picture(72, 60).fill(shape.grown(6) - above(20), INK)
    return picture.fill(shape, WHITE)


if __name__ == "__main__":
    save_all({
        **{f"button_{name}": partial(button, colour) for name, colour in BUTTON_COLOURS.items()},
        **{f"round_{name}": partial(round_button, colour) for name, colour in BUTTON_COLOURS.items()},
        "switch_on": partial(switch, BUTTON_COLOURS["green"], 1), "switch_off": partial(switch, STONE, -1),
        **by_name(panel, card, well, pill, plate, disc, ring, glow, rays, ribbon, bar, bar_fill, stick_ring,
                  stick_knob, key, bubble, bubble_tail)})
