"""Everyone who works in the park. The order of each one's props is what their clips count on."""
from kit import *

import hair
from body import *
from face import Head

ALONG_THUMB = (90, 0, 0)  # lays an upright shape along the grip


def _handle(start, end, colour, radius=0.016):
    return tube([(0, 0, start), (0, 0, end)], radius, colour, 4)


def greeter():
    head = Head(SKIN_TONES[3], COCOA, nose=(0.019, 0.021, 0.024), brows=0.006, lipstick=RED, eyeshadow=TEAL,
                wrinkles=True)
    person = Person("greeter", head, hair.ponytail, belly=0.3, female=True)
    person.top(WHITE, DEEP_TEAL, stripe=RED)
    person.panel(TEAL, (0.86, -0.15, 0.15), (1.1, -0.14, 0.14), (1.35, -0.11, 0.11), lift=0.007)
    person.straps(TEAL, 1.34)
    person.motif(YELLOW, 0, 1.2, star(0.065, 0.03), lift=0.014)
    person.legs(DEEP_TEAL)
    person.shoes(YELLOW)
    return person


def mary():
    head = Head(SKIN_TONES[1], rgb("#b9602c"), FOREST, jowls=0.08, brows=0.006, lipstick=rgb("#e0584e"), wrinkles=True)
    person = Person("mary", head, hair.plait, belly=0.45, girth=1.08, female=True)
    person.top(WHITE, DENIM, stripe=PINK)
    person.dungarees(DENIM)
    person.legs(DENIM, 0.3)
    person.shoes(YELLOW, BROWN, shaft=(0.32, YELLOW))
    phone = box((0.014, 0.17, 0.09), PINK, at=(0, -0.07, 0.02))
    phone += box((0.014, 0.15, 0.075), SKY, at=(-0.002, -0.07, 0.02))
    cake = lathe([(0.05, -0.03), (0.058, 0.02, BLUSH), (0.066, 0.04), (0.02, 0.075, RED), (0, 0.105)], TAN, 5)
    person.props(phone, cake.placed(at=(-0.03, -0.02, 0.055), rot=ALONG_THUMB, scale=1.25),
                 icosphere(0.055, RED, 1, smooth=True, at=(-0.03, -0.02, 0)))
    return person


def mechanic():
    head = Head(SKIN_TONES[2], COCOA, jowls=0.04, nose=(0.027, 0.028, 0.034), brows=0.011, stubble=True)
    person = Person("mechanic", head, hair.work_cap, belly=0.35, girth=1.15)
    person.top(WHITE, ORANGE, gloves=SAND)
    person.dungarees(ORANGE)
    person.legs(ORANGE)
    person.shoes(CHARCOAL, BLACK)
    hammer = _handle(-0.06, 0.3, WOOD) + box((0.07, 0.17, 0.07), STEEL, at=(0, -0.01, 0.3))
    jaws = [(-0.02, 0), (0.02, 0), (0.05, 0.05), (0.03, 0.11), (0.02, 0.05), (-0.02, 0.05), (-0.03, 0.11),
            (-0.05, 0.05)]
    person.props(hammer, _handle(-0.06, 0.22, BLUE, 0.022) + prism(jaws, 0.03, STEEL, at=(0, 0, 0.2), rot=ALONG_THUMB))
    return person


def owner():
    head = Head(SKIN_TONES[1], GREY, BLUE, jowls=0.13, nose=(0.031, 0.028, 0.034), brows=0.013, moustache="walrus",
                wrinkles=True)
    person = Person("owner", head, hair.straw_hat, belly=0.9, girth=1.12)
    person.top(CREAM, FOREST, ROLLED_SLEEVE)
    person.straps(CRIMSON, WAIST)
    person.legs(FOREST)
    person.shoes(BARK, BLACK)
    mop = _handle(-0.2, 1.12, WOOD)
    mop += lathe([(0, 1.06), (0.06, 1.1), (0.15, 1.28), (0, 1.27)], WHITE, 6, rot=ALONG_THUMB)
    sack = lathe([(0, -0.44), (0.16, -0.36), (0.15, -0.18), (0.02, -0.04), (0.05, 0.04)], CHARCOAL, 6, crease=180)
    scoop = _handle(-0.05, 0.12, STEEL)
    scoop += lathe([(0.04, 0.1), (0.08, 0.26, YELLOW), (0, 0.29)], SILVER, 6, rot=ALONG_THUMB)
    person.props(mop, sack, scoop)
    return person


def guard():
    head = Head(SKIN_TONES[1], COCOA, jowls=0.18, nose=(0.03, 0.025, 0.03), brows=0.012, moustache="walrus")
    person = Person("guard", head, hair.peaked_cap, belly=1, girth=1.25)
    person.top(rgb("#6fa8ee"), NAVY)
    person.tie(NAVY)
    person.motif(GOLD, -0.11, 1.31, star(0.042, 0.021))
    person.belt(BLACK)
    person.legs(NAVY)
    person.shoes(BLACK, CHARCOAL)
    donut = torus(0.052, 0.028, PINK, 7, 4, at=(-0.01, -0.03, 0.07), rot=(0, 0, 90))
    radio = box((0.04, 0.065, 0.15), BLACK, at=(0, 0, 0.04)) + _handle(0.1, 0.24, RED, 0.007)
    person.props(donut, radio)
    return person


def swat():
    head = Head(SKIN_TONES[3], BLACK, jowls=0.12, nose=(0.026, 0.022, 0.026), brows=0.012, stubble=True)
    person = Person("swat", head, hair.helmet, belly=0.15, girth=1.3)
    person.top(CHARCOAL, NAVY, LONG_SLEEVE, sleeves=NAVY, gloves=BLACK)
    for behind in (False, True):
        person.panel(YELLOW, (1.27, -0.115, 0.115), (1.33, -0.115, 0.115), behind=behind)
    person.wear(box((0.075, 0.11, 0.04), SLATE, at=person.on_trunk(x, 1.13, 0.01), rot=(0, x * 250, 0))
                for x in (-0.095, 0, 0.095))
    person.belt(BLACK, SILVER)
    person.legs(NAVY, 0.26, ease=0.014)
    person.shoes(BLACK, CHARCOAL, shaft=(0.28, BLACK))
    barrel = box((0.04, 0.24, 0.055), STEEL, at=(0, -0.07, 0.085))
    person.hold(barrel + box((0.034, 0.055, 0.12), BLACK, at=(0, 0, 0.01)))
    return person


if __name__ == "__main__":
    export_all(greeter, mary, mechanic, owner, guard, swat)
