"""Whatever has a `Muzzle`, and its shots. A gun is drawn with its grip at the origin."""
from item import *

SOAP = translucent(rgb("#c8ecff"), 0.4)


def pistol_grip(colour, trigger=CHARCOAL):
    stock = profile([(-0.025, 0.07), (0.05, 0.07), (0.02, -0.085), (-0.065, -0.075)], 0.056, colour, 0.01)
    return stock + profile([(0.05, 0.06), (0.08, 0.06), (0.075, 0.025), (0.09, 0), (0.06, 0.012)], 0.018, trigger)


def bore(radius, z):
    """The end of a barrel's profile: a dark hole."""
    return [(radius, z, BLACK), (0, z - 0.02)]


def on_both_sides(mark, at):
    return mark.placed(at, (0, 90, 0)).mirrored()


def gun():
    slide = box((0.07, 0.08, 0.32), SLATE, 0.014, at=(0, 0.115, 0.09)) + box(
        (0.06, 0.04, 0.24), CHARCOAL, 0.008, at=(0, 0.068, 0.08))
    guard = tube([(0, 0.06, 0.13), (0, 0, 0.125), (0, -0.02, 0.09), (0, -0.015, 0.03)], 0.009, CHARCOAL, 4)
    ribs = [on_both_sides(quad(0.01, 0.045, SILVER), (0.037, 0.115, z)) for z in (-0.04, -0.02, 0)]
    sights = [box((0.016, 0.025, 0.025), SILVER, at=(0, 0.162, z)) for z in (-0.04, 0.22)]
    return Item("gun", pistol_grip(WOOD), slide, guard, ribs, sights,
                barrel([(0.03, 0.24), (0.03, 0.285), *bore(0.02, 0.285)], ORANGE, at=(0, 0.115, 0)),
                Muzzle=(0, 0.115, 0.29))


def rocket_launcher():
    pipe = barrel([(0, -0.3), (0.085, -0.36, CHARCOAL), (0.105, -0.36), (0.072, -0.26, OLIVE), (0.072, 0.14, YELLOW),
                   (0.072, 0.19, OLIVE), (0.072, 0.3, CHARCOAL), (0.095, 0.32), (0.095, 0.4), (0.07, 0.4, RED),
                   (0.06, 0.47), (0, 0.55)], BLACK, 10, at=(0, 0.13, 0))
    sight = barrel([(0.028, 0), (0.032, 0.13), (0.024, 0.13, SKY), (0, 0.135)], CHARCOAL, 6, at=(0, 0.228, 0))
    return Item("rocket_launcher", pistol_grip(BARK), pipe, sight,
                box((0.045, 0.13, 0.05), BARK, 0.01, at=(0, 0.01, 0.24)),
                on_both_sides(badge(star(0.04, 0.018), WHITE), (0.071, 0.13, -0.1)), Muzzle=(0, 0.13, 0.56))


def nail_gun():
    body = profile([(-0.1, 0.07), (-0.11, 0.17), (-0.07, 0.2), (0.1, 0.19), (0.19, 0.15), (0.19, 0.07)], 0.11, YELLOW,
                   0.018)
    nose = barrel([(0.04, 0.18), (0.024, 0.24), (0.024, 0.29), *bore(0.012, 0.29)], STEEL, at=(0, 0.11, 0))
    nails = [
        box((0.042, 0.008, 0.05), SILVER, at=(0, y, 0.165 + y * 0.35)) for y in (0.04, 0.015, -0.01, -0.035, -0.06)
    ]
    return Item("nail_gun", pistol_grip(CHARCOAL, RED), body, nose,
                beam((0, 0.08, 0.195), (0, -0.1, 0.13), 0.036, 0.06, SLATE), nails,
                box((0.08, 0.045, 0.24), YELLOW, 0.012, at=(0, -0.1, 0.04)),
                on_both_sides(quad(0.13, 0.035, BLACK), (0.057, 0.135, 0.02)), Muzzle=(0, 0.11, 0.3))


def balloon_shape(colour, sides=10, **place):
    """Knotted at the origin, one unit tall."""
    return lathe([(0.07, -0.06), (0.025, 0), (0.2, 0.16), (0.37, 0.42), (0.41, 0.62), (0.34, 0.83), (0.18, 0.96),
                  (0, 1)], colour, sides, **place)


def balloon_gun():
    body = barrel([(0, -0.1), (0.055, -0.075), (0.062, 0.02, WHITE), (0.058, 0.07, RED), (0.05, 0.12, WHITE),
                   (0.043, 0.17, RED), (0.038, 0.22, GOLD), (0.048, 0.28), (0.085, 0.33), *bore(0.065, 0.325)], RED, 10,
                  at=(0, 0.11, 0))
    return Item("balloon_gun", pistol_grip(BLUE, GOLD), body,
                balloon_shape(SKY, 8, scale=0.19, rot=(-20, 0, 0), at=(0, 0.175, -0.02)), Muzzle=(0, 0.11, 0.34))


def bubble_gun():
    body = barrel([(0, -0.12), (0.06, -0.09), (0.082, 0), (0.07, 0.1, YELLOW), (0.05, 0.14, PINK), (0.028, 0.17),
                   (0.028, 0.25)], TEAL, 10, at=(0, 0.12, 0))
    tank = lathe([(0.03, 0), (0.03, 0.03, PURPLE), (0.05, 0.04), (0.05, 0.09), (0, 0.11)], WHITE, 8, caps=False,
                 at=(0, 0.19, -0.01))
    return Item("bubble_gun", pistol_grip(PINK, YELLOW), body, tank,
                torus(0.062, 0.016, YELLOW, 10, 4, rot=ALONG_Z, at=(0, 0.12, 0.26)),
                ellipsoid(0.075, translucent(SKY, 0.6), 10, 6, at=(0, 0.12, 0.31)).material("Glass"),
                Muzzle=(0, 0.12, 0.39))


def fire_gun():
    pipe = barrel([(0.04, -0.12), (0.055, -0.1), (0.055, 0.12), (0.032, 0.14, STEEL), (0.032, 0.3, CHARCOAL),
                   (0.052, 0.31), (0.058, 0.38, GOLD), (0.07, 0.43), *bore(0.05, 0.43)], SLATE, at=(0, 0.11, 0))
    tank = barrel([(0, -0.13), (0.055, -0.11), (0.072, -0.06), (0.072, 0.09), (0.055, 0.14), (0, 0.16)], RED,
                  at=(0, 0.22, 0))
    flame = badge([(0, -0.04), (0.03, -0.025), (0.034, 0.005), (0.018, 0.028), (0.012, 0.012), (-0.002, 0.05),
                   (-0.03, 0.005), (-0.028, -0.025)], YELLOW)
    hose = tube([(0, 0.22, 0.15), (0, 0.225, 0.22), (0, 0.19, 0.27), (0, 0.13, 0.27)], 0.014, GOLD, 5, caps=False)
    return Item("fire_gun", pistol_grip(CHARCOAL, RED), pipe, tank, hose, on_both_sides(flame, (0.073, 0.22, 0.015)),
                box((0.04, 0.11, 0.045), CHARCOAL, 0.01, at=(0, 0.035, 0.22)), Muzzle=(0, 0.11, 0.44))


def bolt_outline(size):
    return [(x * size, y * size)
            for x, y in ((0.35, 1), (-0.55, -0.15), (-0.05, -0.15), (-0.35, -1), (0.55, 0.2), (0.05, 0.2))]


def taser():
    """`Arc` is the spark between the prongs."""
    body = profile([(-0.07, 0.06), (-0.06, 0.15), (0.1, 0.165), (0.17, 0.15), (0.17, 0.05), (0.1, 0.06)], 0.08, YELLOW,
                   0.014)
    prongs = [barrel([(0.012, 0.21), (0.012, 0.26), (0, 0.29)], SILVER, 5, at=(0, y, 0)) for y in (0.06, 0.145)]
    spark = tube([(0, 0.145, 0.28), (0.01, 0.125, 0.32), (-0.01, 0.11, 0.28), (0.01, 0.085, 0.33), (0, 0.06, 0.28)],
                 0.007, SKY, 3).material("Glow")
    return Item("taser", pistol_grip(CHARCOAL, RED), body, box((0.09, 0.13, 0.06), CHARCOAL, 0.012,
                                                               at=(0, 0.102, 0.19)), prongs,
                on_both_sides(badge(bolt_outline(0.05), BLACK, rot=(0, 0, -55)), (0.042, 0.11, 0.05)),
                Muzzle=(0, 0.102, 0.29)).piece("Arc", spark, pivot=(0, 0.102, 0.29))


def fire_extinguisher():
    tank = lathe([(0.09, -0.25), (0.1, -0.22, RED), (0.1, -0.12, WHITE), (0.1, 0, RED), (0.1, 0.08), (0.075, 0.14),
                  (0.03, 0.165, GOLD), (0.03, 0.22)], CHARCOAL, 10)
    flame = badge([(0, -0.04), (0.03, -0.02), (0.025, 0.015), (0.01, 0.008), (0, 0.048), (-0.03, -0.01)], ORANGE)
    levers = beam((0, 0.225, 0.03), (0, 0.28, -0.13), 0.04, 0.018, CHARCOAL) + beam(
        (0, 0.2, 0), (0, 0.19, -0.13), 0.04, 0.018, CHARCOAL)
    horn = barrel([(0.016, 0.02), (0.018, 0.1), (0.055, 0.23), *bore(0.042, 0.23)], CHARCOAL, at=(0, 0.2, 0))
    gauge = cylinder(0.028, 0.08, WHITE, 8, rot=ALONG_X, at=(0, 0.2, 0))
    return Item("fire_extinguisher", tank, on_both_sides(flame, (0.098, -0.06, 0)), levers, horn, gauge,
                grip=(0, 0.2, -0.08), Muzzle=(0, 0.2, 0.24))


def shots():
    def tracer(colour, radius):
        return barrel([(0, -8 * radius), (radius, 0), (0.7 * radius, radius), (0, 1.5 * radius)], colour,
                      6).gradient(colour, CREAM, axis=2).material("Glow")

    yield Item("bullet", tracer(GOLD, 0.03), grip=None)
    yield Item("swat_shot", tracer(RED, 0.05), grip=None)
    yield Item("pellet", ellipsoid(0.05, RED, 8, 5).gradient(RED, YELLOW, axis=2), grip=None)
    yield Item("nail", barrel([(0.035, -0.11), (0.035, -0.098), (0.011, -0.098), (0.011, 0.07), (0, 0.11)], SILVER, 6),
               grip=None, Tip=(0, 0, 0.11))
    film = ellipsoid(0.16, SOAP, 12, 8).gradient(translucent(BLUSH, 0.5), SOAP)
    yield Item("bubble", (film + bead((0.035, 0.02, 0.035), translucent(WHITE, 0.9), at=(0, 0.145, 0)).rotate(
        (35, 30, 0))).material("Glass"), grip=None)
    fin = profile([(-0.06, 0.05), (-0.16, 0.12), (-0.23, 0.12), (-0.17, 0.04)], 0.012, RED)
    yield Item(
        "rocket",
        barrel([(0.04, -0.2), (0.03, -0.17, WHITE), (0.06, -0.1), (0.068, 0.08, RED), (0.05, 0.16), (0, 0.24)],
               CHARCOAL), fin.around(4, (0, 0, 1)), grip=None, Exhaust=(0, 0, -0.2))


def balloons():
    """White, to be tinted, and in five colours."""
    for suffix, colour in (("", WHITE), ("_red", RED), ("_yellow", YELLOW), ("_green", LIME), ("_blue", BLUE), ("_pink",
                                                                                                                PINK)):
        skin = balloon_shape(colour, scale=0.44).gradient(0.75, 1.15)
        yield Item(
            f"balloon{suffix}", skin,
            spot(0.025, WHITE, 6, scale=(0.7, 1.3, 1), at=(0, 0.01, 0.182)).rotate((-20, 25, 0)).move((0, 0.26, 0)),
            grip=None, Knot=(0, -0.02, 0))


if __name__ == "__main__":
    export_all(gun, rocket_launcher, nail_gun, balloon_gun, bubble_gun, fire_gun, taser, fire_extinguisher, shots,
               balloons)
