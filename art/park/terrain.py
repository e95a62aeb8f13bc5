"""The lawn with its paths and yards, and the hills round it, in the coordinates of the scene."""
import regions
from carpentry import *
from mathutils import noise

SAND_PATH = rgb("#fcdfa4")
VERGE = rgb("#dcb06e")
EARTH = rgb("#e6bf7e")
MUD = rgb("#a06c44")

CAGE = (-20, -15)

# Width, and the (x, z) points that the path winds through.
PATHS = (
    (5.0, ((8, -47), (8, -21))),
    (6.0, ((-12, -47), (28, -47))),
    (4.2, ((-7, -15), (1, -15))),
    (3.2, ((-34, -15), (-47, -15))),
    (3.0, ((-47, -30), (-47, 0))),
    (2.6, ((7, -32), (0, -32.2), (-7, -31.6), (-13, -27.5))),
    (4.0, ((8, -8), (8.8, -2), (8, 6), (6.8, 12), (7.6, 19), (8, 31))),
    (3.4, ((15, -15), (22, -14.4))),
    (3.0, ((12, -20), (16.5, -25.5), (22, -27), (27, -25), (29, -21.5))),
    (3.2, ((30, -6.5), (28.4, -1), (29, 6), (29, 9))),
    (2.4, ((-12, -4), (-7, 1.6), (1, 2.8), (9, 0.5), (18, -0.6), (28, -0.5))),
    (3.4, ((2, 22), (-8, 22.8), (-18, 21.8), (-27, 22.8), (-35, 22.4))),
    (3.0, ((9, 24), (15, 27), (21, 31), (27, 31.6), (32, 31.6))),
    (1.8, ((-9.5, 22), (-9.5, 17))),
    (1.8, ((-10.2, 23), (-10.2, 29))),
    (1.8, ((-31.5, 22), (-31.5, 16.5))),
    (1.8, ((-28.5, 23), (-28.5, 27), (-30.5, 31), (-34.5, 34), (-36, 37))),
    # From the door of the games yard to its stands.
    (2.8, ((29, 9), (30.5, 14.5), (30.5, 23))),
    (2.8, ((30.5, 14.5), (34.5, 13), (38, 13.2))),
)
CAGE_PATHS = (
    (2.6, ((-8, -15), (-13, -15.2), (-18, -15))),
    (1.8, ((-19, -14), (-16.8, -12.4), (-15.8, -10))),
    (1.8, ((-20, -14), (-22, -12))),
    (1.8, ((-20, -16), (-21.4, -19), (-24.4, -20.6))),
    (1.6, ((-14.6, -15.4), (-14.4, -18.4), (-13, -20.2))),
)
# Centre (x, z) and radii (x, z).
YARDS = (
    (CAGE, (15.8, 15.8)), ((30, -14), (9, 9)), ((21, -29.5), (4.6, 2.6)), ((15.5, -8.2), (2.4, 2.4)),
    ((-5.5, -33), (2.6, 1.4)), ((6, 22.5), (6.4, 5.2)), ((8, 30), (4, 2)), ((33, 33), (4.4, 3.2)),
    ((12, 11.5), (3, 2)), ((-36, 22.4), (3.4, 2.8)), ((24.6, 15.2), (3.4, 5.4)), ((30.5, 21), (3.2, 3)),
)
PADDOCKS = (
    ((-1.4, -3.6), (3.8, 3.2)), ((-10, 13.4), (5.6, 4)), ((-10, 33.6), (5.4, 5.4)), ((15.5, 19.5), (2.6, 3.4)),
    ((-33.5, 13.5), (5.6, 4)), ((-23.2, -9.2), (3.6, 3)), ((-15.5, -9), (2.1, 2.1)), ((-26, -21.6), (2.2, 2.2)),
)
PUDDLES = (((-34.5, 12.8), (3.2, 2.3)), ((-22, 12.6), (2.4, 4)))
# Centre (x, z), radius and the colour of every third ring.
PAVINGS = (((8, -15), 8.6, rgb("#f0b48c")), ((33.5, -30), 5, rgb("#a9d8cf")), ((-1.6, -26), 4.2, rgb("#f4b9c6")),
           ((30.5, 14.5), 3.4, rgb("#9fcdf0")))

# The flat layers lie this far apart, all within the thickness of a paw.
LAYER = 0.008


def drift(p, scale):
    return noise.noise(Vector((p.x / scale, p.z / scale, 0.5)))


def lawn_colour(p):
    return mix(rgb("#5cb63c"), rgb("#9fd648"), 0.5 + 0.85 * drift(p, 11) + 0.3 * drift(p, 4))


def lawn():
    size, cells = 104, 18
    steps = [size * (i / cells - 0.5) for i in range(cells + 1)]
    row = cells + 1
    faces = [(i * row + j, i * row + j + 1, (i + 1) * row + j + 1, (i + 1) * row + j)
             for i in range(cells) for j in range(cells)]
    return surface([(x, -3 * LAYER, z) for x in steps for z in steps], faces, GRASS, smooth=True).paint(lawn_colour)


def ovals(rows):
    return [regions.oval(*row) for row in rows]


def walks():
    outside = regions.melt([regions.path(*row) for row in PATHS] + ovals(YARDS) +
                           [regions.oval(centre, (radius, radius)) for centre, radius, _ in PAVINGS])
    inside = regions.melt([regions.path(*row) for row in CAGE_PATHS] + [regions.oval(CAGE, (2.5, 2.5))], 1)
    return regions.melt([regions.without(regions.worn(outside), regions.octagon(CAGE, 10.8)), inside], 0.2)


def paddocks():
    return regions.worn(regions.melt(ovals(PADDOCKS), 0.5))


def paving(centre, radius, colour):
    mesh = disc(radius + 0.06, rgb("#cfb292"), 28, at=(0, LAYER, 0))
    rings = round(radius / 1.15)
    for ring in range(rings):
        inner, outer = radius * ring / rings + 0.04, radius * (ring + 1) / rings - 0.04
        count = max(6, round(outer * 3.4))
        for i in range(count):
            a, b = (tau * (i + ring / 2 + edge) / count for edge in (0.025, 0.975))
            corners = [polar(r, turn, 2 * LAYER) for r, turn in ((inner, a), (outer, a), (outer, b), (inner, b))]
            mesh += polygon(corners, colour if (rings - ring) % 3 == 1 else rgb("#f7e4c4")).vary(0.07)
    return mesh.move((centre[0], 0, centre[1]))


def ground():
    sand, earth, mud = walks(), paddocks(), regions.worn(regions.melt(ovals(PUDDLES)))
    layers = ((regions.melt([sand, earth, mud], 0.1) - 0.28, VERGE, -2), (sand, SAND_PATH, -1), (earth, EARTH, 0),
              (mud, MUD, 1))
    floors = Mesh(regions.fill(region, colour, layer * LAYER) for region, colour, layer in layers)
    for vertex in floors.vertices:
        vertex.colour = shade(vertex.colour, 0.96 + 0.1 * drift(vertex.position, 7))
    return prop("ground", lawn(), floors, [paving(*row) for row in PAVINGS], [wallow(*row) for row in PUDDLES],
                occlusion=0)


def blot(centre, radius, y):
    """The outline of a lumpy flat blot, running as `polar` does."""
    sides = 9
    return [polar(radius * rng.uniform(0.7, 1.15), tau * i / sides, y) + centre for i in range(sides)]


def wallow(centre, radii):
    """Dark wet hollows and shining puddles in the mud, so that the pigs' wallow is not one flat brown."""
    mesh = Mesh()
    for i in range(7):
        turn, reach = tau * i / 7 + rng.uniform(0, 0.6), rng.uniform(0.2, 0.6)
        at = Vector((centre[0] + radii[0] * reach * sin(turn), 0, centre[1] + radii[1] * reach * cos(turn)))
        if i % 3 == 0:
            mesh += polygon(blot(at, rng.uniform(0.55, 0.8), 2 * LAYER), shade(MUD, 0.62))
            mesh += water(blot(at, rng.uniform(0.35, 0.5), 3 * LAYER))
        else:
            mesh += polygon(blot(at, rng.uniform(0.4, 0.9), 2 * LAYER), shade(MUD, 0.74))
    return mesh


def pebbles():
    """Flat stones trodden into a path."""
    mesh = Mesh()
    for i, size in enumerate((0.24, 0.15, 0.11)):
        stone = disc(size * 1.15, VERGE, 5, at=(0, LAYER, 0)) + disc(size, rgb("#f0d19c"), 5, at=(0, 3 * LAYER, 0))
        mesh += stone.placed(polar(0.3 + 0.25 * i, i * 2.3), (0, 50 * i, 0), (1.3, 1, 1))
    return prop("pebbles", mesh, occlusion=0)


def hills():
    def ring(radius, height):
        points = [polar(radius, tau * i / 48) for i in range(48)]
        return [p + Vector((0, height * (1 + drift(p, 46)) - 0.1, 0)) for p in points]

    mesh = loft([ring(128, 23), ring(116, 21), ring(100, 10), ring(72, 0), ring(50, 0)], GRASS, smooth=False,
                caps=False)
    return prop("hills", mesh.paint(lambda p: mix(lawn_colour(p), rgb("#58b08a"), p.y / 26)), occlusion=0)


if __name__ == "__main__":
    export_all(ground, pebbles, hills)
