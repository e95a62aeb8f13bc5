"""Pieces that the park's buildings and furniture share. The whole park can be in view at once, so
they leave out every face that nobody sees."""
from math import atan2, cos, pi, sin, tau

from kit import *
from mathutils import Vector

BARN_RED = rgb("#cf3f34")
ROOF_BLUE = rgb("#5878a8")
TERRACOTTA = rgb("#e0714a")
PLASTER = rgb("#fbe6bd")
PALE_STONE = rgb("#d5c8bf")
SOIL = rgb("#7d5233")
FESTIVE = (RED, YELLOW, TEAL, PINK, ORANGE, BLUE)


def prop(name, *parts, **options):
    """A model of the park that stands on the ground."""
    return Model(f"park/{name}", *parts, **{"ground": True, "occlusion": 0.35, **options})


def polar(radius, turn, y=0.0):
    """`turn` is in radians, from +z towards +x."""
    return Vector((radius * sin(turn), y, radius * cos(turn)))


def slice_of(point, count):
    """Which of a lathe's `count` sides the point lies on."""
    return int(atan2(point.x, point.z) % tau / tau * count)


def block(size, colour, at=(0, 0, 0), yaw=0, bevel=0.0):
    """A box that stands on `at`."""
    mesh = box(size, colour, bevel, at=(0, size[1] / 2, 0))
    if at[1] == 0:
        mesh.cut(lambda centre: centre.y < 1e-4)
    return mesh.placed(at, (0, yaw, 0))


def rod(start, end, radius, colour, sides=4):
    """Open at both ends."""
    return tube([start, end], radius, colour, sides, caps=False)


def rail(start, end, width, height, colour):
    """A beam whose ends are buried in something else."""
    ends = (Vector(start), Vector(end))
    return beam(start, end, width, height, colour).cut(lambda c: any((c - e).length < 1e-4 for e in ends))


def post(at, height, width, colour):
    """Square, with a pointed top."""
    radius = width * 0.707
    return lathe([(radius, 0), (radius, height - width * 0.35), (0, height)], colour, 4, smooth=False, caps=False,
                 rot=(0, 45, 0), at=at)


def turned(profile, colour, sides=8, **place):
    """A faceted lathe with no caps."""
    return lathe(profile, colour, sides, smooth=False, caps=False, **place)


def ball(radius, colour, at):
    return ellipsoid(radius, colour, 6, 3, at=at)


def lump(radii, colour, at=(0, 0, 0), sides=6, rings=4):
    """A rough ball, dark below and sunny above; what lies under the ground is left out."""
    mesh = ellipsoid(1, colour, sides, rings, smooth=False).jitter(0.1).rotate((0, rng.uniform(0, 360), 0))
    return mesh.scale(radii).gradient(0.68, 1.25).move(at).cut(lambda c: c.y < 0)


def face_disc(radius, colour, at, sides=12):
    """Faces +z."""
    return disc(radius, colour, sides, rot=(90, 0, 0), at=at)


def planks(left, right, top, colour, width=0.55, bottom=0.0):
    """Upright boards that face +z. `top` is a height, or a function of x."""
    height = top if callable(top) else lambda x: top
    count = max(1, round((right - left) / width))
    edges = [left + (right - left) * i / count for i in range(count + 1)]
    return Mesh(polygon([(a, bottom, 0), (b, bottom, 0), (b, height(b), 0), (a, height(a), 0)],
                        shade(colour, 0.9 + 0.14 * (i % 2))).vary(0.05)
                for i, (a, b) in enumerate(zip(edges, edges[1:])))


def house(width, depth, eaves, ridge, colour, roof_colour, trim=WHITE, board=0.55, front=True):
    """Boarded walls under a roof whose gable faces +z."""
    half = width / 2

    def gable(x):
        return ridge - (ridge - eaves) * abs(x) / half

    end = planks(-half, 0, gable, colour, board) + planks(0, half, gable, colour, board)
    side = planks(-depth / 2, depth / 2, eaves, colour, board).placed((half, 0, 0), (0, 90, 0))
    mesh = Mesh(end.placed((0, 0, -depth / 2), (0, 180, 0)), side.mirrored())
    if front:
        mesh += end.placed((0, 0, depth / 2))
    else:
        mesh = mesh.two_sided()
    corner = width * 0.02 + 0.08
    mesh += [rail((x, 0, z), (x, eaves, z), corner, corner, trim) for x in (-half, half)
             for z in (-depth / 2, depth / 2)]
    overhang = min(0.45, width * 0.12)
    return mesh + roof([(0, ridge), (half + overhang, gable(half + overhang))], depth + 2 * overhang, roof_colour, trim)


def roof(slope, depth, colour, trim=WHITE, course=0.6):
    """Courses of tiles down the (x, y) points of `slope`, from the ridge outwards, and their mirror image."""
    mesh, z = Mesh(), depth / 2
    thickness = min(0.26, 0.1 * slope[-1][0] + 0.03)
    for upper, lower in zip(slope, slope[1:]):
        upper, lower = Vector((*upper, 0)), Vector((*lower, 0))
        count = max(2, round((lower - upper).length / course))
        lift, reach = Vector((0, 0.06, 0)), Vector((0, 0, z))
        for i in range(count):
            a, b = upper.lerp(lower, i / count) + lift, upper.lerp(lower, (i + 1) / count) + lift
            tiles = polygon([a - reach, a + reach, b + reach, b - reach], colour)
            mesh += tiles.gradient(1.12, 0.8).vary(0.05)
        mesh += polygon([lower - reach, lower + reach, upper + reach, upper - reach], shade(trim, 0.6))
        mesh += [beam(upper + edge, lower + edge, 0.12, thickness, trim) for edge in (reach, -reach)]
    return mesh.mirrored()


def window(width, height, at, frame=WHITE, glass=SKY):
    panes = [quad(width * 0.44, height * 0.44, glass, at=(x * width / 4, y * height / 4, 0.065)).gradient(0.55, 1.1)
             for x in (-1, 1) for y in (-1, 1)]
    return Mesh(box((width + 0.16, height + 0.16, 0.1), frame), panes).move(at)


def braced_leaf(width, height, colour, trim=WHITE):
    """A boarded door with a cross on it, standing on the origin and centred on it."""
    x, edge = width / 2 - 0.08, 0.16
    corners = [(-x, 0.14, 0), (x, 0.14, 0), (x, height - 0.08, 0), (-x, height - 0.08, 0)]
    frame = [beam(a, b, 0.13 if a[1] == b[1] else edge, edge if a[1] == b[1] else 0.12, trim)
             for a, b in zip(corners, corners[1:] + corners[:1])]
    cross = [rail(corners[i], corners[i + 2], 0.08 + 0.02 * i, edge * 0.85, trim) for i in (0, 1)]
    return Mesh(planks(-x, x, height - 0.08, colour, 0.3, 0.1).two_sided(), frame, cross)


def _stripe(top_left, top_right, right, left, colour, hang):
    """One stripe of canvas with a scallop on its lower edge."""
    down = Vector((0, -hang, 0))
    scallop = [left, right] + [right.lerp(left, t) + down * drop for t, drop in ((0.08, 0.6), (0.5, 1), (0.92, 0.6))]
    sheet = [top_left, right, left] if top_left == top_right else [top_left, top_right, right, left]
    return (polygon(sheet, colour) + polygon(scallop, colour)).two_sided()


def awning(width, depth, drop, colour, stripes=8, flare=0.0, hang=0.3, **place):
    """Striped canvas that slopes from the x axis down towards +z; `flare` widens its lower edge."""
    def along(i, y, z, span):
        return Vector((span * (i / stripes - 0.5), y, z))

    return Mesh(_stripe(along(i, 0, 0, width), along(i + 1, 0, 0, width), along(i + 1, -drop, depth, width + flare),
                        along(i, -drop, depth, width + flare), WHITE if i % 2 else colour, hang)
                for i in range(stripes)).placed(**place)


def canopy(radius, rise, colour, stripes=12, hang=0.3, **place):
    """A round striped roof with its rim on y = 0."""
    tip = Vector((0, rise, 0))
    return Mesh([_stripe(tip, tip, polar(radius, tau * (i + 1) / stripes), polar(radius, tau * i / stripes),
                         WHITE if i % 2 else colour, hang) for i in range(stripes)],
                ball(0.05 + radius * 0.05, RED, tip)).placed(**place)


def sign(text, width, height, colour, ink=WHITE, frame=WHITE, both=False, **place):
    """A framed board that reads from +z, or from `both` sides."""
    def outline(x, y):
        cut = height * 0.2
        half = [(x, cut - y), (x, y - cut), (x - cut, y), (cut - x, y)]
        return half + [(-a, -b) for a, b in half]

    letters = lettering(text, 1, ink)
    low, high = letters.bounds()
    letters.move(-(low + high) / 2).scale(min(0.8 * width / (high.x - low.x), 0.56 * height / (high.y - low.y)))
    border = height * 0.09
    front = polygon([(x, y, 0.08) for x, y in outline(width / 2 - border, height / 2 - border)], colour)
    front += letters.move((0, 0, 0.1))
    return Mesh(prism(outline(width / 2, height / 2), 0.12, frame), front.around(2 if both else 1)).placed(**place)


def pennants(start, end, sag=0.5, spacing=0.62):
    start, end = Vector(start), Vector(end)
    count = round((end - start).length / spacing)

    def cord(t, below=0.0):
        return start.lerp(end, t) - Vector((0, sag * 4 * t * (1 - t) + below, 0))

    flags = [polygon([cord((i + 0.12) / count), cord((i + 0.88) / count), cord((i + 0.5) / count, spacing * 0.75)],
                     FESTIVE[i % len(FESTIVE)]) for i in range(count)]
    line = [polygon([cord(i / 6, -0.02), cord((i + 1) / 6, -0.02), cord((i + 1) / 6, 0.02), cord(i / 6, 0.02)], WHITE)
            for i in range(6)]
    return Mesh(flags, line).two_sided()


def flag(at, colour, height=0.9):
    cloth = polygon([(0, height, 0), (0, height * 0.55, 0), (height * 0.8, height * 0.8, 0.1)], colour)
    return Mesh(rod((0, 0, 0), (0, height, 0), 0.03, WHITE, 3), cloth.two_sided()).move(at)


def wheel(radius, width, tyre, hub, at, sides=10):
    """On an axle along x."""
    half = width / 2
    profile = [(0, -half, hub), (radius * 0.58, -half * 0.6, tyre), (radius * 0.9, -half), (radius, 0),
               (radius * 0.9, half), (radius * 0.58, half * 0.6, hub), (0, half)]
    return turned(profile, hub, sides, rot=(0, 0, 90), at=at)


def blossom(radius, colour, at, tilt=25):
    """Five petals round a heart, seen from above and below."""
    petals = [polygon([(0, 0, 0), polar(radius, tau * i / 5 - 0.42, radius * 0.2),
                       polar(radius, tau * i / 5 + 0.42, radius * 0.2)], colour) for i in range(5)]
    heart = turned([(radius * 0.36, radius * 0.08), (0, radius * 0.36)], ORANGE if colour == YELLOW else GOLD, 4)
    underside = disc(radius * 0.7, colour, 3, at=(0, -0.005, 0)).flip()
    return Mesh(petals, heart, underside).placed(at, (tilt, rng.uniform(0, 360), 0))


def water(outline):
    """A level sheet through the points, which run as `polar` does."""
    centre = sum(outline, Vector()) / len(outline)
    sheet = loft([outline, [centre]], WATER, caps=False)
    sheet.paint(lambda p: shade(WATER, 0.8) if (p - centre).length < 0.01 else mix(WATER, WHITE, 0.12))
    return sheet.material("Water").map_uv(lambda p: (p.x / 4, p.z / 4))


def stall(width, colour, counter=0.95):
    """A counter under an awning, served from +z."""
    half = width / 2
    front = planks(-half, half, counter - 0.08, colour, 0.36).move((0, 0, 0.51))
    return Mesh(block((width, counter - 0.08, 1), shade(colour, 0.9)), front,
                block((width + 0.2, 0.08, 1.2), CREAM, (0, counter - 0.08, 0)),
                Mesh(rail((half, 0, z), (half, y, z), 0.09, 0.09, WHITE)
                     for z, y in ((-0.5, 2.95), (0.5, 2.62))).mirrored(),
                awning(width + 0.4, 1.7, 0.55, colour, 7, at=(0, 3, -0.65)))


def door(colour, at, width=1.0, height=2.1):
    return Mesh(block((width + 0.2, height + 0.1, 0.08), WHITE),
                quad(width, height, colour, at=(0, height / 2, 0.055)).gradient(0.75),
                face_disc(0.06, GOLD, (width * 0.35, 1, 0.07), 5)).move(at)


def shelving(width, colour, heights):
    """Open to +z, with a board at each of the heights."""
    top = heights[-1] + 0.45
    return Mesh([block((width, 0.06, 0.6), TAN, (0, y - 0.06, 0)) for y in heights],
                block((0.08, top, 0.66), colour, (width / 2, 0, 0)).mirrored(),
                block((width, top, 0.05), shade(colour, 0.8), (0, 0, -0.3)))


def ladder(height, at):
    """Tells the player that the wall behind it can be climbed."""
    rungs = [rod((-0.3, 0.42 * i, 0), (0.3, 0.42 * i, 0), 0.045, TAN, 3) for i in range(1, int(height / 0.42) + 1)]
    return Mesh(rail((0.3, 0, 0), (0.3, height, 0), 0.08, 0.08, BROWN).mirrored(), rungs).move(at)
