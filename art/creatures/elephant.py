"""The elephant who shares Quilo's cage and hands out quests."""
from anatomy import EYES_SHUT, Hide, add_eyes, pebble
from kit import *
from kit.poses import add, ease_out, plateau, smooth, wave
from quadruped import AMBLE, STAND, Quadruped, ears, feet

SKIN = rgb("#9fa9c9")
CREASE = rgb("#6f7799")
IVORY = rgb("#fff4dc")
TRUNK = [(0, 1.86, 1.2), (0, 1.6, 1.5), (0, 1.27, 1.6), (0, 0.97, 1.63), (0, 0.76, 1.76), (0, 0.78, 1.98)]


def add_body(rig):
    body = ellipsoid((0.84, 0.8, 1.02), SKIN, 20, 13, at=(0, 1.36, -0.28)).gradient(0.85, 1.05)
    hide = Hide(body)

    def cloth(half_length, drop, colour, lift):
        """Draped over the back, `drop` degrees down each side."""
        rows = [[
            hide.point((0, 1.36, -0.33 + half_length * (j / 3 - 1)), 90, 90 - drop * (i / 6 - 1), lift)
            for j in range(7)] for i in range(13)]
        quads = [(7 * i + j, 7 * i + j + 1, 7 * i + j + 8, 7 * i + j + 7) for i in range(12) for j in range(6)]
        return surface([point for row in rows for point in row], quads, colour, smooth=True)

    tassels = Mesh(
        pebble((0.045, 0.07, 0.045), GOLD, at=hide.point((0, 1.36, z), 90, -3, 0.03))
        for z in (-0.8, -0.49, -0.17, 0.14))
    badge = prism(star(0.19, 0.085), 0.03, YELLOW, at=hide.point((0, 1.36, -0.33), 90, 28, 0.05), rot=(-28, 90, 0))
    rig.attach([body, cloth(0.52, 89, GOLD, 0.022), cloth(0.44, 83, RED, 0.04), (tassels + badge).mirrored()], "Body")
    nails = [pebble((0.07, 0.075, 0.04), IVORY, at=(0, 0.07, 0.27)).rotate((0, yaw, 0)) for yaw in (-33, 0, 33)]
    foot = lathe([(0.27, 0), (0.29, 0.07), (0.265, 0.2), (0.2, 0.3)], SKIN, 12)
    rig.add_legs((0.32, 0.26, 0.24), SKIN, Mesh(foot, nails), haunch=1.12, sides=12, steps=2)
    rig.attach([
        tube([(0, 1.62, -1.2), (0, 1.5, -1.38), (0, 1.02, -1.44)], [0.06, 0.045, 0.03], SKIN, 6, 2),
        pebble((0.07, 0.14, 0.07), CREASE, at=(0, 0.93, -1.44))], "Tail")


def add_head(rig):
    links = rig.chain("Trunk", "Head", TRUNK)
    rig.socket("TrunkTip", links[-1], (0, 0.82, 2.06))
    head = fuse(
        Mesh(ellipsoid((0.6, 0.6, 0.56), SKIN, 20, 14, at=(0, 1.95, 0.78)),
             ellipsoid((0.3, 0.28, 0.3), SKIN, 12, 8, at=(0.3, 1.68, 0.95)).mirrored(),
             tube([(0, 1.92, 0.95), *TRUNK], [0.33, 0.28, 0.205, 0.16, 0.135, 0.12, 0.125], SKIN, 14, 4)), SKIN, 0.028,
        1150, relax=8).gradient(0.95, 1.1)
    face = Hide(head)
    wrinkles = [
        face.line([(-0.11, y - 0.02, 0), (0, y, 0), (0.11, y - 0.02, 0)], [0.004, 0.013, 0.004], CREASE, steps=2,
                  sides=3) for y in (1.76, 1.63, 1.5)]
    nostril = pebble((0.032, 0.05, 0.015), rgb("#b9718c"), at=(0.045, 0.782, 1.98))

    def weights(p):
        along = smooth((p.z - 1.22) / 0.2) if p.y > 1.3 else 1
        trunk = rig.nearness(p, links, 0.12)
        return {"Head": 1 - along, **{link: along * weight / sum(trunk.values()) for link, weight in trunk.items()}}

    rig.weigh([head, wrinkles, nostril.mirrored()], weights)
    add_eyes(rig, face, (0.27, 2.08, 1.2), 0.125, yaw=27, iris=rgb("#4a76b8"), pupil=0.62, lid=shade(SKIN, 0.85),
             droop=0.18, slant=-8, sides=12)
    brow = face.line([(0.15, 2.3, 1.2), (0.26, 2.325, 1.15), (0.38, 2.26, 1.1)], [0.012, 0.026, 0.01], CREASE, 27, 2)
    cheek = face.patch((0.43, 1.8, 1.1), (0.1, 0.075), rgb("#e2a6c0"), 42, sides=10, lift=0.012)
    tusk = tube([(0.27, 1.62, 1.14), (0.35, 1.45, 1.36), (0.38, 1.5, 1.62)], [0.08, 0.062, 0], IVORY, 7, 3, caps=False)
    fez = Mesh(cylinder(0.19, 0.2, RED, 12, top=0.14),
               cylinder(0.195, 0.05, GOLD, 12, top=0.185, caps=False, at=(0, -0.05, 0)),
               tube([(0, 0.1, 0), (0.14, 0.115, 0.03), (0.21, 0.02, 0.05)], 0.012, GOLD, 3),
               pebble(0.04, GOLD, at=(0.215, 0, 0.05)))
    rig.attach([Mesh(brow, cheek, tusk).mirrored(), fez.placed((0.1, 2.59, 0.82), (4, 0, -12))], "Head")
    rig.attach(
        ellipsoid((0.24, 0.12, 0.26), SKIN, 10, 5,
                  at=(0, 1.42, 1.06)).paint(lambda p: rgb("#d9647f") if p.y > 1.47 else None), "Jaw")

    def fan(radii, colour, forward):
        """Broad above, narrowing to a lobe, and cupped toward the front."""
        flap = ellipsoid(1, colour, 14, 4, rot=(90, 0, 0)).scale(radii)
        return flap.deform(lambda p: (p.x * (1 + 0.4 * p.y) + 0.12 * p.y, p.y, p.z + forward + 0.25 * p.x**2))

    rig.attach((fan((0.48, 0.6, 0.07), SKIN, 0) + fan((0.36, 0.46, 0.04), rgb("#f2b3c6"), 0.058)).placed(
        (0.88, 1.95, 0.5), (0, 22, 0)), "Ear")


def trunk(*bends):
    """Degrees at each link, from the top; negative lifts it forward."""
    return {f"Trunk{i + 1}": (bend, 0, 0) for i, bend in enumerate(bends)}


def swaying(phase, cycles, degrees):
    """The trunk swings and the ears fan."""
    links = {f"Trunk{i + 1}": (0.8 * degrees * wave(phase, cycles, 0.12 * i + 0.3), 0,
                               degrees * wave(phase, cycles, 0.1 * i))
             for i in range(5)}
    return add(links, ears(0, 13 * wave(phase, cycles)))


def add_clips(rig):
    # The game aims the neck at the player, so the idle leaves the head nearly still.
    rig.clip(
        "Idle", 5, lambda phase: add(rig.idle(phase, 5), swaying(phase, 2, 5)) | {
            "Head": (2 * wave(phase, 2), 0, 3 * wave(phase))})
    rig.add_gait("Walk", 1.5, 1.0, AMBLE, lambda phase: swaying(phase, 1, 5))

    take = add(STAND, rig.sunk(0.05), trunk(-18, -18, -8, 12, 20), {"Neck": (6, 0, 0)})
    admire = add(STAND, trunk(-28, -32, -38, -32, -20), ears(0, -18), {"Head": (-4, 0, 8), "Jaw": (12, 0, 0)})
    cheer = add(
        feet((0, 0.42, 0.16), front_turn=(20, 0, 0)), EYES_SHUT, ears(14, -22), trunk(-58, -42, -24, 10, 35), {
            "Body": (-15, 0, 0), "Body:move": (0, 0.08, -0.1), "Neck": (-6, 0, 0), "Head": (-8, 0, 0),
            "Jaw": (28, 0, 0), "Tail": (50, 0, 0)})
    stow = add(STAND, rig.sunk(0.12), trunk(-8, 12, 35, 55, 50), {"Head": (4, 0, 0), "Jaw": (15, 0, 0)})
    rig.keyed("TakeStuff", (0, STAND), (0.25, take, ease_out), (0.65, admire), (1.05, cheer), (1.4, cheer), (1.8, stow),
              (2, add(STAND, trunk(0, 8, 22, 32, 30))),
              layer=lambda phase: ears(0, 18 * wave(phase, 7) * plateau(phase, 0.4, 0.85)))


def elephant():
    rig = Quadruped("givers/elephant", body=(0, 1.36, -0.28), belly=0.56, neck=(0, 1.7, 0.3), head=(0, 1.85, 0.6),
                    mouth=(0, 1.45, 1.25), jaw=(0, 1.52, 0.85), ear=(0.48, 2.0, 0.66), tail=(0, 1.62, -1.24),
                    front=(0.42, 1.08, 0.24), hind=(0.44, 1.08, -0.76), ankle=0.18)
    for add_part in (add_body, add_head, add_clips):
        add_part(rig)
    return rig


if __name__ == "__main__":
    export_all(elephant)
