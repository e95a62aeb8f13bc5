"""What is shown on top of a person: the bones of an electric shock, and the mark of an aimed-at slot."""
from kit import *
from skeleton import ANKLE, ELBOW, HIP, KNEE, SHOULDER, WRIST, human_rig, on_hand


def _long_bone(start, end, radius):
    ends = (start.lerp(end, 0.1), start.lerp(end, 0.9))
    return [tube(ends, radius, WHITE, 5)] + [ellipsoid(radius * 1.8, WHITE, 6, 4, at=end) for end in ends]


def x_ray():
    rig = human_rig("x_ray")
    skull = [ellipsoid(0.115, WHITE, at=(0, 1.71, 0.01)), box((0.12, 0.08, 0.11), WHITE, 0.02, at=(0, 1.59, 0.04))]
    sockets = [ellipsoid(0.032, BLACK, 6, 4, at=(x, 1.69, 0.102)) for x in (-0.045, 0.045)]
    rig.attach(skull + sockets, "Head")
    rig.blend([ellipsoid(0.028, WHITE, 5, 3, at=(0, 1.02 + 0.065 * i, -0.05)) for i in range(9)],
              ["Hips", "Spine", "Chest", "Neck"])
    rig.attach([torus(radius, 0.014, WHITE, 10, 4, at=(0, y, 0))
                for y, radius in ((1.2, 0.095), (1.265, 0.115), (1.33, 0.115))], "Chest")
    rig.attach(tube([(-0.19, 1.39, 0), (0.19, 1.39, 0)], 0.016, WHITE, 5), "Chest")
    rig.attach([ellipsoid((0.075, 0.06, 0.04), WHITE, 6, 4, at=(x, 0.96, 0)) for x in (-0.065, 0.065)], "Hips")
    for bone, start, end, radius in (("UpperArm", SHOULDER, ELBOW, 0.016), ("Forearm", ELBOW, WRIST, 0.014),
                                     ("Thigh", HIP, KNEE, 0.022), ("Shin", KNEE, ANKLE, 0.02)):
        rig.attach(_long_bone(start, end, radius), bone)
    rig.attach(ellipsoid((0.014, 0.05, 0.03), WHITE, 6, 4, at=on_hand((0, -0.06, 0))), "Hand")
    rig.attach(ellipsoid((0.03, 0.02, 0.09), WHITE, 6, 4, at=(0.1, 0.04, 0.05)), "Foot")
    return rig


def slot_marker():
    return Model("people/slot_marker", ellipsoid(0.07, rgb("#b8ffb0"), 10, 6).material("Glow"))


if __name__ == "__main__":
    export_all(x_ray, slot_marker)
