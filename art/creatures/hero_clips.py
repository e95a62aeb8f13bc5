"""Quilo's clips. The actions keep the hips and legs still, so that they can be layered over a run."""
from anatomy import blink
from kit.poses import ZERO, add, alternate, both, ease_in, ease_out, overshoot, plateau, pulse, step, wave

WALK_SPEED, WALK_SECONDS = 2.0, 0.5
RUN_SPEED, RUN_SECONDS = 6.0, 0.38
CLIMB_SPEED, CLIMB_SECONDS = 3.0, 0.36
WALL = 0.55  # how far ahead of him the climbed surface is

FEET_PLANTED = both({"Foot.R:reach": ZERO})
ARMS_EASY = both({"UpperArm.R": (8, 0, -7), "Forearm.R": (-8, -14, 0)})
# Curled to one side, the tail shows in his outline from behind.
TAIL_CURLED = {"Tail1": (0, 12, 0), "Tail2": (0, 14, 0), "Tail3": (0, 16, 0), "Tail4": (0, 16, 0)}
STAND = add(FEET_PLANTED, ARMS_EASY, TAIL_CURLED)


def paw(x, y, z, turn=ZERO):
    """The right paw at an offset from rest. Unturned, it holds an item upright and pointing ahead."""
    return {"Hand.R:reach": (x, y, z), "Hand.R": turn}


CARRY = add(STAND, paw(0.08, 0.2, 0.08))


def tail(phase, sway, lift=0.0, bounce=0.0, cycles=1):
    """A wave that runs down the tail."""
    return {
        f"Tail{i + 1}": ((lift if i == 0 else -0.2 * lift) + bounce * wave(phase, 2 * cycles, 0.15 * i + 0.2),
                         sway * wave(phase, cycles, 0.13 * i), 0) for i in range(4)}


def flutter(phase, lift, amount, cycles=2):
    """The scarf and the ears in the wind."""
    return {
        "Scarf": (lift + amount * wave(phase, cycles, 0.3), amount * wave(phase, 1, 0.2), 0),
        **both({"Ear.R": (-0.3 * lift, 0, 0.6 * amount * wave(phase, cycles, 0.35))})}


def idle(phase):
    breath = wave(phase, 2)
    glance = plateau(phase, 0.2, 0.45, 0.06) - plateau(phase, 0.44, 0.68, 0.06)
    scheming = plateau(phase, 0.7, 0.98, 0.07)
    rub = alternate(
        lambda p: {
            "UpperArm.R": (-32 * scheming, -38 * scheming, 0),
            "Forearm.R": (scheming * (-20 + 12 * wave(p)), -28 * scheming, 0)}, phase * 14)
    return add(
        STAND, tail(phase, 9, cycles=2), rub, blink(phase, 0.1, 5), blink(phase, 0.44, 5), {
            "Hips:move": (0.012 * wave(phase), -0.008 + 0.006 * breath, 0), "Hips": (0, 0, 1.5 * wave(phase)),
            "Chest": (1.5 * breath + 7 * scheming, 8 * glance, -2 * wave(phase)),
            "Head": (-1.5 * breath + 3 * scheming, 36 * glance, 6 * glance),
            "Ear.L": (0, 0, 25 * pulse(phase, 0.06, 0.1))})


def gait(phase, stride, duty, lift, crouch, bounce, lean, swing):
    """The right foot lands at phase 0 in every gait, so that they blend."""
    def side(p):
        ahead = wave(p, lag=-0.25)
        return {
            **step("Foot.R", p, stride, duty, lift, roll=2.2 * lean + 20), "UpperArm.R": (swing * ahead + 8, 0, -6),
            "Forearm.R": (0.3 * swing * ahead - lean, -8, 0)}

    twist, rise = wave(phase, lag=-0.25), -wave(phase, 2, duty - 0.25)
    return add(
        alternate(side, phase), {
            "Hips:move": (0.014 * wave(phase), bounce * rise - crouch, 0),
            "Hips": (0.6 * lean, -9 * twist, 4 * wave(phase)), "Spine": (0.4 * lean, 7 * twist, -3 * wave(phase)),
            "Chest": (2 * rise, 8 * twist, -2 * wave(phase)),
            "Head": (-0.8 * lean + 2.5 * wave(phase, 2, 0.3), -5 * twist, 2 * wave(phase))})


def walk(phase):
    return add(gait(phase, WALK_SPEED * WALK_SECONDS, 0.42, 0.09, 0.04, 0.018, 6, 34), tail(phase, 12, 4, 3),
               flutter(phase, 15, 9))


def run(phase):
    return add(gait(phase, RUN_SPEED * RUN_SECONDS, 0.2, 0.2, 0.025, 0.04, 22, 58), tail(phase, 9, 10, 6),
               flutter(phase, 50, 18), {"Tail3": (-14, 0, 0), "Tail4": (-20, 0, 0)})


def airborne(phase):
    flail = alternate(
        lambda p: {
            "UpperArm.R": (-25 + 22 * wave(p), 0, 72 + 14 * wave(p, lag=0.25)), "Forearm.R": (10, 30, 0),
            "Thigh.R": (-18 + 24 * wave(p), 0, 12), "Shin.R": (28 + 20 * wave(p, lag=0.25), 0, 0),
            "Foot.R": (20, 0, 0)}, phase)
    return add(flail, tail(phase, 8, 38), flutter(phase, 95, 16), {"Hips": (6, 0, 0), "Head": (8, 0, 0)})


def add_jump(rig):
    """He is off the ground at once, so it opens on the push and has no wind-up."""
    push = add(both({"UpperArm.R": (45, 0, 0), "Thigh.R": (-15, 0, 0), "Shin.R": (35, 0, 0)}), {"Spine": (14, 0, 0)})
    stretch = add(
        both({"UpperArm.R": (-85, 0, 35), "Forearm.R": (25, 0, 0), "Thigh.R": (18, 0, 0), "Foot.R": (55, 0, 0)}),
        tail(0, 0, -22), {"Hips:scale": (0.92, 1.12, 0.92), "Spine": (-6, 0, 0), "Head": (-12, 0, 0)})
    tuck = add(both({"UpperArm.R": (-25, 0, 55), "Thigh.R": (-65, 0, 14), "Shin.R": (75, 0, 0), "Foot.R": (10, 0, 0)}),
               tail(0, 0, 10), {"Hips:move": (0, 0.05, 0), "Spine": (14, 0, 0), "Scarf": (40, 0, 0)})
    rig.keyed("Jump", (0, push), (0.09, stretch, ease_out), (0.32, tuck), (0.5, airborne(0)))


def grip(phase, is_moving):
    """(height, distance from the surface) of a paw that holds on for part of the cycle, then grabs higher."""
    if not is_moving:
        return 0.06 * wave(phase, lag=-0.25), 0
    _, away, up = step("Paw", phase, CLIMB_SPEED * CLIMB_SECONDS, 0.28, 0.07)["Paw:reach"]
    return 0.85 * up, away


def cling(hands, feet, spread, depth):
    """The right side on a surface; `depth` reaches round a trunk."""
    return add(
        paw(spread, 0.36 + hands[0], WALL - 0.22 + depth - hands[1], (-70, 0, 0)),
        {"Foot.R:reach": (spread + 0.15, 0.16 + 0.8 * feet[0], WALL - 0.07 + depth - feet[1]), "Foot.R": (-70, 0, -15)})


def on_wall(phase, is_moving):
    beat = phase if is_moving else 0
    limbs = alternate(lambda p: cling(grip(p, is_moving), grip(p + 0.5, is_moving), -0.04, 0), beat)
    sway = wave(phase, lag=-0.25) * (1 if is_moving else 0.15)
    return add(
        limbs, tail(phase, 15, -38), flutter(phase, 10, 10 * is_moving), {
            "Hips:move": (0, 0, WALL - 0.25), "Hips": (4, 0, -8 * sway), "Chest": (0, 0, 14 * sway),
            "Head": (-26, 0 if is_moving else 24 * wave(phase), -5 * sway)})


def on_tree(phase, is_moving):
    """He bounds up a trunk with both arms, then both legs."""
    beat = phase if is_moving else 0.25
    limbs = both(cling(grip(beat, is_moving), grip(beat + 0.5, is_moving), -0.03, 0.06))
    arch = wave(phase, lag=0.2) * (1 if is_moving else 0.12)
    return add(
        limbs, tail(phase, 6, -36 + 14 * arch), flutter(phase, 10, 12 * is_moving, 1), {
            "Hips:move": (0, 0.04 * arch, WALL - 0.23 - 0.03 * arch), "Hips": (3 + 8 * arch, 0, 0),
            "Chest": (-9 * arch, 0, 0), "Head": (-30, 0 if is_moving else 20 * wave(phase), 0)})


def twisted(turn, lean, left_arm):
    """The upper body wound `turn` degrees to the right, with the eyes still ahead."""
    return add(
        STAND, {
            "Spine": (0.5 * lean, 0.5 * turn, 0), "Chest": (0.5 * lean, 0.5 * turn, 0),
            "Head": (-0.7 * lean, -0.75 * turn, 0), "UpperArm.L": (left_arm, 0, -15)})


def add_actions(rig):
    rig.clip("Carry", 1, lambda _: CARRY)

    wound = add(twisted(48, -16, -55), paw(-0.02, 0.42, -0.5, (-70, 30, 0)))
    release = add(twisted(-22, 14, 25), paw(-0.08, 0.4, 0.2, (-10, 0, 0)))
    follow = add(twisted(-42, 26, 45), paw(-0.3, 0.02, 0.25, (45, -30, 0)))
    rig.keyed("Throw", (0, CARRY), (0.16, wound, ease_out), (0.25, release, ease_in), (0.35, follow, ease_out),
              (0.6, STAND))

    # The blow lands as the button is pressed, so the wind-up is three frames.
    cocked = add(twisted(30, -4, -35), paw(-0.03, 0.16, -0.22))
    landed = add(twisted(-48, 20, 40), paw(-0.2, 0.24, 0.42),
                 {"UpperArm.R:move": (0.04, 0, 0.05), "Hand.R:scale": (1.5, ) * 3})
    held = add(twisted(-40, 16, 34), paw(-0.2, 0.2, 0.36))
    rig.keyed("Punch", (0, STAND), (0.05, cocked), (0.12, landed, ease_out), (0.22, held), (0.45, STAND))

    kick = add(twisted(8, -9, -10), paw(0.06, 0.25, -0.03, (-16, 0, 0)), {"Scarf": (30, 0, 0)})
    rig.keyed("Shoot", (0, CARRY), (0.04, kick, ease_out), (0.25, CARRY, overshoot))

    raised = add(twisted(55, -14, -50), paw(0.0, 0.46, -0.42, (-55, 50, -30)))
    poised = add(twisted(62, -17, -58), paw(-0.03, 0.48, -0.46, (-70, 55, -30)))
    cutting = add(twisted(-10, 12, 10), paw(-0.08, 0.24, 0.28, (35, 0, -45)))
    through = add(twisted(-62, 26, 50), paw(-0.5, -0.02, 0.22, (65, -85, -45)))
    rig.keyed("Slice", (0, CARRY), (0.26, raised), (0.42, poised), (0.5, cutting, ease_in), (0.6, through, ease_out),
              (0.95, CARRY))


def add_clips(rig):
    rig.clip("Idle", 5, idle)
    rig.clip("Walk", WALK_SECONDS, walk)
    rig.clip("Run", RUN_SECONDS, run)
    add_jump(rig)
    rig.clip("Fall", 0.5, airborne)
    for name, motion in (("ClimbWall", on_wall), ("ClimbTree", on_tree)):
        rig.clip(name, CLIMB_SECONDS, lambda phase, motion=motion: motion(phase, True))
        rig.clip(name + "Idle", 2.4, lambda phase, motion=motion: motion(phase, False))
    add_actions(rig)
