"""The farm's buildings, machines and fittings."""
from carpentry import *

GAMBREL = ((0, 8.4), (3.3, 7.1), (5, 4.2))


def barn():
    """Ten metres by eight, and hollow, with a doorway 3.4 m wide."""
    def top(x):
        (x0, y0), (x1, y1) = GAMBREL[:2] if abs(x) <= GAMBREL[1][0] else GAMBREL[1:]
        return y0 + (y1 - y0) * (abs(x) - x0) / (x1 - x0)

    def gable(sill):
        return Mesh(planks(0, 1.7, top, BARN_RED, bottom=sill), planks(1.7, 3.3, top, BARN_RED),
                    planks(3.3, 5, top, BARN_RED)).mirrored()

    side = planks(-4, 4, 4.2, BARN_RED, 0.66).placed((5, 0, 0), (0, 90, 0))
    walls = Mesh(gable(3.4).move((0, 0, 4)), gable(0).placed((0, 0, -4), (0, 180, 0)), side.mirrored())
    trim = Mesh([rail((x, 0, z), (x, y, z), 0.26, 0.26, WHITE)
                 for x, y, z in ((5, 4.2, 4), (5, 4.2, -4), (1.83, 3.4, 4))],
                window(1, 1, (3.4, 2.2, 4)), [window(1, 1, (x, 2.3, 5)).rotate((0, 90, 0)) for x in (-2, 2)]).mirrored()
    loft_window = face_disc(0.95, WHITE, (0, 5.9, 4.04)) + face_disc(0.72, NAVY, (0, 5.9, 4.07))
    cupola = house(1.1, 1.1, 1.1, 1.6, BARN_RED, ROOF_BLUE).move((0, 8.1, 0))
    floor = quad(10, 8, STRAW, rot=(-90, 0, 0), at=(0, 0.03, 0))
    return prop("barn", walls, walls.copy().flip().paint(WOOD).mottle(), trim,
                beam((-2.1, 3.5, 4), (2.1, 3.5, 4), 0.32, 0.28, WHITE),
                loft_window, roof([*GAMBREL[:2], (5.3, 3.7)], 8.8, ROOF_BLUE, course=0.8), cupola, floor, occlusion=0.2)


def barn_doors():
    model = prop("barn_doors")
    for name, side in (("DoorLeft", -1), ("DoorRight", 1)):
        model.node(name, braced_leaf(1.7, 3.35, CRIMSON).move((side * 0.85, 0, 0)), (side * 1.7, 0, 0))
    return model


def silo():
    rings = [(2.1, 1.7 * i, shade(SILVER, 1 - 0.14 * (i % 2))) for i in range(5)]
    dome = [(2.1, 8.3, ROOF_BLUE), (2.3, 8.3), (2, 9.4), (1.1, 10.3), (0, 10.6)]
    return prop("silo", turned(rings + dome, SILVER, 10))


def windmill():
    # Courses of paler and warmer stone up the tower, and a gallery half way, so that it is not one beige cone.
    courses = [(2.65 + (1.8 - 2.65) * t, 1.02 + 6.58 * t, (PALE_STONE, rgb("#e9d8c4"))[i % 2])
               for i, t in enumerate(j / 7 for j in range(7))]
    tower = turned([(2.9, 0), (2.75, 1, PLASTER), *courses, (1.8, 7.6, BARN_RED), (2.25, 7.5), (1.7, 9.1),
                    (0, 10.3)], PALE_STONE, rot=(0, 22.5, 0))
    gallery = turned([(2.35, 4.45, WOOD), (2.75, 4.5), (2.75, 4.62), (2.3, 4.62)], WOOD, 8, rot=(0, 22.5, 0))
    gallery += Mesh(rod(polar(2.68, tau * i / 16 + 0.2, 4.6), polar(2.68, tau * i / 16 + 0.2, 5.15), 0.03, WHITE, 3)
                    for i in range(16))
    gallery += torus(2.68, 0.04, WHITE, 16, 3, at=(0, 5.15, 0))
    hub = Vector((0, 8, 2.75))
    cloth = planks(0.1, 1.35, 5.3, WHITE, 0.42, 1.2).two_sided()
    sail = Mesh(beam((0, 0, 0.05), (0, 5.5, 0.05), 0.16, 0.14, BROWN), cloth,
                [rod((0, y, 0.03), (1.4, y, 0.03), 0.05, WOOD, 3) for y in (1.2, 2.55, 3.9, 5.3)])
    sails = (sail.around(4, (0, 0, 1)).rotate((0, 0, 30)) + ball(0.42, RED, (0, 0, 0.1))).move(hub)
    model = prop("windmill", tower, gallery, door(TEAL, (0, 0, 2.66), 1.1), window(0.7, 0.9, (0, 4.6, 2.06), TEAL).around(4),
                 rod((0, 8, 1.5), hub, 0.22, BROWN, 5), occlusion=0.15)
    return model.node("Sails", sails, hub)


def cow_barn():
    """Open in front, under a level roof 3.4 m up that can be climbed onto."""
    back = planks(-4.5, 4.5, 3.3, WOOD, 0.64).move((0, 0, -2))
    side = planks(-2, 2, 3.3, WOOD, 0.64).placed((4.5, 0, 0), (0, 90, 0))
    posts = Mesh(rail((x, 0, 1.9), (x, 3.3, 1.9), 0.24, 0.24, WHITE) for x in (1.5, 4.45))
    sheets = [block((1.02, 0.16, 4.3), rgb("#4fa585"), (-4.08 + 1.02 * i, 3.24, 0)).vary(0.12) for i in range(9)]
    # Ribs along each sheet and a capping at the eaves, so that the roof that the hero stands on is tin.
    sheets += [rod((-4.42 + 0.34 * i, 3.42, -2.15), (-4.42 + 0.34 * i, 3.42, 2.15), 0.035, rgb("#74c4a4"), 3)
               for i in range(27)]
    sheets += [block((9.2, 0.1, 0.18), WHITE, (0, 3.3, z)) for z in (-2.2, 2.2)]
    spots = [face_disc(r, BLACK, (x, y, 2.24), 6)
             for r, x, y in ((0.2, -1.75, 3.3), (0.14, -1.4, 3.02), (0.22, 1.65, 3.15))]
    return prop("cow_barn", (back + side.mirrored()).two_sided(), posts.mirrored(), sheets,
                ladder(3.3, (0, 0, 4.56)).rotate((0, 90, 0)).mirrored(),
                block((4.2, 0.75, 0.08), WHITE, (0, 2.8, 2.19)),
                spots, lettering("MOO", 0.95, BLACK, at=(0, 3.17, 2.25)), manger(),
                quad(8.8, 3.8, STRAW, rot=(-90, 0, 0), at=(0, 0.03, 0)))


def manger():
    """A slatted hay rack along the cow barn's back wall, so that the shed is furnished and not an empty box."""
    rack = Mesh(block((6, 0.12, 0.5), BROWN, (0, 0.55, -1.7)), block((6, 0.5, 0.06), WOOD, (0, 0.55, -1.47)).vary())
    rack += [rod((x, 1.05, -1.45), (x, 1.9, -1.9), 0.035, BROWN, 3) for x in (-2.8 + 0.4 * i for i in range(15))]
    rack += rail((-3, 1.9, -1.9), (3, 1.9, -1.9), 0.08, 0.08, BROWN)
    rack += [lump((0.75, 0.35, 0.25), STRAW, (x, 1.05, -1.7), 6, 3) for x in (-2.2, -0.7, 0.8, 2.2)]
    return rack + Mesh(block((0.1, 1.05, 0.1), BROWN, (x, 0, -1.47)) for x in (-2.95, 0, 2.95))


def egg_barn():
    egg = ellipsoid((0.32, 0.42, 0.12), WHITE, 8, 5, at=(0, 3.28, 2.06))
    roundel = face_disc(0.55, TEAL, (0, 3.28, 2.02), 10) + face_disc(0.48, CREAM, (0, 3.28, 2.03), 10)
    # Apricot boards on a stone footing, with a roundel and a name board, so that the barn is not one pale slab.
    walls = house(4.6, 4, 2.7, 4.3, rgb("#ffb36e"), ROOF_BLUE, CREAM)
    footing = Mesh(block((4.7, 0.35, 0.12), PALE_STONE, (0, 0, z)) for z in (-2.02, 2.02))
    footing += Mesh(block((0.12, 0.35, 4.1), PALE_STONE, (x, 0, 0)) for x in (-2.32, 2.32))
    shutters = Mesh(box((0.3, 0.95, 0.05), TEAL, at=(x, 1.6, 2.32)) for x in (-0.67, 0.67))
    return prop("egg_barn", walls, footing.mottle(0.08),
                braced_leaf(1.5, 2.2, TEAL, CREAM).move((0, 0, 2.04)), roundel, egg,
                (window(0.9, 0.9, (0, 1.6, 2.3)) + shutters).rotate((0, 90, 0)).mirrored(),
                sign("EGGS", 1.5, 0.42, TEAL, at=(0, 2.44, 2.1)))


def coop():
    hut = house(2.2, 1.8, 1.2, 2, BARN_RED, ROOF_BLUE, board=0.37).move((0, 0.7, 0))
    stilts = Mesh(rail((1, 0, z), (1, 0.7, z), 0.14, 0.14, BROWN) for z in (-0.8, 0.8)).mirrored()
    ramp = beam((0, 0, 2), (0, 0.72, 0.9), 0.55, 0.05, TAN)
    return prop("coop", hut, stilts, block((2.2, 0.08, 1.8), BROWN, (0, 0.64, 0)), ramp,
                quad(0.55, 0.7, COCOA, at=(0, 1.1, 0.92)))


def kennel():
    way_in = prism([(-0.36, 0), (0.36, 0), (0.36, 0.6), (0, 0.88), (-0.36, 0.6)], 0.04, COCOA, at=(0, 0, 0.8))
    bone = box((0.36, 0.07, 0.04), WHITE)
    bone += [face_disc(0.06, WHITE, (x, y, 0.025), 5) for x in (-0.18, 0.18) for y in (-0.04, 0.04)]
    return prop("kennel", house(1.4, 1.6, 0.95, 1.55, SKY, RED, board=0.24), way_in, bone.move((0, 1.1, 0.82)))


def dog_bowl():
    return prop("dog_bowl", turned([(0.3, 0), (0.24, 0.14), (0.19, 0.13, BROWN), (0, 0.15)], RED))


def outhouse():
    moon = face_disc(0.17, YELLOW, (0, 1.7, 0.83), 8) + face_disc(0.14, BROWN, (0.08, 1.73, 0.845), 8)
    return prop("outhouse", house(1.5, 1.5, 2.3, 2.9, WOOD, FOREST, TAN, 0.3), door(BROWN, (0, 0, 0.76), 0.85, 2), moon)


def troughs():
    def trough(name, colour, filling):
        shell = [(-0.34, 0.45), (-0.24, 0), (0.24, 0), (0.34, 0.45), (0.27, 0.45), (0.25, 0.3), (-0.25, 0.3),
                 (-0.27, 0.45)]
        return prop(name, prism(shell, 1.8, colour, rot=(0, 90, 0)),
                    block((0.08, 0.5, 0.76), shade(colour, 0.75), (0.92, 0, 0)).mirrored(), filling)

    bank = [Vector((x, 0.38, z)) for x, z in ((0.9, 0.27), (0.9, -0.27), (-0.9, -0.27), (-0.9, 0.27))]
    return [trough("food_trough", WOOD, lump((0.88, 0.16, 0.27), GOLD, (0, 0.36, 0), 6, 3)),
            trough("water_trough", STEEL, water(bank))]


def straw():
    def wisps(radius, y):
        return [tube([polar(radius * 0.5, i * 1.1, y), polar(radius, i * 1.1 + 0.3, y + 0.25)], [0.03, 0], YELLOW, 3,
                     caps=False) for i in range(6)]

    # Twine stands proud of the straw, and the cut ends are combed into stalks, so that a bale
    # reads as baled straw and not as a yellow box.
    twine = [box((0.07, 0.84, 0.94), BARK, at=(x, 0.4, 0)) for x in (-0.35, 0.35)]
    stalks = [polygon([(x - 0.05, y0, 0), (x + 0.05, y0, 0), (x + 0.04, y1, 0), (x - 0.04, y1, 0)],
                      shade(STRAW, 0.74 + 0.09 * ((i * 3 + j) % 5))).move((0, 0, 0.456)).rotate((0, 90 - 90 * side, 0))
              for side in (-1, 1) for i, x in enumerate((-0.58, -0.46, -0.22, -0.1, 0.1, 0.22, 0.46, 0.58))
              for j, (y0, y1) in enumerate(((0.1, 0.72),))]
    ends = [polygon([(0, 0.1, 0.36), (0, 0.1, -0.36), (0, 0.7, -0.36), (0, 0.7, 0.36)], shade(STRAW, 0.82))
            .gradient(0.85, 1.1).move((0.706, 0, 0)).rotate((0, 90 - 90 * side, 0)) for side in (-1, 1)]
    eggs = [ellipsoid((0.07, 0.09, 0.07), WHITE, 5, 3, at=polar(0.1, i * 2.1, 0.13)) for i in range(3)]

    def haystack():
        stack = turned([(1.5, 0), (1.65, 0.8), (1.3, 1.8), (0.6, 2.5), (0, 2.75)], STRAW, 12).jitter(0.1)
        # Streaks of paler and darker straw down the stack, so that it reads as forked hay and not a dome.
        stack.paint_faces(lambda c: shade(STRAW, (0.86, 1.08, 0.95, 1.14)[slice_of(c, 12) % 4])).gradient(0.72, 1.15)
        return prop("haystack", stack, wisps(1.2, 2.1), wisps(1.55, 0.9), rod((0, 2.6, 0), (0.1, 3.4, 0), 0.05, BROWN))

    return [prop("straw_pile", lump((1, 0.55, 0.85), STRAW, (0, 0.05, 0), 7), wisps(0.95, 0.3)),
            prop("hay_bale", block((1.4, 0.8, 0.9), STRAW, bevel=0.08).gradient(0.8, 1.12).mottle(0.06), twine, stalks,
                 ends, wisps(0.45, 0.7)),
            haystack(),
            prop("nest", turned([(0.34, 0), (0.42, 0.14), (0.28, 0.18, TAN), (0, 0.05)], STRAW, 7).jitter(0.025), eggs)]


def trash_pile():
    """A tipped-out heap that reads as rubbish at a glance: a tied sack, a carton, a can, balls of paper
    and a peel gone brown, on a smudge of dirt. Nothing of it is red and yellow, which read as a carton
    of fries that a player had lost."""
    sack = ellipsoid((0.3, 0.28, 0.28), rgb("#3b5c4a"), 7, 4, at=(-0.32, 0.24, -0.15)).jitter(0.02).gradient(0.7, 1.3)
    sack += cylinder(0.05, 0.12, shade(rgb("#3b5c4a"), 0.8), 5, top=0.02, at=(-0.32, 0.55, -0.15))
    sack += [tube([(-0.32, 0.6, -0.15), (-0.32 + dx, 0.66, -0.15 + dz)], [0.025, 0.005], YELLOW, 3)
             for dx, dz in ((0.08, 0.02), (-0.06, 0.05))]
    carton = box((0.3, 0.2, 0.25), TAN, 0.015, rot=(15, 30, 10), at=(0.25, 0.2, -0.3))
    carton += quad(0.16, 0.1, CREAM, rot=(15, 30, 10), at=(0.25, 0.2, -0.3)).move((0.06, 0.03, 0.1))
    can = lathe([(0, -0.1), (0.07, -0.1), (0.07, -0.085, BLUE), (0.07, 0.085, SILVER), (0.07, 0.1), (0, 0.1)], SILVER, 8,
                rot=(70, 30, 0), at=(0.42, 0.08, 0.22))
    peel = [tube([(-0.15, 0.06, 0.35), polar(0.12, turn, 0.05) + Vector((-0.15, 0, 0.35)),
                  polar(0.2, turn + 0.3, 0.02) + Vector((-0.15, 0, 0.35))], [0.04, 0.035, 0.01], rgb("#8c6a2e"), 4)
            for turn in (0.3, 2.4, 4.5)]
    paper = [icosphere(0.085, WHITE, 1, jitter=0.2, at=at) for at in ((0.05, 0.08, 0.3), (-0.05, 0.12, 0.05),
                                                                         (0.2, 0.07, 0.05))]
    return prop("trash_pile", lump((0.7, 0.1, 0.6), SOIL, (0, 0.02, 0)), sack, carton, can, paper, peel,
                ellipsoid(0.035, COCOA, 5, 3, at=(-0.15, 0.08, 0.35)))


def feed_bag():
    sack = lathe([(0.32, 0), (0.42, 0.3), (0.33, 0.68, CREAM), (0.42, 0.72), (0.36, 0.82, GOLD), (0, 0.9)], SAND, 7,
                 caps=False)
    return prop("feed_bag", sack, lump((0.55, 0.24, 0.36), SAND, (0.75, 0.18, -0.1)),
                face_disc(0.14, RED, (0, 0.38, 0.42), 6))


def well():
    wall = turned([(1.05, 0), (1.05, 0.4, PALE_STONE), (1.05, 0.8, STONE), (1.1, 0.92), (0.78, 0.92), (0.78, 0.5, NAVY),
                   (0, 0.5)], STONE, 9)
    bucket = turned([(0, 1.15), (0.14, 1.15), (0.19, 1.42), (0, 1.38)], STEEL, 6)
    bucket += rod((0, 1.4, 0), (0, 1.85, 0), 0.02, SAND, 3)
    return prop("well", wall.paint_faces(lambda c: shade(STONE, rng.uniform(0.8, 1.4)) if c.xz.length > 0.95 else None),
                rail((0.92, 0.9, 0), (0.92, 2.75, 0), 0.14, 0.14, BROWN).mirrored(),
                tube([(-1.2, 1.85, 0), (1.2, 1.85, 0)], 0.08, WOOD, 5), bucket,
                roof([(0, 2.9), (1.05, 2.2)], 2.4, BARN_RED, BROWN, 0.35).rotate((0, 90, 0)))


def tomato(at, radius=0.11):
    return ellipsoid(radius, RED, 5, 3, at=at)


def tomatoes():
    row = Mesh()
    for x in (-1, 0, 1):
        row += [lump((0.4, 0.55, 0.4), GREEN, (x, 0.5, 0), 5), rod((x, 0, 0), (x, 1.4, 0), 0.025, TAN, 3)]
        row += [ellipsoid(0.11, RED, 4, 2, at=polar(0.36, i * 2.1 + x, 0.4 + 0.17 * i) + Vector((x, 0, 0)))
                for i in range(3)]
    fruit = [tomato((-0.8 + 0.32 * i, y + 0.1, 0.05 + 0.08 * (i % 2)), 0.13) for y in (0.55, 1.05) for i in range(6)]
    return [prop("tomato_row", row, occlusion=0), prop("tomato_shelf", shelving(2, FOREST, (0.55, 1.05)), fruit)]


def cake_stall():
    def cake(x, colour):
        tiers = [(0.3, 0), (0.3, 0.14, WHITE), (0.3, 0.2), (0.19, 0.21, colour), (0.19, 0.36, WHITE), (0, 0.39)]
        return (turned(tiers, colour, 7) + ellipsoid(0.055, RED, 4, 2, at=(0, 0.43, 0))).move((x, 0.95, 0.15))

    return prop("cake_stall", stall(2.8, ORANGE), cake(-0.9, BLUSH), cake(0, BARK), cake(0.9, YELLOW))


def picnic_table():
    half = Mesh(block((2.2, 0.07, 0.34), WOOD, (0, 0.4, 0.85)),
                [rail((x, 0, 0.7), (x, 0.74, 0.25), 0.08, 0.13, BROWN) for x in (-0.85, 0.85)])
    cloth = [quad(0.3, 0.3, (RED, WHITE)[(i + j) % 2], rot=(-90, 0, 0), at=(0.3 * i - 0.45, 0.815, 0.3 * j - 0.3))
             for i in range(4) for j in range(3)]
    return prop("picnic_table", half.around(2), block((2.2, 0.08, 0.95), WOOD, (0, 0.72, 0)), cloth,
                block((0.08, 0.1, 1.9), BROWN, (0.85, 0.3, 0)).mirrored())


def picnic_rug():
    checks = [quad(0.55, 0.55, (SKY, WHITE)[(i + j) % 2], rot=(-90, 0, 0), at=(0.55 * i - 1.1, 0.02, 0.55 * j - 0.82))
              for i in range(5) for j in range(4)]
    radio = block((0.7, 0.38, 0.22), RED, bevel=0.04) + face_disc(0.12, CHARCOAL, (0.19, 0.19, 0.12), 7).mirrored()
    radio += rod((0.25, 0.38, 0), (0.45, 0.85, 0), 0.012, SILVER, 3)
    return prop("picnic_rug", checks, radio.placed((1.7, 0, -0.6), (0, -30, 0)), occlusion=0)


def tractor():
    paint = rgb("#3fae49")
    half = Mesh(wheel(0.85, 0.5, CHARCOAL, YELLOW, (0.9, 0.85, -0.8)),
                wheel(0.48, 0.32, CHARCOAL, YELLOW, (0.72, 0.48, 1.15), 8),
                block((0.55, 0.08, 1.1), paint, (0.88, 1.74, -0.8)),
                rod((0.6, 1.2, -1.3), (0.6, 2.7, -1.3), 0.04, CHARCOAL),
                rod((0.5, 1.4, 0), (0.6, 2.7, -0.1), 0.04, CHARCOAL), ball(0.13, CREAM, (0.36, 1.35, 1.72)))
    return prop("tractor", half.mirrored(), block((1, 0.95, 1.8), paint, (0, 0.62, 0.8), bevel=0.14),
                block((1.25, 0.6, 1.4), paint, (0, 0.55, -0.75)),
                block((0.7, 0.7, 0.16), RED, (0, 1.15, -1.1)),
                block((1.5, 0.12, 1.6), WHITE, (0, 2.7, -0.7), bevel=0.04),
                quad(0.6, 0.4, SLATE, at=(0, 0.98, 1.715)), tube([(0.28, 1.5, 1.1), (0.28, 2.35, 1.1)], 0.07, STEEL, 5),
                torus(0.22, 0.03, BLACK, 7, 3, rot=(-50, 0, 0), at=(0, 1.72, -0.25)))


def horse_cart():
    spokes = rod((0, -0.66, 0), (0, 0.66, 0), 0.035, CREAM, 3)
    cartwheel = Mesh(torus(0.68, 0.07, BARN_RED, 10, 3, smooth=False, rot=(0, 0, 90)),
                     [spokes.placed(rot=(a, 0, 0)) for a in (0, 60, 120)])
    half = Mesh(cartwheel.move((0.95, 0.74, -0.2)),
                [block((0.07, 0.2, 2.6), WOOD, (0.78, y, 0)).vary() for y in (0.85, 1.1)],
                beam((0.55, 0.75, 1.2), (0.45, 0.06, 3), 0.09, 0.09, BROWN))
    pumpkins = [ellipsoid((0.32, 0.26, 0.32), ORANGE, 7, 4, smooth=False, at=(x, 1.1, z))
                for x, z in ((-0.35, 0.85), (0.33, 0.7))]
    return prop("horse_cart", half.mirrored(), block((1.6, 0.12, 2.6), BROWN, (0, 0.72, 0)),
                lump((0.72, 0.65, 0.9), STRAW, (0, 1.05, -0.45)), pumpkins)


def scarecrow():
    arms = tube([(-0.75, 1.45, 0), (0.75, 1.5, 0)], 0.11, RED, 5)
    arms += tube([(0.75, 1.48, 0), (1.02, 1.42, 0)], [0.1, 0], YELLOW, 4).mirrored()
    hat = turned([(0, 2.02), (0.48, 2), (0.22, 2.08, RED), (0.2, 2.15, STRAW), (0, 2.42)], STRAW, 7)
    return prop("scarecrow", rod((0, 0, 0), (0, 1, 0), 0.05, BROWN),
                turned([(0, 0.75), (0.33, 0.7), (0.26, 1.2, RED), (0.26, 1.55), (0, 1.68)], BLUE, 6),
                arms, ellipsoid(0.24, SAND, 7, 4, at=(0, 1.86, 0)), hat,
                face_disc(0.04, BLACK, (0.09, 1.89, 0.235), 4).mirrored())


def sty():
    """A low roof for pigs or sheep, open to +z."""
    # A thatch that hangs in tufts over the eaves, a kick board and a heap of bedding, so that the
    # shelter is more than pink boards.
    fringe = Mesh(tube([(2.08, 1.2, z), (2.12, 0.92, z + 0.04)], [0.09, 0], shade(STRAW, 0.85 + 0.1 * (i % 3)), 4,
                       caps=False) for i, z in enumerate(-1.55 + 0.28 * j for j in range(12)))
    kick = Mesh(block((0.06, 0.3, 2.4), WOOD, (1.73, 0, 0)), block((3.46, 0.3, 0.06), WOOD, (0, 0, -1.23)))
    return prop("sty", house(3.4, 2.4, 1.4, 2.3, rgb("#f2a9a0"), STRAW, BROWN, front=False), fringe.mirrored(),
                kick.mirrored(), lump((0.9, 0.3, 0.6), STRAW, (-0.8, 0.03, -0.6), 6, 3),
                quad(3.3, 2.3, STRAW, rot=(-90, 0, 0), at=(0, 0.03, 0)))


if __name__ == "__main__":
    export_all(barn, barn_doors, silo, windmill, cow_barn, egg_barn, coop, kennel, dog_bowl, outhouse, troughs, straw,
               trash_pile,
               feed_bag, well, tomatoes, cake_stall, picnic_table, picnic_rug, tractor, horse_cart, scarecrow, sty)
