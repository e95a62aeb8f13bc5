"""What the staff and the police do. A `prop` is one of those that staff.py gives that person."""
from gestures import *

UPRIGHT_GRIP = dict(fingers=FORWARD, palm=IN, curl=0.9)  # the thumb, and so the prop, points up
BITING = Hand((0.13, 1.5, 0.25), (-1, 0.1, -0.1), BACK, 0.8, "Head", 15)
HOLDING_FOOD = Hand((0.22, 1.24, 0.33), (-0.4, 0, 1), (-1, 0, -0.4), 0.8)


def _bite(start, end):
    return (key(start, r=BITING, head=(8, 0, 0), torso=(6, 0, 0)), key(start + 0.18, head=(-3, 0, 0)),
            key(start + 0.42, r=HOLDING_FOOD, torso=(-2, 0, 0)), *repeat(start + 0.56, end, 2, *chewing()))


def _stoop(depth):
    return dict(hips=(0, -0.2 * depth, -0.14 * depth), pelvis=(32 * depth, 0, 0), torso=(22 * depth, 0, 0),
                head=(-12 * depth, 0, 0))


def mary(rig):
    def dart(z, y=1.62):
        return Hand((0.27, y, z), (0, 1, 0.3), IN, 0.7)
    aiming = dict(rf=Foot(0.1, 0.24), l=ON_HIP, torso=(4, -22, 0), head=(0, 20, 0), hips=(0, -0.04, 0.08))
    once(rig, "Merry_Darts",
         key(0), key(0.22, aiming, r=dart(0.28)), key(0.36, r=dart(0.34)),
         key(0.6, r=dart(0.04, 1.66), torso=(-8, -4, 0), head=(4, 4, 0)),
         key(0.7335, r=Hand((0.18, 1.6, 0.46), palm=DOWN, curl=0), torso=(12, -26, 0), head=(-8, 24, 0),
             hips=(0, -0.04, 0.16), lf=Foot(pitch=30)),
         key(0.95, r=Hand((0.18, 1.35, 0.5), (0, -0.6, 1), DOWN, 0.1)),
         key(1.467, r=SHADING_EYES, torso=(10, -8, 0), head=(-10, 8, 0), hips=(0, -0.04, 0.1), lf=Foot()))
    crouch = dict(hips=(0, -0.17, -0.03), torso=(12, 0, 0), head=(0, 0, 0), hands=GUARD, feet=Foot())
    leap = dict(hips=(0, 0.25, 0), torso=(-12, 0, 0), head=(-14, 0, 0), hands=CHEERING, feet=Foot(0.17, -0.2, 0.42, 60))
    once(rig, "Merry_Victory", key(0), *repeat(0.2, 1.0, 2, crouch, leap), key(1.25, crouch), key(1.633, STANDING))
    once(rig, "Merry_TakeCake",
         key(0), key(0.2, head=(0, -35, 0), r=Hand((0.25, 1.2, 0.22))),
         key(0.48, _stoop(0.4), r=Hand((0.15, 1.08, 0.6), on=None, **UPRIGHT_GRIP), l=BEHIND_BACK),
         key(0.56, prop=2), key(0.967, STANDING, prop=2, r=HOLDING_FOOD, head=(12, 8, 0)))
    once(rig, "Merry_EatCake",
         key(0, prop=2, r=HOLDING_FOOD), *_bite(0.3, 1.4), key(1.7, r=BITING, head=(8, 0, 0)),
         key(1.9, prop=0, head=(-10, 0, 0)), key(2.2, hands=ON_BELLY), *repeat(2.35, 2.9, 2, *chewing()),
         key(3.2, torso=(-10, 0, 0), head=(-14, 0, 8)), key(3.633, STANDING))
    loop(rig, "Merry_Eat", 1.9,
         key(0, prop=2, r=HOLDING_FOOD, l=Hand((0.14, 1.2, 0.33), (-0.5, 0, 1), UP, 0.1)), *_bite(0.35, 1.65))
    loop(rig, "Merry_Look", 5,
         key(0, hands=ON_HIP), key(0.6, _stoop(0.85), hands=ON_KNEE, head=(0, -28, 0)), key(1.2, head=(0, -22, 8)),
         key(1.7, head=(0, 30, 0), torso=(18, 10, 0)), key(2.3, head=(2, 24, -10)),
         key(2.9, STANDING, l=ON_HIP, r=AT_MOUTH, head=(10, 0, -9)), key(3.6, head=(6, 0, 8)),
         *repeat(4.0, 4.7, 2, dict(hands=ON_HIP, head=(14, 0, 0)), dict(head=(-2, 0, 0))))
    phone = Hand((0.5, 1.62, 0.36), (0.1, 1, 0.2), (-0.8, -0.1, -0.6), 0.35)
    once(rig, "Merry_Selfie",
         key(0), key(0.15, prop=1, r=Hand((0.3, 1.15, 0.25))),
         key(0.45, r=phone, l=ON_HIP, hips=(-0.06, -0.03, 0), pelvis=(0, 0, -7), torso=(-5, 0, 10), head=(-8, 25, 10)),
         key(0.85, head=(-8, 25, 13)),
         key(1.15, l=Hand((0.27, 1.57, 0.16), (0.3, 1, 0), FORWARD, 1, points=True), head=(-6, 28, -14),
             hips=(0.06, -0.03, 0), pelvis=(0, 0, 7), torso=(-5, 0, -8), lf=Foot(0.18, -0.3, 0.3, 80)),
         key(1.55, head=(-6, 28, -17)),
         key(1.9, STANDING, prop=1, r=Hand((0.15, 1.25, 0.3), (0, 0.5, 1), UP), head=(20, 5, 0)), key(2.133, prop=0))
    fruit = Hand((0.14, 1.48, 0.36), (-0.2, 0.6, 0.7), (0, 0.8, -0.6), 0.5)
    shelf = Hand((0.18, 0.95, 0.6), FORWARD, DOWN, 0.5, None)
    once(rig, "Merry_Tomato",
         key(0), key(0.4, _stoop(0.6), head=(8, -18, 0), l=ON_HIP), key(0.8, r=shelf, head=(8, 8, 0)), key(0.9, prop=3),
         key(1.35, STANDING, prop=3, l=ON_HIP, r=fruit, head=(4, 10, 12)), key(1.8, head=(4, 10, -12)),
         key(2.1, r=AT_MOUTH, head=(8, 0, 0)), key(2.45, r=fruit, head=(-16, 0, 0), torso=(-8, 0, 0)),
         key(2.95, _stoop(0.6), r=shelf), key(3.05, prop=0), key(3.633, STANDING))
    once(rig, "Merry_WaveHand",
         key(0), key(0.2, r=Hand((0.42, 1.4, 0.28), curl=0), l=AT_MOUTH, hips=(0, -0.08, 0)),
         key(0.34, waving()[1], hips=(0.02, 0.04, 0.03), feet=Foot(pitch=28), head=(-8, 0, -6)),
         *repeat(0.5, 1.1, 2, *waving()), key(1.467, STANDING))


def mechanic(rig):
    raised = dict(r=Hand((0.33, 1.7, 0.08), (0, 0.8, 0.6), IN, 1), torso=(-6, 16, 0), head=(6, -12, 0),
                  hips=(0, -0.04, 0))
    struck = dict(r=Hand((0.18, 1.2, 0.52), (0, -0.8, 0.7), IN, 1, None), torso=(13, -14, 0), head=(0, 10, 0),
                  hips=(0, -0.09, 0.02))
    loop(rig, "Mechanic_Hammer", 1.8,
         key(0, raised, prop=1, l=Hand((0.3, 1.45, 0.42), UP, FORWARD, 0, None), feet=WIDE),
         key(0.13, struck), key(0.42, raised), key(0.55, struck), key(0.95, raised, torso=(-14, 26, 0)),
         key(1.1, struck, torso=(20, -18, 0)), key(1.45, torso=(12, -8, 0), head=(4, 6, 14)))
    groove = dict(hips=(0.07, -0.12, 0), pelvis=(0, 10, 8), torso=(8, -12, -12), head=(16, 0, -6), rf=WIDE,
                  lf=Foot(0.2, pitch=-22, yaw=22), r=GUARD, l=Hand((0.42, 1.2, 0.24), curl=0.9))
    between = dict(hips=(0, -0.03, 0), pelvis=(0, 0, 0), torso=(-4, 0, 0), head=(-10, 0, 0), feet=WIDE)
    aloft = dict(r=Hand((0.5, 1.82, 0.1), curl=1, points=True), l=ON_HIP, head=(-14, 20, 0))
    across = dict(r=Hand((0.0, 1.08, 0.33), curl=1, points=True), l=ON_HIP)
    beats = (groove, mirrored(groove)) * 2 + ({**groove, **aloft}, {**mirrored(groove), **across}) * 2
    loop(rig, "Mechanic_Music", 4,
         *(k for i, beat in enumerate(beats) for k in (key(i / 2, beat), key(i / 2 + 0.25, between))))

    def spanner(turn):
        return dict(r=Hand((0.26 + 0.08 * turn, 1.02, 0.55 - 0.09 * turn), (-0.3 * turn, -0.7, 0.7), (-0.6, -0.6, -0.3),
                           1, None, 30), torso=(18, 8 * turn, 0))
    bent = key(0, _stoop(0.75), spanner(0), hips=(0, -0.08, -0.06), prop=2, feet=WIDE, head=(8, 0, 0),
               l=Hand((0.3, 1.0, 0.52), FORWARD, DOWN, 0.1, None, 25))[1]
    once(rig, "Mechanic_Tractor_In",
         key(0), key(0.25, prop=2, r=Hand((0.32, 1.35, 0.25), **UPRIGHT_GRIP), rf=WIDE, torso=(-5, 0, 0)),
         key(0.633, bent))
    loop(rig, "Mechanic_Tractor_Idle", 4,
         key(0, bent), *repeat(0.25, 2.0, 4, spanner(1), spanner(-1)),
         key(2.5, pelvis=(8, 0, 0), torso=(0, 0, 0), head=(10, 0, 12), l=ON_HEAD, r=HOLDING_FOOD),
         key(3.1, head=(10, 0, -10)), key(3.6, bent))
    once(rig, "Mechanic_Tractor_Out",
         key(0, bent), key(0.35, STANDING, lf=WIDE, torso=(-8, 0, 0),
                           l=Hand((0.02, 1.74, 0.22), IN, FORWARD, on="Head")),
         key(0.62, l=Hand((0.36, 1.68, 0.14)), lf=Foot(), head=(-8, 14, 0)), key(0.967, STANDING))

    pillow = Hand((0.17, 1.68, -0.11), (-1, 0.2, -0.3), FORWARD, 0.3, "Head", 70)
    asleep = key(0, SUPINE, hips=(0, -0.8, -0.4), head=(14, 10, 0), torso=(6, 0, 0), hands=pillow,
                 rf=Foot(0.14, 0.1), lf=Foot(0.12, 0.57, pitch=-65))[1]
    squat = dict(hips=(0, -0.5, -0.22), pelvis=(25, 0, 0), torso=(22, 0, 0), head=(-15, 0, 0), feet=Foot(),
                 hands=Hand((0.3, 1.25, 0.42)))
    seated = dict(hips=(0, -0.79, -0.4), pelvis=(-22, 0, 0), torso=(20, 0, 0), head=(0, 0, 0), rf=Foot(0.14, 0.1),
                  hands=Hand((0.42, 0.07, -0.45), OUT, DOWN, 0, None))
    once(rig, "Mechanic_Sleep_In",
         key(0), key(0.38, squat), key(0.68, seated),
         key(1.0, asleep, pelvis=(-70, 0, 0), torso=(14, 0, 0), hands=FLUNG), key(1.3, asleep))
    loop(rig, "Mechanic_Sleep", 3,
         key(0, asleep), key(1.3, hips=(0, -0.775, -0.4), torso=(-2, 0, 0), head=(6, 4, 0),
                             lf=Foot(0.12, 0.57, pitch=-85)),
         key(1.6, head=(4, 4, 0)))
    once(rig, "Mechanic_Sleep_Out",
         key(0, asleep), key(0.28, pelvis=(-62, 0, 0), hands=FLUNG), key(0.55, seated, hands=SHRUG),
         key(0.85, hands=CHEERING, torso=(0, 0, 8), head=(-18, 0, 0)),
         key(1.1, torso=(0, 0, -8)), key(1.35, seated, lf=Foot()), key(1.7, squat),
         key(2.05, STANDING, torso=(-10, 0, 0), hands=ON_HIP), key(2.3, STANDING))


def owner(rig):
    loop(rig, "Look", 5,
         key(0, l=ON_HIP, r=SHADING_EYES, torso=(8, 0, 0), head=(-8, 0, 0)),
         key(1.0, torso=(10, -26, 0), head=(-10, -24, 0), hips=(-0.04, -0.02, 0)), key(1.6, torso=(14, -28, 0)),
         key(3.1, torso=(10, 26, 0), head=(-10, 24, 0), hips=(0.04, -0.02, 0)), key(3.9, torso=(14, 28, 0)))
    loop(rig, "LookChill", 5,
         key(0, hands=BEHIND_BACK, torso=(-7, 0, 0), head=(6, 0, 0)),
         key(0.7, hips=(0, 0.03, 0.05), feet=Foot(pitch=20), head=(4, -24, 0)),
         key(1.5, hips=(0, -0.012, -0.03), feet=Foot(pitch=-10)),
         key(2.3, hips=(0, 0.03, 0.05), feet=Foot(pitch=20), head=(4, 24, 0)),
         key(3.1, hips=(0, -0.012, 0), feet=Foot()),
         *repeat(3.5, 4.5, 2, dict(head=(16, 6, 0)), dict(head=(0, 4, 0))))

    def digging(x, y):
        return dict(r=Hand((x, y, 0.5), (0, -0.9, 0.3), IN, 1, None))
    once(rig, "TakeTrash",
         key(0), key(0.45, _stoop(0.8), l=Hand((0.28, 0.92, 0.45), FORWARD, DOWN, 0.5, None, 30), **digging(0.15, 0.8)),
         *repeat(0.65, 1.35, 2, digging(0.02, 0.7), digging(0.22, 0.78)), key(1.5, prop=2),
         key(1.9, STANDING, prop=2, r=Hand((0.34, 1.3, 0.42), DOWN, IN, 1), l=PINCHING_NOSE, torso=(-10, 0, 6),
             head=(-6, -28, 0)),
         key(2.3, head=(-8, -34, 0)), key(2.633, STANDING, prop=2, r=Hand((0.42, 0.95, 0.05), DOWN, IN, 1)))
    once(rig, "ThrowTrash",
         key(0, prop=2), key(0.25, r=Hand((0.4, 1.0, -0.25), curl=1), torso=(12, 22, 0), hips=(0, -0.1, 0)),
         key(0.5, r=Hand((0.2, 1.42, 0.5), (0, -0.3, 1), DOWN, 1), torso=(0, -18, 0), hips=(0, -0.012, 0.03)),
         key(0.6, prop=0, r=Hand((0.2, 1.5, 0.48), palm=DOWN, curl=0)), key(0.967, STANDING))
    once(rig, "Dig",
         key(0), key(0.35, _stoop(1.1), prop=3, l=ON_KNEE, r=Hand((0.26, 0.85, 0.25), DOWN, IN, 1, None, 25)),
         *repeat(0.55, 1.2, 2, dict(r=Hand((0.14, 0.58, 0.48), (0, -1, -0.4), IN, 1, None, 15), torso=(30, -10, 0)),
                 dict(r=Hand((0.2, 0.8, 0.4), (0, -1, 0.5), IN, 1, None, 25), torso=(18, 4, 0))),
         key(1.8, STANDING, prop=3, r=HOLDING_FOOD))
    once(rig, "Feed",
         key(0, prop=3, r=HOLDING_FOOD), key(0.25, _stoop(0.4), l=ON_HIP, head=(10, 0, 0)),
         *repeat(0.45, 1.7, 3, dict(r=Hand((0.05, 1.2, 0.33), (-0.5, -0.5, 0.6), (-0.7, 0, -0.6), 1),
                                    torso=(10, -16, 0)),
                 dict(r=Hand((0.44, 1.15, 0.38), (0.2, -1, 0), (-0.8, -0.2, 0.4), 1), torso=(14, 14, 0))),
         key(2.133, STANDING))

    def mopping(x, z):
        """Both hands on a handle that runs from the right fist down to the ground at (x, z)."""
        top = Vector((0.12 + 0.1 * x, 1.16, z - 0.62))
        along = (Vector((x, 0, z)) - top).normalized()
        fingers = along.cross(Vector(FORWARD)).normalized()
        lower = top + along * 0.24 + fingers * 0.13
        return dict(r=Hand(tuple(top), tuple(fingers), tuple(along.cross(fingers) * -1), 1, None, 45),
                    l=Hand((-lower.x, lower.y, lower.z), (-1, -0.3, 0.3), (0, -0.5, -0.8), 1, None),
                    torso=(16, 30 * x, 0), hips=(0.1 * x, -0.08, 0.2 * (z - 0.9)), pelvis=(8, 0, 0),
                    head=(10, 15 * x, 0))
    once(rig, "Swab",
         key(0), key(0.35, mopping(0, 0.95), prop=1, rf=WIDE), key(0.6, mopping(0.3, 0.95), lf=WIDE),
         *repeat(1.0, 2.5, 2, mopping(-0.45, 0.95), mopping(0.35, 0.95)),
         *repeat(2.8, 4.0, 3, mopping(-0.1, 1.12), mopping(-0.1, 0.88)), key(4.3, rf=Foot()), key(4.633, STANDING))
    once(rig, "PlayBowling",
         key(0, hands=Hand((0.1, 1.25, 0.32), palm=UP, curl=0.5)),
         key(0.42, _stoop(0.9), r=Hand((0.32, 1.1, -0.4), curl=0.6), l=Hand((0.6, 1.3, 0.2), curl=0),
             lf=Foot(0.1, 0.35),
             hips=(0, -0.17, 0.05), head=(-35, 0, 0)),
         key(0.723, r=Hand((0.26, 0.42, 0.68), palm=FORWARD, curl=0.3, on=None), hips=(0, -0.38, 0.18),
             rf=Foot(-0.05, -0.45, pitch=55), pelvis=(42, 0, 0)),
         key(0.98, r=Hand((0.22, 1.72, 0.38), palm=BACK, curl=0.1), pelvis=(26, 0, 0), torso=(5, 0, 0),
             head=(-25, 0, 0)),
         key(1.22, hips=(0, -0.08, 0.12), pelvis=(10, 0, 0), rf=Foot(), l=HANGING),
         key(1.467, STANDING, r=SHADING_EYES, l=ON_HIP, torso=(8, 0, 0), head=(-8, 0, 0)))
    once(rig, "Clap",
         key(0), key(0.25, clapping()[0], torso=(-6, 0, 0)), *repeat(0.4, 2.2, 6, *clapping()[::-1]),
         key(2.5, r=CHEERING, l=ON_HIP, head=(-12, 0, 0)), key(2.75, r=GUARD, hips=(0, -0.1, 0), torso=(10, 0, 0)),
         key(3.3, STANDING))


def police(rig):
    loop(rig, "Eat_Donut", 2.667,
         key(0, prop=1, r=HOLDING_FOOD, l=ON_BELLY, head=(12, 10, 0), feet=WIDE, hips=(0, -0.02, 0)), *_bite(0.4, 1.7),
         key(2.1, torso=(-10, 0, 5), head=(-14, 0, 8), l=Hand((0.17, 1.04, 0.27), IN, BACK, 0.1, flare=25)))
    speaking = Hand((0.14, 1.46, 0.25), (-1, 0.2, 0), BACK, 0.9, "Head", 10)
    listening = Hand((0.24, 1.55, 0.02), (0, 0.4, -1), IN, 0.9, "Head")
    loop(rig, "Radio_Talk", 5,
         key(0, prop=2, r=speaking, l=ON_HIP, feet=WIDE, hips=(0, -0.02, 0)),
         *repeat(0.3, 1.2, 2, dict(head=(8, 8, 0)), dict(head=(-3, 4, 0))),
         key(1.7, l=Hand((0.55, 1.42, 0.38), palm=DOWN, curl=1, points=True), head=(0, -30, 0), torso=(0, -12, 0)),
         key(2.2, head=(5, -22, 0)), key(2.8, r=listening, l=ON_HIP, head=(0, 0, -12), torso=(0, 6, -4)),
         *repeat(3.2, 4.4, 2, dict(head=(12, 0, -12)), dict(head=(-2, 0, -10))))

    boxing = dict(r=GUARD, l=Hand((0.15, 1.45, 0.36), palm=IN, curl=1, flare=-5), torso=(9, 12, 0), head=(0, -10, 0))
    loop(rig, "FightPose", 0.8, key(0, boxing),
         key(0.4, r=Hand((0.16, 1.46, 0.33), palm=IN, curl=1, flare=-5), l=GUARD, torso=(13, 4, 4), head=(-3, -4, -3)))
    # The blow is counted half a second after the swing starts. It goes low, at an otter.
    wind_up = dict(r=Hand((0.47, 1.42, 0.14), curl=1, flare=30), l=GUARD, torso=(-4, 42, 0), head=(10, -34, 0))
    blow = dict(r=Hand((0.06, 1.05, 0.85), palm=DOWN, curl=1, on=None, flare=30), torso=(36, -38, 0), head=(-18, 30, 0))
    for name, side in (("PunchRight", dict), ("PunchLeft", mirrored)):
        once(rig, name, key(0, boxing), key(0.26, side(wind_up)), key(0.35, side(wind_up), head=(12, 0, 0)),
             key(0.48, side(blow)), key(0.62, side(blow)), key(1, boxing))

    def aim(y):
        return dict(r=Hand((0.06, y, 0.48), (0, -0.12, 1), IN, 0.9),
                    l=Hand((0.04, y - 0.04, 0.45), (-0.3, 0, 1), IN, 0.8))
    loop(rig, "PistolPose", 2, key(0, aim(1.38), torso=(6, 0, 0), head=(4, 0, -6)), key(1, aim(1.39), torso=(5, 0, 0)))
