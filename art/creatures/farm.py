"""The cow, the dog, the pig and the sheep."""
from math import cos, sin, tau

from anatomy import EYES_SHUT, Hide, add_eyes, pebble
from kit import *
from kit.poses import add, alternate, both, ease_in, ease_out, linear, plateau, pulse, wave
from quadruped import AMBLE, GALLOP, STAND, TROT, Quadruped, ears, feet, wag

HOOF = rgb("#4b3a35")
MOUTH = rgb("#7d2a30")
TROUGH_HEIGHT = 0.44


def hoof(radius, height, colour=HOOF):
    return cylinder(radius, height, colour, 7, top=0.85 * radius, at=(0, height / 2, 0))


def barrel(radii, colour, at, sides=14):
    """A body: fuller at the ends than an ellipsoid."""
    profile = [(0, -1), (0.45, -0.93), (0.78, -0.72), (0.96, -0.38), (1, 0), (0.96, 0.38), (0.78, 0.72), (0.45, 0.93),
               (0, 1)]
    return lathe(profile, colour, sides, crease=180, rot=(90, 0, 0)).placed(at, scale=radii)


def leaf_ear(radii, colour, lining):
    """Pointing along x from the origin, open to the front."""
    inside = disc(1, lining, 6, rot=(90, 0, 0)).placed((radii[0], 0, 1.02 * radii[2]),
                                                       scale=(0.6 * radii[0], 0.55 * radii[1], 1))
    return ellipsoid(1, colour, 6, 4, rot=(0, 0, 90)).placed((0.9 * radii[0], 0, 0), scale=radii) + inside


def cow():
    rig = Quadruped("animals/cow", body=(0, 0.9, 0), belly=0.48, head=(0, 1.08, 0.55), mouth=(0, 1.03, 1.13),
                    jaw=(0, 1.06, 0.84), ear=(0.2, 1.36, 0.72), tail=(0, 1.14, -0.66), front=(0.23, 0.7, 0.4),
                    hind=(0.24, 0.7, -0.42), ankle=0.1)
    body = barrel((0.42, 0.42, 0.72), WHITE, (0, 0.9, 0))
    hide = Hide(body)
    spots = [
        hide.patch(through, radii, CHARCOAL, yaw, pitch, 10, wobble=0.2, lift=0.018)
        for through, radii, yaw, pitch in (((0, 0.92, -0.26), (0.25, 0.2), 90, 12), ((0, 0.9, 0.27), (0.15, 0.16), 90,
                                                                                     0), ((0, 0.92, 0.1), (0.28, 0.22),
                                                                                          -90, 15),
                                           ((0, 0.9, -0.42), (0.13, 0.13), -90, 0), ((0, 0.9, -0.3), (0.15, 0.2), 0,
                                                                                     100))]
    teats = Mesh(cylinder(0.014, 0.08, BLUSH, 3, top=0.028, caps=False, at=(0.06, 0.39, z)) for z in (-0.14, -0.26))
    rig.attach([body, spots, ellipsoid((0.16, 0.12, 0.17), BLUSH, 7, 4, at=(0, 0.51, -0.2)), teats.mirrored()], "Body")
    rig.blend(tube([(0, 0.98, 0.42), (0, 1.12, 0.6), (0, 1.25, 0.76)], [0.27, 0.21, 0.17], WHITE, 8, caps=False),
              ["Body", "Head"], 0.1)
    rig.add_legs((0.135, 0.095, 0.08), WHITE, hoof(0.105, 0.11))
    rig.attach([
        tube([(0, 1.14, -0.62), (0, 1.08, -0.76), (0, 0.74, -0.8)], 0.022, WHITE, 4, caps=False),
        pebble((0.055, 0.11, 0.055), CHARCOAL, at=(0, 0.67, -0.8))], "Tail")

    skull = ellipsoid((0.235, 0.25, 0.235), WHITE, 10, 7, at=(0, 1.28, 0.78))
    muzzle = ellipsoid((0.225, 0.145, 0.18), BLUSH, 10, 6, at=(0, 1.13, 0.97))
    nostril = Hide(muzzle).patch((0.085, 1.18, 1), (0.028, 0.036), rgb("#b5566e"), sides=6, rings=1, lift=0.008)
    horn = tube([(0.12, 1.46, 0.76), (0.21, 1.53, 0.77), (0.22, 1.65, 0.79)], [0.048, 0.036, 0], SAND, 5, caps=False)
    bell = cylinder(0.075, 0.11, GOLD, 6, top=0.04, at=(0, 0.86, 0.76))
    collar = cylinder(0.235, 0.07, RED, 8, top=0.22, caps=False, at=(0, 1.11, 0.6), rot=(50, 0, 0))
    rig.attach([
        skull, muzzle, (nostril + horn).mirrored(), bell, collar,
        pebble((0.11, 0.055, 0.1), CHARCOAL, at=(0, 1.51, 0.83))], "Head")
    add_eyes(rig, Hide(skull), (0.105, 1.355, 0.95), 0.066, yaw=28, sides=8)
    rig.attach(
        ellipsoid((0.16, 0.065, 0.16), BLUSH, 6, 4, at=(0, 1.02, 0.95)).paint(lambda p: MOUTH if p.y > 1.05 else None),
        "Jaw")
    rig.attach(leaf_ear((0.115, 0.068, 0.03), CHARCOAL, BLUSH).placed((0.2, 1.37, 0.72), (0, 0, -8)), "Ear")

    rig.clip("Idle", 4,
             lambda phase: add(rig.idle(phase), {"Jaw": (5 + 5 * wave(phase, 5), 7 * wave(phase, 5, 0.25), 0)}))
    rig.add_gait("Walk", 1.5, 0.7, AMBLE)
    rig.add_eating(0.1)
    rig.add_sleeping(24)

    breath = add(STAND, rig.sunk(0.08), {"Body:move": (0, 0, -0.06), "Head": (14, 0, 0)})
    bellow = add(STAND, rig.sunk(0.06), EYES_SHUT, ears(20, 35), {
        "Body:move": (0, 0, 0.08), "Head": (-38, 0, 0), "Head:move": (0, 0.04, 0.1), "Jaw": (36, 0, 0),
        "Tail": (45, 0, 0)})
    rig.keyed("Moo", (0, STAND), (0.4, breath), (0.75, bellow), (1.9, bellow), (2.4, STAND), (2.8, STAND),
              layer=lambda phase: {"Head": (0, 0, 3 * wave(phase, 12) * plateau(phase, 0.25, 0.7))})

    gather = add(STAND, rig.sunk(0.22), {"Body": (-6, 0, 0), "Head": (0, 22, 0)})
    tuck = add(feet(hind=(0, 0.4, 0.1), hind_turn=(40, 0, 0)),
               {"Body:move": (0, 0.07, 0.08), "Body": (17, 0, 0), "Head": (5, 0, 0)})
    buck = add(feet(hind=(0.06, 0.85, -0.55), hind_turn=(100, 0, 0)), ears(35), EYES_SHUT,
               {"Body:move": (0, 0.12, 0.1), "Body": (26, 0, 0), "Head": (-8, 0, 0), "Tail": (110, 0, 0)})
    rig.keyed("Kick", (0, STAND), (0.45, gather), (0.65, tuck), (0.76, buck, ease_out), (0.92, tuck),
              (1.08, add(STAND, rig.sunk(0.2), ears(-25)), ease_in), (1.45, STAND), (2, STAND))
    return rig


def dog():
    coat, saddle = rgb("#e3a14f"), rgb("#8a4f28")
    rig = Quadruped("animals/dog", body=(0, 0.44, 0), belly=0.27, head=(0, 0.56, 0.24), mouth=(0, 0.62, 0.56),
                    jaw=(0, 0.63, 0.36), ear=(0.125, 0.82, 0.3), tail=(0, 0.52, -0.29), front=(0.1, 0.39, 0.19),
                    hind=(0.11, 0.39, -0.21), ankle=0.05)
    body = barrel((0.165, 0.17, 0.34), coat, (0, 0.44, 0),
                  12).deform(lambda p: (p.x, p.y + (p.y - 0.5) * 0.4 * p.z, p.z))
    hide = Hide(body)
    rig.attach([
        body,
        hide.patch((0, 0.44, -0.07), (0.145, 0.17), saddle, pitch=90, rings=4, lift=0.011),
        hide.patch((0, 0.41, 0), (0.085, 0.11), CREAM, sides=12, rings=4, lift=0.01)], "Body")
    rig.blend(tube([(0, 0.47, 0.18), (0, 0.58, 0.26), (0, 0.7, 0.31)], [0.125, 0.1, 0.09], coat, 8, caps=False),
              ["Body", "Head"], 0.05)
    rig.add_legs((0.066, 0.047, 0.042), coat, ellipsoid((0.056, 0.042, 0.075), CREAM, 7, 4, at=(0, 0.036, 0.02)),
                 haunch=1.4)
    tail = tube([(0, 0.5, -0.27), (0, 0.58, -0.39), (0, 0.7, -0.43), (0, 0.8, -0.4)], [0.034, 0.038, 0.033, 0], saddle,
                5, caps=False)
    rig.attach(tail.paint_faces(lambda p: CREAM if p.y > 0.7 else None), "Tail")

    skull = ellipsoid((0.155, 0.145, 0.145), coat, 10, 7, at=(0, 0.73, 0.32))
    muzzle = ellipsoid((0.092, 0.062, 0.115), CREAM, 8, 5, at=(0, 0.675, 0.455))
    collar = torus(0.106, 0.022, RED, 8, 3, at=(0, 0.575, 0.255), rot=(32, 0, 0))
    fang = cylinder(0, 0.035, WHITE, 3, top=0.014, caps=False, at=(0.045, 0.62, 0.5))
    rig.attach([
        skull, muzzle, collar,
        fang.mirrored(),
        pebble((0.028, 0.03, 0.01), GOLD, at=(0, 0.49, 0.365)),
        pebble((0.042, 0.032, 0.032), BLACK, at=(0, 0.708, 0.555))], "Head")
    add_eyes(rig, Hide(skull), (0.066, 0.775, 0.43), 0.044, yaw=24, pupil=0.64, sides=8)
    rig.attach([
        ellipsoid(
            (0.07, 0.034, 0.105), CREAM, 6, 4, at=(0, 0.612, 0.43)).paint(lambda p: MOUTH if p.y > 0.62 else None),
        pebble((0.034, 0.011, 0.06), PINK, at=(0, 0.617, 0.52), rot=(28, 0, 0))], "Jaw")
    rig.attach(ellipsoid((0.028, 0.125, 0.07), saddle, 6, 5, at=(0.172, 0.725, 0.29), rot=(0, 0, 20)), "Ear")

    def panting(phase, cycles):
        return {"Jaw": (15 + 6 * wave(phase, cycles), 0, 0)}

    rig.clip("Idle", 4, lambda phase: add(rig.idle(phase), panting(phase, 12), wag(phase, 12, 20)))
    rig.add_gait("Walk", 1.5, 0.46, TROT, lambda phase: add(panting(phase, 2), wag(phase, 2, 15)))
    rig.add_gait("Run", 4, 0.36, GALLOP, lambda phase: add(panting(phase, 1), ears(45), {"Tail": (-75, 0, 0)}))
    rig.add_eating(0.18, wags=10)
    rig.add_drinking(TROUGH_HEIGHT)
    rig.add_sleeping(32)

    seated = add(feet((0, 0, -0.06), (0.06, 0, 0.2), hind_turn=(0, 20, 0)),
                 {"Body": (-38, 0, 0), "Body:move": (0, -0.125, -0.04)})

    def barking_up(phase):
        bark = pulse(phase, 0.1, 0.24) + pulse(phase, 0.28, 0.42)
        return add(seated, wag(phase, 4, 25), ears(30 * bark),
                   {"Head": (10 - 12 * bark, 0, 12 * plateau(phase, 0.5, 0.98, 0.15)), "Jaw": (34 * bark, 0, 0)})

    def scratching(phase):
        paws = alternate(
            lambda p: {
                "FrontFoot.R:reach": (0, 0.6 + 0.13 * wave(p), 0.19 - 0.05 * wave(p, lag=-0.25)),
                "FrontFoot.R": (-75, 0, 0)}, phase * 4)
        return add(
            both({"HindFoot.R:reach": (0.02, 0, 0.06)}), paws, wag(phase, 3, 28), panting(phase, 4),
            ears(8 * wave(phase, 8)),
            {"Body": (-52, 4 * wave(phase, 4), 0), "Body:move": (0, 0.09, -0.05), "Head": (30, 14 * wave(phase), 0)})

    rig.clip("Sit", 2, barking_up)
    rig.clip("ScratchDoor", 1.4, scratching)

    snarl = add(STAND, rig.sunk(0.25), ears(10, 40),
                {"Body": (15, 0, 0), "Body:move": (0, 0, -0.1), "Head": (-8, 0, 0), "Jaw": (14, 0, 0)})
    leap = add(feet((0, 0.36, 0.55), (0, 0.1, 0.1), (-50, 0, 0), (50, 0, 0)), ears(70),
               {"Body": (-22, 0, 0), "Body:move": (0, 0.16, 0.32), "Head": (-2, 0, 0), "Jaw": (55, 0, 0)})
    bite = add(feet((0, 0.15, 0.55), (0, 0.12, 0.4)), EYES_SHUT, ears(40),
               {"Body:move": (0, 0.1, 0.48), "Head": (12, 0, 0)})
    worry = add(feet((0, 0, 0.42), (0, 0, 0.36)), rig.sunk(0.2), {"Body": (9, 0, 0), "Body:move": (0, 0, 0.34)})
    rig.keyed("Attack", (0, STAND), (0.34, snarl), (0.52, leap), (0.6, bite, linear), (0.7, worry, linear),
              (0.92, worry), (1.06, add(feet(
                  (0, 0.1, 0.2), (0, 0.1, 0.15)), {"Body:move": (0, 0.08, 0.16)}), ease_in), (1.2, STAND, ease_out),
              layer=lambda phase: {"Head": (0, 28 * wave(phase, 8) * plateau(phase, 0.52, 0.82, 0.05), 0)})
    return rig


def pig():
    skin, snout_pink = rgb("#f9b0b4"), rgb("#f0838f")
    rig = Quadruped("animals/pig", body=(0, 0.47, 0), belly=0.17, head=(0, 0.5, 0.26), mouth=(0, 0.42, 0.68),
                    jaw=(0, 0.42, 0.46), ear=(0.14, 0.72, 0.42), tail=(0, 0.58, -0.43), front=(0.16, 0.33, 0.2),
                    hind=(0.17, 0.33, -0.24), ankle=0.055)
    body = barrel((0.315, 0.3, 0.45), skin, (0, 0.47, -0.02)).gradient(1.15, 0.95)
    mud = [
        Hide(body).patch(through, radii, rgb("#a9744f"), yaw, 8, 9, wobble=0.25, lift=0.013)
        for through, radii, yaw in (((0, 0.5, -0.18), (0.12, 0.09), 90), ((0, 0.6, 0.02), (0.05, 0.04), 90),
                                    ((0, 0.48, -0.08), (0.14, 0.1), -90))]
    rig.attach([body, mud], "Body")
    rig.add_legs((0.1, 0.072, 0.055), skin, hoof(0.068, 0.06, rgb("#9c5a5c")))
    curl = [(0.045 * sin(0.9 * i), 0.625 - 0.045 * cos(0.9 * i), -0.42 - 0.016 * i) for i in range(11)]
    rig.attach(tube(curl, [0.018] * 10 + [0], snout_pink, 4, caps=False), "Tail")

    skull = ellipsoid((0.25, 0.23, 0.22), skin, 12, 8, at=(0, 0.55, 0.42))
    snout = cylinder(0.095, 0.12, snout_pink, 10, bevel=0.016, rot=(90, 0, 0)).placed((0, 0.51, 0.65),
                                                                                      scale=(1.15, 0.85, 1))
    nostril = disc(0.019, MOUTH, 6, at=(0.04, 0.51, 0.712), rot=(90, 0, 0), scale=(1, 1, 1.5))
    cheek = Hide(skull).patch((0.17, 0.5, 0.56), (0.042, 0.032), snout_pink, 45, sides=7, rings=1)
    rig.attach([skull, snout, (nostril + cheek).mirrored()], "Head")
    add_eyes(rig, Hide(skull), (0.105, 0.635, 0.6), 0.048, yaw=26, pupil=0.62, sides=8)
    rig.attach(
        ellipsoid((0.1, 0.045, 0.11), skin, 7, 4, at=(0, 0.405, 0.56)).paint(lambda p: MOUTH if p.y > 0.42 else None),
        "Jaw")
    ear = tube([(0, -0.03, 0), (0, 0.05, 0.005), (0, 0.11, 0.09), (0, 0.09, 0.26)], [0.05, 0.08, 0.06, 0], snout_pink,
               6, caps=False)
    rig.attach(ear.placed((0.15, 0.72, 0.42), (0, 20, -30), (1, 1.1, 0.5)), "Ear")

    rig.clip("Idle", 4,
             lambda phase: add(rig.idle(phase), {"Head": (4 * wave(phase, 16) * plateau(phase, 0.15, 0.4), 0, 0)}))
    rig.add_gait("Walk", 1.2, 0.42, TROT)
    rig.add_gait("Run", 3, 0.32, GALLOP)
    rig.add_eating(0.26, wags=8)
    rig.add_drinking(0.24)

    def rolled(degrees, aside):
        return add(EYES_SHUT, ears(-60),
                   {"Body": (0, 0, degrees), "Body:move": (aside, -0.17, 0), "Jaw": (22, 0, 0), "Head": (26, 0, 0)})

    def paddling(phase):
        glee = plateau(phase, 0.14, 0.86)
        legs = alternate(
            lambda p: {"FrontLeg.R": (35 * glee * wave(p), 0, 0), "HindLeg.R": (-35 * glee * wave(p), 0, 0)}, phase * 9)
        return add(legs, wag(phase, 10, 25), {"Body": (0, 9 * glee * wave(phase, 5), 0)})

    crouch = add(STAND, rig.sunk(0.45))
    rig.keyed("Rollover", (0, STAND), (0.35, crouch), (0.75, rolled(90, -0.12)), (1.35, rolled(215, -0.4)),
              (1.9, rolled(140, -0.24)), (2.45, rolled(220, -0.4)), (3.2, rolled(85, -0.12)), (3.6, crouch), (4, STAND),
              layer=paddling)
    return rig


def sheep():
    wool, face = rgb("#fffaf0"), rgb("#4d4550")
    rig = Quadruped("animals/sheep", body=(0, 0.62, 0), belly=0.3, head=(0, 0.7, 0.32), mouth=(0, 0.7, 0.7),
                    jaw=(0, 0.73, 0.52), ear=(0.12, 0.86, 0.48), tail=(0, 0.72, -0.44), front=(0.14, 0.45, 0.22),
                    hind=(0.15, 0.45, -0.24), ankle=0.06)

    def puff(radius, at):
        return ellipsoid(radius, wool, 7, 4, at=at, rot=(rng.uniform(0, 180), rng.uniform(0, 180), 0))

    curls = [
        ellipsoid(rng.uniform(0.135, 0.16), wool, 10, 6, at=(reach * sin(turn), 0.62 + 0.95 * reach * cos(turn), z))
        for z, reach, count in ((-0.33, 0.11, 4), (-0.18, 0.21, 7), (0.02, 0.225, 8), (0.21, 0.19, 6), (0.31, 0.08, 3))
        for turn in (tau * (i + 0.5 * (count % 2 == 0)) / count for i in range(count))]
    fleece = fuse(Mesh(curls, ellipsoid((0.25, 0.24, 0.38), wool, at=(0, 0.62, 0))), wool, 0.02, 640, relax=1)
    rig.attach(fleece.gradient(rgb("#e8d9c4"), wool), "Body")
    rig.add_legs((0.058, 0.043, 0.038), face, hoof(0.052, 0.06, BLACK), sides=6)
    rig.attach(puff(0.085, (0, 0.72, -0.5)), "Tail")

    skull = ellipsoid((0.135, 0.14, 0.185), face, 10,
                      6).deform(lambda p: (p.x * (1 - 1.1 * p.z), p.y * (1 - 0.9 * p.z), p.z))
    skull = skull.placed((0, 0.8, 0.54), (24, 0, 0))
    horn = tube([(0.06, 0.92, 0.5), (0.16, 0.98, 0.45), (0.22, 0.9, 0.38), (0.23, 0.79, 0.42), (0.25, 0.78, 0.53)],
                [0.045, 0.046, 0.04, 0.03, 0], TAN, 5, caps=False)
    rig.attach([
        skull,
        horn.mirrored(),
        puff((0.115, 0.1, 0.11), (0, 0.94, 0.49)),
        puff(0.16, (0, 0.76, 0.38)),
        pebble((0.036, 0.022, 0.02), BLUSH, at=(0, 0.755, 0.708))], "Head")
    add_eyes(rig, Hide(skull), (0.066, 0.85, 0.62), 0.047, yaw=30, line=SILVER, pupil=0.5, sides=8)
    rig.attach(
        pebble((0.066, 0.036, 0.095), face, at=(0, 0.685, 0.6),
               rot=(12, 0, 0)).paint(lambda p: MOUTH if p.y > 0.71 else None), "Jaw")
    rig.attach(leaf_ear((0.085, 0.04, 0.02), face, BLUSH).placed((0.12, 0.86, 0.49), (0, -8, -12)), "Ear")

    rig.clip("Idle", 4, rig.idle)
    rig.add_gait("Walk", 2, 0.44, TROT)
    rig.add_gait("Run", 5, 0.36, GALLOP, lambda _: {"Head": (20, 0, 0)})
    rig.add_eating(TROUGH_HEIGHT + 0.04, wags=6)
    rig.add_eating(0.16, wags=6, name="Graze")
    rig.add_drinking(TROUGH_HEIGHT)

    def pawing(phase):
        scrape = plateau(phase, 0.05, 0.4, 0.05)
        return {"FrontFoot.R:reach": (0, 0.08 * scrape * max(wave(phase, 6), 0), 0.12 * scrape * wave(phase, 6, 0.25))}

    glare = add(STAND, rig.sunk(0.14), ears(15, 35),
                {"Body": (7, 0, 0), "Body:move": (0, 0, -0.07), "Head": (22, 0, 0)})
    rear = add(feet((0, 0.42, -0.04), front_turn=(50, 0, 0)), ears(30),
               {"Body": (-34, 0, 0), "Body:move": (0, 0.08, -0.14), "Head": (35, 0, 0)})
    butt = add(feet((0, 0.1, 0.45), (0, 0.24, 0.3), hind_turn=(60, 0, 0)), EYES_SHUT, ears(10, 60),
               {"Body": (10, 0, 0), "Body:move": (0, 0.08, 0.58), "Head": (48, 0, 0), "Head:move": (0, 0.04, 0.08)})
    recoil = add(feet((0, 0.2, 0.3), (0, 0.12, 0.3)), ears(40),
                 {"Body": (-10, 0, 0), "Body:move": (0, 0.15, 0.3), "Head": (-22, 0, 0)})
    rig.keyed("Attack", (0, STAND), (0.2, glare), (0.62, glare), (0.9, rear), (1.045, butt, ease_in),
              (1.22, recoil, ease_out), (1.4, add(STAND, rig.sunk(0.2)), ease_in), (1.633, STAND), layer=pawing)
    return rig


if __name__ == "__main__":
    export_all(cow, dog, pig, sheep)
