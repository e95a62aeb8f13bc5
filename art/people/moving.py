"""Getting about: gaits, getting up, and getting through the cage's bars."""
from math import cos, tau

from kit.poses import smooth

from gestures import *

WALK_SPEED, RUN_SPEED, BOXING_SPEED = 2.0, 5.0, 1.0
GAIT_KEYS = 48
# The way into the cage: a gap between bent bars, over a plinth, half way along the crossing.
CROSSING, GAP_HALF_WIDTH, PLINTH_HEIGHT = 2.2, 0.62, 0.28


def _stride(phase, stride, duty, lift, behind):
    """A foot that lands on its heel at phase 0, and moves back at ground speed until it leaves on its toes."""
    phase %= 1
    front = stride * duty / 2 - behind
    if phase < duty:
        share = phase / duty
        roll = 42 * smooth((share - 0.55) / 0.6) - 20 * (1 - smooth(share / 0.25))
        return Foot(0.1, front - stride * phase, 0, roll, 0)
    t = (phase - duty) / (1 - duty)
    z = front - stride * duty * (1 - smooth(t)) - stride * (1 - duty) * t * (1 - t) * (1 - 2 * t)
    return Foot(0.1, z, lift * sin(pi * t ** 0.75), 35 - 55 * smooth(t) + 110 * lift * sin(pi * t ** 0.6), 0)


def _gait(rig, name, seconds, speed, duty, lift, body, behind=0.07):
    """`body(phase, swing)` poses all but the feet; swing is 1 when the right foot is forward."""
    def pose(phase):
        right, left = (_stride(phase + lag, speed * seconds, duty, lift, behind) for lag in (0, 0.5))
        return key(phase * seconds, body(phase, cos(tau * phase)), rf=right, lf=left)
    loop(rig, name, seconds, *(pose(i / GAIT_KEYS) for i in range(GAIT_KEYS)))


def _walking(phase, swing):
    def arm(forward):
        return Hand((0.335 - 0.02 * forward, 0.925 + 0.075 * forward ** 2 + 0.03 * forward, 0.05 + 0.25 * forward),
                    curl=0.4)
    sway, dip = sin(tau * phase), cos(2 * tau * (phase - 0.03))
    return dict(hips=(0.018 * sway, -0.042 - 0.028 * dip, 0), pelvis=(2, -9 * swing, 3 * sway),
                torso=(1 + dip, 17 * swing, -4 * sway), head=(-3 + 2 * dip, -7 * swing, sway),
                r=arm(-swing), l=arm(swing))


def _running(phase, swing):
    def arm(forward):
        return Hand((0.29 - 0.07 * forward, 1.13 + 0.11 * forward ** 2 + 0.12 * forward, 0.13 + 0.25 * forward), curl=1)
    dip = cos(2 * tau * (phase - 0.13))
    return dict(hips=(0, -0.07 - 0.04 * dip, 0.04), pelvis=(11, -12 * swing, 0), torso=(4 + 3 * dip, 28 * swing, 0),
                head=(-13 + 3 * dip, -14 * swing, 0), r=arm(-swing), l=arm(swing))


def _fleeing_a_smell(phase, swing):
    fan = Hand((0.3 + 0.13 * sin(2 * tau * phase), 1.5, 0.36), palm=IN, curl=0)
    return {**_running(phase, swing), "torso": (-10, 10 * swing, 0), "head": (-14, 0, 0), "r": PINCHING_NOSE, "l": fan}


def _panicking(phase, swing):
    def arm(forward):
        return Hand((0.42 + 0.1 * forward, 1.8 - 0.05 * forward, 0.1), (forward, 1, 0), FORWARD, 0)
    return {**_running(phase, swing), "torso": (-14, 12 * swing, 5 * swing), "head": (-8, -8 * swing, 0),
            "r": arm(swing), "l": arm(-swing)}


def _shuffling(phase, swing):
    return dict(hips=(0.02 * sin(tau * phase), -0.07 - 0.02 * cos(2 * tau * phase), 0), torso=(8, 5 * swing, 0),
                head=(-4, 0, 0), hands=GUARD)


def gaits(rig):
    loop(rig, "Idle", 4,
         key(0, hips=(0.025, -0.016, 0), pelvis=(0, 0, 3), torso=(1, 0, -4), head=(0, 0, 2)),
         key(1, torso=(-3, 2, -4), head=(-1, 5, 1), hands=Hand((0.345, 0.905, 0.02))),
         key(2, hips=(-0.025, -0.016, 0), pelvis=(0, 0, -3), torso=(1, 0, 4), head=(1, 0, -2), hands=HANGING),
         key(3, torso=(-3, -2, 4), head=(-1, -5, -1), hands=Hand((0.345, 0.905, 0.02))))
    _gait(rig, "Walk", 0.8, WALK_SPEED, 0.52, 0.07, _walking)
    _gait(rig, "BoxingStep", 0.6, BOXING_SPEED, 0.55, 0.06, _shuffling, behind=0)
    for name, body in (("Run", _running), ("RunSmell", _fleeing_a_smell), ("RunPanic", _panicking)):
        _gait(rig, name, 0.6, RUN_SPEED, 0.27, 0.3, body, behind=0.1)


def _on_ground(x, z):
    return Hand((x, 0.05, z), (0.2, 0, 1), DOWN, 0, None)


def _prone(z):
    return dict(hips=(0, -0.78, z), pelvis=(90, 0, 0), torso=(0, 0, 0), head=(-25, 30, 0),
                feet=Foot(0.14, z - 1.04, pitch=80, yaw=0), hands=_on_ground(0.4, z + 0.48))


def getting_up(rig):
    dazed = (key(1.3, STANDING, hips=(0, -0.03, 0), torso=(-7, 0, 3), head=(-8, 14, 6)),
             key(1.43, torso=(2, 0, -2), head=(3, -12, -4)), key(1.6, STANDING))
    once(rig, "GetUpFront",
         key(0, _prone(0)),
         key(0.28, hips=(0, -0.62, -0.04), pelvis=(78, 0, 0), torso=(-12, 0, 0), head=(-20, 0, 0)),
         key(0.56, hips=(0, -0.38, -0.18), pelvis=(86, 0, 0), torso=(18, 0, 0), head=(-35, 0, 0),
             feet=Foot(0.14, -0.72, pitch=70, yaw=0), hands=_on_ground(0.3, 0.42)),
         key(0.82, hips=(0, -0.36, -0.2), pelvis=(48, 0, 0), rf=Foot(), r=Hand((0.2, 0.56, 0.2), on=None, flare=30),
             l=Hand((0.36, 1.0, 0.28))),
         key(1.08, hips=(0.02, -0.17, -0.06), pelvis=(24, 0, 0), torso=(14, 0, 0), head=(-10, 0, 0), lf=Foot(),
             hands=Hand((0.4, 0.98, 0.1))),
         *dazed)
    once(rig, "GetUpBack",
         key(0, SUPINE),
         key(0.2, pelvis=(-96, 0, 0), torso=(22, 0, 0), head=(22, 0, 0), feet=Foot(0.15, 0.72, 0.35, -70)),
         key(0.48, hips=(0, -0.78, -0.12), pelvis=(-25, 0, 0), torso=(30, 0, 0), head=(0, 0, 0),
             feet=Foot(0.17, 0.3, yaw=20), hands=Hand((0.33, 0.07, -0.22), (1, 0, 0), DOWN, 0, None)),
         key(0.78, hips=(0, -0.55, -0.16), pelvis=(22, 0, 0), torso=(28, 0, 0), head=(-28, 0, 0), rf=Foot(),
             hands=Hand((0.28, 1.35, 0.48), curl=0)),
         key(1.06, hips=(0, -0.18, -0.08), pelvis=(20, 0, 0), torso=(14, 0, 0), head=(-12, 0, 0), lf=Foot(),
             hands=Hand((0.42, 1.0, 0.12))),
         *dazed)


def _travelled(z, height=-0.012):
    return dict(root=z, hips=(0, height, z))


def cage_crossings(rig):
    """Both cover CROSSING metres straight ahead. That alone is root motion; the hips do the rising."""
    bars, plinth, end = CROSSING / 2, PLINTH_HEIGHT, CROSSING
    grip = Hand((GAP_HALF_WIDTH - 0.04, 1.5, bars - 0.08), (0.4, 0.3, 1), OUT, 0.8, None)
    paws = Hand((0.18, 1.3, 0.3), (0, -0.6, 1), DOWN, 0.4)
    arrived = key(3, STANDING, _travelled(end), feet=Foot(z=end))

    # Creeps up, steps into the gap, makes sure that nobody is looking, and hops down.
    once(rig, "Enter Cage",
         key(0),
         key(0.25, _travelled(0.08, -0.1), torso=(16, 0, 0), head=(-14, 0, 0), hands=paws,
             rf=Foot(z=0.3, lift=0.3, pitch=35)),
         key(0.5, _travelled(0.42, -0.14), rf=Foot(z=0.58), lf=Foot(pitch=40)),
         key(0.75, _travelled(0.58, -0.04), hands=grip, lf=Foot(z=0.62, lift=plinth + 0.2, pitch=20)),
         key(0.95, _travelled(0.72, 0), lf=Foot(z=bars - 0.05, lift=plinth), rf=Foot(z=0.58, pitch=35),
             pelvis=(14, 0, 0)),
         key(1.15, _travelled(0.92, plinth - 0.08), rf=Foot(z=0.72, lift=plinth + 0.12, pitch=35)),
         key(1.35, _travelled(bars - 0.05, plinth - 0.12), rf=Foot(z=bars - 0.05, lift=plinth), torso=(18, -18, 0),
             head=(-22, -45, 0)),
         key(1.55, head=(-22, -50, 0)), key(1.72, torso=(18, 18, 0), head=(-22, 50, 0)), key(1.9, head=(-22, 45, 0)),
         key(2.08, _travelled(bars - 0.02, plinth - 0.3), pelvis=(26, 0, 0), torso=(12, 0, 0), head=(-25, 0, 0)),
         key(2.33, _travelled(end - 0.5, plinth + 0.2), pelvis=(0, 0, 0), torso=(-6, 0, 0), head=(0, 0, 0), hands=FLUNG,
             feet=Foot(z=end - 0.5, lift=plinth + 0.35, pitch=25)),
         key(2.52, _travelled(end - 0.15, -0.08), feet=Foot(z=end)),
         key(2.66, _travelled(end - 0.1, -0.32), pelvis=(25, 0, 0), torso=(12, 0, 0), hands=paws),
         arrived)

    # Takes a run at it, trips over the plinth, lands flat, and gets up as if nothing had happened.
    once(rig, "Escape Cage",
         key(0),
         key(0.25, _travelled(-0.06, -0.15), pelvis=(10, 0, 0), torso=(8, 35, 0), head=(-10, 60, 0), hands=GUARD),
         key(0.5, _travelled(0.35, -0.12), pelvis=(20, 0, 0), torso=(5, -10, 0), head=(-18, 0, 0), rf=Foot(z=0.55),
             lf=Foot(pitch=45), r=HANGING),
         key(0.7, _travelled(0.75, -0.02), lf=Foot(z=0.68, lift=0.18, pitch=35), rf=Foot(z=0.55, pitch=40),
             hands=FLUNG),
         key(0.92, _travelled(1.4, 0.02), pelvis=(72, 0, 0), torso=(-18, 0, 0), head=(-35, 0, 0), hands=CHEERING,
             rf=Foot(z=0.55, lift=0.8, pitch=90, yaw=0), lf=Foot(z=0.65, lift=0.4, pitch=80, yaw=0)),
         key(1.18, _prone(end), root=end, head=(-40, 0, 0), feet=Foot(0.16, end - 0.8, 0.6, 130, 0)),
         key(1.32, hips=(0, -0.72, end + 0.05), pelvis=(98, 0, 0), torso=(-20, 0, 0),
             feet=Foot(0.16, end - 0.5, 0.75, 160, 0)),
         key(1.6, _prone(end + 0.05), feet=Foot(0.16, end - 0.85, plinth + 0.05, 110, 0)),
         key(1.95, hips=(0, -0.36, end - 0.1), pelvis=(86, 0, 0), torso=(16, 0, 0), head=(-35, 0, 0),
             feet=Foot(0.14, end - 0.66, pitch=65, yaw=0)),
         key(2.22, hips=(0, -0.34, end - 0.18), pelvis=(45, 0, 0), rf=Foot(z=end), hands=Hand((0.34, 1.0, 0.26))),
         key(2.48, _travelled(end, -0.06), pelvis=(6, 0, 0), torso=(8, 0, 0), head=(14, 0, 0), lf=Foot(z=end),
             hands=ON_BELLY),
         key(2.7, hands=Hand((0.36, 0.95, 0.16)), torso=(-5, 0, 0), head=(-8, 30, 0)),
         arrived)
