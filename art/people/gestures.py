"""Hands and stances that many clips share."""
from acting import *

ON_HIP = Hand((0.27, 1.04, 0.02), (-0.4, -0.7, 0.5), IN, 0.3, "Hips", 35)
BEHIND_BACK = Hand((0.1, 1.0, -0.21), (-0.8, -0.5, 0), BACK, 0.4, "Hips", 45)
ON_BELLY = Hand((0.19, 1.12, 0.24), (-0.8, -0.3, 0.4), BACK, 0.15, flare=25)
ON_KNEE = Hand((0.2, 0.68, 0.17), (-0.3, -0.7, 0.5), (0, -0.6, -0.8), 0.3, None, 30)
AT_MOUTH = Hand((0.1, 1.51, 0.25), (-0.6, 0.8, 0), BACK, 0.55, "Head")
PINCHING_NOSE = Hand((0.11, 1.58, 0.26), (-0.8, 0.6, -0.1), (-0.2, -0.4, -0.9), 0.6, "Head", 25)
ON_CHEEK = Hand((0.13, 1.53, 0.18), (0, 1, 0.05), (-0.6, 0, -0.8), 0.2, "Head")
OVER_EYE = Hand((0.09, 1.6, 0.23), (-0.2, 1, 0), BACK, 0.2, "Head")
SHADING_EYES = Hand((0.16, 1.76, 0.2), (-1, 0.15, 0.25), DOWN, 0.05, "Head", 25)
ON_HEAD = Hand((0.23, 1.79, 0.0), (-0.7, 0.7, 0), (-0.7, -0.7, 0), 0.3, "Head", 45)
SHRUG = Hand((0.45, 1.25, 0.22), (0.8, 0.1, 0.5), UP, 0.05, flare=-20)
GUARD = Hand((0.17, 1.41, 0.27), palm=(-0.8, 0, -0.5), curl=1, flare=-10)
FLUNG = Hand((0.52, 1.68, 0.1), palm=FORWARD, curl=0)
CHEERING = Hand((0.36, 1.87, 0.08), curl=1)

WIDE = Foot(0.2, yaw=22)
# Hips over the origin and legs ahead, lying face up.
SUPINE = dict(hips=(0, -0.8, 0), pelvis=(-90, 0, 0), torso=(0, 0, 0), head=(5, 0, 0),
              feet=Foot(0.17, 0.98, pitch=-70, yaw=10), hands=Hand((0.45, 0.95, -0.05)))


def clapping(height=1.32):
    """The hands apart, and together."""
    return (dict(hands=Hand((0.21, height + 0.03, 0.33), (0, 0.7, 0.7), IN, 0), hips=(0, -0.01, 0)),
            dict(hands=Hand((0.035, height, 0.33), (0, 0.7, 0.7), IN, 0), hips=(0, -0.045, 0)))


def waving():
    return (dict(r=Hand((0.56, 1.68, 0.12), (0.7, 0.7, 0), FORWARD, 0), torso=(-3, 0, 4)),
            dict(r=Hand((0.33, 1.8, 0.14), (-0.4, 0.9, 0), FORWARD, 0), torso=(-3, 0, 8)))


def chewing():
    return dict(head=(6, 0, 3)), dict(head=(-3, 0, -3))
