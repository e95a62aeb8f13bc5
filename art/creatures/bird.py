"""The body plan and the motions that birds share. Each is designed about 1 tall, then scaled."""
from mathutils import Vector

from anatomy import EYES_SHUT, blink
from kit import Mesh, ellipsoid, lathe, tube
from kit.poses import ZERO, add, alternate, both, mix, plateau, pulse, step, wave
from kit.rig import Rig

PERCHED = both({"Foot.R:reach": ZERO})
ANKLE = 0.025


def feather(length, width, colour, **place):
    """A flat blade from the origin along -z, upright."""
    blade = lathe([(0, 0), (0.8, 0.35), (1, 0.68), (0.6, 0.92), (0, 1)], colour, 4, crease=180, rot=(-90, 0, 0))
    return blade.scale((0.3 * width, width, length)).placed(**place)


def wings(spread, beat=0.0):
    """From folded at 0 to straight out at 1, raised by `beat` degrees."""
    fanned = 1 + 0.3 * spread
    return both({"Wing.R": (beat, -80 * spread, 80 * spread), "Wing.R:scale": (1, fanned, fanned)})


def flapping(phase, cycles, amount=1.0):
    return wings(amount, amount * (12 + 48 * wave(phase, cycles)))


def lifted(height, tuck=0.0):
    """Off the ground, with the feet drawn up by `tuck`."""
    return {"Body:move": (0, height, 0), **both({"Foot.R:reach": (0, height + tuck, 0), "Foot.R": (40, 0, 0)})}


def crouched(depth):
    return add(PERCHED, {"Body:move": (0, -depth, 0)})


class Bird(Rig):
    """Joints are in the model's space, the right one of each pair."""
    def __init__(self, path, scale, body, neck, head, beak, wing, tail, hip):
        super().__init__(path, scale=scale)
        self._leg = hip[1] - ANKLE
        self.bone("Body", None, body)
        self.bone("Neck", "Body", neck)
        self.bone("Head", "Neck", head, tip=(0, head[1] + 0.2, head[2]))
        self.bone("Jaw", "Head", beak)
        self.pair("Wing", "Body", wing)
        self.bone("Tail", "Body", tail)
        self.pair("Leg", "Body", hip)
        self.pair("Shin", "Leg", (hip[0], hip[1] / 2, hip[2] - 0.12 * self._leg))
        self.pair("Foot", "Shin", (hip[0], ANKLE, hip[2]))
        self.limb("Foot", (0, 0, -1))

    def add_legs(self, colour, toe=0.13):
        hip, hock, ankle = (self.bones[name].at for name in ("Leg.R", "Shin.R", "Foot.R"))
        self.blend(tube([hip, hock, ankle], [0.024, 0.022, 0.018], colour, 4, caps=False), ["Leg", "Shin"], 0.02)
        claw = tube([(0, 0, -0.01), (0, -0.004, 0.7 * toe), (0, -0.015, toe)], [0.02, 0.02, 0], colour, 3, caps=False)
        self.attach(
            Mesh(claw.placed(ankle, (0, yaw, 0), size) for yaw, size in ((-38, 0.9), (0, 1), (38, 0.9), (180, 0.6))),
            "Foot")

    def add_wings(self, length, colour, tips, droop=8):
        """Folded along the flank, `droop` degrees down, with a flight feather for each colour of `tips`."""
        covert = ellipsoid((0.12, 0.31, 0.38), colour, 7, 4, at=(0, -0.06, -0.26))
        flights = [
            feather(0.9 - 0.12 * i, 0.15, tip, at=(0, 0.06 - 0.1 * i, -0.15), rot=(4 - 11 * i, 0, 0))
            for i, tip in enumerate(tips)]
        self.attach(Mesh(covert, flights).placed(self.bones["Wing.R"].at, (-droop, -5, 0), length), "Wing")

    def add_beak(self, length, radius, colour):
        at = self.bones["Jaw"].at
        half = lathe([(1, -0.3), (0.8, 0.4), (0, 1)], colour, 6, crease=180, rot=(90, 0, 0)).scale(
            (radius, 0.6 * radius, length))
        self.attach(half.placed(at + Vector((0, 0.35 * radius, 0)), (8, 0, 0)), "Head")
        self.attach(half.placed(at - Vector((0, 0.3 * radius, 0)), scale=0.78), "Jaw")

    @staticmethod
    def idle(phase, seconds, alertness=1.0):
        """A bird's head moves in snaps."""
        right, left = (alertness * plateau(phase, start, start + 0.26, 0.1 / seconds) for start in (0.12, 0.56))
        return add(
            crouched(0.008 + 0.006 * wave(phase, 2)), blink(phase, 0.44, seconds), {
                "Head": (8 * left, 38 * (right - left), 14 * (right - left)), "Neck": (6 * right, 0, 0),
                "Tail": (14 * pulse(phase, 0.86, 0.94), 4 * wave(phase, 2), 0)})

    def add_gait(self, name, speed, seconds, extra=lambda _: {}):
        stride = speed / self.scale * seconds
        duty = min(1.05 * self._leg / stride, 0.6)
        self.clip(
            name, seconds, lambda phase: add(
                alternate(lambda p: step("Foot.R", p, stride, duty, 0.35 * self._leg, 45), phase), extra(phase), {
                    "Body:move": (0, -0.035 - 0.015 * wave(phase, 2), 0), "Body": (5, 0, 6 * wave(phase)),
                    "Neck": (8 + 11 * wave(phase, 2), 0, -5 * wave(phase)), "Head": (-12 - 11 * wave(phase, 2), 0, 0),
                    "Tail": (0, 12 * wave(phase, lag=0.2), 0)}))

    def settled(self, phase, depth):
        """Down on its feet and fluffed up, breathing once a cycle."""
        swell = 1.04 + 0.025 * wave(phase)
        return add(crouched(depth), {"Body:scale": (swell, 1, swell), "Neck:move": (0, -0.05, 0)})

    def add_sleeping(self, depth):
        self.clip(
            "Sleep", 3, lambda phase: add(
                self.settled(phase, depth), EYES_SHUT, wings(0.04, -6), {
                    "Neck": (10 - 3 * wave(phase), 0, 0), "Head": (14 - 4 * wave(phase), 0, 10),
                    "Jaw": (7 - 7 * wave(phase), 0, 0)}))

    @staticmethod
    def pecking(share):
        """At 1 a hen's beak is on the ground."""
        return mix(PERCHED, add(crouched(0.07), {"Body": (48, 0, 0), "Neck": (52, 0, 0), "Head": (-28, 0, 0)}), share)

    def add_hop(self, name, seconds, height, beats):
        """A flustered leap on the spot."""
        high = add(lifted(height, 0.07), {"Body": (-14, 0, 0), "Jaw": (30, 0, 0), "Tail": (-15, 0, 0)})
        self.keyed(name, (0, PERCHED), (0.13 * seconds, crouched(0.09)), (0.42 * seconds, high), (0.54 * seconds, high),
                   (0.84 * seconds, crouched(0.08)), (seconds, PERCHED),
                   layer=lambda phase: flapping(phase, beats, plateau(phase, 0.08, 0.95, 0.14)))
