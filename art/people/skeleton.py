"""The one skeleton that every person shares."""
from kit import *
from kit.rig import Rig

SHOULDER, ELBOW, WRIST = Vector((0.22, 1.39, 0)), Vector((0.3, 1.13, 0)), Vector((0.37, 0.89, 0))
HIP, KNEE, ANKLE = Vector((0.1, 0.9, 0)), Vector((0.1, 0.49, 0)), Vector((0.1, 0.09, 0))
TRUNK = {"Root": 0, "Hips": 0.94, "Spine": 1.06, "Chest": 1.24, "Neck": 1.45, "Head": 1.53}

# Hands are modelled at the origin with the fingers down, the palm towards -x and the thumb forward.
HAND_TILT = (0, 0, 16)
KNUCKLES, GRIP = (0, -0.085, 0), (-0.03, -0.075, 0)

# What a person holds for one activity is part of the skin, shrunk inside the right fist, until a
# clip scales its bone up by this much. So no game code has to show or hide it.
PROP_BONES = ("Prop1", "Prop2", "Prop3")
PROP_GROWTH = 50


def on_hand(point):
    return WRIST + rotation(HAND_TILT) @ Vector(point)


def human_rig(name):
    rig, parent = Rig(f"people/{name}", occlusion=0), None
    for bone, height in TRUNK.items():
        rig.bone(bone, parent, (0, height, 0))
        parent = bone
    for bone, parent, at in (("UpperArm", "Chest", SHOULDER), ("Forearm", "UpperArm", ELBOW),
                             ("Hand", "Forearm", WRIST), ("Index", "Hand", on_hand(KNUCKLES)),
                             ("Fingers", "Hand", on_hand(KNUCKLES)), ("Thigh", "Hips", HIP), ("Shin", "Thigh", KNEE),
                             ("Foot", "Shin", ANKLE)):
        rig.pair(bone, parent, tuple(at))
    for bone in PROP_BONES:
        rig.bone(bone, "Hand.R", on_hand(GRIP))
    return rig


def skeleton():
    return human_rig("skeleton")


if __name__ == "__main__":
    export_all(skeleton)
