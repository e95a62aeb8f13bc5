"""What a person can be made to wear. `Wear` is the point that meets the slot: the middle of a hat's
brim, the bridge of the nose, the lips. They fit a head of radii (0.15, 0.17, 0.15) with hair."""
from item import *


def hat():
    straw = lathe([(0.16, 0), (0.29, -0.012), (0.3, 0.004), (0.18, 0.022, RED), (0.175, 0.07, STRAW), (0.165, 0.135),
                   (0.12, 0.165), (0, 0.17)], STRAW, 14)
    petals = spot(0.02, WHITE, 7, at=(0, 0.032, 0.005)).around(5, (0, 0, 1)).two_sided() + bead(0.02, GOLD)
    return Item("hat", straw.scale(1.08), petals.placed((0.12, 0.075, 0.165), (-10, 36, 0)), grip=(0, 0, -0.26),
                Wear=(0, 0, 0))


def helmet():
    shell = lathe([(0.2, -0.03), (0.205, -0.012), (0.19, 0), (0.182, 0.06), (0.145, 0.125), (0.08, 0.165), (0, 0.175)],
                  YELLOW, 14).gradient(GOLD, YELLOW)
    shell.deform(lambda p: p + Vector((0, 0, max(p.z - 0.08, 0) * 0.6 if p.y < -0.005 else 0)))
    ridge = profile(arc(0.192, 15, 165, 8), 0.06, ORANGE, 0.008)
    lamp = barrel([(0.042, 0), (0.046, 0.045), (0.034, 0.046, CREAM), (0, 0.055)], SLATE, at=(0, 0.06, 0.17))
    return Item("helmet", shell, ridge, lamp, grip=(0, -0.02, -0.19), Wear=(0, 0, 0))


def glasses():
    outline = [(-0.062, 0.04), (0.07, 0.048), (0.064, -0.015), (0.035, -0.05), (-0.03, -0.05), (-0.058, -0.015)]
    lens = prism(outline, 0.026, NAVY, scale=(0.78, 0.74, 1)).gradient(PURPLE, BLACK)
    glint = badge([(-0.03, -0.02), (-0.018, -0.02), (0.015, 0.025), (0.003, 0.025)], SKY, at=(0, 0, 0.015))
    arm = profile([(0.005, 0.04), (-0.17, 0.03), (-0.21, -0.015), (-0.195, -0.02), (-0.16, 0.012), (0.005, 0.012)],
                  0.014, RED, at=(0.152, 0, 0), rot=(0, -5, 0))
    half = Mesh(prism(outline, 0.022, RED, 0.005), lens, glint).move((0.08, 0, 0.005)) + arm
    return Item("glasses", half.mirrored(), box((0.05, 0.022, 0.018), RED, at=(0, 0.022, 0.005)),
                grip=(0.16, 0.02, -0.1), Wear=(0, 0, 0))


def headphones():
    band = tube([(x, y * 1.1, 0) for x, y in arc(0.2, 0, 180, 9)], 0.017, WHITE, 6, scale=(1, 1, 1.8))
    pad = tube([(x, y * 1.1, 0) for x, y in arc(0.2, 45, 135, 5)], 0.026, CHARCOAL, 6, scale=(1, 1, 1.5))
    cup = lathe([(0.05, 0), (0.08, 0.008), (0.08, 0.035, PINK), (0.088, 0.04), (0.075, 0.08), (0.045, 0.092, WHITE),
                 (0, 0.096)], CHARCOAL, 10, rot=ALONG_X, at=(0.145, -0.01, 0))
    return Item("headphones", band, pad, cup.mirrored(), grip=(0, 0.22, 0), Wear=(0, 0.125, 0))


def mask():
    """A tiger's face."""
    def onto_face(mesh, lift):
        return mesh.deform(lambda p: (p.x, p.y, p.z + lift + 0.14 * sqrt(max(1 - (p.x / 0.185)**2 -
                                                                             (p.y / 0.195)**2, 0))))

    face = lathe([(0.185, 0), (0.17, 0.055), (0.13, 0.1), (0.07, 0.13), (0, 0.14)], ORANGE, 12, caps=False, rot=ALONG_Z,
                 scale=(1, 1, 1.05))
    ear = barrel([(0.055, 0), (0.052, 0.025), (0.032, 0.027, BLUSH), (0, 0.02)], ORANGE, 7, at=(0.125, 0.16, 0.01))
    stripes = Mesh(
        badge([(0.172, y + 0.02), (0.15, y + 0.012), (0.11, y), (0.15, y - 0.012), (0.172, y - 0.02)], BLACK)
        for y in (0, -0.05))
    stripes += badge([(0, 0.17), (0.06, 0.15), (0, 0.14)], BLACK) + badge([(0, 0.125), (0.05, 0.11), (0, 0.095)], BLACK)
    half = Mesh(ear, onto_face(stripes, 0.004), eye(0.04, at=(0.066, 0.035, 0.118), rot=(-8, 16, 0)),
                bead((0.055, 0.045, 0.04), WHITE, at=(0.04, -0.06, 0.13)),
                cylinder(0, 0.045, WHITE, 4, top=0.014, at=(0.04, -0.115, 0.135)))
    strap = tube([(x, 0.02, y) for x, y in arc(0.178, 170, 370, 7)], 0.009, BLACK, 3, caps=False)
    return Item("mask", face.two_sided(), half.mirrored(), bead((0.03, 0.02, 0.02), PINK, at=(0, -0.025, 0.16)), strap,
                grip=(0, -0.17, 0.04), Wear=(0, 0.01, 0.095))


def horse_mask():
    """Goes over the whole head."""
    skull = lathe([(0.14, -0.22), (0.185, -0.08), (0.2, 0.05), (0.16, 0.18), (0.08, 0.235), (0, 0.245)], WOOD, 10)
    muzzle = barrel([(0.155, 0.05), (0.115, 0.26, SAND), (0.125, 0.34), (0.09, 0.41), (0, 0.43)], WOOD,
                    caps=False).rotate((14, 0, 0)).move((0, 0.03, 0))
    ear = lathe([(0.04, 0), (0.05, 0.06), (0, 0.17)], WOOD, 5, caps=False, at=(0.1, 0.19, -0.02), rot=(0, 0, -15))
    half = Mesh(ear, eye(0.058, at=(0.125, 0.115, 0.115), rot=(-15, 42, 0)),
                bead((0.02, 0.028, 0.02), COCOA, at=(0.055, 0, 0.395)),
                box((0.045, 0.06, 0.02), WHITE, at=(0.025, -0.16, 0.355)))
    mane = profile([(0.05, 0.2), (0.17, 0.21), (0.08, 0.27), (0.06, 0.33), (-0.03, 0.29), (-0.13, 0.31), (-0.16, 0.22),
                    (-0.26, 0.18), (-0.23, 0.08), (-0.28, -0.02), (-0.22, -0.07), (-0.22, -0.2), (-0.1, -0.15)], 0.07,
                   COCOA)
    return Item("horse_mask",
                Mesh(skull, muzzle, half.mirrored(), mane).scale(1.12), grip=(0, -0.2, -0.1), Wear=(0, -0.005, 0.16))


def handcuffs():
    cuff = Mesh(torus(0.068, 0.015, SILVER, 10, 5, rot=ALONG_Z, at=(0.145, 0, 0)),
                box((0.05, 0.065, 0.038), STEEL, 0.008, at=(0.07, 0, 0)), spot(0.009, BLACK, 5, at=(0.07, 0, 0.021)),
                torus(0.02, 0.007, STEEL, 6, 3, at=(0.03, 0, 0)))
    return Item("handcuffs",
                cuff.rotate((0, 0, -18)).mirrored(), torus(0.02, 0.007, SILVER, 6, 3, rot=ALONG_Z),
                Wear=(0.138, -0.045, 0))


def smoke(**place):
    return barrel([(0.017, 0), (0.017, 0.055, WHITE), (0.017, 0.17)], ORANGE, 6).placed(**place)


def cigarette():
    """Far fatter than life, so that it still reads in a paw seen from behind: a filter with its gold
    band, white paper, a ring of ash and a glowing ember."""
    body = barrel([(0.03, 0), (0.03, 0.075, GOLD), (0.031, 0.082), (0.03, 0.09, WHITE), (0.03, 0.25, STONE),
                   (0.028, 0.264)], ORANGE, 8)
    ember = barrel([(0.028, 0.264, RED), (0.021, 0.275, ORANGE), (0.01, 0.28, YELLOW), (0, 0.281)], RED, 8,
                   caps=False).material("Glow")
    return Item("cigarette", body, ember, grip=(0, 0, 0.09), Wear=(0, 0, 0.01), Tip=(0, 0, 0.28))


def cigarette_pack():
    """The lid is hinged at its -x edge."""
    body = box((0.16, 0.17, 0.08), WHITE, 0.008) + box((0.164, 0.045, 0.084), TEAL, 0.008, at=(0, -0.066, 0))
    warning = spot(0.042, RED, 10, at=(0, 0.015, 0.042)) + spot(0.031, WHITE, 10, at=(0, 0.015, 0.044)) + quad(
        0.055, 0.014, CHARCOAL, at=(0, 0.015, 0.046)) + quad(0.075, 0.01, RED, at=(0, 0.015, 0.048), rot=(0, 0, 45))
    filters = [cylinder(0.017, 0.04, ORANGE, 6, at=(x, 0.1, 0)) for x in (-0.045, 0)]
    pack = Item("cigarette_pack", body, warning.around(2), filters)
    pack.piece("Lid", box((0.166, 0.055, 0.086), TEAL, 0.008, at=(0, 0.108, 0)), pivot=(-0.08, 0.083, 0))
    return pack.piece("Preview", smoke(at=(0.045, 0.12, 0), rot=ALONG_Z), pivot=(0.045, 0.12, 0))


if __name__ == "__main__":
    export_all(hat, helmet, glasses, headphones, mask, horse_mask, handcuffs, cigarette, cigarette_pack)
