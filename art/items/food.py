"""Food and drink, and what becomes of them."""
from item import *

EGG_SHELL = rgb("#fbe6c8")
MELON_FLESH = rgb("#f8505a")
DUNG = rgb("#80492a")
BEER_GLASS = rgb("#a35a17")
EGG_SHAPE = [(0, -0.08), (0.042, -0.066), (0.062, -0.02), (0.052, 0.038), (0.029, 0.072), (0, 0.086)]


def food():
    """The elephant's bananas."""
    def banana(turn, tilt):
        path = [(0, 0.17, 0), (0, 0.13, 0.035), (0, 0.06, 0.1), (0, -0.04, 0.125), (0, -0.14, 0.085), (0, -0.195, 0.02),
                (0, -0.205, 0)]
        fruit = tube(path, [0.014, 0.018, 0.043, 0.05, 0.043, 0.018, 0.012], YELLOW, 6, smooth=False)
        fruit.paint(lambda p: LIME if p.y > 0.11 else None).paint_faces(lambda c: BARK if c.y < -0.195 else None)
        return fruit.vary(0.06).rotate((tilt, turn, 0), about=(0, 0.17, 0))

    bunch = Mesh(banana(turn, -22) for turn in (-54, -18, 18, 54)) + cylinder(0.028, 0.06, OLIVE, 6, at=(0, 0.185, 0))
    return Item("food", bunch.rotate((0, 0, 15)), grip=(-0.04, 0.16, 0))


def fries():
    carton = lathe([(0.085, -0.12), (0.125, 0.04)], RED, 8, smooth=False, scale=(1, 1, 0.6))
    carton.paint_faces(lambda c: GOLD if c.y > 0.039 else None)
    sticks = [
        box((0.028, rng.uniform(0.2, 0.29), 0.028), YELLOW, rot=(z * 200, rng.uniform(0, 40), -x * 140),
            at=(x, 0.04, z)).gradient(GOLD, YELLOW).vary().cut(lambda c: c.y < -0.04)
        for x, z in ((-0.075, 0), (-0.045, 0.028), (-0.04, -0.028), (-0.01, 0), (0, 0.04), (0, -0.04), (0.025, 0.005),
                     (0.045, 0.03), (0.045, -0.028), (0.075, 0))
    ]
    return Item("fries", carton, sticks, prism(star(0.045, 0.022), 0.02, WHITE, at=(0, -0.04, 0.06), rot=(8, 0, 0)),
                grip=(0, -0.06, 0))


def ice_cream():
    cone = lathe([(0, -0.2), (0.02, -0.15), (0.038, -0.1), (0.055, -0.05), (0.072, 0)], TAN, 10, smooth=False)
    cone.paint_faces(lambda c: WOOD if (sector(c, 10) + int(-c.y / 0.05)) % 2 else None)
    return Item("ice_cream", cone, torus(0.065, 0.026, BLUSH, 8, 4, at=(0, 0.01, 0)),
                ellipsoid(0.08, BLUSH, 10, 5, at=(0, 0.045, 0)),
                ellipsoid(0.068, rgb("#a5ecd0"), 10, 5, at=(0.008, 0.135, 0)), bead(0.026, RED, at=(0.012, 0.215, 0)),
                grip=(0, -0.09, 0))


def melon_rind(sides=20):
    rind = ellipsoid((0.19, 0.25, 0.19), GREEN, sides, 10)
    rind.paint_faces(lambda c: FOREST if sector(c, sides) % 2 else LIME)
    return rind.deform(lambda p: rotation(
        (0, 3 * cos(20 * atan2(sqrt(p.x**2 + p.z**2) / 0.19, p.y / 0.25) / 2), 0)) @ p)


def watermelon():
    stalk = tube([(0, 0.24, 0), (0, 0.28, -0.01), (0.03, 0.3, -0.03)], 0.013, OLIVE, 5)
    return Item("watermelon", (melon_rind() + stalk).rotate(ALONG_Z), grip=(0, -0.1, -0.12))


def melon_slice():
    layers = [
        prism(arc(radius, 180, 360, 7), depth, colour)
        for radius, depth, colour in ((0.16, 0.06, FOREST), (0.145, 0.064, CREAM), (0.13, 0.068, MELON_FLESH))
    ]
    seeds = Mesh(spot(0.009, BLACK, 4, at=(x, y, 0.038), scale=(1, 1.6, 1)) for x, y in arc(0.08, 205, 335, 5))
    return Mesh(layer.move((0, 0.002 * i, 0)) for i, layer in enumerate(layers)) + seeds.around(2)


def debris(name, make, count, spread):
    """A node for each fragment, `Piece1` and on, so that each can be a body of its own."""
    model = Model(f"items/{name}", occlusion=0)
    for i in range(count):
        at = Vector((sin(tau * i / count), rng.uniform(-0.4, 0.4), cos(tau * i / count))) * spread
        model.node(f"Piece{i + 1}",
                   make().placed(at, (rng.uniform(-40, 40), 360 * i / count, rng.uniform(-30, 30))), at)
    return model


def broken():
    def shard():
        return prism([(-0.035, -0.03), (0.04, -0.02), (0.01, 0.07), (-0.02, 0.03)], 0.012,
                     BEER_GLASS).jitter(0.008).vary(0.3)

    yield debris("watermelon_broken", lambda: melon_slice().move((0, 0.07, 0)).scale(rng.uniform(0.75, 1)), 4, 0.17)
    yield debris("beer_broken", shard, 6, 0.08)
    yield Item("debris", icosphere((0.06, 0.04, 0.05), WHITE, 1, jitter=0.3), grip=None)


def egg():
    def taper(p):
        return p.x * (1 - 2 * p.y), p.y, p.z * (1 - 2 * p.y)

    return Item("egg", ellipsoid((0.063, 0.083, 0.063), EGG_SHELL, 12, 9).deform(taper).gradient(rgb("#f0c596"), WHITE))


def egg_tray():
    card = rgb("#8fc7d8")
    places = [(x, 0.045, z) for z in (-0.055, 0.055) for x in (-0.11, 0, 0.11)]
    cups = [
        lathe([(0.035, -0.05), (0.055, 0.005)], shade(card, 0.85), 6, caps=False, at=(x, 0, z)) for x, _, z in places
    ]
    lid = (box((0.36, 0.15, 0.02), card, 0.008, at=(0, 0.075, 0)) +
           spot(0.05, WHITE, at=(0, 0.09, 0.013), scale=(1.5, 1, 1)) + spot(0.025, GOLD, at=(0, 0.09, 0.016)))
    tray = Item("egg_tray", box((0.36, 0.025, 0.24), card, 0.008, at=(0, 0.005, 0)), cups,
                lid.placed((0, 0.01, -0.115), (-18, 0, 0)), grip=(0, 0, -0.1))
    for i, at in enumerate(places, 1):
        tray.piece(f"Egg{i}", lathe(EGG_SHAPE[1:], EGG_SHELL, 8, caps=False, at=at, scale=0.78).vary(0.08), pivot=at)
    return tray


def bottle():
    shell = lathe([(0.06, -0.2), (0.08, -0.18), (0.08, 0.06), (0.06, 0.12), (0.032, 0.15), (0.032, 0.17)],
                  translucent(rgb("#d5f3ff"), 0.42), 10)
    label = lathe([(0.082, -0.04), (0.082, -0.025, WHITE), (0.082, 0.01, BLUE), (0.082, 0.025)], BLUE, 10,
                  caps=False).two_sided()
    water = lathe([(0.055, -0.19), (0.073, -0.175), (0.073, 0.06), (0.056, 0.11)], WATER, 10).gradient(BLUE, WATER)
    return Item("bottle", shell.material("Glass"), label, cylinder(0.042, 0.045, BLUE, 10, at=(0, 0.185, 0)),
                cylinder(0.064, 0.012, SKY, 10, at=(0, -0.2, 0))).piece("Water", water, pivot=(0, -0.19, 0))


def beer():
    body = lathe([(0.055, -0.2), (0.068, -0.185), (0.068, -0.14, CREAM), (0.068, -0.02, BEER_GLASS), (0.066, 0.02),
                  (0.033, 0.09, GOLD), (0.028, 0.14, BEER_GLASS), (0.026, 0.19, RED), (0.034, 0.192), (0.031, 0.215)],
                 BEER_GLASS, 10)
    mark = spot(0.042, RED, 10, at=(0, -0.08, 0.07)) + badge(star(0.03, 0.014), YELLOW, at=(0, -0.08, 0.072))
    return Item("beer", body, mark.around(2), grip=(0, -0.05, 0), Wear=(0, 0.2, 0))


def soda_can():
    can = lathe([(0.055, -0.115), (0.07, -0.1, ORANGE), (0.07, -0.04, WHITE), (0.07, 0.035, ORANGE),
                 (0.07, 0.09, SILVER), (0.058, 0.112), (0.052, 0.112), (0.05, 0.104)], SILVER, 12)
    fruit = spot(0.034, ORANGE, 10, at=(0, -0.003, 0.072)) + badge([(0, 0), (0.03, 0.004), (0.035, 0.025),
                                                                    (0.01, 0.02)], GREEN, at=(0, 0.02, 0.073))
    return Item("soda_can", can, fruit.around(2), torus(0.016, 0.005, STEEL, 6, 3, at=(0, 0.112, -0.012)),
                disc(0.016, BLACK, 6, at=(0, 0.106, 0.025)), Muzzle=(0, 0.115, 0.025))


def cream():
    can = lathe([(0.07, -0.17), (0.07, -0.155, PINK), (0.07, -0.1, WHITE), (0.07, 0.04, PINK), (0.07, 0.09, SILVER),
                 (0.05, 0.13), (0.025, 0.14)], SILVER, 10)
    berry = badge([(0, -0.045), (0.034, 0), (0.026, 0.028), (-0.026, 0.028),
                   (-0.034, 0)], RED) + badge(star(0.024, 0.01), GREEN, at=(0, 0.028, 0.002))
    nozzle = tube([(0, 0.13, 0), (0, 0.175, 0.005), (0, 0.19, 0.05)], [0.024, 0.02, 0.014], RED)
    return Item("cream", can,
                berry.move((0, -0.03, 0.071)).around(3), nozzle,
                swirl(0.045, 0.09, WHITE, 5, 2, 11).placed((0, 0.19, 0.04), (70, 0, 0)), Muzzle=(0, 0.2, 0.11))


def donut():
    icing = torus(0.078, 0.047, PINK, 12, 6, at=(0, 0.008, 0)).cut(lambda c: c.y < 0)
    icing.deform(lambda p: p + Vector((0, 0.018 + 0.008 * cos(6 * atan2(p.x, p.z)) if p.y < 0.01 else 0, 0))).scale(
        (1.02, 1, 1.02))
    sprinkles = [
        box((0.022, 0.008, 0.008), (WHITE, YELLOW, SKY)[i % 3], rot=(0, rng.uniform(0, 180), 0),
            at=(0, 0.05, rng.uniform(0.06, 0.1))).rotate((0, 36 * i, 0)) for i in range(10)
    ]
    return Item("donut", torus(0.078, 0.045, TAN, 12, 6), icing, sprinkles, grip=(0, 0, -0.09))


def cake():
    sponge = lathe([(0.21, 0), (0.21, 0.012), (0.17, 0.012, BROWN), (0.17, 0.055, CREAM), (0.17, 0.075, BROWN),
                    (0.17, 0.115, BLUSH), (0.18, 0.12), (0.178, 0.15), (0.155, 0.165)], WHITE, 12)
    dollop = lathe([(0.026, 0), (0.03, 0.018), (0, 0.05)], WHITE, 6, caps=False, at=(0, 0.165, 0.12))
    return Item("cake", sponge, dollop.around(7), ellipsoid(0.04, RED, 8, 5, at=(0, 0.195, 0)), grip=(0, 0, 0))


def tomato():
    leaves = prism(star(0.055, 0.016), 0.01, FOREST, rot=ALONG_Z, at=(0, 0.072, 0))
    return Item("tomato", ellipsoid((0.09, 0.075, 0.09), RED, 10, 6), leaves,
                cylinder(0.008, 0.035, FOREST, 4, at=(0, 0.09, 0)))


def poop():
    # Darker than the hero's fur, with a glint and a curl of stink, so that it reads in his paw.
    glint = ellipsoid((0.03, 0.018, 0.012), WHITE, 6, 3, rot=(0, 0, -30), at=(0.05, 0.19, 0.1))
    stink = [tube([(x, 0.3, 0), (x + 0.04, 0.36, 0), (x - 0.02, 0.42, 0), (x + 0.03, 0.47, 0)], 0.009,
                  mix(LIME, WHITE, 0.3), 4, steps=3) for x in (-0.07, 0.05)]
    yield Item("poop", swirl(0.17, 0.27, shade(DUNG, 0.7), 8, 2.6, 30).gradient(0.6, 1.55), glint, stink)
    yield Item("dropping", swirl(0.11, 0.17, shade(DUNG, 0.8), 6, 2.2, 18).gradient(0.75, 1.3), grip=None)


def giraffe_poop():
    places = [(0.11, 0, 0.03), (-0.03, 0, 0.12), (-0.12, 0, -0.02), (0.02, 0, -0.11), (0.05, 0.12, 0.03),
              (-0.06, 0.11, -0.02)]
    # Warm and lit from above, so that the pellets are not one olive lump.
    pellets = [ellipsoid((0.1, 0.085, 0.095), rgb("#8c6a2c"), 8, 5, at=at).jitter(0.006).vary(0.2).gradient(0.7, 1.35)
               for at in places]
    straws = [tube([at, Vector(at) * 1.7 + Vector((0, 0.07, 0))], [0.008, 0.004], STRAW, 3) for at in places[::2]]
    return Item("giraffe_poop", pellets, straws)


if __name__ == "__main__":
    export_all(food, fries, ice_cream, watermelon, broken, egg, egg_tray, bottle, beer, soda_can, cream, donut, cake,
               tomato, poop, giraffe_poop)
