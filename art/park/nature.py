"""Trees, shrubs, flowers, rocks and the sky's clouds."""
from carpentry import *

PINE = rgb("#33946a")
PETALS = (WHITE, PINK, YELLOW, WHITE, rgb("#b98cf2"), rgb("#ff7b6b"))


def crown(radii, colour, at):
    return icosphere(radii, colour, jitter=0.07).gradient(0.55, mix(shade(colour, 1.25), YELLOW, 0.12)).move(at)


def broadleaf(name, colour, fruit=None):
    """The crown starts above the height that the camera keeps."""
    trunk = tube([(0, 0, 0), (0, 0.5, 0), (0.1, 4, 0)], [0.55, 0.35, 0.24], BROWN, 6, smooth=False, caps=False)
    boughs = [rod((0.05, 2.3, 0), tip, 0.13, BROWN, 3) for tip in ((1.6, 3.9, 0.4), (-1.4, 4.1, -0.6))]
    leaves = crown((2.3, 1.9, 2.3), colour, (0, 5.3, 0))
    leaves += [lump((1.5, 1.2, 1.5), colour, at) for at in ((1.8, 4.4, 0.5), (-1.6, 4.6, -0.8))]
    if fruit:
        leaves += [ellipsoid(0.2, fruit, 4, 2, at=polar(2.18, i * 0.9, 4.85 + i % 3 * 0.4)) for i in range(7)]
    return prop(name, trunk, boughs, leaves, occlusion=0.2)


def trees():
    return [broadleaf("oak", LEAF), broadleaf("lime_tree", rgb("#8ccb3a")), broadleaf("cherry_tree", rgb("#f8a0c4")),
            broadleaf("maple", rgb("#f9ac33")), broadleaf("apple_tree", rgb("#62b63d"), RED)]


def conifer(colour, sides=7, tiers=4):
    mesh = turned([(0.4, 0), (0.25, 3)], BROWN, 5 if tiers > 3 else 3)
    for i in range(tiers):
        t = i / tiers
        radius, y = 2.3 * (1 - 0.72 * t), 2.4 + 5.6 * t
        tier = turned([(0, y + 0.3), (radius, y), (0, y + 3.2 - t)], colour, sides, rot=(0, 40 * i, 0))
        mesh += tier.gradient(0.7, 1.45)
    return mesh


def pine():
    return prop("pine", conifer(PINE), occlusion=0)


def treeline():
    """A strip of the wood beyond the hedge, which is only ever seen from its -z side and from afar."""
    mesh = Mesh()
    for i in range(9):
        at = (-10.5 + 2.6 * i, 0, (0, 6.5, 2.5)[i % 3] + rng.uniform(-1, 1))
        if i % 3 == 1 or i == 6:
            tree = conifer(shade(PINE, rng.uniform(0.85, 1.2)), 5, 3).scale(rng.uniform(1.05, 1.45))
        else:
            colour = rng.choice((LEAF, GREEN, rgb("#8ccb3a"), LEAF))
            tree = turned([(0.4, 0), (0.25, 3.5)], BROWN, 3) + lump((2.9, 2.6, 2.9), colour, (0, 4.9, 0), 7)
            tree.scale(rng.uniform(0.8, 1.2))
        mesh += tree.cut(lambda c: c.z > 0.85 * c.xz.length and c.y < 6).move(at)
    return prop("treeline", mesh, occlusion=0)


def climbing_tree():
    """Its trunk ends in a level fork, with room under the leaves for the hero and the camera."""
    # Seen from close by in the cage, so it is rounder than other trunks, with ridges of bark and
    # roots that spread at its foot.
    sides = 16
    trunk = turned([(1.2, 0), (0.95, 0.2), (0.8, 0.6), (0.74, 1.4), (0.75, 2.4), (0.8, 3.4, TAN), (0, 3.4)], BROWN,
                   sides)
    trunk.paint_faces(lambda c: shade(BROWN, (0.66, 1.05, 0.84, 1.18)[slice_of(c, sides) % 4]) if c.y < 3.39 else None)
    trunk.gradient(0.7, 1.1)
    trunk += [tube([polar(0.7, tau * i / 5 + 0.3, 0.5), polar(1.25, tau * i / 5 + 0.4, 0.12),
                    polar(1.6, tau * i / 5 + 0.45, -0.05)], [0.26, 0.17, 0.08], shade(BARK, 1.1), 5, smooth=False,
                   caps=False) for i in range(5)]
    rungs = Mesh(box((0.55, 0.12, 0.14), TAN, rot=(0, 0, 5 - i % 2 * 10), at=(0, 0.75 + 0.55 * i, 0.76))
                 for i in range(5))
    mesh = trunk + rungs.rotate((0, 100, 0))
    for turn in (3.4, 4.7, 6.0):
        mesh += tube([polar(0.5, turn, 2.7), polar(1.4, turn, 4.2), polar(1.7, turn, 6.4)], [0.36, 0.26, 0.16], BROWN,
                     5, smooth=False, caps=False)
        mesh += lump((1.8, 1.3, 1.8), LEAF, polar(2, turn, 6.6), 7)
    mesh += crown((2.7, 1.7, 2.7), rgb("#74c23a"), (-0.3, 7.6, 0))
    # A model of its own, placed where the tree stands, so that it alone is left out of the view
    # when the camera comes up to it.
    swing = polar(1.75, 6.0)
    tyre = Mesh(rod(swing + Vector((0, 1.5, 0)), swing + Vector((0, 6, 0)), 0.03, SAND, 3))
    tyre += torus(0.38, 0.14, CHARCOAL, 8, 4, rot=(90, 70, 0), at=swing + Vector((0, 1.1, 0)))
    return [prop("climbing_tree", mesh, occlusion=0.2), prop("tree_swing", tyre, occlusion=0.2)]


def shrub(colour):
    return Mesh(lump(size, colour, at).vary() for size, at in (
        ((0.85, 0.8, 0.85), (0, 0.4, 0)), ((0.65, 0.6, 0.65), (0.85, 0.2, 0.2))))


def bushes():
    blooms = [blossom(0.22, (PINK, WHITE)[i % 2], polar(0.72 - 0.12 * (i % 3), i * 1.6, 0.88 + 0.1 * (i % 3)))
              for i in range(4)]
    return [prop("bush", shrub(GREEN), occlusion=0), prop("rose_bush", shrub(rgb("#3f9f4a")), blooms, occlusion=0)]


def hedge():
    section = ((-0.8, 0), (-0.95, 1.5), (-0.5, 2.4), (0.5, 2.4), (0.95, 1.5), (0.8, 0))
    rings = [[(x, y * size, z * size) for z, y in section[::-1]]
             for x, size in ((-3.2, 0.85), (-2.1, 1.03), (0, 0.94), (2.1, 1.05), (3.2, 0.85))]
    mesh = loft(rings, GREEN, smooth=False).flip().cut(lambda c: c.y < 0.01).jitter(0.13).move((0, -0.15, 0))
    low, high = mesh.bounds()

    # Each facet a little lighter or darker, as the trees' crowns are, so that a long run of hedge reads
    # as leaves and not as a wall.
    def leaves(centre):
        return shade(mix(FOREST, rgb("#6cc044"), (centre.y - low.y) / (high.y - low.y)), rng.uniform(0.86, 1.14))

    return prop("hedge", mesh.paint_faces(leaves), occlusion=0)


def tuft(at, blades=5):
    mesh = Mesh()
    for i in range(blades):
        height = rng.uniform(0.2, 0.38)
        blade = polygon([(-0.035, 0, 0.03), (0.035, 0, 0.03), (0, height, height * 0.45)], GRASS)
        mesh += blade.gradient(GRASS, rgb("#c2e85a")).two_sided().rotate((0, 360 * i / blades + rng.uniform(0, 40), 0))
    return mesh.move(at)


def flower(at, colour, height=0.38, radius=0.145):
    top = Vector((rng.uniform(-0.05, 0.05), height * rng.uniform(0.75, 1.15), 0))
    return Mesh(tube([(0, 0, 0), top], [0.02, 0], FOREST, 3, caps=False), blossom(radius, colour, top, 30)).move(at)


def meadow():
    def clump(name, colours):
        return prop(name, [flower(polar(0.25 + 0.14 * i, i * 2.4), c) for i, c in enumerate(colours)],
                    tuft((0, 0, 0), 4), occlusion=0)

    return [prop("tufts", [tuft(polar(0.65, i * 2.2)) for i in range(3)], occlusion=0),
            clump("daisies", (WHITE, YELLOW, WHITE, PINK)), clump("poppies", (PINK, PETALS[4], PETALS[5], YELLOW))]


def flower_bed():
    kerb = turned([(1.5, 0), (1.45, 0.2), (1.25, 0.2, SOIL), (0, 0.24)], PALE_STONE, 10)
    # Clumps of bright leaves over the soil, rather than one dark mound.
    leaves = Mesh(lump((0.42, 0.26, 0.42), (LEAF, LIME, GREEN)[i % 3], polar(0.75, i * 1.05 + 0.2, 0.2), 6, 3).vary()
                  for i in range(6)) + lump((0.5, 0.3, 0.5), LEAF, (0, 0.2, 0), 6, 3)
    flowers = [flower(polar(0.35 * (i + 0.5) ** 0.5, i * 2.4, 0.25), PETALS[i % 6], 0.5, 0.24) for i in range(12)]
    return prop("flower_bed", kerb, leaves, flowers, occlusion=0)


def sunflowers():
    mesh = Mesh()
    for x, height in ((-0.6, 1.5), (0, 1.9), (0.6, 1.65)):
        head = polygon([(a, b, 0) for a, b in star(0.34, 0.19, 8)][::-1], YELLOW).two_sided()
        head += face_disc(0.16, BARK, (0, 0, 0.02), 6)
        leaf = polygon([(0, 0.7, 0), (0.25, 0.72, 0.1), (0.42, 0.95, 0), (0.15, 0.92, -0.05)], GREEN).two_sided()
        mesh += Mesh(rod((0, 0, 0), (0, height, 0), 0.03, GREEN, 3), head.placed((0, height, 0.06), (-15, x * 30, 0)),
                     leaf.rotate((0, x * 250, 0))).move((x, 0, abs(x) * 0.4))
    return prop("sunflowers", mesh, occlusion=0)


def rock(radii, at, detail=2):
    """A jittered stone whose facets are each a little warmer or cooler, with patches of moss on top."""
    mesh = icosphere(radii, STONE, detail, jitter=0.12).rotate((0, rng.uniform(0, 360), 0)).move(at)
    mesh.cut(lambda c: c.y < 0)
    top = mesh.bounds()[1].y

    def facet(centre):
        if centre.y > top * 0.86 and rng.random() < 0.55:
            return mix(LEAF, OLIVE, rng.uniform(0.2, 0.6))
        return mix(shade(STONE, rng.uniform(0.85, 1.12)), rgb("#b59f92"), rng.uniform(0, 0.35))

    return mesh.paint_faces(facet).gradient(0.72, 1.18)


def rocks():
    return [prop("stones", rock((0.42, 0.2, 0.34), (0, 0.05, 0), 1), rock((0.17, 0.17, 0.17), (0.55, 0.03, 0.2), 1)),
            prop("boulder", rock((1.2, 0.8, 1), (0, 0.25, 0)), rock((0.5, 0.5, 0.5), (1, 0.1, 0.6), 1))]


def toadstools():
    cap = turned([(0.05, 0), (0.04, 0.16), (0.16, 0.15, RED), (0.11, 0.25), (0, 0.28)], CREAM, 5)
    return prop("toadstools", cap, cap.placed((0.25, 0, 0.1), (10, 0, -10), 0.65), occlusion=0)


def cloud():
    puffs = Mesh(ellipsoid((r * 1.25, r, r), WHITE, 8, 5, at=(x, r * 0.3, z))
                 for x, z, r in ((0, 0, 4.2), (-5.2, 0.5, 2.9), (5, -0.5, 3.2), (8.6, 0, 1.9)))
    puffs.deform(lambda p: (p.x, max(p.y, p.y * 0.25), p.z))
    puffs.paint(lambda p: mix(rgb("#cfdff5"), rgb("#ffffff"), (p.y + 0.6) / 2.4))
    return prop("cloud", puffs.material("Glow"), occlusion=0)


if __name__ == "__main__":
    export_all(trees, pine, treeline, climbing_tree, bushes, hedge, meadow, flower_bed, sunflowers, rocks, toadstools,
               cloud)
