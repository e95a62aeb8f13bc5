"""Acting: key poses that say where the hands and feet are, joined by smooth curves.

A key changes some of these, and keeps the rest from the key before it:

    root                  how far forward the whole character has travelled
    hips                  offset from rest, in metres
    pelvis, torso, head   turns in degrees: (nod forward, turn right, tip left)
    r, l, hands           a Hand for one side, or for both
    rf, lf, feet          a Foot for one side, or for both
    prop                  which of the skin's props is out, counting from 1; 0 for none

For hands and feet +x points away from the body, so one description serves either side.
"""
from bisect import bisect_right
from dataclasses import dataclass
from math import degrees, pi, radians, sin, sqrt

import numpy
from kit import *
from kit.rig import SIDES, oriented
from mathutils import Quaternion

from skeleton import ANKLE, ELBOW, HAND_TILT, HIP, KNEE, PROP_BONES, PROP_GROWTH, SHOULDER, TRUNK, WRIST

UP, DOWN, FORWARD, BACK, OUT, IN = (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1), (1, 0, 0), (-1, 0, 0)
HEEL, BALL = -0.07, 0.15
HEAD_LAG = 0.05  # seconds by which the head follows the body


@dataclass(frozen=True)
class Hand:
    at: tuple  # the wrist, as if the bone `on` were at rest; with `on` None, in the world
    fingers: tuple = None  # their direction; along the forearm if left out
    palm: tuple = None
    curl: float = 0.25  # 1 is a fist
    on: str = "Chest"
    flare: float = 0.0  # degrees by which the elbow is lifted outwards
    points: bool = False


@dataclass(frozen=True)
class Foot:
    x: float = 0.12
    z: float = 0.0
    lift: float = 0.0
    pitch: float = 0.0  # rolls onto the toes, or if negative onto the heel
    yaw: float = 8.0  # toes outwards; the knee follows


HANGING = Hand((0.335, 0.895, 0.04))
STANDING = dict(root=0, hips=(0, -0.012, 0), pelvis=(0, 0, 0), torso=(0, 0, 0), head=(0, 0, 0), hands=HANGING,
                feet=Foot(), prop=0)


def key(time, *poses, **changes):
    """The poses and then the changes, applied in order."""
    merged = {}
    for pose in (*poses, changes):
        for channel, value in pose.items():
            merged.update(dict.fromkeys({"hands": ("r", "l"), "feet": ("rf", "lf")}.get(channel, [channel]), value))
    return time, merged


def repeat(start, end, count, *poses):
    """Keys that go through the poses `count` times, evenly from `start` to `end`."""
    return [key(time, pose) for time, pose in zip(numpy.linspace(start, end, count * len(poses)), poses * count)]


def mirrored(pose):
    """The pose with left and right exchanged."""
    def flipped(channel, value):
        if channel in ("pelvis", "torso", "head"):
            return value[0], -value[1], -value[2]
        return (-value[0], value[1], value[2]) if channel == "hips" else value
    other = {"r": "l", "l": "r", "rf": "lf", "lf": "rf"}
    return {other.get(channel, channel): flipped(channel, value) for channel, value in pose.items()}


def _sided(vector, sign):
    return Vector((vector[0] * sign, vector[1], vector[2]))


def _turn(angles, share=1.0):
    return rotation([angle * share for angle in angles]).to_quaternion()


def _curve(times, values, time):
    """Between the middle two of four keys, on a cubic that never overshoots them: a hold stays still."""
    values = numpy.array(values, dtype=float)
    slopes = [(values[i + 1] - values[i]) / (times[i + 1] - times[i]) for i in range(3)]
    start, end = (numpy.where(a * b > 0, 2 * a * b / numpy.where(a * b > 0, a + b, 1), 0)
                  for a, b in zip(slopes, slopes[1:]))
    span = times[2] - times[1]
    u = (time - times[1]) / span
    return (values[1] + (values[2] - values[1]) * u * u * (3 - 2 * u)
            + span * u * (1 - u) * (start * (1 - u) - end * u))


def _two_bones(joints, span, pole, rest_pole):
    """The turns, in the parent's space, of a limb's two bones when its end is `span` from its start."""
    first, second = joints[1] - joints[0], joints[2] - joints[1]
    a, b = first.length, second.length
    length, along = min(max(span.length, 0.1), a + b - 1e-3), span.normalized()
    hinge, rest_hinge = along.cross(pole), first.cross(Vector(rest_pole))
    reach = (a * a - b * b + length * length) / (2 * length)
    middle = along * reach + hinge.cross(along).normalized() * sqrt(a * a - reach * reach)
    return (oriented(middle, hinge) @ oriented(first, rest_hinge).inverted(),
            oriented(along * length - middle, hinge) @ oriented(second, rest_hinge).inverted())


class _Trunk:
    """The posed spine: each bone's own turn, and the matrix that takes its rest space into the world."""

    def __init__(self, hips, pelvis, torso, head):
        self.facing = pelvis[1]
        self.turns = {"Hips": _turn(pelvis), "Spine": _turn(torso, 0.5), "Chest": _turn(torso, 0.5),
                      "Neck": _turn(head, 0.4), "Head": _turn(head, 0.6)}
        self.spaces, space = {None: Matrix()}, Matrix.Translation(hips)
        for bone, turn in self.turns.items():
            pivot = Matrix.Translation((0, TRUNK[bone], 0))
            space = self.spaces[bone] = space @ pivot @ turn.to_matrix().to_4x4() @ pivot.inverted()

    def span(self, hand, sign):
        """From the shoulder to the wrist, in the chest's space."""
        return self.spaces["Chest"].inverted() @ self.spaces[hand.on] @ _sided(hand.at, sign) - _sided(SHOULDER, sign)

    def wrist(self, hand, sign):
        """The hand's turn on its forearm."""
        if not hand.palm:
            return Quaternion()
        forearm = self.spaces["Chest"].to_quaternion() @ _arm(self.span(hand, sign), hand.flare, sign)[1]
        fingers, palm = (_sided(rotation(HAND_TILT) @ Vector(direction), sign) for direction in (DOWN, IN))
        space = self.spaces[hand.on].to_quaternion()
        pointing = space @ _sided(hand.fingers, sign) if hand.fingers else forearm @ fingers
        wanted = oriented(pointing, space @ _sided(hand.palm, sign))
        turn = forearm.inverted() @ wanted @ oriented(fingers, palm).inverted()
        return turn if turn.w >= 0 else -turn


def _arm(span, flare, sign):
    # The elbow hangs below an arm held forward, and is carried along as the arm swings from there.
    pole = Vector(FORWARD).rotation_difference(span) @ Vector((0.4 * sign, -0.9, 0))
    pole.rotate(Quaternion(span, radians(flare) * sign))
    return _two_bones([_sided(joint, sign) for joint in (SHOULDER, ELBOW, WRIST)], span, pole, BACK)


class Performance:
    """A motion for `Rig.clip`. A looping one returns to its first key at `seconds`."""

    def __init__(self, seconds, keys, loops):
        self.seconds, self.times, self.poses = seconds, [], []
        pose = key(0, STANDING)[1]
        for time, changes in keys:
            pose = {**pose, **changes}
            trunk = _Trunk(*(pose[channel] for channel in ("hips", "pelvis", "torso", "head")))
            pose["wrists"] = {sign: trunk.wrist(pose[hand], sign) for hand, sign in (("l", -1), ("r", 1))}
            self.times.append(time)
            self.poses.append(pose)
        if loops:
            self.times = [self.times[-1] - seconds, *self.times, seconds, seconds + self.times[1]]
            self.poses = [self.poses[-1], *self.poses, *self.poses[:2]]
        else:
            self.times = [-1, *self.times, seconds + 1, seconds + 2]
            self.poses = [self.poses[0], *self.poses, self.poses[-1], self.poses[-1]]

    def __call__(self, phase):
        time = phase * self.seconds
        hips, pelvis, torso, root = (self._sample(time, lambda pose: pose[channel])
                                     for channel in ("hips", "pelvis", "torso", "root"))
        head = self._sample(time - HEAD_LAG * sin(pi * phase), lambda pose: pose["head"])
        trunk = _Trunk(Vector(hips), pelvis, torso, head)
        turns = dict(trunk.turns)
        for side, sign in SIDES:
            limbs = {**self._arm(time, trunk, sign), **self._leg(time, trunk, sign)}
            turns.update({bone + side: turn for bone, turn in limbs.items()})
        pose = {bone: [degrees(a) for a in turn.to_euler("ZXY")] for bone, turn in turns.items()}
        for number, bone in enumerate(PROP_BONES, 1):
            shown = float(self._sample(time, lambda pose: pose["prop"] == number))
            pose[bone + ":scale"] = (1 + (PROP_GROWTH - 1) * shown,) * 3
        return {**pose, "Root:move": (0, 0, float(root)), "Hips:move": (hips[0], hips[1], hips[2] - root)}

    def _segment(self, time):
        return min(max(bisect_right(self.times, time), 2), len(self.times) - 2)

    def _sample(self, time, value_of):
        around = slice(self._segment(time) - 2, self._segment(time) + 2)
        return _curve(self.times[around], [value_of(pose) for pose in self.poses[around]], time)

    def _arm(self, time, trunk, sign):
        def values(pose):
            hand = pose["r" if sign > 0 else "l"]
            span = trunk.span(hand, sign)
            index = 0 if hand.points else hand.curl
            return *span, span.length, hand.flare, hand.curl, index, *pose["wrists"][sign]

        # Direction and length are followed apart, so that the hand swings in an arc.
        x, y, z, length, flare, curl, index, *wrist = self._sample(time, values)
        upper, lower = _arm(Vector((x, y, z)).normalized() * length, flare, sign)
        return {"UpperArm": upper, "Forearm": upper.inverted() @ lower, "Hand": Quaternion(wrist).normalized(),
                "Fingers": _turn((0, 0, -125 * curl * sign)), "Index": _turn((0, 0, -120 * index * sign))}

    def _leg(self, time, trunk, sign):
        channel = "rf" if sign > 0 else "lf"
        x, z, lift, pitch, yaw = self._sample(time, lambda pose: list(vars(pose[channel]).values()))
        lift += self._step_height(time, channel)
        turn, heading = _turn((pitch, yaw * sign, 0)), _turn((0, yaw * sign, 0))
        pivot = Vector((0, 0, BALL if pitch > 0 else HEEL))
        ankle = Vector((x * sign, lift, z)) + heading @ pivot + turn @ (Vector((0, ANKLE.y, 0)) - pivot)
        hips = trunk.spaces["Hips"]
        span = hips.inverted() @ ankle - _sided(HIP, sign)
        knee = _turn((0, yaw * sign - trunk.facing, 0)) @ Vector(FORWARD)
        pole = Vector(DOWN).rotation_difference(span) @ knee
        upper, lower = _two_bones([_sided(joint, sign) for joint in (HIP, KNEE, ANKLE)], span, pole, FORWARD)
        return {"Thigh": upper, "Shin": upper.inverted() @ lower,
                "Foot": (hips.to_quaternion() @ lower).inverted() @ turn}

    def _step_height(self, time, channel):
        """A foot that moves from one place on the ground to another steps there instead of sliding."""
        i = self._segment(time)
        before, after = self.poses[i - 1][channel], self.poses[i][channel]
        start, end = self.times[i - 1:i + 1]
        if before.lift or after.lift or end - start < 0.1:
            return 0
        distance = Vector((after.x - before.x, after.z - before.z)).length
        return min(0.4 * distance, 0.09) * sin(pi * (time - start) / (end - start))


def once(rig, name, *keys):
    """Adds a clip that ends at its last key."""
    rig.clip(name, keys[-1][0], Performance(keys[-1][0], keys, loops=False))


def loop(rig, name, seconds, *keys):
    rig.clip(name, seconds, Performance(seconds, keys, loops=True))
