"""The stands of the games yard."""
from carpentry import *


def bowling_lane():
    """Runs 8 m along +z from the foul line, level with the ground so that balls roll straight onto it."""
    boards = planks(-1.2, 1.2, 9.5, rgb("#f0bd78"), 0.3).placed((0, 0.03, 8), (-90, 0, 0))
    marks = [disc(0.11, CRIMSON, 3, at=(x * 0.4, 0.042, 2.4 - abs(x) * 0.3)) for x in range(-2, 3)]
    marks.append(quad(2.4, 0.1, RED, rot=(-90, 0, 0), at=(0, 0.042, 0)))
    side = block((0.24, 0.3, 8), BLUE, (1.32, 0, 4), bevel=0.06) + block((0.24, 2.3, 1.2), NAVY, (1.33, 0, 7.5))
    pin = lathe([(0.13, 0), (0.25, 0.4), (0.11, 0.85, RED), (0.1, 0.97, WHITE), (0.15, 1.17), (0, 1.35)], WHITE, 6,
                caps=False)
    return prop("bowling_lane", boards, marks, side.mirrored(), block((2.9, 2.3, 0.2), NAVY, (0, 0, 8.2)),
                awning(3.1, 1.8, 0.45, BLUE, 7, rot=(0, 180, 0), at=(0, 2.75, 8.3)),
                sign("BOWLING", 3, 0.8, RED, rot=(0, 180, 0), at=(0, 3.1, 8.2)),
                pin.placed((1.1, 3.45, 8.2), (0, 0, -12), 0.8).mirrored())


def ball_rack():
    """A tray 0.45 m up, long enough for three balls."""
    return prop("ball_rack", block((0.7, 0.45, 1.9), BLUE, bevel=0.05),
                block((0.07, 0.1, 1.9), YELLOW, (0.33, 0.44, 0)).mirrored(),
                [block((0.6, 0.09, 0.07), YELLOW, (0, 0.44, z)) for z in (-0.92, 0.92)])


def balloon_stand():
    """Balloons go before its back wall, which is 5.6 m wide."""
    back = planks(-2.8, 2.8, 3.7, rgb("#5b4bb5"), 0.56).move((0, 0, -0.8))
    side = planks(-0.8, 0.8, 3.5, RED, 0.4).placed((2.8, 0, 0), (0, 90, 0))
    stars = [polygon([(a, b, 0) for a, b in star(0.2, 0.09)][::-1], YELLOW,
                     at=(-2.3 + 0.92 * i, 2.85 - 0.25 * (i % 2), -0.78)) for i in range(6)]
    return prop("balloon_stand", (back + side.mirrored()).two_sided(), stars,
                post((2.8, 0, 0.8), 3.4, 0.2, WHITE).mirrored(),
                block((5.6, 0.45, 1.5), RED), awning(6.1, 2.3, 0.6, RED, 9, hang=0.35, at=(0, 3.95, -0.95)),
                sign("BALLOONS", 4, 0.95, GOLD, CRIMSON, at=(0, 4.3, 0.2)))


def counter():
    """For guns, darts and axes; its top is 0.7 m up."""
    # Candy-striped fronts with a star, on a dark kick board, so that the stands are not bare boxes.
    stripes = Mesh(quad(0.17, 0.5, (RED, CREAM)[i % 2], at=(-0.765 + 0.17 * i, 0.35, 0.352)) for i in range(10))
    front = stripes + prism(star(0.13, 0.06), 0.03, GOLD, at=(0, 0.26, 0.37)) + block((1.72, 0.1, 0.03), CHARCOAL,
                                                                                    (0, 0, 0.35))
    return prop("counter", block((1.7, 0.62, 0.7), CREAM), front.around(2), block((1.9, 0.08, 0.9), RED, (0, 0.62, 0)),
                awning(1.86, 0.02, 0.05, RED, 5, hang=0.22, at=(0, 0.63, 0.42)).around(2))


def boards():
    """The face of each is 1.5 m up and 0.2 m before the origin, with a radius of 0.8 m."""
    def board(name, text, wall, rim, rings):
        face = cylinder(0.86, 0.14, rim, 16, rot=(90, 0, 0), at=(0, 1.5, 0.12))
        face += [face_disc(0.8 * (1 - i / len(rings)), colour, (0, 1.5, 0.2 + 0.008 * i), 16)
                 for i, colour in enumerate(rings)]
        return prop(name, planks(-1.5, 1.5, 2.9, wall, 0.43).two_sided(), post((1.5, 0, 0), 3.2, 0.2, WHITE).mirrored(),
                    face,
                    sign(text, 2.4, 0.7, rings[-1], at=(0, 3.05, 0.08)), occlusion=0.15)

    return [board("dart_board", "DARTS", TEAL, BLACK, (FOREST, CREAM, RED, CREAM, RED)),
            board("axe_board", "AXES", BROWN, BARK, (TAN, BLUE, SAND, WHITE, CRIMSON))]


def throw_line():
    return prop("throw_line", [quad(0.4, 0.2, (RED, WHITE)[i % 2], rot=(-90, 0, 0), at=(0.4 * i - 0.8, 0.04, 0))
                               for i in range(5)], occlusion=0)


def maypole():
    bands = [(0.4, 0), (0.14, 0.4)] + [(0.12, 0.9 + 0.7 * i, (WHITE, RED)[i % 2]) for i in range(8)] + [(0.12, 6.4)]
    strings = [pennants((0, 6.2, 0), polar(8, tau * (i + 0.5) / 4, 3.9), 0.45) for i in range(4)]
    return prop("maypole", turned(bands, RED, 6), prism(star(0.55, 0.26), 0.14, YELLOW, at=(0, 6.8, 0)), strings,
                occlusion=0)


def tent():
    wall = turned([(2.3, 0), (2.15, 2.6)], WHITE, 12).paint_faces(lambda c: (PURPLE, WHITE)[slice_of(c, 12) % 2])
    flap = polygon([(-0.75, 0, 2.36), (0.75, 0, 2.36), (0, 2.1, 2.22)], COCOA)
    return prop("tent", wall, flap, canopy(2.6, 2, PURPLE, 12, 0.4, at=(0, 2.6, 0)), flag((0, 4.6, 0), YELLOW))


if __name__ == "__main__":
    export_all(bowling_lane, ball_rack, balloon_stand, counter, boards, throw_line, maypole, tent)
