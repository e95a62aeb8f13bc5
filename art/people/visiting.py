"""What visitors do, and how anyone takes a knock."""
from gestures import *

OFFERED = Hand((0.16, 1.2, 0.46), (0, 0.05, 1), UP, 0.1)
ASKING = dict(hips=(0, -0.05, -0.04), pelvis=(10, 0, 0), torso=(8, -10, 0), head=(0, 8, -8), r=OFFERED, l=ON_HIP)


def watching(rig):
    pointing = Hand((0.24, 1.45, 0.51), palm=DOWN, curl=1, points=True)
    loop(rig, "Talking Cycle", 6,
         key(0, l=ON_HIP, hips=(-0.03, -0.02, 0), pelvis=(0, 0, -3), torso=(0, 0, 4)),
         key(0.45, r=Hand((0.26, 1.4, 0.22), curl=1, points=True), torso=(-4, 8, 2)),
         key(0.75, r=pointing, torso=(9, -14, 0), head=(0, 12, 0)),
         key(1.0, r=Hand((0.24, 1.45, 0.4), palm=DOWN, curl=1, points=True)),
         key(1.2, r=pointing),
         key(1.8, head=(-4, -35, 4), torso=(3, -18, 0)),
         *repeat(2.3, 3.6, 2, dict(r=Hand((0.3, 1.25, 0.33), palm=(-0.6, 0.8, 0), curl=0.1), head=(-5, -28, 0)),
                 dict(r=Hand((0.38, 1.14, 0.3), palm=UP, curl=0.1), head=(7, -24, -5))),
         key(4.1, hands=SHRUG, hips=(0.03, -0.02, 0), pelvis=(0, 0, 3), torso=(-5, 0, -4), head=(-5, 0, 10)),
         key(4.5, head=(0, 0, 7)),
         key(5.0, r=HANGING, l=ON_HIP, head=(10, 0, 0), torso=(2, 0, 0)),
         key(5.3, head=(-3, 0, 0)), key(5.6, head=(8, 0, 0)))
    once(rig, "Zoo Greetings",
         key(0), key(0.12, torso=(6, 0, 0), hips=(0, -0.05, 0)),
         key(0.24, r=Hand((0.42, 1.4, 0.28), curl=0), hips=(0.02, -0.012, 0), head=(-4, 0, -10), l=ON_HIP),
         *repeat(0.36, 1.1, 3, *waving()), key(1.467, STANDING))


def giving_and_eating(rig):
    once(rig, "Give",
         key(0), key(0.25, torso=(-6, 10, 0), r=Hand((0.28, 1.15, 0.16), palm=UP)),
         key(0.55, ASKING, torso=(13, -14, 0), r=Hand((0.15, 1.25, 0.5), FORWARD, UP, 0)), key(1, ASKING))
    loop(rig, "Give Loop", 1.2, key(0, ASKING),
         *repeat(0.25, 0.85, 2, dict(r=Hand((0.16, 1.24, 0.43), (0, 0.4, 1), UP, 0.75), head=(5, 8, -11)),
                 dict(r=OFFERED, head=(0, 8, -8))))
    once(rig, "GiveEnd",
         key(0, ASKING), key(0.25, r=Hand((0.14, 1.38, 0.32), palm=BACK, curl=0.8), head=(14, 8, 0), torso=(0, 0, 0)),
         key(0.55, STANDING, r=Hand((0.3, 1.0, 0.06), curl=0.8), head=(12, 20, 0)),
         key(0.8, hips=(0, -0.13, 0), torso=(8, 0, 0), head=(0, 0, 0), hands=GUARD),
         key(1.02, hips=(0, 0.09, 0), torso=(-8, 0, 0), head=(-12, 0, 0), feet=Foot(lift=0.04, pitch=35),
             hands=CHEERING),
         key(1.25, hips=(0, -0.08, 0), feet=Foot(), hands=GUARD, torso=(3, 0, 0)),
         key(1.55, STANDING, head=(14, 0, 0)), key(2, STANDING))
    once(rig, "Eat",
         key(0), key(0.25, hands=AT_MOUTH, head=(10, 0, 0), torso=(7, 0, 0)),
         key(0.45, head=(-12, 0, 0), torso=(-4, 0, 0)),
         key(0.7, l=ON_HIP, r=Hand((0.27, 1.33, 0.27), curl=0.5), torso=(0, 0, 0)),
         *repeat(0.85, 1.75, 3, *chewing()),
         key(2.0, head=(-22, 0, 0), torso=(-8, 0, 0), r=ON_BELLY),
         key(2.2, head=(12, 0, 0), torso=(5, 0, 0), hips=(0, -0.05, 0)), key(2.683, STANDING, r=ON_BELLY))
    once(rig, "Applause",
         key(0), key(0.2, clapping(1.4)[0], torso=(-5, 0, 0), head=(-7, 0, 6)),
         *repeat(0.33, 1.1, 3, *clapping(1.4)[::-1]), key(1.24, clapping(1.4)[1], head=(-7, 0, -7)),
         *repeat(1.38, 1.85, 2, *clapping(1.4)), key(2.35, STANDING))
    retching = dict(hips=(0, -0.17, -0.14), pelvis=(30, 0, 0), torso=(28, 0, 0), head=(-26, 0, 0), hands=ON_KNEE)
    once(rig, "Puke",
         key(0), key(0.22, r=AT_MOUTH, l=ON_BELLY, torso=(-14, 0, 0), head=(-8, 0, 0), rf=WIDE),
         key(0.48, retching, lf=WIDE),
         *repeat(0.75, 2.3, 3, dict(hips=(0, -0.12, -0.12), pelvis=(22, 0, 0), torso=(30, 0, 0), head=(0, 0, 0)),
                 retching),
         key(2.65, hips=(0, -0.06, 0), pelvis=(6, 0, 0), torso=(8, 0, 6), head=(0, -15, 0), r=AT_MOUTH, l=ON_BELLY),
         key(3.133, r=Hand((0.42, 1.3, 0.2)), torso=(10, 0, -5), head=(4, 10, -6)))


def teasing(rig):
    def pounding(sway):
        return dict(r=Hand((0.22, 1.4, 0.58), palm=IN, curl=1, on=None), l=Hand((0.3, 1.72, 0.12), curl=1),
                    torso=(10, -16, 0), head=(-8, 12, 0), hips=(0, -0.06 - sway, 0.04), rf=Foot(0.16, -0.12),
                    lf=Foot(0.16, 0.14))
    stance = dict(rf=Foot(0.16, -0.12), lf=Foot(0.16, 0.14))
    loop(rig, "CageHits", 1.8,
         *repeat(0, 0.75, 2, pounding(0), {**mirrored(pounding(0.02)), **stance}),
         key(1.15, hands=CHEERING, torso=(-14, 0, 0), head=(-8, 0, 0), hips=(0, -0.03, -0.03)),
         key(1.33, hands=Hand((0.18, 1.3, 0.6), palm=IN, curl=1, on=None), torso=(20, 0, 0), hips=(0, -0.13, 0.05)),
         key(1.52, torso=(15, 0, 0), hips=(0, -0.1, 0.04)))

    ape = dict(hips=(0, -0.2, -0.06), pelvis=(18, 0, 0), torso=(-22, 0, 0), head=(-6, 0, 0), feet=Foot(0.26, yaw=35))
    thump = dict(r=Hand((0.14, 1.3, 0.22), palm=BACK, curl=1, flare=55), l=Hand((0.4, 1.36, 0.33), curl=1, flare=45))
    flexing = Hand((0.5, 1.62, 0.06), palm=IN, curl=1, flare=20)
    stomp = dict(hips=(0.12, -0.15, -0.04), torso=(-14, 0, -12), rf=Foot(0.26, yaw=35), lf=Foot(0.34, lift=0.3, yaw=45))
    landed = dict(hips=(0, -0.3, -0.08), torso=(0, 0, 0), head=(-16, 0, 0), feet=Foot(0.26, yaw=35))
    loop(rig, "Teasing Gorilla", 2.6,
         key(0, ape, thump), *repeat(0.15, 1.2, 4, mirrored(thump), thump),
         key(1.55, stomp, hands=flexing), key(1.75, landed), key(2.1, mirrored(stomp)), key(2.3, landed))

    def wiggle(way):
        return dict(hips=(0.11 * way, -0.15, 0.13), pelvis=(36, 180 - 20 * way, 10 * way),
                    torso=(-8, 25 + 16 * way, -8 * way), head=(-18, 60, 0))
    spinning = dict(hips=(0, 0.14, 0), pelvis=(0, 90, 0), rf=Foot(0, -0.15, 0.18, 20, 98),
                    lf=Foot(0, 0.15, 0.18, 20, -82))
    about = dict(rf=Foot(-0.18, yaw=195), lf=Foot(-0.18, yaw=-165))
    once(rig, "Ass Showing",
         key(0), key(0.18, hips=(0, -0.17, 0), pelvis=(10, -15, 0), hands=GUARD),
         key(0.36, spinning),
         key(0.54, about, hips=(0, -0.2, 0.04), pelvis=(18, 180, 0), hands=ON_HIP),
         *repeat(0.8, 3.2, 6, wiggle(1), wiggle(-1)),
         key(3.42, hips=(0, -0.2, 0.02), pelvis=(12, 188, 0), torso=(0, 0, 0), head=(0, 0, 0), hands=GUARD),
         key(3.6, spinning),
         key(3.78, STANDING, hips=(0, -0.13, 0)), key(4, STANDING))

    def antlers(way, curl):
        return dict(hands=Hand((0.25, 1.63, 0.04), (0.45, 1, curl * 0.8), FORWARD, curl, "Head", 40),
                    hips=(0.05 * way, -0.09, -0.07), pelvis=(16, 0, 4 * way), torso=(6, 0, -13 * way),
                    head=(-20, 0, -10 * way), feet=WIDE)
    loop(rig, "TeasingEarsPalms", 1.2, *(key(0.15 * i, antlers(sin(pi * i / 4), 0.55 * (i % 2))) for i in range(8)))

    def poke(reach, x=0.2):
        return dict(r=Hand((x, 1.12, reach), (0, -1, 0.1), IN, 1, None), torso=(6 + 18 * reach, 10 - 55 * reach, 0),
                    hips=(0, -0.12, 0.25 * reach - 0.05), head=(0, 40 * reach - 5, 0))
    loop(rig, "TeasingStick", 2,
         key(0, poke(0.15, 0.3), prop=1, l=ON_HIP, rf=Foot(0.14, 0.26), lf=Foot(0.16, -0.2, yaw=30)),
         key(0.16, poke(0.68)), key(0.42, poke(0.22, 0.3)), key(0.58, poke(0.68)),
         *repeat(0.8, 1.55, 3, poke(0.55, 0.02), poke(0.55, 0.38)))


def aftermath(rig):
    loop(rig, "Regret", 3,
         key(0, torso=(14, 0, 0), head=(20, 0, 0), hips=(0, -0.04, -0.02), hands=Hand((0.3, 0.92, 0.14))),
         key(0.35, torso=(-5, 0, 0), head=(-14, 0, 0), r=Hand((0.25, 1.62, 0.36), UP, BACK, 0)),
         key(0.55, r=OVER_EYE, l=ON_HIP, torso=(16, 0, 0), head=(22, 0, 0)),
         *repeat(0.9, 2.1, 2, dict(head=(24, 20, 0), torso=(17, 6, 0)), dict(head=(24, -20, 0), torso=(17, -6, 0))),
         key(2.55, torso=(2, 0, 0), head=(4, 0, 0), hands=HANGING))
    loop(rig, "Wonder", 3,
         key(0, head=(0, -40, 0), torso=(0, -14, 0)), key(0.3, head=(-4, 42, 0), torso=(0, 14, 0)),
         key(0.6, head=(-4, 38, 0), r=Hand((0.4, 1.4, 0.22)), l=ON_HIP),
         *repeat(0.85, 1.6, 3, dict(r=ON_HEAD, head=(6, 0, -13), torso=(0, 0, 4)),
                 dict(r=Hand((0.25, 1.74, 0.0), (-0.4, 0.9, 0), IN, 0.6, "Head", 45))),
         key(2.0, hands=SHRUG, head=(-6, 0, 13), torso=(-6, 0, 0), hips=(0, -0.05, 0)),
         key(2.45, head=(-2, 0, 9), hips=(0, -0.012, 0)))

    def tantrum(rubs):
        return dict(rf=Foot(0.2, 0.6, 0.42, -70, 15), lf=Foot(0.2, 0.88, 0.01, -55, 15), torso=(14, 9, 0),
                    head=(14, 16, 0), r=Hand((0.1, 1.61, 0.24), (-0.4, 1, 0), BACK, 1, "Head", 30),
                    l=Hand((0.12, 1.57, 0.25), (-0.1, 1, 0), BACK, 1, "Head", 45) if rubs
                    else Hand((0.66, 1.35, -0.08), curl=1))
    loop(rig, "Lies Cries", 2.4,
         key(0, SUPINE, tantrum(True)), *repeat(0.24, 0.96, 2, mirrored(tantrum(True)), tantrum(True)),
         *repeat(1.24, 2.14, 2, mirrored(tantrum(False)), tantrum(False))[:-1],
         key(2.17, mirrored(tantrum(True))))


def pain(rig):
    def flinch(name, way):
        once(rig, name, key(0),
             key(0.1, torso=(-20, 28 * way, -10 * way), head=(-22, 35 * way, -14 * way),
                 hands=Hand((0.48, 1.25, 0.25), curl=0)),
             key(0.36, {"r" if way > 0 else "l": ON_CHEEK}, torso=(12, 10 * way, 0), head=(12, 12 * way, 0)),
             key(0.62, {"l" if way > 0 else "r": HANGING}, torso=(6, -4 * way, 0), head=(4, -12 * way, 0)),
             key(1, STANDING))
    flinch("HitReactionRight", 1)
    flinch("HitReactionLeft", -1)
    once(rig, "PainFaceIdle",
         key(0), key(0.12, torso=(-18, 0, 0), head=(-24, 0, 0), hands=Hand((0.36, 1.42, 0.3), curl=0)),
         key(0.35, hands=OVER_EYE, torso=(24, 0, 0), head=(14, 0, 0)),
         *repeat(0.7, 2.4, 3, dict(torso=(22, 22, -6), head=(10, 14, 0)), dict(torso=(8, -22, 6), head=(-8, -14, 0))),
         key(2.85, l=HANGING, r=ON_CHEEK, torso=(5, 0, 0), head=(4, 10, -8)), key(3.2, head=(0, -10, 0)),
         key(3.633, STANDING))

    seat = Hand((0.22, 0.98, -0.16), (-0.3, -1, -0.1), (-0.7, 0, 0.7), 0.2, "Hips", -10)
    hop = dict(hips=(0.04, 0.03, 0.07), rf=Foot(pitch=30), lf=Foot(0.14, -0.2, 0.26, 60), head=(-14, 25, 0))
    crouch = dict(hips=(0, -0.08, 0.05), feet=Foot())
    once(rig, "PainAss",
         key(0), key(0.2, hips=(0, 0.38, 0.1), pelvis=(-14, 0, 0), torso=(-18, 0, 0), head=(-14, 0, 0), hands=FLUNG,
                     feet=Foot(0.2, -0.2, 0.46, 55)),
         key(0.45, crouch, hands=seat, pelvis=(-6, 0, 0), torso=(-12, 0, 0)),
         *repeat(0.62, 1.15, 1, hop, crouch, mirrored(hop), crouch),
         *repeat(1.35, 1.9, 2, dict(hips=(0.04, -0.04, 0), torso=(-4, 30, 0), head=(16, 50, 0)),
                 dict(hips=(-0.03, -0.04, 0), torso=(-4, 22, 0))),
         key(2.3, STANDING))

    knock_kneed = dict(feet=Foot(0.2, yaw=-28), hands=Hand((0.1, 1.04, 0.25), (-0.7, -0.6, 0), BACK, 0.5, "Hips", 20))
    once(rig, "PainGroin",
         key(0), key(0.14, hips=(0, 0.08, -0.14), pelvis=(22, 0, 0), torso=(14, 0, 0), head=(-28, 0, 0),
                     feet=Foot(0.16, lift=0.08, pitch=25), hands=Hand((0.42, 1.15, 0.3), curl=0)),
         key(0.4, knock_kneed, hips=(0, -0.2, -0.14)), key(0.75, head=(-34, 0, 0)),
         *repeat(1.15, 2.3, 3, dict(hips=(0.04, -0.33, -0.16), pelvis=(26, 8, 0), torso=(28, 0, 6), head=(0, 12, 0)),
                 dict(hips=(-0.04, -0.3, -0.16), pelvis=(26, -8, 0), torso=(24, 0, -6), head=(-10, -12, 0))),
         key(2.75, hips=(0, -0.1, -0.05), pelvis=(10, 0, 0), torso=(12, 0, 0), head=(-8, 0, 0)), key(3.133, STANDING))

    once(rig, "HoldNose",
         key(0), key(0.25, torso=(10, 0, 0), head=(22, 0, 0), hands=Hand((0.45, 1.05, 0.15), curl=0)),
         key(0.4, head=(12, 0, 0)), key(0.52, head=(24, 0, 0)),
         key(0.8, r=PINCHING_NOSE, torso=(-16, 10, 0), head=(-14, 22, 0), hips=(0, -0.05, -0.06), rf=Foot(0.14, -0.22)),
         *repeat(1.0, 2.7, 5, dict(l=Hand((0.1, 1.5, 0.4), (-0.5, 0.8, 0.3), IN, 0), torso=(-14, 14, 0)),
                 dict(l=Hand((0.42, 1.45, 0.34), (0.5, 0.8, 0.3), IN, 0), torso=(-17, 6, 0))),
         key(3, hips=(0, -0.1, 0), torso=(0, 0, 0), head=(-8, 0, 0)))

    stamp = dict(hips=(-0.05, 0.01, 0), torso=(8, 18, -8), head=(16, 18, 0), rf=Foot(0.2, 0.14, 0.42, 10, 25),
                 lf=Foot(0.16, pitch=20), r=Hand((0.3, 1.0, 0.2), palm=DOWN, curl=0), l=FLUNG)
    down = dict(hips=(0, -0.12, 0), torso=(0, 0, 0), head=(-12, 0, 0), feet=Foot(0.16),
                hands=Hand((0.5, 1.35, 0.25), curl=0))
    loop(rig, "Fire Stamp", 0.6, *repeat(0, 0.45, 1, down, stamp, down, mirrored(stamp)))
