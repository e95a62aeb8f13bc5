"""The buildings and landmarks of the zoo plaza."""
from carpentry import *


def turnstile(x):
    """Its arms reach across the way on either side, to show why the hero cannot pass."""
    arms = [tube([(-0.88, y, 0), (0.88, y, 0)], 0.04, SILVER, 6) for y in (0.5, 0.9)]
    arms += [ellipsoid(0.065, RED, 4, 2, at=(e, y, 0)) for e in (-0.88, 0.88) for y in (0.5, 0.9)]
    # A rounded cabinet on a dark plinth, banded and capped, rather than a bare red box.
    cabinet = Mesh(block((0.3, 0.08, 0.96), CHARCOAL), block((0.22, 1.02, 0.88), RED, (0, 0.08, 0), bevel=0.09),
                   block((0.236, 0.12, 0.9), WHITE, (0, 0.66, 0)),
                   cylinder(0.1, 0.3, STEEL, 6, rot=(0, 0, 90), at=(0, 0.9, 0)))
    return Mesh(cabinet, arms).move((x, 0, 0))


def main_gate():
    """Twelve metres of the south boundary, with a way through 5.6 m wide."""
    tower = turned([(1.6, 0), (1.55, 0.7, PLASTER), (1.4, 0.72), (1.4, 4.9, WHITE), (1.6, 5.1)], PALE_STONE,
                   rot=(0, 22.5, 0))
    tower += canopy(2.05, 2.2, RED, 8, 0.45, rot=(0, 22.5, 0), at=(0, 5.2, 0)) + flag((0, 7.4, 0), YELLOW, 1.3)
    tower += (window(0.7, 0.9, (0, 1.7, 1.3), TEAL) + face_disc(0.35, TEAL, (0, 3.8, 1.31), 8)).around(2)
    arch = [(-3.2, 3.7), (-1.8, 4.25), (0, 4.45), (1.8, 4.25), (3.2, 3.7), (3.2, 4.7), (1.8, 5.3), (0, 5.5),
            (-1.8, 5.3),
            (-3.2, 4.7)]
    stiles = [turnstile(x) for x in (-1.85, 0, 1.85)]
    return prop("main_gate", tower.move((4.4, 0, 0)).mirrored(), prism(arch, 0.6, TEAL), stiles,
                sign("ZOO", 3.6, 1.5, GOLD, CRIMSON, at=(0, 5.4, 0.36)).around(2),
                pennants((-3, 3.7, 0), (3, 3.7, 0), 0.3))


def side_gate():
    pier = block((0.9, 3.2, 1.7), PLASTER, (2.1, 0, 0)).gradient(0.85) + block((1.1, 0.2, 1.9), TERRACOTTA, (2.1, 3.2, 0))
    pier += block((1.0, 0.45, 1.8), PALE_STONE, (2.1, 0, 0)).mottle(0.06)
    pier += Mesh(quad(0.5, 1.7, shade(PLASTER, 0.9), at=(2.1, 1.75, 0.852)), quad(0.5, 1.7, shade(PLASTER, 0.9),
                                                                               rot=(0, 180, 0), at=(2.1, 1.75, -0.852)))
    return prop("side_gate", (pier + ellipsoid(0.36, TEAL, 10, 6, at=(2.1, 3.66, 0))).mirrored(),
                sign("EXIT", 3.3, 0.8, FOREST, at=(0, 3.2, 0.4)), turnstile(0))


def bus():
    body = block((8, 2.3, 2.5), GOLD, (0, 0.45, 0), bevel=0.28) + block((7.5, 0.16, 2), WHITE, (0, 2.72, 0))
    panes = Mesh(quad(1.05, 0.8, SKY, at=(x * 1.3, 1.95, 1.26)).gradient(0.55, 1.1) for x in range(-2, 3))
    panes += quad(7.3, 0.2, RED, at=(0, 1.25, 1.26))
    ends = quad(1.9, 0.9, SKY, rot=(0, 90, 0), at=(4.01, 1.9, 0)).gradient(0.55, 1.1)
    axle = wheel(0.55, 2.6, CHARCOAL, SILVER, (0, 0.55, 0), 8).rotate((0, 90, 0))
    return prop("bus", body, (panes + ends).around(2), axle.placed((2.5, 0, 0)).mirrored())


def fountain():
    # A moulded rim over a band of tiles, and more sides than a prop, since the plaza is seen from the rim.
    basin = turned([(2.75, 0), (2.72, 0.12, SKY), (2.7, 0.36, PALE_STONE), (2.78, 0.5, WHITE), (2.8, 0.6),
                    (2.72, 0.66), (2.4, 0.66), (2.35, 0.6, PALE_STONE), (2.3, 0.3)], PALE_STONE, 20)
    basin.paint_faces(lambda c: (SKY, TEAL)[slice_of(c, 20) % 2] if 0.12 < c.y < 0.36 else None)
    stem = turned([(0.7, 0.3), (0.35, 0.8), (0.3, 1.4), (1.25, 1.8, WHITE), (1.3, 1.86), (1.25, 1.92), (1.05, 1.92),
                   (1, 1.8)], PALE_STONE, 14)
    body = [(0, 1.9, -0.25), (0, 2.3, 0.1), (0, 2.85, 0.12), (0, 3.3, -0.05), (0, 3.45, -0.12)]
    fish = tube(body, [0.1, 0.27, 0.42, 0.28, 0.14], GOLD, 7)
    fish += [ball(0.1, WHITE, (0.27, 3.15, 0.1)).mirrored(), ball(0.055, BLACK, (0.35, 3.17, 0.11)).mirrored(),
             polygon([(0.3, 2.9, 0.1), (0.85, 2.75, 0.1), (0.6, 2.4, 0.1)], ORANGE).two_sided().mirrored(),
             polygon([(0, 2.05, -0.1), (0.55, 2.2, -0.7), (0, 2, -0.5), (-0.55, 2.2, -0.7)], ORANGE).two_sided()]
    jet = tube([(0, 3.4, 0), (0, 4, 0.45), (0, 3.3, 1.3), (0, 0.4, 1.85)], [0.04, 0.05, 0.06, 0.09],
               mix(WATER, WHITE, 0.55),
               3, 2, caps=False).around(5).move((0, 0, -0.1))
    pools = [water([polar(r, tau * i / sides, y) for i in range(sides)])
             for r, y, sides in ((2.35, 0.45, 20), (1.05, 1.86, 14))]
    jet.material("Water").map_uv(lambda p: (p.x, p.y))
    return prop("fountain", basin, stem, fish).node("Water", jet + pools)


def pond():
    """Knee deep inside a ring of rocks, round an island."""
    # Each facet of the rocks a little warmer or cooler, so that the ring is stones and not grey slabs.
    rim = [lump((1.05, 0.55, 0.6), STONE, (0, 0.14, 0)).vary(0.15).paint_faces(
        lambda c: mix(shade(STONE, rng.uniform(0.82, 1.12)), rgb("#b59f92"), rng.uniform(0, 0.4))).gradient(0.75, 1.15)
           .placed(polar(5.2, tau * i / 20), (0, 18 * i, 0)) for i in range(20)]
    bank = turned([(6, 0.01), (5.3, 0.32), (4.9, 0.2)], GRASS, 20)
    island = turned([(1.9, 0.2), (1.55, 0.52, GRASS), (1.4, 0.6), (0, 0.62)], SAND, 9)
    plants = Mesh()
    for i in range(7):
        spot = polar(2.8 + i % 3 * 0.55, i * 0.95, 0.31)
        plants += disc(0.36, GREEN, 6, at=spot).vary(0.2)
        if i % 2:
            plants += blossom(0.2, BLUSH, spot + Vector((0, 0.05, 0)), 0)
    for i in range(9):
        foot = polar(4.3, i // 3 * 2.2 + i % 3 * 0.08, 0.25)
        tip = foot + Vector((rng.uniform(-0.2, 0.2), rng.uniform(1, 1.4), rng.uniform(-0.2, 0.2)))
        plants += tube([foot, tip], [0.035, 0], LEAF, 3, caps=False)
        plants += rod(foot.lerp(tip, 0.68), foot.lerp(tip, 0.9), 0.055, BARK, 3)
    return prop("pond", rim, bank, island, plants,
                occlusion=0).node("Water", water([polar(5.2, tau * i / 20, 0.28) for i in range(20)]))


def toy_boat():
    hull = loft([[(0, 0, 0.25), (0.12, 0, -0.25), (-0.12, 0, -0.25)],
                 [(0, 0.18, 0.5), (0.22, 0.16, -0.35), (-0.22, 0.16, -0.35)]],
                RED, smooth=False)
    sails = polygon([(0, 0.25, 0), (0, 0.95, 0), (0.08, 0.25, -0.4)],
                    WHITE) + polygon([(0, 0.22, 0.45), (0, 0.85, 0.04), (0.05, 0.25, 0.06)], YELLOW)
    return prop("toy_boat", hull, sails.two_sided(), rod((0, 0.1, 0.02), (0, 1, 0.02), 0.015, BROWN, 3), occlusion=0)


def hot_air_balloon():
    profile = [(0.8, 2.6), (2.9, 5.6), (3.7, 8.2), (3, 10.5), (1.5, 11.7), (0, 12)]
    envelope = turned(profile, WHITE, 12).paint_faces(lambda c: (RED, CREAM, TEAL, CREAM)[slice_of(c, 12) % 4])
    ropes = rod((0.6, 1, 0), (0.8, 2.7, 0), 0.05, BARK, 3).around(4)
    return prop("hot_air_balloon", envelope, ropes, box((1.4, 1, 1.4), WOOD, at=(0, 0.5, 0)), occlusion=0)


def shelf():
    """Empty, with boards at 0.5 m and 1.1 m."""
    return prop("shelf", shelving(2.4, TEAL, (0.5, 1.1)))


def souvenir_store():
    """Eight metres by five, open in front."""
    walls = house(8, 5, 3.7, 5.6, rgb("#8fdad2"), TERRACOTTA, board=0.8, front=False)
    gable = prism([(-4, 3.5), (4, 3.5), (4, 3.7), (0, 5.6), (-4, 3.7)], 0.1, PLASTER, at=(0, 0, 2.45))
    floor = planks(-4, 4, 5, TAN, 0.8).placed((0, 0.03, 2.5), (-90, 0, 0))
    stock = shelving(3, PINK, (0.9, 1.5, 2.1))
    for i in range(12):
        at, colour = (-1.1 + i % 4 * 0.73, 0.9 + i // 4 * 0.6, 0.05), FESTIVE[i * 5 % 6]
        parcel, hat = block((0.36, 0.3, 0.3), colour, at, 20 * i), turned([(0.2, 0), (0, 0.45)], colour, 5, at=at)
        stock += parcel if i % 2 else hat
    counter = block((2.4, 0.9, 0.7), PINK, (2.5, 0, 0.6)) + block((2.6, 0.1, 0.9), WHITE, (2.5, 0.9, 0.6))
    side = window(1.6, 1.2, (0, 2, 0)).placed((4.06, 0, 0), (0, 90, 0))
    # Inside, a panelled dado under a rail and a rug, so that the shop's walls and floor are not bare.
    dado = Mesh(block((7.9, 1.1, 0.05), DEEP_TEAL, (0, 0, -2.44)), block((8, 0.1, 0.1), WHITE, (0, 1.1, -2.42)))
    dado += [block((0.05, 1.1, 4.9), DEEP_TEAL, (x, 0, 0)) + block((0.1, 0.1, 5), WHITE, (x * 0.99, 1.1, 0))
             for x in (-3.94, 3.94)]
    dado += [block((0.9, 0.7, 0.02), shade(DEEP_TEAL, 1.25), (-3.4 + 1.1 * i, 0.2, -2.41)) for i in range(7)]
    posters = [quad(0.9, 1.2, colour, at=(x, 2.4, -2.43)) + quad(0.5, 0.5, YELLOW, at=(x, 2.5, -2.42))
               for x, colour in ((-2.8, PINK), (-1.4, ORANGE))]
    rug = disc(1.3, PINK, 12, at=(0, 0.045, 0.4)).scale((1.3, 1, 0.8)) + disc(1, BLUSH, 12, at=(0, 0.05, 0.4)).scale(
        (1.3, 1, 0.8))
    return prop("souvenir_store", walls, gable, floor, dado, posters, rug, stock.move((2.2, 0, -2.1)), counter,
                side.mirrored(),
                awning(8.2, 1.3, 0.5, PINK, 11, at=(0, 3.7, 2.5)), sign("GIFTS", 3, 0.95, PINK, at=(0, 4.35, 2.6)),
                pennants((-3.9, 3.2, -2.3), (0.4, 3.2, -2.3), 0.3))


def toilet():
    return prop("toilet", house(4.4, 3, 2.7, 3.9, PLASTER, ROOF_BLUE), door(BLUE, (-1.05, 0, 1.5)),
                door(PINK, (1.05, 0, 1.5)),
                sign("WC", 1.3, 0.7, BLUE, at=(0, 2.85, 1.55)))


def guard_hut():
    aerial = rod((0.7, 2.8, 0), (0.7, 5.4, 0), 0.04, SILVER, 3) + ball(0.12, RED, (0.7, 5.4, 0))
    aerial += [rod((0.7 - w, y, 0), (0.7 + w, y, 0), 0.025, SILVER, 3) for w, y in ((0.5, 4.5), (0.35, 4.9))]
    radio = Mesh(block((1.5, 0.08, 0.45), WOOD, (0, 1, 1.3)), block((0.55, 0.32, 0.25), CHARCOAL, (0.3, 1.08, 1.33)),
                 face_disc(0.1, SILVER, (0.18, 1.24, 1.465), 6), face_disc(0.05, RED, (0.44, 1.24, 1.465), 5))
    badge = prism(star(0.32, 0.16), 0.06, GOLD, at=(0, 2.65, 1.12))
    return prop("guard_hut", house(2.2, 2.2, 2.5, 3.3, rgb("#6f9be0"), NAVY), window(1.3, 0.8, (0, 1.7, 1.1)), aerial,
                radio, badge,
                door(NAVY, (0, 0, 1.1), 0.9).rotate((0, 90, 0)))


def donut(radius, icing, sides=7, rings=4):
    return torus(radius, radius * 0.52, TAN, sides, rings).paint_faces(lambda c: icing if c.y > 0 else None)


def donut_stall():
    giant = donut(0.7, PINK, 10, 8)
    giant += [quad(0.17, 0.05, (WHITE, YELLOW, SKY)[i % 3], rot=(-90, i * 70, 0),
                   at=polar(0.63 + i % 2 * 0.08, i * tau / 11, 0.37))
              for i in range(11)]
    wares = [donut(0.13, (PINK, COCOA, WHITE)[i % 3], 6, 3).move((-0.9 + 0.6 * i, 1.02, 0.25)) for i in range(4)]
    return prop("donut_stall", stall(3, PINK), giant.placed((0, 3.95, -0.4), (80, 0, 0)), wares,
                sign("DONUTS", 2, 0.5, COCOA, at=(0, 0.5, 0.52)))


def ice_cream_stall():
    cone = turned([(0, 2.8), (0.42, 4)], TAN, 7)
    cone += [ellipsoid(r, c, 7, 4, at=(0, y, 0)) for r, c, y in ((0.5, BLUSH, 4.15), (0.4, CREAM, 4.7))]
    return prop("ice_cream_stall", stall(2.6, TEAL), (cone + ball(0.13, RED, (0, 5.15, 0))).move((0, 0, -0.3)),
                [turned([(0.2, 0), (0.22, 0.18, c), (0, 0.3)], WHITE, 6, at=(x, 0.95, 0.1))
                 for x, c in ((-0.7, PINK), (0, BARK), (0.7, LIME))])


def vending_machine():
    cans = [quad(0.13, 0.22, FESTIVE[(i * 2 + i // 3) % 6], at=(-0.4 + i % 3 * 0.23, 0.95 + i // 3 * 0.33, 0.48))
            for i in range(9)]
    panels = [quad(w, h, c, at=(x, y, 0.465)) for w, h, c, x, y in (
        (0.8, 1.1, rgb("#cdeefb"), -0.17, 1.28), (0.8, 0.22, BLACK, -0.17, 0.4),
        (0.2, 0.6, SILVER, 0.42, 1.3), (1.05, 0.12, WHITE, 0, 1.95))]
    return prop("vending_machine", block((1.3, 2.15, 0.9), RED, bevel=0.07), panels, cans)


def billboard():
    """Its picture is 4.8 m by 2.7 m."""
    legs = post((1.9, 0, -0.2), 4.4, 0.24, BROWN).mirrored()
    # Boarded and battened behind, so that from the back it is a sign and not a blank grey slab.
    back = planks(-2.55, 2.55, 4.9, WOOD, 0.5, bottom=1.9).rotate((0, 180, 0)).move((0, 0, -0.095))
    battens = Mesh(beam((-2.55, y, -0.15), (2.55, y, -0.15), 0.1, 0.12, BROWN) for y in (2.4, 4.4))
    return prop("billboard", legs, back, battens, block((5.2, 3.1, 0.18), WHITE, (0, 1.85, 0)),
                awning(5.4, 0.6, 0.25, ORANGE, 9, hang=0.18, at=(0, 5.3, -0.1))).node(
        "Picture", quad(4.8, 2.7, rgb("#ffffff"), at=(0, 3.4, 0.11)).material("Picture"), (0, 3.4, 0.11))


def lookout():
    """Two timber towers, and a deck 3.6 m up that spans the avenue."""
    wall = planks(-0.7, 0.7, 3.5, rgb("#6fcfc8"), 0.35).move((0, 0, 0.7))
    wall += rail((0.68, 0, 0.68), (0.68, 3.5, 0.68), 0.16, 0.16, WHITE)
    # A porthole on the sides without a ladder, a cross brace below it and a painted band under the deck.
    porthole = face_disc(0.3, WHITE, (0, 2.3, 0.72), 10) + face_disc(0.22, SKY, (0, 2.3, 0.73), 10)
    brace = Mesh(rail((-0.6, 0.25, 0.72), (0.6, 1.55, 0.72), 0.1, 0.06, WHITE),
                 rail((0.6, 0.25, 0.72), (-0.6, 1.55, 0.72), 0.1, 0.06, WHITE))
    band = Mesh(quad(0.28, 0.22, FESTIVE[i % 6], at=(-0.56 + 0.28 * i, 3.21, 0.715)) for i in range(5))
    tower = Mesh(wall.around(4), ladder(3.5, (0, 0, 0.74)).around(2), block((1.56, 0.16, 1.56), WHITE, (0, 3.44, 0)),
                 (porthole + brace).rotate((0, 90, 0)).around(2), band.around(4))
    brace = Mesh(rail((3.1, 2.6, z), (2.1, 3.45, z), 0.12, 0.14, WHITE) for z in (-0.6, 0.6))
    deck = [block((0.59, 0.14, 1.5), WOOD, (-2.745 + 0.61 * i, 3.46, 0)).vary() for i in range(10)]
    return prop("lookout", (tower.move((3.8, 0, 0)) + brace).mirrored(), deck,
                pennants((-3, 3.5, 0.78), (3, 3.5, 0.78), 0.12).around(2), flag((4.45, 3.6, -0.65), RED, 1.3).around(2))


def aviary():
    """The parrot's gazebo; his perch is 1.5 m up."""
    base = turned([(2.3, 0), (2.2, 0.16, SAND), (0, 0.16)], PALE_STONE)
    pillar = lathe([(0.17, 0.16), (0.09, 0.6), (0.09, 3.42)], DEEP_TEAL, 5, caps=False,
                   at=(0, 0, 1.95)).around(4).rotate((0, 45, 0))
    perch = Mesh(turned([(0.35, 0.16), (0.06, 0.35), (0.05, 1.45)], BROWN, 5),
                 tube([(-0.55, 1.46, 0), (0.55, 1.46, 0)], 0.04, TAN, 5))
    return prop("aviary", base, pillar, perch, canopy(2.6, 1.4, GOLD, 12, 0.42, at=(0, 3.1, 0)))


def topiary_giraffe():
    privet = rgb("#d6d940")
    legs = [rod((x, 0, z), (x * 0.7, 1.9, z * 0.85), 0.2, privet, 5) for x in (-0.4, 0.4) for z in (-0.75, 0.75)]
    head = lump((0.36, 0.36, 0.68), privet, (0, 5, 1.5))
    head += [rod((x, 5.2, 1.2), (x * 1.4, 5.65, 1.1), 0.06, FOREST, 3) for x in (-0.13, 0.13)]
    spots = [blossom(0.24, ORANGE, at, 70)
             for at in ((0.62, 2.5, 0.3), (-0.62, 2.5, -0.3), (0.3, 3.6, 1), (-0.32, 4.1, 1.1), (0, 2.9, -0.4))]
    return prop("topiary_giraffe", legs, lump((0.7, 0.7, 1.25), privet, (0, 2.2, 0), 7), head, spots,
                tube([(0, 2.3, 0.7), (0, 5, 1.25)], [0.42, 0.24], privet, 6, smooth=False, caps=False),
                turned([(1.5, 0), (1.45, 0.2), (1.25, 0.2, SOIL), (0, 0.22)], PALE_STONE, 10))


if __name__ == "__main__":
    export_all(main_gate, side_gate, bus, fountain, pond, toy_boat, hot_air_balloon, shelf, souvenir_store, toilet,
               guard_hut, donut_stall, ice_cream_stall, vending_machine, billboard, lookout, aviary, topiary_giraffe)
