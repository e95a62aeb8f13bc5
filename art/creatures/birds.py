"""The farm chicken, the old hen who hands out quests, the little bird and the parrot."""
from math import cos, sin, tau

from mathutils import Vector

from anatomy import EYES_SHUT, Hide, add_eyes, pebble
from bird import PERCHED, Bird, crouched, feather, flapping, lifted, wings
from kit import *
from kit.poses import add, alternate, ease_in, ease_out, overshoot, plateau, pulse, wave

BEAK = rgb("#ffb12b")


def hen_plan(path, scale, plumage, wing, tail_colours, girth=1.0, triangles=420):
    """A hen without her eyes, and the surface of her body."""
    rig = Bird(path, scale, body=(0, 0.42, 0), neck=(0, 0.55, 0.14), head=(0, 0.74, 0.19), beak=(0, 0.785, 0.325),
               wing=(0.245 * girth, 0.54, 0.1), tail=(0, 0.55, -0.26), hip=(0.11, 0.3, 0))
    body = fuse(
        Mesh(ellipsoid((0.26 * girth, 0.25, 0.31), plumage, 16, 10, at=(0, 0.45, 0)),
             ellipsoid((0.2 * girth, 0.2, 0.2), plumage, 12, 8, at=(0, 0.49, 0.13)),
             tube([(0, 0.46, -0.12), (0, 0.62, -0.33)], [0.2, 0.06], plumage, 12),
             tube([(0, 0.52, 0.13), (0, 0.8, 0.2)], [0.17, 0.115], plumage, 12),
             ellipsoid(0.145, plumage, 14, 10, at=(0, 0.815, 0.2))), plumage, 0.014, triangles, relax=10)
    rig.blend(body.gradient(0.85, 1.12), ["Body", "Neck", "Head"], 0.06)
    rig.attach(pebble((0.075, 0.1, 0.085), shade(plumage, 0.88), at=(0.11, 0.255, -0.005)), "Leg")
    rig.add_legs(BEAK)
    rig.add_wings(0.42, wing, [shade(wing, factor) for factor in (0.8, 0.66, 0.8)])
    rig.add_beak(0.12, 0.056, BEAK)
    comb = [
        pebble((0.028, tall, 0.048), RED, at=(0, 0.92 + 0.6 * tall - 0.002 * abs(lean)**0.7, 0.2 + lean / 480),
               rot=(lean, 0, 0)) for tall, lean in ((0.06, 32), (0.085, 0), (0.07, -34))]
    rig.attach([comb, pebble((0.026, 0.056, 0.028), RED, at=(0.024, 0.705, 0.325)).mirrored()], "Head")
    middle = (len(tail_colours) - 1) / 2
    fan = [
        feather(0.36 - 0.035 * abs(i - middle), 0.075, colour, rot=(0, 0, 90)).placed(rot=(0, 21 * (i - middle), 0))
        for i, colour in enumerate(tail_colours)]
    rig.attach(Mesh(fan).placed((0, 0.54, -0.27), (58, 0, 0)), "Tail")
    return rig, Hide(body)


def stamping(phase, cycles, amount):
    """Feet that drum on the spot."""
    return alternate(lambda p: {"Foot.R:reach": (0, 0.13 * amount * max(wave(p), 0), 0.06 * amount * max(wave(p), 0))},
                     phase * cycles)


def add_foraging(rig):
    peck, ready = rig.pecking(1), rig.pecking(0.65)
    rig.keyed("Eat", (0, ready), (0.12, peck, ease_in), (0.3, ready), (0.42, peck, ease_in), (0.6, ready),
              (0.72, peck, ease_in), (1.05, rig.pecking(0.2)), (1.35, rig.pecking(0.2)), (1.6, ready),
              layer=lambda phase: {"Jaw": (10 + 10 * wave(phase, 6), 0, 0)})

    # She stretches up over the rim of a trough that is nearly her own height.
    sip = add(rig.pecking(0.25), {"Neck:move": (0, 0.08, 0), "Head:move": (0, 0.08, 0), "Head": (32, 0, 0)})
    swallow = add(PERCHED, EYES_SHUT, {"Body": (-8, 0, 0), "Neck": (-14, 0, 0), "Head": (-42, 0, 0)})
    rig.keyed("Drink", (0, PERCHED), (0.35, sip), (0.9, sip), (1.25, swallow), (1.9, swallow), (2.2, PERCHED),
              layer=lambda phase: {"Jaw": (10 + 10 * wave(phase, 12), 0, 0)})

    # The worm waits inside her head and is drawn out through the beak.
    rig.bone("Worm", "Head", (0, 0.78, 0.13))
    wriggle = [(0.014 * sin(1.7 * i), 0.78, 0.13 + 0.035 * i) for i in range(6)]
    rig.attach(tube(wriggle, [0.018] * 5 + [0.008], rgb("#f0708a"), 4), "Worm")

    def worm(length):
        return {"Worm:move": (0, 0, 0.26), "Worm:scale": (1, 1, length)}

    def scratching(phase):
        raking = stamping(phase, 10, plateau(phase, 0, 0.32, 0.04))
        return {foot: (0, y, -3 * z) for foot, (_, y, z) in raking.items()}

    search = add(rig.pecking(0.4), {"Head": (0, 20, 25)})
    tug = add(rig.pecking(0.6), worm(1.5), wings(0.45, 20), EYES_SHUT, {"Body:move": (0, 0, -0.1), "Head": (24, 0, 0)})
    prize = add(PERCHED, worm(1.2), {"Neck": (-12, 0, 0), "Head": (-35, 0, 0), "Worm": (35, 0, 0)})
    rig.keyed("FindWorm", (0, PERCHED), (0.25, rig.pecking(0.3)), (1.1, rig.pecking(0.3)), (1.35, search),
              (1.6, search), (1.75, peck, ease_in), (1.85, add(peck, worm(0.5))), (2.5, tug), (2.7, prize, overshoot),
              (3.1, prize), (3.35, add(swallow, {"Jaw": (25, 0, 0)})), (3.8, PERCHED), layer=scratching)


def chicken():
    rig, hide = hen_plan("animals/chicken", 0.62, rgb("#fff6e6"), rgb("#f3d9ae"), [TAN, CREAM, WHITE, CREAM, TAN])
    add_eyes(rig, hide, (0.075, 0.85, 0.31), 0.047, yaw=36, sides=8)
    rig.clip("Idle", 3, lambda phase: rig.idle(phase, 3))
    rig.add_gait("Walk", 2, 0.32)
    rig.add_gait(
        "Run", 4, 0.24,
        lambda phase: add(flapping(phase, 1, 0.85), {"Body": (14, 0, 0), "Head": (-16, 0, 0), "Jaw": (28, 0, 0)}))
    rig.add_hop("Jump", 0.6, 0.9, 4)
    rig.add_hop("JumpShort", 1.057, 0.5, 7)
    add_foraging(rig)

    def laying(phase):
        strain = plateau(phase, 0.45, 0.8, 0.1)
        squint = {"Eyes:scale": tuple(1 + (shut - 1) * strain for shut in EYES_SHUT["Eyes:scale"])}
        return add(
            rig.settled(phase, 0.2), squint, wings(0.12 + 0.3 * pulse(phase, 0.78, 0.95)), {
                "Body": (10 * strain, 0, 3 * strain * wave(phase, 24)), "Tail": (22 * strain, 0, 0),
                "Head": (0, 30 * plateau(phase, 0.08, 0.35, 0.04), 0), "Jaw": (30 * pulse(phase, 0.78, 0.92), 0, 0)})

    rig.clip("Sit", 3, laying)
    rig.clip(
        "Stomp", 1, lambda phase: add(crouched(0.02), stamping(phase, 2, 1.2), wings(0.35, 10 * wave(phase, 4)), {
            "Body": (10, 10 * wave(phase, 2), 11 * wave(phase, 2)),
            "Head": (6 * wave(phase, 4), 0, -11 * wave(phase, 2))}))
    call = add(
        PERCHED, EYES_SHUT, {
            "Body": (-18, 0, 0), "Neck": (8, 0, 0), "Neck:move": (0, 0.05, 0), "Head:move": (0, 0.07, 0),
            "Head": (-28, 0, 0), "Jaw": (55, 0, 0), "Jaw:scale": (1.3, 1.3, 1.3), "Tail": (22, 0, 0)})
    rig.keyed(
        "Crow", (0, PERCHED), (0.55, add(crouched(0.06), {"Neck": (-18, 0, 0), "Head": (30, 0, 0)})),
        (0.8, call, overshoot), (1.9, call), (2.2, PERCHED), (2.6, PERCHED), layer=lambda phase: add(
            flapping(phase, 13, plateau(phase, 0, 0.3, 0.06)), wings(0.6 * plateau(phase, 0.26, 0.84), 0), {
                "Head": (3 * wave(phase, 20) * plateau(phase, 0.3, 0.75), 0, 0)}))
    return rig


def add_finery(rig, hide):
    """A fringed shawl with a brooch, a bun and spectacles."""
    def ring(share):
        """Round the body, from the neck at 0 to a hem that dips at the back and the front at 1."""
        points = []
        for i in range(20):
            yaw = 18 * i
            hem = 0.585 - 0.085 * max(cos(tau * i / 20), 0)**3 + 0.045 * max(-cos(tau * i / 20), 0)
            height = 0.715 + (hem - 0.715) * share
            pitch = 50 * share * max(-cos(tau * i / 20), 0)
            points.append(hide.point((0, height - 0.0035 * pitch, 0.16 - 0.1 * share), yaw, pitch, 0.024))
        return points

    hem = ring(1)
    shawl = loft([hem, ring(0.82)], BLUSH, caps=False) + loft([ring(share)
                                                               for share in (0.82, 0.55, 0.28, 0)], PURPLE, caps=False)
    collar = tube([*ring(0), ring(0)[0]], 0.02, shade(PURPLE, 0.75), 4, caps=False)
    bobbles = [ellipsoid(0.019, WHITE, 5, 3, at=point - Vector((0, 0.012, 0))) for point in hem]
    brooch = cylinder(0.042, 0.02, GOLD, 8) + pebble((0.028, 0.02, 0.028), TEAL, at=(0, 0.012, 0))
    rig.blend([shawl, collar, bobbles,
               brooch.placed(hide.point((0, 0.61, 0), lift=0.035), (65, 0, 0))], ["Body", "Neck", "Head"], 0.06)

    lens = torus(0.058, 0.0075, GOLD, 12, 4, at=(0.07, 0.845, 0.362), rot=(84, 14, 0))
    arm = tube([(0.126, 0.85, 0.348), (0.155, 0.87, 0.24), (0.14, 0.84, 0.16)], 0.006, GOLD, 3)
    brow = hide.line([(0.025, 0.915, 0.3), (0.07, 0.93, 0.3), (0.118, 0.9, 0.28)], [0.008, 0.017, 0.007], WHITE, 25, 2)
    bun = ellipsoid(0.078, SILVER, 8, 5, at=(0, 0.925, 0.065))
    pin = tube([(-0.12, 0.93, 0.05), (0.12, 1.0, 0.05)], 0.007, WOOD, 3) + pebble(0.018, PINK, at=(0.12, 1.0, 0.05))
    rig.attach([
        Mesh(lens, arm, brow).mirrored(), bun, pin,
        tube([(-0.016, 0.85, 0.378), (0.016, 0.85, 0.378)], 0.007, GOLD, 3)], "Head")


def old_chicken():
    plumage = rgb("#dd9a55")
    rig, hide = hen_plan("givers/old_chicken", 1.05, plumage, rgb("#b8703a"),
                         [BARK, CREAM, BROWN, CREAM, BROWN, CREAM, BARK], 1.22, 840)
    add_eyes(rig, hide, (0.066, 0.852, 0.32), 0.046, yaw=26, iris=BROWN, pupil=0.6, lid=rgb("#b98ac4"), droop=0.36)
    add_finery(rig, hide)

    rig.clip(
        "Idle", 4.5, lambda phase: add(rig.idle(phase, 4.5, 0.55), wings(0.22 * pulse(phase, 0.82, 0.98)), {
            "Body": (0, 0, 2.5 * wave(phase, 2)), "Jaw": (12 * pulse(phase, 0.2, 0.3), 0, 0)}))
    rig.add_sleeping(0.19)
    rig.add_gait("Walk", 1.5, 0.46, lambda phase: wings(0.15, 6 * wave(phase, 2)))
    rig.add_hop("Happy", 0.767, 0.34, 4)

    # She also runs in this clip while she chases, so her feet never stop.
    rear = add(
        PERCHED,
        {"Body": (-20, 0, 0), "Body:move": (0, 0, -0.08), "Neck": (-22, 0, 0), "Head": (25, 0, 0), "Jaw": (35, 0, 0)})
    jab = add(
        lifted(0.08), {
            "Body": (38, 0, 0), "Body:move": (0, 0, 0.36), "Foot.L:reach": (0, 0, 0.2),
            "Foot.R:reach": (0, 0, 0.2), "Neck": (30, 0, 0), "Head": (-62, 0, 0), "Head:move": (0, 0.1, 0)})
    scold = add(crouched(0.03), {"Body": (14, 0, 0), "Neck": (14, 0, 0), "Head": (-24, 0, 0), "Tail": (10, 0, 0)})

    def fury(phase):
        rant = plateau(phase, 0.3, 0.95)
        return add(stamping(phase, 8, 1), flapping(phase, 9, 0.55 + 0.4 * plateau(phase, 0, 0.4)),
                   {"Head": (0, 20 * rant * wave(phase, 5), 0), "Jaw": (rant * (18 + 18 * wave(phase, 13)), 0, 0)})

    rig.keyed("Attack", (0, scold), (0.36, rear), (0.5, jab, ease_in), (0.58, jab), (0.9, scold), (2.367, scold),
              layer=fury)
    return rig


def little_bird():
    blue = rgb("#3f9bf0")
    rig = Bird("animals/little_bird", 0.32, body=(0, 0.38, 0), neck=(0, 0.5, 0.08), head=(0, 0.58, 0.1),
               beak=(0, 0.68, 0.32), wing=(0.24, 0.5, 0.08), tail=(0, 0.36, -0.24), hip=(0.1, 0.2, 0))
    body = ellipsoid((0.26, 0.26, 0.32), blue, 9, 6, at=(0, 0.39, 0), rot=(-25, 0, 0))
    rig.attach([body, ellipsoid((0.215, 0.22, 0.22), ORANGE, 8, 5, at=(0, 0.37, 0.115)).gradient(CREAM, ORANGE)],
               "Body")
    head = ellipsoid(0.215, blue, 9, 6, at=(0, 0.7, 0.12))
    rig.attach([head, feather(0.17, 0.05, NAVY, at=(0, 0.88, 0.14), rot=(55, 0, 0))], "Head")
    add_eyes(rig, Hide(head), (0.115, 0.75, 0.29), 0.062, yaw=38, pupil=0.7, sides=6)
    rig.add_beak(0.14, 0.062, BEAK)
    rig.add_legs(BEAK)
    rig.add_wings(0.54, BLUE, [NAVY, BLUE], droop=14)
    rig.attach(feather(0.44, 0.075, NAVY, rot=(0, 0, 90)).placed((0.02, 0.35, -0.2), (14, -10, 0)).mirrored(), "Tail")

    def flight(phase):
        return add(lifted(0.04 - 0.04 * wave(phase), 0.12), flapping(phase, 1),
                   {"Body": (26, 0, 0), "Head": (-24, 0, 0), "Tail": (-32, 0, 0)})

    rig.clip("Idle", 2.4, lambda phase: rig.idle(phase, 2.4, 0.3))
    rig.clip("Fly", 0.2, flight)
    brake = add(lifted(0.2), wings(1, 50), {"Body": (-24, 0, 0), "Head": (22, 0, 0), "Tail": (-20, 0, 0)})
    rig.keyed("Landing", (0, flight(0)), (0.1, brake), (0.18, add(brake, wings(0, -75))),
              (0.3, add(crouched(0.08), wings(0.8, 40))), (0.5, PERCHED))
    right, left, up = (add(PERCHED, {"Head": head_turn, "Body": (0, 0.25 * head_turn[1], 0), "Neck:move": (0, 0.04, 0)})
                       for head_turn in ((0, 65, 12), (0, -65, -12), (-25, 0, 25)))
    rig.keyed("LookAround", (0, PERCHED), (0.1, right, ease_out), (0.45, right), (0.58, left, ease_out), (0.95, left),
              (1.05, up, ease_out), (1.35, up), (1.5, PERCHED))
    return rig


def parrot():
    rig = Bird("animals/parrot", 0.62, body=(0, 0.34, 0), neck=(0, 0.58, 0.05), head=(0, 0.68, 0.07),
               beak=(0, 0.735, 0.2), wing=(0.175, 0.58, 0.05), tail=(0, 0.2, -0.13), hip=(0.075, 0.18, 0))
    body = ellipsoid((0.19, 0.32, 0.19), RED, 10, 7, at=(0, 0.41, 0), rot=(16, 0, 0)).gradient(ORANGE, RED)
    rig.blend(body, ["Body", "Neck"], 0.08)
    head = ellipsoid((0.16, 0.165, 0.17), RED, 10, 7, at=(0, 0.78, 0.08))
    mask = Hide(head).patch((0.095, 0.8, 0.19), (0.072, 0.085), CREAM, 42, sides=9, lift=0.008)
    hook = tube([(0, 0.79, 0.2), (0, 0.785, 0.29), (0, 0.73, 0.35), (0, 0.645, 0.335)], [0.066, 0.06, 0.038, 0], SAND,
                6, caps=False)
    crest = [
        feather(0.2 - 0.03 * i, 0.035, colour, at=(0, 0.91, 0.12 - 0.045 * i), rot=(78 - 26 * i, 0, 0))
        for i, colour in enumerate((YELLOW, ORANGE, YELLOW))]
    rig.attach([head, mask.mirrored(), hook, crest], "Head")
    rig.attach(pebble((0.048, 0.04, 0.065), CHARCOAL, at=(0, 0.705, 0.245)), "Jaw")
    add_eyes(rig, Hide(head, mask), (0.095, 0.81, 0.19), 0.046, yaw=42, lid=STEEL, droop=0.36, sides=8)
    rig.add_legs(SLATE, toe=0.1)
    rig.add_wings(0.52, YELLOW, [BLUE, TEAL, BLUE], droop=58)
    rig.attach([
        feather(length, 0.05, colour, rot=(0, 0, 90)).placed((0, 0.24, -0.1), (-42, yaw, 0))
        for length, colour, yaw in ((0.5, BLUE, -14), (0.68, RED, 0), (0.5, BLUE, 14))], "Tail")

    def idle(phase):
        bob = plateau(phase, 0.52, 0.9) * wave(phase, 8)
        return add(rig.idle(phase, 3.76, 0.8), {
            "Body": (0, 0, 4 * wave(phase, 2)), "Neck:move": (0, 0.03 * bob, 0),
            "Jaw": (28 * pulse(phase, 0.2, 0.3), 0, 0)})

    rig.clip("Idle", 3.76, idle)
    rig.add_sleeping(0.06)
    preen = add(PERCHED, EYES_SHUT,
                {"Wing.R": (20, -25, 62), "Body": (4, 0, 8), "Neck": (18, 35, -22), "Head": (34, 50, -8)})
    rig.keyed(
        "Clean", (0, PERCHED), (0.28, preen), (1.22, preen), (1.56, PERCHED), layer=lambda phase: {
            "Head": (10 * wave(phase, 7) * plateau(phase, 0.15, 0.8), 0, 0),
            "Jaw": (18 * abs(wave(phase, 7)), 0, 0), "Tail": (0, 16 * wave(phase, 10) * pulse(phase, 0.75, 1), 0)})
    return rig


if __name__ == "__main__":
    export_all(chicken, old_chicken, little_bird, parrot)
