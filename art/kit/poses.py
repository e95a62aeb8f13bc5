"""Poses, and the ways of getting from one to the next.

A pose is a dict from channel to three numbers in the game's axes. What it leaves out is at rest.

    "Head"          turn about the parent, in degrees, applied z, x, y. Positive x nods an upright
                    bone forward and swings a hanging one back; positive y turns to the right;
                    positive z tips an upright bone to the left and lifts a hanging one to the right.
    "Hips:move"     offset from the rest position, in metres.
    "Hips:scale"    factors; children inherit them.
    "Foot.L:reach"  for the end of a limb (`Rig.limb`): its offset from rest in the model's space,
                    whatever the body does. Its own turn is then in the model's space too.
    "Foot.L:pin"    how firmly the reach holds, in the first number; 1 if left out.

A motion is a function from phase (0..1 through the clip) to pose. ".R" is the side of positive x.
"""

import math

ZERO = (0.0, 0.0, 0.0)
ONE = (1.0, 1.0, 1.0)


def linear(t):
    return t


def smooth(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def ease_in(t):
    return t * t


def ease_out(t):
    return 1 - (1 - t) ** 2


def overshoot(t):
    """Flies past the pose and settles back: follow-through."""
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def wave(phase, cycles=1, lag=0.0):
    """A sine that loops with the clip; `lag` delays it by that share of one cycle."""
    return math.sin(math.tau * (phase * cycles - lag))


def pulse(phase, start, end):
    """Rises from 0 to 1 and falls back between two phases."""
    return math.sin(math.pi * (phase - start) / (end - start)) ** 2 if start < phase < end else 0.0


def plateau(phase, start, end, ramp=0.1):
    """Like `pulse`, but stays at 1 between its two ramps."""
    return smooth((phase - start) / ramp) * smooth((end - phase) / ramp)


def _neutral(channel):
    return ONE if channel.endswith(":scale") else ZERO


def pin_of(pose, bone):
    if bone + ":reach" not in pose:
        return 0.0
    return pose.get(bone + ":pin", ONE)[0]


def mix(a, b, t):
    """From pose `a` at 0 to pose `b` at 1. A limb that only one of them pins is let go gradually."""
    result = {}
    for channel in {**a, **b}:
        bone, _, kind = channel.partition(":")
        if kind == "pin":
            continue
        start, end = a.get(channel, _neutral(channel)), b.get(channel, _neutral(channel))
        if kind == "reach":
            start, end = a.get(channel, end), b.get(channel, start)
            result[bone + ":pin"] = (pin_of(a, bone) * (1 - t) + pin_of(b, bone) * t, 0, 0)
        result[channel] = tuple(p + (q - p) * t for p, q in zip(start, end))
    return result


def add(*poses):
    """Layers poses: turns and offsets add up, scales multiply."""
    result = {}
    for pose in poses:
        for channel, value in pose.items():
            pairs = zip(result.get(channel, _neutral(channel)), value)
            is_scale = channel.endswith(":scale")
            result[channel] = tuple(p * q if is_scale else p + q for p, q in pairs)
    return result


def mirror(pose):
    """The same pose with left and right exchanged."""
    result = {}
    for channel, (x, y, z) in pose.items():
        bone, colon, kind = channel.partition(":")
        if bone.endswith((".L", ".R")):
            bone = bone[:-1] + ("R" if bone.endswith("L") else "L")
        flipped = {"": (x, -y, -z), "move": (-x, y, z), "reach": (-x, y, z)}
        result[bone + colon + kind] = flipped.get(kind, (x, y, z))
    return result


def both(pose):
    """A pose of one side's bones, on both sides."""
    return {**mirror(pose), **pose}


def alternate(side, phase):
    """A motion of one side's bones, with the other side half a cycle behind."""
    return {**mirror(side((phase + 0.5) % 1)), **side(phase % 1)}


def timeline(*keys):
    """A function of time through `(time, pose)` or `(time, pose, ease)` keys.

    A key's ease shapes the approach to it; the default is `smooth`.
    """

    def at(time):
        for (start, before, *_), (end, after, *ease) in zip(keys, keys[1:]):
            if time <= end:
                shape = ease[0] if ease else smooth
                return mix(before, after, shape(max(time - start, 0) / (end - start)))
        return keys[-1][1]

    return at


def step(foot, phase, stride, duty=0.6, lift=0.1, roll=25):
    """One foot through a gait that covers `stride` metres a cycle (ground speed x clip length).

    It lands at phase 0 and moves back at exactly the ground speed for the share `duty` of the
    cycle, then swings forward `lift` high with its toes trailing by up to `roll` degrees.
    """
    phase %= 1
    half = stride * duty / 2
    if phase < duty:
        return {foot + ":reach": (0, 0, half - stride * phase), foot: ZERO}
    t = (phase - duty) / (1 - duty)
    follow_through = 0.5 * half * math.sin(math.tau * t) * (1 - duty)
    forward = half * (2 * smooth(t) - 1) - follow_through
    height = lift * math.sin(math.pi * t) ** 0.8
    pitch = roll * (math.sin(math.tau * t) * 0.7 + math.sin(math.pi * t) * 0.5)
    return {foot + ":reach": (0, height, forward), foot: (pitch, 0, 0)}
