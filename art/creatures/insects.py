"""Flyers and crawlers. They are items too, so each has its origin in the middle of its body."""
from math import cos, radians, sin, tau

from mathutils import Vector

from kit import *
from kit.eye import Eye
from kit.poses import add, both, plateau, wave
from kit.rig import Rig

GROUND = -0.08  # a crawler's body rides this far above its surface
MEMBRANE = rgb("#dff4ff")


def insect(name, body, head):
    rig = Rig(f"animals/{name}", occlusion=0)
    rig.bone("Body", None, (0, 0, 0))
    rig.bone("Head", "Body", (0, 0, head.bounds()[0].z))
    rig.attach(body, "Body")
    rig.attach(head, "Head")
    return rig


def face(z, radius, colour, feelers=0.0):
    """A ball of a head with big eyes, and antennae of that length."""
    eye = Eye(Vector((0.48, 0.3, 0.72)) * radius, radius * 0.48, (0, 25, 0), pupil=0.6, gaze=(0, -15), sides=8).mesh
    head = ellipsoid(radius, colour, 6, 3) + eye.mirrored()
    if feelers:
        head += tube([(0.3 * radius, 0.6 * radius, 0),
                      Vector((0.45, 1, 0.45)) * (radius + feelers)], [0, 0.008], BLACK, 3).mirrored()
    return head.move((0, 0, z))


def oval(centre, radii, colour, sides=7, rim=None):
    """A flat wing, seen from both sides, whose colour can fade to `rim`."""
    edge = [(centre[0] + radii[0] * sin(tau * i / sides), 0, centre[1] + radii[1] * cos(tau * i / sides))
            for i in range(sides)]
    if not rim:
        return polygon(edge, colour).two_sided()
    middle = Vector((centre[0], 0, centre[1]))
    return loft([edge, [middle]], colour, smooth=False,
                caps=False).paint(lambda p: None if p == middle else rim).two_sided()


def add_flight(rig, wing, root, seconds, beats, sweep, resting):
    """`resting` gives the right wing's turn through the idle."""
    rig.pair("Wing", "Body", root)
    rig.attach(wing.move(root), "Wing")
    rig.clip(
        "Fly", seconds, lambda phase: add(both({"Wing.R": (0, 0, 25 + sweep * wave(phase, beats))}), {
            "Body:move": (0, -0.012 * wave(phase), 0), "Body": (-10 + 4 * wave(phase, lag=0.25), 0, 0)}))
    rig.clip("Idle", 2, lambda phase: add(both({"Wing.R": resting(phase)}), {"Head": (0, 16 * wave(phase), 0)}))
    return rig


def twitching(phase):
    return (0, 48, 18 + 14 * wave(phase, 16) * plateau(phase, 0.6, 0.85, 0.05))


def add_crawl(rig, bearings, hip, reach, knee_height, colour):
    """A leg each side for each bearing, in degrees from the front. Alternate legs swing together."""
    for number, bearing in enumerate(bearings, 1):
        out = Vector((sin(radians(bearing)), 0, cos(radians(bearing))))
        rig.pair(f"Leg{number}", "Body", out * hip)
        points = [
            out * hip, out * (hip + reach) * 0.55 + Vector((0, knee_height, 0)), out * reach + Vector((0, GROUND, 0))]
        rig.attach(tube(points, [0, 0.014, 0], colour, 3), f"Leg{number}")

    def scuttle(phase):
        pose = {"Body": (0, 4 * wave(phase), 0)}
        for number in range(1, len(bearings) + 1):
            for side, sign, lag in ((".R", 1, number / 2), (".L", -1, number / 2 + 0.5)):
                pose[f"Leg{number}{side}"] = (0, 26 * sign * wave(phase, lag=lag),
                                              18 * sign * max(wave(phase, lag=lag + 0.25), 0))
        return pose

    rig.clip("Walk", 0.16, scuttle)
    rig.clip(
        "Idle", 2, lambda phase: {
            "Head": (4 * wave(phase, 3), 18 * wave(phase), 0),
            "Leg1.R": (0, 0, 22 * plateau(phase, 0.5, 0.9) * abs(wave(phase, 4)))})
    return rig


def bee():
    profile = [(0, -0.135, BLACK), (0.022, -0.095, YELLOW), (0.055, -0.062, BLACK), (0.067, -0.03, YELLOW),
               (0.068, 0.002, BLACK), (0.058, 0.032, YELLOW), (0.03, 0.062)]
    rig = insect("bee", lathe(profile, YELLOW, 8, caps=False, rot=(90, 0, 0)), face(0.085, 0.052, GOLD, 0.04))
    return add_flight(rig, oval((0.07, -0.01), (0.072, 0.04), MEMBRANE), (0.02, 0.062, 0.015), 0.4, 4, 35, twitching)


def fly():
    body = ellipsoid((0.046, 0.042, 0.066), DEEP_TEAL, 7, 4, at=(0, 0, -0.012)).gradient(CHARCOAL, DEEP_TEAL)
    legs = Mesh(
        tube([(0.025, -0.02, z), (0.058, -0.062, 1.6 * z)], [0.007, 0], BLACK, 3, caps=False)
        for z in (-0.035, 0, 0.03))
    eye = ellipsoid(0.027, RED, 6, 4, at=(0.025, 0.016, 0.078))
    head = Mesh(ellipsoid(0.034, CHARCOAL, 6, 3, at=(0, 0, 0.064)), eye.mirrored(),
                tube([(0, -0.01, 0.085), (0, -0.042, 0.105)], [0.005, 0.009], BLACK, 3))
    rig = insect("fly", body + legs.mirrored(), head)
    return add_flight(rig, oval((0.055, -0.012), (0.058, 0.028), MEMBRANE), (0.012, 0.04, 0.02), 0.2, 3, 35, twitching)


def butterfly():
    rig = insect("butterfly", ellipsoid((0.017, 0.017, 0.068), COCOA, 5, 3, at=(0, 0, -0.012)),
                 face(0.068, 0.026, COCOA, 0.05))
    spot = disc(0.02, WHITE, 5, at=(0.122, 0.002, 0.066))
    wing = Mesh(
        oval((0.085, 0), (0.09, 0.06), YELLOW, 8, rim=PINK).placed((0, 0, 0.004), (0, -27, 0)),
        oval((0.06, 0), (0.064, 0.046), SKY, 7, rim=PURPLE).placed((0, -0.002, -0.01), (0, 38, 0)), spot,
        spot.placed(scale=(1, -1, 1)))
    return add_flight(rig, wing, (0.008, 0.008, 0), 0.3, 1, 52, lambda phase: (0, 0, 55 + 24 * wave(phase)))


def bug():
    """A ladybird."""
    shell = lathe([(1, 0), (0.88, 0.5), (0.5, 0.88), (0, 1)], RED, 8, crease=180, at=(0, -0.035, -0.015),
                  scale=(0.085, 0.085, 0.1))
    spots = Mesh(
        disc(0.02, BLACK, 5, at=(0, 0.078, 0)).placed(rot=(tilt, bearing,
                                                           0)).placed((0, -0.033, -0.015), scale=(1.05, 1.03, 1.2))
        for tilt, bearing in ((45, 67), (45, 157), (72, 112)))
    rig = insect("bug", shell + spots.mirrored(), face(0.095, 0.044, BLACK, 0.03).move((0, -0.01, 0)))
    return add_crawl(rig, (50, 90, 130), 0.04, 0.135, -0.032, BLACK)


def spider():
    abdomen = ellipsoid((0.068, 0.062, 0.078), rgb("#4a3566"), 8, 5, at=(0, 0.022, -0.055), rot=(20, 0, 0))
    abdomen.paint_faces(lambda p: ORANGE if p.y > 0.075 else None)
    fang = tube([(0.014, -0.02, 0.082), (0.01, -0.052, 0.088)], [0.009, 0], WHITE, 3, caps=False)
    rig = insect("spider", abdomen, face(0.042, 0.05, CHARCOAL) + fang.mirrored())
    return add_crawl(rig, (42, 74, 106, 138), 0.015, 0.185, 0.05, BLACK)


if __name__ == "__main__":
    export_all(bee, fly, butterfly, bug, spider)
