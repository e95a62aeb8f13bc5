"""The lawn with its paths and yards, and the hills round it, in the coordinates of the scene."""
from carpentry import *
from mathutils import noise

PATH = rgb("#f6d9a0")
VERGE = rgb("#d9ad6c")
EARTH = rgb("#e2b878")
MUD = rgb("#96643f")

# Width, and the (x, z) points that the path winds through.
PATHS = (
    (5.0, ((8, -47), (8, -38), (8, -30), (8, -21))),
    (6.0, ((-12, -47), (8, -47), (28, -47))),
    (4.4, ((-7, -15), (1, -15))),
    (3.4, ((-34, -15), (-42, -15), (-50, -15))),
    (3.0, ((7, -32), (0, -31.6), (-7, -31), (-13, -27.5))),
    (4.4, ((8, -8), (8.8, -2), (8, 6), (6.8, 12), (7.6, 19), (8, 31))),
    (3.6, ((15, -15), (22, -14.4))),
    (3.4, ((12, -20), (16.5, -25.5), (22, -27), (27, -25), (29, -21.5))),
    (3.6, ((30, -6.5), (28.4, -1), (29, 6), (29, 9))),
    (2.8, ((-12, -4), (-7, 1.6), (1, 2.8), (9, 0.5), (18, -0.6), (28, -0.5))),
    (3.8, ((2, 22), (-8, 22.8), (-18, 21.8), (-27, 22.8), (-35, 22.4))),
    (3.2, ((9, 24), (15, 27), (21, 31), (27, 31.6), (32, 31.6))),
)
# Centre (x, z), radii (x, z) and colour; later ones lie on earlier ones.
YARDS = (
    ((-20, -15), (16.2, 16.2), PATH),
    ((30, -14), (9.2, 9.2), PATH),
    ((21, -29.5), (5.5, 3.2), PATH),
    ((15.5, -8.2), (3, 3), PATH),
    ((-5.5, -32.6), (3, 1.8), PATH),
    ((6, 22.5), (8, 6.5), PATH),
    ((8, 29.5), (5, 2.5), PATH),
    ((33, 33), (5, 3.8), PATH),
    ((12, 11.5), (3.4, 2.6), PATH),
    ((-36, 22.4), (3.6, 3), PATH),
    ((30.5, 16), (9.6, 8.4), PATH),
    ((-1.4, -3.6), (4.2, 3.6), EARTH),
    ((-10, 13), (6.2, 4.4), EARTH),
    ((-10, 34.5), (6, 5.6), EARTH),
    ((15.5, 19.5), (3, 3.6), EARTH),
    ((-33.5, 13.5), (5.6, 4), EARTH),
    ((-34.5, 12.8), (3.2, 2.3), MUD),
    ((-22, 12.6), (2.7, 4.2), MUD),
)
CAGE = (-20, -15)
# The floor of the cage is a lawn again, with patches of its own.
CAGE_YARDS = (
    ((-19.5, -15.5), (5.4, 5), PATH),
    ((-13, -15), (4.6, 2.1), PATH),
    ((-23, -9.6), (4.2, 3.4), EARTH),
    ((-23, -20.5), (3.4, 2.8), PATH),
    ((-14.2, -19.2), (2.8, 2.3), PATH),
    ((-15.5, -9), (2.3, 2.3), STRAW),
)
# Centre (x, z), radius and the colour of every other ring.
PAVINGS = (((8, -15), 8.6, rgb("#f0b48c")), ((33.5, -30), 5, rgb("#a9d8cf")), ((-1.6, -26), 4.2, rgb("#f4b9c6")),
           ((30.5, 14.5), 2.4, rgb("#9fcdf0")))

# The flat layers lie this far apart, all within the thickness of a paw.
LAYER = 0.008


def drift(p, scale):
    return noise.noise(Vector((p.x / scale, p.z / scale, 0.5)))


def lawn_colour(p):
    return mix(rgb("#5cb63c"), rgb("#9fd648"), 0.5 + 0.85 * drift(p, 11) + 0.3 * drift(p, 4))


def level(points, colour, layer):
    """A polygon of (x, z) points that faces up, whichever way they run."""
    clockwise = sum(a[1] * b[0] - a[0] * b[1] for a, b in zip(points, points[1:] + points[:1])) > 0
    return polygon([(x, layer * LAYER, z) for x, z in (points if clockwise else points[::-1])], colour)


def lawn():
    size, cells = 104, 22
    steps = [size * (i / cells - 0.5) for i in range(cells + 1)]
    row = cells + 1
    faces = [(i * row + j, i * row + j + 1, (i + 1) * row + j + 1, (i + 1) * row + j)
             for i in range(cells) for j in range(cells)]
    return surface([(x, -3 * LAYER, z) for x in steps for z in steps], faces, GRASS, smooth=True).paint(lawn_colour)


def ribbon(points, width, colour, layer):
    line = spline(points, 3 if len(points) > 3 else 1)
    sides = [(line[min(i + 1, len(line) - 1)] - line[max(i - 1, 0)]).normalized().orthogonal() * width / 2
             for i in range(len(line))]
    return Mesh(level([a - s, a + s, b + t, b - t], colour, layer)
                for a, b, s, t in zip(line, line[1:], sides, sides[1:]))


def patch(centre, radii, colour, layer, grow=0.0):
    count = round(14 + 1.6 * max(radii))
    points = []
    for turn in (tau * i / count for i in range(count)):
        wobble = 0.22 * sin(3 * turn + centre[0]) + 0.12 * sin(5 * turn + centre[1]) + grow
        points.append((centre[0] + (radii[0] + wobble) * sin(turn), centre[1] + (radii[1] + wobble) * cos(turn)))
    return level(points, colour, layer)


def yards(rows, layer):
    """Where two of one colour overlap they are alike in every way, so the join cannot flicker."""
    mesh = Mesh()
    for centre, radii, colour in rows:
        rank = {PATH: 0, EARTH: -0.5, STRAW: 1, MUD: 1}[colour]
        mesh += patch(centre, radii, VERGE, layer - 1.3, 0.3)
        mesh += patch(centre, radii, colour, layer + rank)
    return mesh


def cage_floor():
    def ring(radius):
        return [polar(radius / cos(pi / 8), tau * (i + 0.5) / 8, 0.5 * LAYER) + Vector((CAGE[0], 0, CAGE[1]))
                for i in range(8)]

    return loft([ring(11), ring(7.5), ring(3)], GRASS, smooth=False, caps=False).paint(lawn_colour)


def paving(centre, radius, colour):
    mesh = patch(centre, (radius, radius), VERGE, -1.3, 0.3)
    rings = max(2, round(radius / 1.15))
    mesh += disc(radius + 0.06, rgb("#c9ab8c"), 28, at=(centre[0], LAYER, centre[1]))
    for ring in range(rings):
        inner, outer = radius * ring / rings + 0.04, radius * (ring + 1) / rings - 0.04
        count = max(6, round(outer * 3.8))
        for i in range(count):
            a, b = (tau * (i + ring / 2 + edge) / count for edge in (0.025, 0.975))
            corners = [polar(r, turn) for r, turn in ((inner, a), (outer, a), (outer, b), (inner, b))]
            tile = colour if (rings - ring) % 3 == 1 else rgb("#f7e4c4")
            mesh += level([(centre[0] + p.x, centre[1] + p.z) for p in corners], tile, 2).vary(0.07)
    return mesh


def pebbles():
    """Flat stones trodden into the paths."""
    spots = [Vector(p) + Vector((rng.uniform(-1, 1), rng.uniform(-1, 1))) * width * 0.28
             for width, points in PATHS for p in spline(points, 3)]
    for (x, z), reach, count in ((CAGE, (12.4, 15.4), 44), (CAGE, (1.2, 4), 8), ((30, -14), (6.6, 8.6), 20),
                                 ((6, 22.5), (1, 6), 14), ((30.5, 16), (3.5, 7.8), 20)):
        spots += [Vector((x, z)) + polar(rng.uniform(*reach), tau * i / count).xz for i in range(count)]
    mesh = Mesh()
    for x, z in spots:
        if all((Vector((x, z)) - Vector(centre)).length > radius + 0.4 for centre, radius, _ in PAVINGS):
            size = rng.uniform(0.13, 0.3)
            stone = disc(size, rgb("#e6c28c"), 5, scale=(1.3, 1, 1), rot=(0, rng.uniform(0, 360), 0))
            mesh += stone.vary(0.08).move((x, 3.5 * LAYER, z))
    return mesh


def ground():
    paths = [ribbon(points, width + grow, colour, layer) for width, points in PATHS
             for grow, colour, layer in ((0.6, VERGE, -1.3), (0, PATH, 0))]
    return prop("ground", lawn(), paths, yards(YARDS, 0), cage_floor(), yards(CAGE_YARDS, 2.4),
                [paving(*row) for row in PAVINGS], pebbles(), occlusion=0)


def hills():
    def ring(radius, height):
        points = [polar(radius, tau * i / 44) for i in range(44)]
        return [p + Vector((0, height * (1 + 1.2 * drift(p, 31)) - 0.1, 0)) for p in points]

    mesh = loft([ring(135, 0), ring(122, 25), ring(104, 9), ring(90, 10), ring(72, 0), ring(50, 0)], GRASS,
                smooth=False, caps=False)
    return prop("hills", mesh.paint(lambda p: mix(lawn_colour(p), rgb("#58b08a"), p.y / 26)), occlusion=0)


if __name__ == "__main__":
    export_all(ground, hills)
