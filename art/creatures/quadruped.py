"""The body plan and the motions that four-legged animals share."""
from mathutils import Vector

from anatomy import EYES_SHUT, blink, limb
from kit.poses import ZERO, add, both, mix, plateau, pulse, step, wave
from kit.rig import Rig

FEET = ("FrontFoot.L", "FrontFoot.R", "HindFoot.L", "HindFoot.R")
STAND = {foot + ":reach": ZERO for foot in FEET}

# When each of FEET lands in the cycle.
AMBLE = (0.25, 0.75, 0.0, 0.5)
TROT = (0.5, 0.0, 0.0, 0.5)
GALLOP = (0.5, 0.62, 0.0, 0.12)


def feet(front=ZERO, hind=ZERO, front_turn=ZERO, hind_turn=ZERO):
    """All four feet, from the right side's offsets."""
    return both({
        "FrontFoot.R:reach": front, "HindFoot.R:reach": hind, "FrontFoot.R": front_turn, "HindFoot.R": hind_turn})


def ears(lift, back=0):
    return both({"Ear.R": (0, back, lift)})


def wag(phase, cycles, degrees):
    return {"Tail": (0, degrees * wave(phase, cycles), 0.7 * degrees * wave(phase, cycles))}


class Quadruped(Rig):
    """Joints are in the model's space, the right one of each pair: `front` and `hind` are the tops of the
    legs. `belly` is the clearance under the body, and `mouth` the point that eats."""
    def __init__(self, path, body, belly, head, mouth, jaw, ear, tail, front, hind, ankle, neck=None):
        super().__init__(path)
        self._belly, self._mouth, self._leg = belly, mouth, front[1] - ankle
        self.bone("Body", None, body, tip=(0, body[1], front[2]))
        if neck:
            self.bone("Neck", "Body", neck)
        self.bone("Head", "Neck" if neck else "Body", head, tip=mouth)
        self.bone("Jaw", "Head", jaw)
        self.pair("Ear", "Head", ear)
        self.bone("Tail", "Body", tail)
        for end, (x, y, z), bend in (("Front", front, 1), ("Hind", hind, -1)):
            self.pair(end + "Leg", "Body", (x, y, z))
            self.pair(end + "Shin", end + "Leg", (x, (y + ankle) / 2, z + 0.05 * bend * self._leg))
            self.pair(end + "Foot", end + "Shin", (x, ankle, z))
            self.limb(end + "Foot", (0, 0, bend))

    def add_legs(self, radii, colour, foot, haunch=1.2, sides=7, steps=1):
        """`radii` are at the top, the knee and the ankle. `foot` stands on the origin."""
        for end, bulk in (("Front", 1), ("Hind", haunch)):
            top, knee, ankle = (self.bones[f"{end}{joint}.R"].at for joint in ("Leg", "Shin", "Foot"))
            leg = limb([top, knee, ankle * Vector((1, 0.5, 1))], [radii[0] * bulk, *radii[1:]], colour, sides, steps)
            self.blend(leg, [end + "Leg", end + "Shin"], 0.1 * self._leg)
            self.attach(foot.placed((ankle.x, 0, ankle.z)), end + "Foot")

    def sunk(self, share):
        """The body lowered by a share of the legs' length."""
        return {"Body:move": (0, -share * self._leg, 0)}

    def breathing(self, phase, cycles):
        return self.sunk(0.02 + 0.012 * wave(phase, cycles))

    def idle(self, phase, seconds=4):
        glance = plateau(phase, 0.1, 0.42, 0.1) - plateau(phase, 0.52, 0.88, 0.1)
        return add(
            STAND, self.breathing(phase, 2), wag(phase, 3, 18), blink(phase, 0.44, seconds), {
                "Head": (2 * wave(phase, 2, 0.2), 20 * glance, 7 * glance),
                "Ear.R": (0, 0, 30 * pulse(phase, 0.3, 0.36)), "Ear.L": (0, 0, -30 * pulse(phase, 0.74, 0.8))})

    def add_gait(self, name, speed, seconds, landings, extra=lambda _: {}):
        """A foot stays down for as long as its leg can reach, so that it never slides."""
        stride = speed * seconds
        duty = min(0.95 * self._leg / stride, 0.7)
        is_gallop = landings is GALLOP

        def motion(phase):
            steps = [
                step(foot, phase - landing, stride, duty, (0.36 if is_gallop else 0.2) * self._leg, 30)
                for foot, landing in zip(FEET, landings)]
            if is_gallop:
                rock = wave(phase, lag=0.38)
                body = add(self.sunk(0.08 - 0.1 * wave(phase, lag=0.12)), ears(25 * wave(phase, lag=0.3), 30),
                           {"Body": (8 * rock, 0, 0), "Head": (4 - 10 * rock, 0, 0), "Tail": (30 + 20 * rock, 0, 0)})
            else:
                body = add(
                    self.sunk(0.105 + 0.025 * wave(phase, 2, -0.1)), ears(10 * wave(phase, 2, 0.3)), wag(phase, 1, 16),
                    {
                        "Body": (0, 2 * wave(phase, lag=0.25), 2.5 * wave(phase)),
                        "Head": (3.5 * wave(phase, 2, 0.15), -3 * wave(phase, lag=0.25), -2 * wave(phase))})
            return add(*steps, body, extra(phase))

        self.clip(name, seconds, motion)

    def bowed(self, height):
        """Standing with the mouth as near to `height` as the animal can stoop."""
        lowest = add(STAND, self.sunk(0.3),
                     {"Body": (17, 0, 0), "Head": (42, 0, 0), "Head:move": (0, -0.3 * self._leg, 0.22 * self._leg)})
        stoops = (mix(STAND, lowest, i / 40) for i in range(41))
        return min(stoops, key=lambda pose: abs(self.locate("Head", self._mouth, pose).y - height))

    def add_eating(self, height, wags=3, name="Eat"):
        """Tugs at the food, then lifts the head to chew."""
        down, up = self.bowed(height), self.bowed(height + 0.5 * self._leg)

        def motion(phase):
            chewing = plateau(phase, 0.55, 1, 0.14)
            return add(
                mix(down, up, chewing), wag(phase, wags, 22), ears(8 * wave(phase, 4)), {
                    "Head": (5 * wave(phase, 6) * (1 - chewing), 6 * wave(phase, 2), 0),
                    "Jaw": (9 + 9 * wave(phase, 9), 7 * wave(phase, 9, 0.25), 0)})

        self.clip(name, 3, motion)

    def add_drinking(self, height):
        """Laps steadily, with the eyes shut in bliss."""
        down = add(self.bowed(height), EYES_SHUT, ears(-12, 15))
        self.clip(
            "Drink", 1.6, lambda phase: add(down, wag(phase, 1, 14), {
                "Head": (2.5 * wave(phase, 5), 0, 0), "Jaw": (10 + 10 * wave(phase, 5, 0.2), 0, 0)}))

    def lying(self):
        """On the belly, with the legs stretched out ahead."""
        return add(
            feet((0, 0.06 * self._leg, 0.85 * self._leg), (0.35 * self._leg, 0.06 * self._leg, 0.8 * self._leg),
                 (-40, 0, 0), (-40, 25, 0)), {"Body:move": (0, -1.05 * self._belly, 0)})

    def add_sleeping(self, droop):
        """`droop` is the nod, in degrees, that rests the chin."""
        def motion(phase):
            swell = 1 + 0.025 * wave(phase)
            return add(
                self.lying(), EYES_SHUT, ears(-15), {
                    "Body:scale": (swell, swell, 1), "Head": (droop - 2.5 * wave(phase), 16, -10),
                    "Head:move": (0, -0.25 * self._leg, 0.08 * self._leg), "Jaw": (4 - 4 * wave(phase), 0, 0),
                    "Tail": (0, 55, -65)})

        self.clip("Sleep", 3.2, motion)
