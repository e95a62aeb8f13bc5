"""The park's visitors."""
from kit import *

import hair
from body import *
from face import Head


def _visitor(name, *arguments, **build):
    person = Person(name, *arguments, **build)
    twig = tube([(0, 0, 0.3), (0.07, 0, 0.44)], [0.012, 0], BARK, 3, caps=False)
    person.props(tube([(0, 0, -0.1), (0, 0.015, 0.3), (0, -0.01, 0.8)], [0.02, 0.017, 0.008], BARK, 4) + twig)
    return person


def _flowers(person, petals):
    for x, y, behind in ((-0.1, 1.32, False), (0.12, 1.24, False), (-0.13, 1.15, False), (0.08, 1.07, False),
                         (0.07, 1.32, True), (-0.09, 1.2, True), (0.06, 1.08, True)):
        person.motif(petals, x, y, star(0.045, 0.026), behind=behind)


def tourist():
    head = Head(mix(SKIN_TONES[0], RED, 0.1), BROWN, BLUE, jowls=0.14, nose=(0.031, 0.027, 0.032), moustache="walrus")
    person = _visitor("tourist", head, hair.balding, belly=1, girth=1.15)
    person.top(RED, KHAKI)
    _flowers(person, YELLOW)
    person.collar(WHITE)
    person.legs(KHAKI, SHORTS, ease=0.014)
    person.shoes(BROWN, TAN, shaft=(0.3, WHITE))
    return person


def banker():
    head = Head(SKIN_TONES[4], BLACK, jowls=0.03, nose=(0.028, 0.02, 0.024), stubble=True)
    person = _visitor("banker", head, hair.side_parting, belly=0.15)
    person.top(SLATE, SLATE, LONG_SLEEVE, cuff=WHITE)
    person.open_jacket(WHITE, shade(SLATE, 0.6))
    person.collar(WHITE)
    person.tie(PINK)
    person.legs(SLATE)
    person.shoes(BROWN, BLACK)
    return person


def lumberjack():
    head = Head(SKIN_TONES[1], GINGER, FOREST, jowls=0.08, brows=0.011, beard=0.06, moustache="walrus")
    person = _visitor("lumberjack", head, hair.cropped, belly=0.45, girth=1.25)
    person.top(GREEN, DENIM, ROLLED_SLEEVE, stripe=FOREST)
    person.straps(GOLD, WAIST)
    person.legs(DENIM)
    person.shoes(WOOD, COCOA)
    return person


def grandpa():
    head = Head(SKIN_TONES[0], GREY, SLATE, nose=(0.026, 0.034, 0.036), brows=0.013, beard=0.035, wrinkles=True)
    person = _visitor("grandpa", head, hair.balding, belly=0.4, girth=0.92)
    person.top(GOLD, BROWN, LONG_SLEEVE, sleeves=CREAM)
    for y in (1.08, 1.19, 1.3):
        person.motif(CRIMSON, 0, y, star(0.055, 0.05, 2))
    person.collar(CREAM)
    person.legs(BROWN)
    person.shoes(COCOA, TAN)
    return person


def jogger():
    head = Head(SKIN_TONES[5], BLACK, nose=(0.03, 0.02, 0.024), moustache="walrus")
    person = _visitor("jogger", head, hair.curls, girth=1.05)
    person.top(ORANGE, NAVY, LONG_SLEEVE)
    person.band(WHITE, 1.23, 1.28, 0.004)
    person.legs(NAVY, cuff=WHITE)
    person.shoes(LIME)
    return person


def rocker():
    head = Head(SKIN_TONES[2], BLACK, jowls=-0.05, nose=(0.02, 0.03, 0.036), brows=0.01, stubble=True)
    person = _visitor("rocker", head, hair.quiff, girth=0.95)
    person.top(CHARCOAL, DENIM, LONG_SLEEVE)
    person.open_jacket(WHITE, STEEL)
    person.motif(RED, 0, 1.24, star(0.1, 0.045), behind=True)
    person.belt(CRIMSON, SILVER)
    person.legs(DENIM, cuff=SKY)
    person.shoes(RED)
    return person


def sailor():
    head = Head(SKIN_TONES[3], COCOA, jowls=0.1, nose=(0.027, 0.026, 0.03), moustache="handlebar", wrinkles=True)
    person = _visitor("sailor", head, hair.side_parting, belly=0.7, girth=1.2)
    person.top(WHITE, CRIMSON, stripe=BLUE)
    person.neckline(YELLOW, 0.02)
    person.legs(CRIMSON, CROPPED_LEG)
    person.shoes(NAVY)
    return person


def granny():
    head = Head(SKIN_TONES[0], rgb("#d9d0ee"), BLUE, jowls=0.07, brows=0.006, lipstick=rgb("#d9607a"), wrinkles=True)
    person = _visitor("granny", head, hair.bun, belly=0.55, female=True)
    person.top(PURPLE, DEEP_TEAL, LONG_SLEEVE)
    person.beads(WHITE)
    person.skirt(DEEP_TEAL, CREAM, tights=SAND)
    person.shoes(CRIMSON, COCOA)
    return person


def shopper():
    head = Head(SKIN_TONES[1], BLOND, BLUE, jowls=-0.06, nose=(0.016, 0.022, 0.026), brows=0.006, lipstick=RED,
                eyeshadow=PURPLE)
    person = _visitor("shopper", head, hair.long_hair, girth=0.88, female=True)
    person.top(PINK, WHITE, ROLLED_SLEEVE)
    person.handbag(YELLOW)
    person.legs(WHITE, CROPPED_LEG, ease=0.004)
    person.shoes(PINK, TAN)
    return person


def auntie():
    head = Head(SKIN_TONES[4], COCOA, jowls=0.12, nose=(0.026, 0.019, 0.022), brows=0.006, lipstick=rgb("#84343c"),
                eyeshadow=GOLD, earrings=GOLD)
    person = _visitor("auntie", head, hair.curls, belly=0.8, girth=1.15, female=True)
    person.top(YELLOW, YELLOW)
    person.skirt(YELLOW, TEAL)
    person.band(TEAL, 0.99, 1.05)
    person.shoes(TEAL, TAN)
    return person


def lawyer():
    head = Head(SKIN_TONES[2], BLACK, jowls=-0.04, nose=(0.018, 0.02, 0.02), brows=0.006, lipstick=CRIMSON,
                eyeshadow=PURPLE)
    person = _visitor("lawyer", head, hair.bob, girth=0.9, female=True)
    person.top(RED, CHARCOAL, LONG_SLEEVE)
    person.open_jacket(CREAM, CRIMSON)
    person.skirt(CHARCOAL, CHARCOAL, tights=SLATE)
    person.shoes(BLACK, RED)
    return person


def hiker():
    head = Head(SKIN_TONES[0], GINGER, FOREST, nose=(0.018, 0.023, 0.028), brows=0.007, lipstick=rgb("#e0705e"),
                wrinkles=True)
    person = _visitor("hiker", head, hair.ponytail, belly=0.1, girth=0.95, female=True)
    person.top(TEAL, OLIVE, ROLLED_SLEEVE)
    person.straps(CHARCOAL, 1.14, 1.3)
    person.wear(box((0.27, 0.32, 0.13), ORANGE, 0.045, at=(0, 1.23, -0.16)))
    person.legs(OLIVE, CROPPED_LEG, ease=0.012)
    person.shoes(BROWN, COCOA)
    return person


def painter():
    head = Head(SKIN_TONES[3], GREY, nose=(0.02, 0.026, 0.03), brows=0.006, lipstick=rgb("#a8386b"), eyeshadow=PURPLE,
                wrinkles=True)
    person = _visitor("painter", head, hair.bob, belly=0.25, girth=0.95, female=True)
    person.top(LIME, PURPLE, ROLLED_SLEEVE)
    person.neckline(ORANGE, 0.026)
    person.panel(ORANGE, (1.17, 0.03, 0.1), (1.45, 0.01, 0.06), lift=0.014)
    person.legs(PURPLE, ease=0.018)
    person.shoes(ORANGE, TAN)
    return person


def teacher():
    head = Head(SKIN_TONES[5], BLACK, jowls=0.02, nose=(0.024, 0.018, 0.021), brows=0.006, lipstick=rgb("#6b2a38"),
                earrings=WHITE)
    person = _visitor("teacher", head, hair.bun, belly=0.2, female=True)
    person.top(SKY, NAVY)
    person.handbag(RED)
    person.legs(NAVY)
    person.shoes(WHITE, TAN)
    return person


if __name__ == "__main__":
    export_all(tourist, banker, lumberjack, grandpa, jogger, rocker, sailor,
               granny, shopper, auntie, lawyer, hiker, painter, teacher)
