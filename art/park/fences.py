"""What keeps the hero in: the cage, the fences, their gateways and the doors. Each runs along x."""
from math import tan

from carpentry import *

IRON = rgb("#178a86")
BAR = rgb("#3f6f80")
SIDE = 22 * tan(pi / 8)  # of an octagon 22 m across
BAY = 1.65  # half the middle bay


def column(x, radius, height=3.95):
    profile = [(radius * 1.7, 0), (radius * 1.5, 0.55), (radius, 0.7), (radius, height)]
    return lathe(profile, IRON, 5, caps=False, crease=90, at=(x, 0, 0))


def bars(left, right, count=6):
    xs = [left + (right - left) * (i + 1) / (count + 1) for i in range(count)]
    return Mesh(rod((x, 0.25, 0), (x, 3.5, 0), 0.042, BAR, 3) for x in xs)


def plinth(left, right):
    return block((right - left, 0.28, 0.5), PALE_STONE, ((left + right) / 2, 0, 0))


def doorway_post(x):
    """Striped like the games yard's gateway, so that from across the park it reads as a way in, not a bay."""
    bands = [(0.13, 0.66 * i, (RED, WHITE)[i % 2]) for i in range(6)] + [(0.13, 3.95, GOLD), (0.2, 4.0), (0, 4.3)]
    return turned([(0.22, 0, RED), (0.2, 0.4, RED)] + bands[1:], RED, 6, at=(x, 0, 0))


def cage_frame(doorway=False):
    """A side of the cage but for its middle bay; the outside is +z."""
    end = SIDE / 2
    middle = [doorway_post(-BAY), doorway_post(BAY)] if doorway else [column(-BAY, 0.13), column(BAY, 0.13)]
    return Mesh(column(-end, 0.2, 4.2), *middle, bars(-end, -BAY), bars(BAY, end),
                [rail((-end, y, 0), (end, y, 0), 0.1, 0.12, IRON) for y in (3.1, 3.5)],
                awning(SIDE - 0.2, 1.1, 0.6, GOLD, 8, flare=0.91, hang=0.42, at=(0, 4.2, -0.24)),
                ball(0.26, RED, (-end, 4.35, 0)), flag((-end, 4.5, 0), TEAL))


def mat():
    """Lies on the threshold and out onto the path, where the way in shows from afar over the heads."""
    return Mesh(box((3.0, 0.03, 2.4), RED, at=(0, 0.015, 0.7)), box((2.5, 0.032, 1.9), YELLOW, at=(0, 0.016, 0.7)),
                box((2.2, 0.034, 1.6), RED, at=(0, 0.017, 0.7)))


def cage_sides():
    end = SIDE / 2
    bent = Mesh(tube([(x, 0.25, 0), (x + bow, 1.0, 0), (x + bow, 2.1, 0), (x, 3.1, 0)], 0.042, BAR, 3, 2, caps=False)
                for x, bow in ((0.24, 0.42), (0.71, 0.2), (1.18, 0.04))).mirrored()
    name_board = sign("QUILO", 3, 0.95, DEEP_TEAL, YELLOW, both=True, at=(0, 4.62, 0))
    name_board += rod((1, 3.5, 0), (1, 4.2, 0), 0.05, IRON).mirrored()
    return [prop("cage_side", cage_frame(), plinth(-end, end), bars(-BAY, BAY), occlusion=0),
            prop("cage_side_bent", cage_frame(), plinth(-end, end), bent, occlusion=0),
            prop("cage_side_doorway", cage_frame(doorway=True), plinth(BAY, end).mirrored(), name_board,
                 occlusion=0),
            # Apart from the doorway, so that it can light up alone where the way out is.
            prop("cage_mat", mat(), occlusion=0)]


def cage_door():
    """Lies along z, as its bolt must; the inside of the cage is -x. In the iron of the bars, its lock
    plate too, so that opened back along them it is one with them, and the doorway is what shows:
    only a padlock on the plate says that it is shut."""
    leaf = Mesh([rod((0, 0.1, z), (0, 2.95, z), 0.04, BAR) for z in (-0.96, -0.48, 0, 0.48, 0.96)],
                [beam((0, y, -1.46), (0, y, 1.46), 0.1, 0.14, IRON) for y in (0.15, 1.2, 2.95)],
                [beam((0, 0.08, z), (0, 3.02, z), 0.12, 0.12, IRON) for z in (-1.42, 1.42)],
                box((0.14, 0.5, 0.9), IRON, 0.045, 2, at=(0, 1.2, -0.95)).gradient(0.75, 1.15),
                [ellipsoid(0.028, shade(IRON, 0.6), 4, 2, at=(x, 1.2 + y, -0.95 + z)) for x in (-0.075, 0.075)
                 for y in (-0.17, 0.17) for z in (-0.37, 0.37)],
                [box((0.16, 0.18, 0.07), CHARCOAL, at=(-0.13, 1.3, z)) for z in (-1.3, -0.75)])
    bolt = Mesh(tube([(-0.14, 1.3, -1.7), (-0.14, 1.3, -0.65)], 0.045, SILVER),
                rod((-0.14, 1.3, -1.15), (-0.17, 1.06, -1.15), 0.03, SILVER), ball(0.06, SILVER, (-0.17, 1.05, -1.15)))
    model = prop("cage_door").node("Door", leaf, (0, 0, 1.46)).node("Bolt", bolt, (-0.14, 1.3, -1.15), "Door")
    return model.empty("BoltOpen", (-0.14, 1.3, -0.84), parent="Door")


def pickets(left, right, colours, height=2.0):
    count = round((right - left) / 0.43)
    mesh = Mesh()
    for i in range(count):
        x, top = left + (right - left) * (i + 0.5) / count, height - 0.22 * sin(pi * (i + 0.5) / count)
        outline = [(-0.14, 0), (0.14, 0), (0.14, top - 0.18), (0, top), (-0.14, top - 0.18)]
        mesh += polygon([(x + a, b, 0) for a, b in outline], colours[i % len(colours)]).gradient(0.8).vary(0.04)
    return mesh.two_sided() + [rail((left, y, 0), (right, y, 0), 0.09, 0.11, CREAM) for y in (0.45, 1.35)]


def fences():
    candy = (rgb("#ff8577"), CREAM, rgb("#6fd3d0"), CREAM, rgb("#ffd966"), CREAM, rgb("#c3a0f5"))

    def paddock(name, colour):
        return prop(name, [post((x, 0, 0), 1.15, 0.17, colour) for x in (-1.42, 1.42)],
                    [rail((-1.5, y, 0), (1.5, y, 0), 0.06, 0.15, colour).vary(0.06) for y in (0.42, 0.85)])

    return [prop("picket_fence", pickets(-1.5, 1.5, [WHITE]), post((-1.5, 0, 0), 2.2, 0.2, WHITE), occlusion=0),
            prop("painted_fence", pickets(-1.5, 1.5, candy), post((-1.5, 0, 0), 2.2, 0.2, RED), occlusion=0),
            paddock("white_fence", WHITE), paddock("wooden_fence", WOOD)]


def farm_gateway():
    half = Mesh(post((1.9, 0, 0), 4.5, 0.4, WOOD), pickets(2.1, 3, [WHITE]),
                rail((1.9, 2.9, 0), (1.1, 3.7, 0), 0.16, 0.16, BROWN))
    return prop("farm_gateway", half.mirrored(), beam((-2.6, 3.75, 0), (2.6, 3.75, 0), 0.3, 0.28, BROWN),
                sign("FARM", 3, 1, BARN_RED, both=True, at=(0, 4.4, 0)), roof([(0, 5.75), (2.7, 4.5)], 1.1, BARN_RED))


def farm_gate():
    """Barred on its -z side."""
    model = prop("farm_gate")
    for name, side in (("DoorLeft", -1), ("DoorRight", 1)):
        bracket = box((0.12, 0.22, 0.26), CHARCOAL, at=(side * 0.55, 1.14, -0.14))
        model.node(name, braced_leaf(1.68, 2.3, BARN_RED).move((side * 0.85, 0, 0)) + bracket, (side * 1.69, 0, 0))
    model.node("Bolt", box((1.7, 0.2, 0.1), TAN, 0.02, at=(0, 1.25, -0.16)), (0, 1.25, -0.16))
    return model.empty("BoltOpen", (0, 1.65, -0.6))


def yard_gateway():
    bands = [(0.27, 0.72 * i, (RED, WHITE)[i % 2]) for i in range(6)] + [(0.27, 4.3, GOLD), (0.42, 4.4), (0, 5.1)]
    half = turned(bands, RED, 6, at=(1.8, 0, 0)) + pickets(2.05, 3, [CREAM, rgb("#ff8577")])
    stars = [prism(star(0.4, 0.19), 0.1, YELLOW, at=(x, y, 0)) for x, y in ((-0.85, 4.85), (0, 5.1), (0.85, 4.85))]
    return prop("yard_gateway", half.mirrored(), sign("GAMES", 3.3, 1.1, PURPLE, YELLOW, both=True, at=(0, 3.95, 0)),
                stars, beam((-1.8, 2.75, 0.4), (4.7, 2.75, 0.4), 0.1, 0.12, SLATE),
                post((4.7, 0, 0.4), 2.9, 0.14, SLATE))


def yard_door():
    """Lies along z. A sliding door travels two of its own units, so this one is made at two thirds of its
    size and scaled up in its template."""
    badge = face_disc(0.7, WHITE, (0, 1.4, 0.07)) + prism(star(0.55, 0.25), 0.04, RED, at=(0, 1.4, 0.09))
    leaf = Mesh(braced_leaf(3.1, 2.6, BLUE, YELLOW), badge.around(2),
                [face_disc(0.13, CHARCOAL, (x, 2.72, -0.07), 8).two_sided() for x in (-1.1, 1.1)])
    return prop("yard_door").node("Door", leaf.rotate((0, 90, 0)).scale(2 / 3))


if __name__ == "__main__":
    export_all(cage_sides, cage_door, fences, farm_gateway, farm_gate, yard_gateway, yard_door)
