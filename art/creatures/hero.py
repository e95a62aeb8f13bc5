"""Quilo the otter. His clips are in hero_clips."""
from mathutils import Vector

from anatomy import Hide, add_eyes, limb, pebble
from hero_clips import add_clips
from kit import *
from kit.poses import smooth
from kit.rig import Rig

FUR = rgb("#b06c36")
BACK_FUR = rgb("#8f5229")
PAW = rgb("#5e361f")
BIB = rgb("#ffeccb")

SHOULDER, ELBOW, PALM = (0.155, 0.83, 0.02), (0.28, 0.70, 0.0), (0.33, 0.63, 0.17)
HIP, KNEE, ANKLE = (0.125, 0.42, 0.0), (0.14, 0.235, 0.045), (0.14, 0.06, 0.0)
TAIL = [(0, 0.42, -0.12), (0, 0.30, -0.30), (0, 0.22, -0.50), (0, 0.225, -0.69), (0, 0.33, -0.85)]
KNOT = Vector((0, 0.915, -0.155))


def skeleton():
    rig = Rig("hero/quilo")
    rig.bone("Hips", None, (0, 0.42, 0))
    rig.bone("Spine", "Hips", (0, 0.56, 0))
    rig.bone("Chest", "Spine", (0, 0.74, 0))
    rig.bone("Head", "Chest", (0, 0.95, 0.01), tip=(0, 1.25, 0.02))
    rig.pair("Ear", "Head", (0.18, 1.19, -0.01))
    rig.bone("Scarf", "Chest", KNOT)
    # The game turns this bone to aim what he carries, so no clip touches it.
    rig.bone("ArmAim", "Chest", SHOULDER)
    rig.pair("UpperArm", "Chest", SHOULDER)
    rig.bones["UpperArm.R"].parent = "ArmAim"
    rig.pair("Forearm", "UpperArm", ELBOW)
    rig.pair("Hand", "Forearm", PALM)
    rig.pair("Thigh", "Hips", HIP)
    rig.pair("Shin", "Thigh", KNEE)
    rig.pair("Foot", "Shin", ANKLE)
    rig.chain("Tail", "Hips", TAIL)
    rig.limb("Hand", (0.6, -0.6, -0.6))
    rig.limb("Foot", (0.15, 0, 1))
    return rig


def coat(p):
    """Darker down the spine, and darker still at the tail's tip and the ankles."""
    colour = mix(FUR, BACK_FUR, smooth(-p.z / 0.16) * smooth(1.3 - abs(p.x) / 0.13))
    return mix(colour, PAW, max(smooth((-p.z - 0.2) / 0.7), smooth((0.19 - p.y) / 0.12) * (p.z > -0.15)))


def add_body(rig):
    torso = lathe([(0, 0.27), (0.14, 0.29), (0.21, 0.38), (0.225, 0.48), (0.205, 0.62), (0.17, 0.77), (0.14, 0.88),
                   (0.12, 1.0)], FUR, 20, crease=180, scale=(1, 1, 0.9))
    leg = (ellipsoid((0.105, 0.15, 0.125), FUR, 14, 10, at=(0.135, 0.35, 0.015)) +
           tube([HIP, KNEE, (0.14, 0.03, 0)], [0.09, 0.076, 0.056], FUR, 12, 3))
    tail = tube([(0, 0.47, -0.02), *TAIL], [0.15, 0.145, 0.11, 0.088, 0.062, 0.016], FUR, 12, 4, scale=(1.12, 1, 1))
    body = fuse(Mesh(torso, leg.mirrored(), tail), FUR, 0.014, 1250, relax=14).paint(coat)
    belly = Hide(body).patch((0, 0.625, 0), (0.128, 0.26), BIB, sides=18, rings=4)

    def weights(p):
        side = ".R" if p.x > 0 else ".L"
        trunk = rig.nearness(p, ["Hips", "Spine", "Chest", "Head"], 0.07)
        shares = [(rig.nearness(p, ["Thigh" + side, "Shin" + side], 0.05), smooth(
            (0.46 - p.y) / 0.2) * smooth(abs(p.x) / 0.1) * smooth((p.z + 0.2) / 0.1)),
                  (rig.nearness(p, ["Tail1", "Tail2", "Tail3", "Tail4"], 0.08), smooth((-p.z - 0.12) / 0.17) * smooth(
                      (0.6 - p.y) / 0.12))]
        shares.append((trunk, max(1 - shares[0][1] - shares[1][1], 0)))
        return {bone: share * weight / sum(group.values()) for group, share in shares for bone, weight in group.items()}

    rig.weigh([body, belly], weights)


def add_limbs(rig):
    arm = limb([SHOULDER, ELBOW, PALM], [0.066, 0.055, 0.047], FUR)
    rig.blend(arm.paint(lambda p: mix(FUR, PAW, (p.z - 0.07) / 0.1)), ["UpperArm", "Forearm"], 0.04)
    fingers = [pebble((0.022, 0.021, 0.034), PAW, at=(-0.008, y, 0.052)) for y in (-0.032, 0, 0.032)]
    thumb = pebble((0.03, 0.021, 0.022), PAW, at=(-0.048, 0.028, 0.015))
    rig.attach(Mesh(ellipsoid((0.056, 0.06, 0.062), PAW, 8, 5), fingers, thumb).move(PALM), "Hand")
    toes = [pebble((0.029, 0.03, 0.04), PAW, at=(x, -0.012, 0.1 - abs(x) * 0.4)) for x in (-0.046, 0, 0.046)]
    sole = disc(0.042, rgb("#d99a86"), 8, at=(0, -0.041, 0), rot=(180, 0, 0), scale=(1, 1, 1.5))
    foot = ellipsoid((0.074, 0.048, 0.118), PAW, 10, 5).deform(lambda p: (p.x, max(p.y, -0.039), p.z))
    rig.attach(Mesh(foot, toes, sole).placed((0.145, 0.042, 0.045), (0, 8, 0)), "Foot")


def add_head(rig):
    skull = ellipsoid((0.228, 0.195, 0.205), FUR, 18, 11, at=(0, 1.115, 0.015))
    skull.deform(lambda p: (p.x * (1 + 0.45 * (1.115 - p.y)), p.y, p.z)).paint(coat)
    cheeks = Mesh(ellipsoid((0.2, 0.105, 0.17), BIB, 16, 10, at=(0, 1.025, 0.07)),
                  ellipsoid((0.1, 0.078, 0.1), BIB, 12, 8, at=(0.135, 1.045, 0.095)).mirrored(),
                  ellipsoid((0.075, 0.058, 0.075), BIB, 12, 8, at=(0.048, 1.065, 0.205)).mirrored())
    muzzle = fuse(cheeks, BIB, 0.009, 400, relax=10)
    face = Hide(skull, muzzle)
    add_eyes(rig, face, (0.092, 1.178, 0.18), 0.055, yaw=20, iris=rgb("#7a4418"), pupil=0.66, lid=BACK_FUR, droop=0.3,
             slant=10, gaze=(0, -14))

    nose = ellipsoid((0.047, 0.032, 0.033), rgb("#33201c"), 10, 5)
    nose.deform(lambda p: (p.x * (1 + 12 * p.y), p.y, p.z)).move((0, 1.106, 0.256))
    # One brow cocked and a grin that climbs the same side: he is up to something.
    brows = [
        face.line([(0.04, 1.25, 0), (0.09, 1.278, 0), (0.14, 1.25, 0)], [0.009, 0.016, 0.007], PAW, steps=2),
        face.line([(-0.035, 1.236, 0), (-0.09, 1.256, 0), (-0.14, 1.25, 0)], [0.011, 0.016, 0.007], PAW, steps=2)]
    lips = [
        face.line([(0, 1.046, 0), (0.045 * side, 1.024, 0), (0.11 * side, 1.03, 0), (0.165 * side, corner, 0)],
                  [0.005, 0.007, 0.007, 0.004], COCOA, steps=2) for side, corner in ((1, 1.078), (-1, 1.058))]
    mouth = [
        face.line([(0, 1.09, 0), (0, 1.046, 0)], 0.005, COCOA),
        face.patch((0.012, 1.008, 0), (0.058, 0.028), rgb("#6b1f24"), lift=0.003),
        face.patch((0.014, 0.994, 0), (0.032, 0.013), rgb("#f2788a"), sides=8, rings=1, lift=0.007),
        cylinder(0.002, 0.026, WHITE, 4, top=0.012, at=face.point((0.052, 1.012, 0), lift=0.006))]
    whiskers = Mesh(
        tube([(0.09, 1.07 + 0.013 * i, 0.245), (0.2, 1.078 + 0.03 * i,
                                                0.245), (0.31, 1.065 + 0.052 * i,
                                                         0.2)], [0.004, 0.0035, 0], WHITE, 3, caps=False)
        for i in (-1, 0, 1))
    tuft = [
        tube([(x, 1.28, 0.05), (1.5 * x, 1.29 + 0.6 * tall, 0.055), (2.6 * x, 1.29 + tall, 0.1)], [0.028, 0.019, 0],
             BACK_FUR, 5, caps=False) for x, tall in ((-0.026, 0.05), (0, 0.075), (0.026, 0.045))]
    rig.attach([skull, muzzle, nose, brows, lips, mouth, whiskers.mirrored(), tuft], "Head")
    ear = ellipsoid((0.058, 0.058, 0.03), BACK_FUR, 10, 5) + pebble(
        (0.034, 0.038, 0.014), rgb("#eda094"), at=(0.004, 0, 0.022))
    rig.attach(ear.placed((0.205, 1.21, -0.01), (0, 20, 0), 0.88), "Ear")


def add_scarf(rig):
    """Knotted at the nape, where the player sees it fly."""
    band = torus(0.138, 0.038, TEAL, 14, 5, at=(0, 0.905, 0.005), rot=(7, 0, 0))
    bib = ellipsoid((0.1, 0.085, 0.025), TEAL, 8, 4).deform(lambda p: (p.x * (1 + 9 * p.y), p.y, p.z - 4 * p.x**2))
    rig.attach([
        band,
        bib.placed((0, 0.835, 0.16), (-12, 0, 0)),
        ellipsoid(0.04, shade(TEAL, 0.8), 8, 4, at=KNOT - Vector((0, 0, 0.015)))], "Chest")
    end = tube([(0, 0, 0), (0, -0.06, -0.06), (0, -0.14, -0.1), (0, -0.22, -0.11)], [0.012, 0.02, 0.021, 0], TEAL, 6,
               caps=False, scale=(2.3, 1, 1)).gradient(1.35, 0.9)
    rig.attach([end.placed(KNOT, (0, 0, 28)), end.placed(KNOT, (8, 0, -24), 0.85)], "Scarf")


def quilo():
    rig = skeleton()
    for add_part in (add_body, add_limbs, add_head, add_scarf, add_clips):
        add_part(rig)
    return rig


if __name__ == "__main__":
    export_all(quilo)
