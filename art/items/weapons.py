"""Things to swing or throw. Those that stick have a `Tip`."""
from item import *


def wrapped(radius, start, end, colours, count):
    """A handle's binding."""
    return [(radius, start + (end - start) * i / count, colours[i % 2]) for i in range(count)]


def blade(stations, colour=SILVER):
    """(z, back, edge, thickness) along it; it ends at the last station's back."""
    rings = [[(0, edge, z), (half, edge + (back - edge) * 0.45, z), (half, back, z), (-half, back, z),
              (-half, edge + (back - edge) * 0.45, z)] for z, back, edge, half in stations[:-1]]
    steel = loft(rings + [[(0, stations[-1][1], stations[-1][0])]], colour, smooth=False)
    return steel.paint(lambda p: WHITE if abs(p.x) < 1e-4 else mix(colour, STEEL, 0.5))


def rock():
    return Item(
        "rock",
        icosphere((0.16, 0.125, 0.14), STONE,
                  jitter=0.13).gradient(0.7, 1.15).paint_faces(lambda c: shade(STONE, rng.uniform(0.7, 1.1))))


def stick():
    branch = tube([(0, 0, -0.1), (0, 0.015, 0.12), (0.01, -0.02, 0.34), (0, 0.02, 0.55), (0, 0, 0.75)],
                  [0.033, 0.03, 0.028, 0.023, 0.016], BROWN, smooth=False)
    twigs = tube([(0, -0.02, 0.34), (0.02, 0.08, 0.43), (0.02, 0.12, 0.54)], [0.02, 0.015, 0.01], BROWN, 5) + tube(
        [(0, 0.01, 0.52), (0, -0.08, 0.61)], [0.016, 0.01], BROWN, 5)
    leaf = profile([(0, 0), (0.04, 0.045), (0.1, 0.04), (0.15, 0), (0.1, -0.035), (0.04, -0.035)], 0.008,
                   LEAF).gradient(LEAF, LIME)
    return Item("stick", (branch + twigs).mottle(0.2), leaf.placed((0.02, 0.12, 0.53), (-40, 0, 20)),
                leaf.placed((0, -0.08, 0.6), (20, 0, -30), 0.8))


def bat():
    return Item(
        "bat",
        barrel([(0.03, -0.13), (0.046, -0.12), (0.044, -0.1), *wrapped(0.027, -0.09, 0.13, (BLUE, NAVY), 5),
                (0.028, 0.13, TAN), (0.042, 0.3), (0.06, 0.44, RED), (0.063, 0.48, TAN), (0.068, 0.63), (0.055, 0.68),
                (0, 0.7)], TAN, 10))


def baton():
    return Item(
        "baton",
        barrel([(0, -0.12), (0.038, -0.105), *wrapped(0.03, -0.08, 0.1, (SLATE, BLACK), 4), (0.04, 0.1, SILVER),
                (0.04, 0.125), (0.031, 0.125, CHARCOAL), (0.037, 0.5), (0.026, 0.53), (0, 0.54)], CHARCOAL),
        lathe([(0.024, 0), (0.024, 0.12), (0.036, 0.13), (0.03, 0.155), (0, 0.16)], CHARCOAL, 8, at=(0, 0, 0.17)))


def axe():
    haft = tube([(0, -0.02, -0.14), (0, 0, -0.06), (0, 0.01, 0.15), (0, 0, 0.35), (0, 0, 0.53)],
                [0.036, 0.027, 0.028, 0.028, 0.03], WOOD, 7).gradient(BROWN, TAN, axis=2)
    head = profile([(0.37, 0.08), (0.5, 0.08), (0.49, -0.05), (0.54, -0.14), (0.44, -0.165), (0.32, -0.14),
                    (0.38, -0.05)], 0.075, RED, 0.008)
    edge = profile([(0.54, -0.135), (0.57, -0.19), (0.5, -0.225), (0.43, -0.235), (0.36, -0.225), (0.29, -0.19),
                    (0.32, -0.135)], 0.07, SILVER).gradient(WHITE, STEEL)
    return Item("axe", haft, (head + edge).deform(lambda p: (p.x * min(1, (p.y + 0.25) / 0.2), p.y, p.z)),
                Tip=(0, -0.2, 0.54))


def knife():
    handle = profile([(-0.09, 0.025), (0.08, 0.03), (0.08, -0.025), (-0.04, -0.022), (-0.07, -0.042), (-0.1, -0.03)],
                     0.042, BARK, 0.009)
    rivets = Mesh(spot(0.009, GOLD, 6, rot=(0, 90, 0), at=(0.023, 0.003, z)) for z in (-0.05, 0, 0.05)).mirrored()
    steel = blade([(0.09, 0.03, -0.065, 0.008), (0.22, 0.03, -0.06, 0.008), (0.31, 0.028, -0.03, 0.006),
                   (0.39, 0.022, 0, 0)])
    return Item("knife", handle, rivets, box((0.048, 0.075, 0.02), GOLD, 0.006, at=(0, -0.003, 0.085)), steel,
                Tip=(0, 0.022, 0.39))


def katana():
    hilt = barrel([(0.03, -0.14), (0.032, -0.12), *wrapped(0.027, -0.12, 0.1, (CRIMSON, BLACK), 7), (0.027, 0.1)], GOLD)
    steel = blade([(z, 0.032 + 0.12 * (z - 0.1)**2, -0.036 + 0.12 * (z - 0.1)**2, 0.009)
                   for z in (0.11, 0.3, 0.5, 0.68, 0.82, 0.92)])
    return Item("katana", hilt, cylinder(0.075, 0.02, GOLD, 10, bevel=0.006, rot=ALONG_Z, at=(0, 0, 0.11)), steel,
                Tip=(0, 0.11, 0.92))


def dart():
    body = barrel([(0, -0.19), (0.01, -0.17), (0.012, -0.02, GOLD), (0.026, 0), (0.029, 0.04, RED),
                   (0.029, 0.055, GOLD), (0.024, 0.09), (0.008, 0.115, SILVER), (0, 0.21)], BLUE)
    fin = profile([(-0.05, 0), (-0.12, 0.065), (-0.2, 0.07), (-0.17, 0)], 0.006, RED).gradient(YELLOW, RED)
    return Item("dart", body, fin.around(4, (0, 0, 1)), Tip=(0, 0, 0.21))


def harpoon():
    shaft = barrel([(0.024, -0.45), *wrapped(0.03, -0.1, 0.1, (SAND, TAN), 5), (0.024, 0.1, WOOD), (0.024, 0.36, SLATE),
                    (0.034, 0.37), (0.016, 0.44), (0.016, 0.58)], WOOD, 7)
    head = profile([(0.76, 0), (0.56, 0.095), (0.6, 0.028), (0.47, 0.065), (0.52, 0), (0.47, -0.065), (0.6, -0.028),
                    (0.56, -0.095)], 0.024, SILVER).gradient(STEEL, WHITE, axis=2)
    return Item("harpoon", shaft, head, torus(0.045, 0.012, RED, 8, 4, rot=ALONG_X, at=(0, 0, -0.485)),
                Tip=(0, 0, 0.76))


def tool():
    """A spanner."""
    jaw = [(0.045, 0.035), (0.085, 0.04), (0.075, 0.07), (0.02, 0.095), (-0.045, 0.075), (-0.085, 0.025)]
    jaw = [(-0.01, 0.025)] + jaw + [(z, -y) for z, y in reversed(jaw)] + [(-0.01, -0.025)]
    return Item("tool", profile(jaw, 0.04, SILVER, 0.006, rot=(-15, 0, 0), at=(0, 0.012, 0.3)),
                box((0.026, 0.055, 0.34), STEEL, 0.006, at=(0, 0, 0.07)),
                box((0.042, 0.068, 0.19), RED, 0.012, at=(0, 0, 0.02)),
                torus(0.042, 0.018, SILVER, 8, 4, rot=ALONG_X, at=(0, 0, -0.135)), Wear=(0, 0, -0.135))


def fist():
    """A boxing glove."""
    mitt = barrel([(0.075, 0.03), (0.115, 0.09), (0.135, 0.18), (0.12, 0.26), (0.07, 0.305), (0, 0.315)], RED, 12,
                  caps=False).scale((0.88, 1, 1))
    cuff = barrel([(0, -0.03), (0.06, -0.06, WHITE), (0.085, -0.06), (0.085, -0.02, BLUE), (0.085, 0, WHITE),
                   (0.082, 0.045)], BLACK, 12)
    return Item("fist", mitt.gradient(CRIMSON, RED), cuff,
                ellipsoid((0.05, 0.048, 0.085), RED, 8, 5, at=(0, 0.135, 0.14), rot=(-25, 0, 0)),
                badge(star(0.06, 0.028), YELLOW, rot=(0, 90, 0), at=(0.12, 0, 0.18)).mirrored(), grip=(0, 0, 0.06))


def saw():
    """`Blade` spins about x."""
    hub = (0, -0.03, 0.33)
    teeth = [point for i in range(12) for point in (arc(0.15, 30 * i, 0, 2)[0], arc(0.185, 30 * i + 2, 0, 2)[0])]
    wheel = profile(teeth, 0.012, SILVER) + cylinder(0.1, 0.016, STEEL, 8, rot=ALONG_X) + cylinder(
        0.03, 0.09, CHARCOAL, 6, rot=ALONG_X)
    guard = profile([(0, 0)] + arc(0.2, 55, 175, 6), 0.05, GOLD, 0.008, at=hub)
    handle = tube([(0, 0.04, 0.08), (0, 0.06, -0.04), (0, -0.01, -0.09), (0, -0.08, -0.04), (0, -0.07, 0.08)], 0.022,
                  CHARCOAL, 5)
    motor = box((0.15, 0.17, 0.2), ORANGE, 0.03, at=(0, -0.015, 0.13))
    vents = Mesh(quad(0.1, 0.014, BLACK, rot=(0, 90, 0), at=(0.077, y, 0.13))
                 for y in (-0.045, -0.015, 0.015)).mirrored()
    return Item("saw", motor, vents, handle, guard, grip=(0, 0, -0.08)).piece("Blade", wheel.move(hub), pivot=hub)


def grenade():
    shell = ellipsoid((0.095, 0.115, 0.095), OLIVE, 8, 6, smooth=False)
    shell.paint_faces(lambda c: shade(OLIVE, 1.5
                                      if (sector(c, 8) + int(atan2(c.xz.length, c.y) / pi * 6)) % 2 else 0.8))
    lever = profile([(0.03, 0.17), (-0.06, 0.17), (-0.12, 0.06), (-0.12, -0.04), (-0.105, -0.04), (-0.103, 0.055),
                     (-0.05, 0.15), (0.03, 0.15)], 0.04, SILVER)
    return Item("grenade", shell, cylinder(0.036, 0.06, SLATE, 8, at=(0, 0.125, 0)),
                lever).piece("Pin", torus(0.038, 0.008, GOLD, 8, 4, rot=ALONG_X, at=(0, 0.125, 0.068)),
                             pivot=(0, 0.13, 0.03))


def cactus():
    pot = lathe([(0.07, -0.2), (0.095, -0.09), (0.112, -0.09), (0.112, -0.05), (0.09, -0.05, COCOA), (0, -0.06)],
                rgb("#dc7444"), 8)
    trunk = lathe([(0.055, -0.06), (0.072, 0.08), (0.066, 0.22), (0.04, 0.27), (0, 0.28)], GREEN, 10, smooth=False,
                  caps=False).paint_faces(lambda c: FOREST if sector(c, 10) % 2 else None)
    arm = tube([(0.04, 0, 0), (0.12, 0.005, 0), (0.15, 0.05, 0), (0.15, 0.12, 0), (0.15, 0.145, 0)],
               [0.035, 0.038, 0.038, 0.033, 0], GREEN, caps=False)
    spines = [
        cylinder(0.007, 0.06, CREAM, 3, top=0, caps=False, rot=(70, 0, 0), at=(0, 0.012 * i, 0.09)).rotate(
            (0, 137 * i, 0)) for i in range(20)
    ]
    flower = prism(star(0.05, 0.032, 9), 0.016, PINK, rot=(70, 0, 0), at=(0, 0.285, 0.01))
    return Item("cactus", pot, trunk, arm.placed((0, 0.09, 0)), arm.placed((0, 0.03, 0), (0, 180, 0)), spines, flower,
                grip=(0, -0.13, 0))


def bowling():
    ball = ellipsoid(0.17, PURPLE, 16,
                     11).paint(lambda p: mix(PURPLE, PINK, 0.35 + 0.45 * sin(22 * p.x + 16 * p.y + 3 * sin(18 * p.z))))
    holes = [spot(0.025, BLACK, at=(0, 0, 0.171)).rotate(turn) for turn in ((-42, 36, 0), (-42, 4, 0), (-14, 20, 0))]
    return Item("bowling", ball, holes, grip=(0, 0.08, -0.12))


if __name__ == "__main__":
    export_all(rock, stick, bat, baton, axe, knife, katana, dart, harpoon, tool, fist, saw, grenade, cactus, bowling)
