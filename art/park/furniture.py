"""Small things that stand all over the park, and the fittings of the cage."""
from carpentry import *

IRONWORK = rgb("#14605e")


def lamp():
    stem = lathe([(0.24, 0), (0.18, 0.4), (0.07, 0.7), (0.055, 3.3), (0.16, 3.42)], IRONWORK, 5, caps=False, crease=90)
    light = turned([(0.15, 3.42), (0.26, 3.85)], rgb("#ffe9a6"), 5).material("Glow")
    cap = turned([(0, 3.84), (0.38, 3.84), (0.08, 4.1), (0, 4.35)], IRONWORK, 5)
    return prop("lamp", stem, light, cap, occlusion=0)


def bunting():
    """Ten metres of it, hung from the height of a lamp."""
    return prop("bunting", pennants((-5, 3.9, 0), (5, 3.9, 0), 0.4), occlusion=0)


def bench():
    slats = [box((2, 0.05, 0.15), WOOD, at=(0, 0.46, z)).vary() for z in (-0.14, 0.04, 0.22)]
    slats += [box((2, 0.17, 0.05), WOOD, rot=(-12, 0, 0), at=(0, y, -0.14 - y * 0.2)).vary() for y in (0.68, 0.91)]
    end = tube([(0.88, 0, 0.3), (0.88, 0.62, 0.28), (0.88, 0.68, -0.28)], 0.04, IRONWORK, 4, caps=False)
    end += tube([(0.88, 0, -0.34), (0.88, 0.45, -0.26), (0.88, 1, -0.38)], 0.04, IRONWORK, 4, caps=False)
    return prop("bench", slats, end.mirrored())


def litter_bin():
    profile = [(0.3, 0), (0.35, 0.45, CREAM), (0.365, 0.6, GREEN), (0.38, 0.85, FOREST), (0.43, 0.95),
               (0.3, 0.97, BLACK),
               (0, 0.8)]
    return prop("bin", turned(profile, GREEN))


def signpost():
    arrow = [(-0.1, -0.14), (0.75, -0.14), (0.95, 0), (0.75, 0.14), (-0.1, 0.14)]
    arms = [prism(arrow, 0.06, colour, rot=(0, yaw, 0), at=(0, y, 0))
            for colour, yaw, y in ((RED, -90, 2.2), (PURPLE, -20, 1.85), (GOLD, 180, 1.5))]
    return prop("signpost", post((0, 0, 0), 2.55, 0.14, BROWN), arms)


def crate():
    """A cube of 1.2 m."""
    side = planks(-0.58, 0.58, 1.18, TAN, 0.3).move((0, 0, 0.57))
    side += [rail((0.55, 0, 0.55), (0.55, 1.19, 0.55), 0.12, 0.12, WOOD),
             quad(1.1, 0.14, WOOD, at=(0, 0.08, 0.6)), quad(1.1, 0.14, WOOD, at=(0, 1.07, 0.6)),
             quad(1.35, 0.14, shade(WOOD, 0.9), rot=(0, 0, 43), at=(0, 0.58, 0.585))]
    return prop("crate", side.around(4), block((1.23, 0.07, 1.23), TAN, (0, 1.13, 0)))


def barrel():
    profile = [(0.36, 0), (0.42, 0.2, SLATE), (0.44, 0.28, WOOD), (0.44, 0.72, SLATE), (0.42, 0.8, WOOD),
               (0.36, 1, TAN),
               (0, 0.97)]
    return prop("barrel", turned(profile, WOOD))


def parasol_table():
    table = turned([(0.3, 0), (0.05, 0.1), (0.05, 0.72), (0.65, 0.8), (0, 0.8)], WHITE)
    stool = turned([(0.12, 0), (0.06, 0.38, TEAL), (0.25, 0.42), (0.22, 0.5), (0, 0.5)], WHITE, 5, at=(0, 0, 1.05))
    return prop("parasol_table", table, stool.around(2), rod((0, 0.8, 0), (0, 3.2, 0), 0.035, WHITE),
                canopy(1.6, 0.7, PINK, 8, 0.2, at=(0, 2.7, 0)))


def shelter():
    """A strip of shade for the hero's bed, open to +z."""
    poles = Mesh(post((1.7, 0, z), height, 0.14, WOOD) for z, height in ((-1.1, 2.9), (1.1, 2.5)))
    back = planks(-1.7, 1.7, 1.1, rgb("#7fd0d6"), 0.42).move((0, 0, -1.1)).two_sided()
    fish = [(-0.45, 0), (-0.15, 0.2), (0.2, 0.12), (0.5, 0.22), (0.5, -0.22), (0.2, -0.12), (-0.15, -0.2)]
    # Painted waves and bubbles round the fish, so that the back is a mural and not a bare board.
    waves = Mesh(polygon([(x, 0.12, 0), (x + 0.34, 0.12, 0), (x + 0.17, 0.32, 0)], WHITE).move((0, 0, -1.07))
                 for x in (-1.7 + 0.34 * i for i in range(10))).two_sided()
    bubbles = [face_disc(r, WHITE, (x, y, -1.07), 8) for r, x, y in ((0.06, 0.75, 0.82), (0.045, 0.9, 0.95),
                                                                      (0.035, 1.0, 1.04))]
    return prop("shelter", poles.mirrored(), back, waves, bubbles, prism(fish, 0.08, ORANGE, at=(0, 0.7, -1.08)),
                prism(fish, 0.08, YELLOW, at=(-1.0, 0.45, -1.08), scale=0.6),
                awning(3.7, 2.6, 0.5, TEAL, 7, at=(0, 2.85, -1.25)))


def poop_ring():
    stones = [lump((0.3, 0.17, 0.24), STONE, (0, 0.05, 1.45), 5, 3).rotate((0, 360 * i / 13, 0)) for i in range(13)]
    return prop("poop_ring", disc(1.45, rgb("#a8794a"), 13, at=(0, 0.035, 0)), stones)


def hen_house():
    """The old chicken's home."""
    hut = house(1.7, 1.3, 1.15, 1.85, rgb("#ffd977"), BARN_RED, board=0.28)
    door = prism([(-0.36, 0), (0.36, 0), (0.36, 0.7), (0.2, 0.95), (-0.2, 0.95), (-0.36, 0.7)], 0.04, COCOA,
                 at=(0, 0, 0.66))
    return prop("hen_house", hut, door, face_disc(0.15, WHITE, (0, 1.35, 0.67), 8),
                face_disc(0.1, SKY, (0, 1.35, 0.69), 8))


def pen_fence():
    return prop("pen_fence", [post((x, 0, 0), 0.62, 0.11, WHITE) for x in (-0.6, -0.2, 0.2, 0.6)],
                rail((-0.78, 0.36, 0), (0.78, 0.36, 0), 0.05, 0.1, BLUSH))


def bird_cage():
    """Its floor is 0.3 m up."""
    wire = tube([(0, 0.3, 0.55), (0, 1.15, 0.55), (0, 1.45, 0.35), (0, 1.58, 0)], 0.018, GOLD, 3, caps=False)
    base = turned([(0.7, 0), (0.62, 0.3), (0.52, 0.3, STRAW), (0, 0.3)], DEEP_TEAL, 10)
    return prop("bird_cage", base, wire.around(10), torus(0.55, 0.025, GOLD, 10, 3, at=(0, 1.15, 0)),
                ball(0.1, RED, (0, 1.64, 0)))


def beach_ball():
    def gore(centre):
        return (RED, WHITE, BLUE, WHITE, YELLOW, WHITE)[slice_of(centre, 6)]

    return prop("beach_ball", ellipsoid(0.55, WHITE, 12, 6).paint_faces(gore).placed((0, 0.53, 0), (35, 0, 20)))


def circus_drum():
    """1.1 m high."""
    drum = turned([(1, 0), (0.98, 0.14, WHITE), (0.86, 0.94, GOLD), (0.9, 1.1, RED), (0, 1.1)], GOLD, 10)
    tooth = polygon([polar(1, 0, 0.14), polar(1, tau / 10, 0.14), polar(0.84, tau / 20, 0.94)], BLUE)
    return prop("circus_drum", drum, tooth.around(10),
                prism(star(0.55, 0.25), 0.02, YELLOW, rot=(90, 0, 0), at=(0, 1.11, 0)))


if __name__ == "__main__":
    export_all(lamp, bunting, bench, litter_bin, signpost, crate, barrel, parasol_table, shelter, poop_ring, hen_house,
               pen_fence, bird_cage, beach_ball, circus_drum)
