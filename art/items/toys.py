"""Toys and gadgets, and what the staff carry."""
from item import *


def pigeon():
    feather = rgb("#98a5c6")
    body = tube([(0, 0.03, -0.24), (0, 0, -0.13), (0, -0.02, -0.02), (0, 0, 0.07), (0, 0.08, 0.11), (0, 0.15, 0.115)],
                [0.025, 0.07, 0.11, 0.1, 0.065, 0.05], feather, 8)
    body.paint(lambda p: SLATE if p.z < -0.2 else mix(PURPLE, TEAL, (p.y - 0.05) * 12)
               if p.y > 0.04 and p.z > 0.04 else None)
    wing = ellipsoid((0.028, 0.06, 0.125), feather, 6, 5, rot=(12, 10, 0),
                     at=(0.095, 0, -0.05)).gradient(CHARCOAL, SILVER, axis=2)
    foot = tube([(0.04, -0.1, 0.01), (0.04, -0.16, 0.01)], 0.011, ORANGE, 4) + prism(
        [(0, -0.015), (0.035, 0.06), (-0.035, 0.06)], 0.012, ORANGE, rot=ALONG_Z, at=(0.04, -0.16, 0.01))
    half = Mesh(wing, foot, eye(0.033, rot=(0, 55, 0), at=(0.042, 0.195, 0.15)))
    return Item("pigeon", body, ellipsoid(0.068, feather, 8, 5, at=(0, 0.18, 0.125)), half.mirrored(),
                cylinder(0.024, 0.07, ORANGE, 5, top=0, rot=(100, 0, 0), at=(0, 0.165, 0.215)),
                keys={"Squeeze": squeeze})


def souvenir():
    """A plush of the park's elephant."""
    plush = rgb("#8fb9ee")
    ear = barrel([(0, -0.012), (0.085, 0), (0.06, 0.014, BLUSH), (0, 0.012)], plush)
    leg = barrel([(0.045, 0), (0.048, 0.1), (0.033, 0.112, CREAM), (0, 0.114)], plush, 6, caps=False)
    half = Mesh(ear.placed((0.145, 0.12, -0.005), (0, 15, 0)), leg.placed((0.06, -0.125, 0.02), (0, 22, 0)),
                eye(0.026, rot=(-8, 24, 0), at=(0.045, 0.135, 0.098)),
                bead((0.034, 0.06, 0.034), plush, rot=(-30, 0, 25), at=(0.1, -0.03, 0.04)))
    trunk = tube([(0, 0.09, 0.09), (0, 0.055, 0.16), (0, 0.07, 0.21), (0, 0.125, 0.225)], [0.04, 0.031, 0.025, 0.024],
                 plush)
    return Item("souvenir", ellipsoid((0.105, 0.115, 0.095), plush, 8, 5, at=(0, -0.06, 0)),
                ellipsoid(0.1, plush, 8, 6, at=(0, 0.11, 0.02)), half.mirrored(), trunk,
                lathe([(0.045, 0), (0.035, 0.055)], RED, 6, at=(0, 0.2, 0.01), rot=(0, 0, 10)),
                keys={"Squeeze": squeeze})


def cat():
    fur, stripe = rgb("#f5a03c"), rgb("#cf6a1e")
    body = barrel([(0, -0.2), (0.075, -0.165), (0.1, -0.11, stripe), (0.105, -0.08, fur), (0.107, -0.03, stripe),
                   (0.105, 0, fur), (0.085, 0.12)], fur, caps=False)
    legs = [
        lathe([(0.036, -0.17), (0.036, -0.13, fur), (0.04, -0.03)], WHITE, 5, at=(0.058, 0, z), rot=(tilt, 0, 6))
        for z, tilt in ((0.06, -14), (-0.11, 14))
    ]
    ear = cylinder(0.048, 0.09, fur, 4, top=0, caps=False,
                   smooth=False).paint_faces(lambda c: BLUSH if c.z > 0 and c.x < 0 else None).placed(
                       (0.068, 0.2, 0.15), (0, 25, -18))
    whiskers = [tube([(0.04, 0.065, 0.25), (0.15, y, 0.25)], [0.004, 0], WHITE, 3, caps=False) for y in (0.085, 0.045)]
    half = Mesh(legs, ear, whiskers, eye(0.036, rot=(-6, 22, 0), at=(0.048, 0.118, 0.232)))
    tail = tube([(0, 0.03, -0.17), (0, 0.08, -0.25), (0, 0.17, -0.26), (0, 0.24, -0.23), (0, 0.27, -0.25)],
                [0.026, 0.026, 0.028, 0.028, 0], fur, 5, caps=False).paint(lambda p: WHITE if p.y > 0.22 else None)
    return Item("cat", body, half.mirrored(), tail, ellipsoid((0.118, 0.1, 0.1), fur, 8, 6, at=(0, 0.1, 0.155)),
                bead((0.052, 0.032, 0.03), WHITE, at=(0, 0.06, 0.24)), icosphere(0.015, PINK, 1, at=(0, 0.08, 0.267)),
                grip=(0, 0.05, 0))


def photo_card(**place):
    """The frame and the picture, 0.2 by 0.24, facing +z."""
    return box((0.2, 0.24, 0.008), WHITE).placed(**place), quad(0.17, 0.17, WHITE,
                                                                at=(0, 0.02, 0.006)).material("Picture").placed(**place)


def photo():
    frame, picture = photo_card()
    return Item("photo", frame, grip=(0, -0.1, 0)).piece("Picture", picture)


def camera():
    """`Screen` faces whoever holds it. `Card` slides up from `CardFrom` to `CardTo`, with its picture to the back."""
    body = box((0.32, 0.24, 0.13), CREAM, 0.025) + box((0.325, 0.085, 0.135), TEAL, 0.02, at=(0, -0.08, 0))
    lens = barrel([(0.088, 0.06), (0.088, 0.085, SILVER), (0.072, 0.09, CHARCOAL), (0.07, 0.14), (0.052, 0.14, NAVY),
                   (0.03, 0.148, BLUE), (0, 0.15)], CHARCOAL, 12, caps=False, at=(0, -0.005, 0))
    details = Mesh(box((0.06, 0.04, 0.02), YELLOW, at=(-0.105, 0.075, 0.062)),
                   box((0.04, 0.035, 0.02), CHARCOAL, at=(0.11, 0.075, 0.062)),
                   cylinder(0.022, 0.03, RED, 8, at=(0.125, 0.128, 0.02)),
                   quad(0.21, 0.21, CHARCOAL, rot=(0, 180, 0), at=(0, 0, -0.069)),
                   spot(0.012, WHITE, 6, at=(0.018, 0.015, 0.151)))
    frame, picture = photo_card(rot=(0, 180, 0), at=(0, -0.002, -0.02), scale=0.95)
    model = Item("camera", body, lens, details, grip=(0.15, -0.04, 0), Lens=(0, 0, 0.16), CardFrom=(0, 0, -0.02),
                 CardTo=(0, 0.25, -0.02))
    model.piece("Screen",
                quad(0.19, 0.19, WHITE, rot=(0, 180, 0), at=(0, 0, -0.072)).material("Picture"), pivot=(0, 0, -0.072))
    return model.piece("Card", frame, pivot=(0, 0, -0.02)).node("CardPicture", picture, (0, 0, -0.02), parent="Card")


def light():
    """A lantern. `Bulb` takes the emission, and `Halo` shows while it is on."""
    base = lathe([(0.1, -0.17), (0.105, -0.13), (0.06, -0.1)], RED, 10)
    cap = lathe([(0.105, 0.07), (0.045, 0.125), (0.045, 0.15), (0, 0.16)], RED, 10)
    bars = tube([(0.075, -0.12, 0), (0.108, -0.02, 0), (0.085, 0.08, 0)], 0.008, CHARCOAL, 4,
                caps=False).around(4).rotate((0, 80, 0))
    model = Item("light", base, cap, bars,
                 tube([(x, y * 1.3 + 0.11, 0) for x, y in arc(0.085, -10, 190, 7)], 0.009, CHARCOAL, 4),
                 grip=(0, 0.22, 0))
    model.piece("Bulb",
                lathe([(0.055, -0.1), (0.088, -0.05), (0.088, 0.01), (0.06, 0.07)], rgb("#ffe9a0"), 10, caps=False))
    return model.piece("Halo", ellipsoid(0.24, translucent(YELLOW, 0.2), 12, 7).material("Glass"))


def lighter():
    """The lid is hinged at its -x edge."""
    case = box((0.12, 0.13, 0.055), RED, 0.012)
    flame = badge([(0, -0.04), (0.028, -0.022), (0.026, 0.012), (0.01, 0.005), (0, 0.045), (-0.028, -0.01)], YELLOW,
                  at=(0, 0, 0.029))
    works = box((0.045, 0.05, 0.036), STEEL, at=(-0.005, 0.088, 0)) + cylinder(0.017, 0.025, CHARCOAL, 8, rot=ALONG_Z,
                                                                               at=(0.035, 0.092, 0))
    model = Item("lighter", case, flame.around(2), works, Muzzle=(-0.005, 0.12, 0))
    model.piece("Lid", box((0.122, 0.068, 0.057), SILVER, 0.012, at=(0, 0.097, 0)), pivot=(-0.06, 0.065, 0))
    fire = lathe([(0, 0.11), (0.026, 0.14), (0.018, 0.18), (0, 0.24)], YELLOW, 6,
                 at=(-0.005, 0, 0)).gradient(YELLOW, ORANGE)
    return model.piece("Flame", fire.material("Glow"), pivot=(-0.005, 0.11, 0))


def key_shape():
    """Its bit is at +z."""
    teeth = profile([(0.06, 0), (0.06, -0.06), (0.085, -0.06), (0.085, -0.035), (0.11, -0.035), (0.11, -0.07),
                     (0.14, -0.07), (0.14, 0)], 0.02, GOLD)
    return teeth + barrel([(0.016, -0.08), (0.028, -0.06), (0.016, -0.045), (0.016, 0.15),
                           (0, 0.165)], GOLD, 6) + torus(0.052, 0.018, GOLD, 10, 5, rot=ALONG_X, at=(0, 0, -0.13))


def key():
    return Item("key", key_shape(), grip=(0, 0, -0.13))


def bowling_pin():
    return Item(
        "bowling_pin",
        lathe([(0.05, 0), (0.078, 0.08), (0.088, 0.16), (0.07, 0.25), (0.042, 0.32, RED), (0.036, 0.345, WHITE),
               (0.035, 0.365, RED), (0.038, 0.39, WHITE), (0.052, 0.44), (0.038, 0.485), (0, 0.5)], WHITE, 8),
        grip=None)


def phone():
    apps = [
        quad(0.022, 0.022, (YELLOW, WHITE, LIME, RED)[(i + j) % 4], at=(0.03 * i, 0.055 - 0.034 * j, 0.014))
        for i in (-1, 0, 1) for j in range(3)
    ]
    return Item("phone", box((0.12, 0.21, 0.02), PINK, 0.008),
                quad(0.1, 0.17, SKY, at=(0, 0.004, 0.012)).gradient(BLUE, SKY), apps,
                spot(0.014, BLACK, rot=(0, 180, 0), at=(0.03, 0.075, -0.012)), grip=(0, -0.05, 0))


def radio():
    """The guard's walkie-talkie."""
    slots = [quad(0.06, 0.008, BLACK, at=(0, y, 0.029)) for y in (-0.06, -0.04, -0.02)]
    return Item("radio", box((0.1, 0.18, 0.054), SLATE, 0.012), slots, quad(0.06, 0.04, LIME, at=(0, 0.04, 0.029)),
                cylinder(0.011, 0.14, BLACK, 6, at=(0.028, 0.155, 0)),
                cylinder(0.014, 0.025, RED, 6, at=(-0.022, 0.1, 0)))


def mop():
    strands = [
        tube([(0, 0, 0.78), (0, 0.06, 0.84), (0, rng.uniform(0.08, 0.13), rng.uniform(0.97, 1.03))],
             [0.022, 0.028, 0.018], CREAM, 4).vary(0.15).rotate((0, 0, 40 * i)) for i in range(9)
    ]
    return Item(
        "mop",
        barrel([(0.024, -0.45), (0.024, -0.33, TAN), (0.02, -0.33), (0.02, 0.72, BLUE), (0.05, 0.75), (0.055, 0.81)],
               BLUE, 6), strands)


def hammer():
    head = profile([(0.2, -0.1), (0.28, -0.1), (0.275, 0.04), (0.24, 0.1), (0.18, 0.135), (0.21, 0.07), (0.205, 0.02)],
                   0.06, STEEL, 0.008)
    return Item("hammer", barrel([(0.026, -0.08), (0.024, 0.07, TAN), (0.018, 0.075), (0.018, 0.22)], RED, 6), head)


def bucket():
    pail = lathe([(0.1, -0.22), (0.135, -0.02), (0.145, -0.02), (0.145, 0), (0.128, 0), (0.122, -0.04, STRAW),
                  (0, -0.01)], STEEL, 10)
    return Item("bucket", pail, tube([(x, y - 0.01, 0) for x, y in arc(0.142, 0, 180, 7)], 0.008, CHARCOAL, 4),
                grip=(0, 0.13, 0))


def trash_bag():
    sack = lathe([(0.1, -0.42), (0.19, -0.35), (0.19, -0.2), (0.11, -0.08), (0.03, -0.02, YELLOW),
                  (0.03, 0.01, CHARCOAL), (0.08, 0.08), (0, 0.04)], CHARCOAL, 9, smooth=False)
    return Item("trash_bag", sack.jitter(0.014))


if __name__ == "__main__":
    export_all(pigeon, souvenir, cat, photo, camera, light, lighter, key, bowling_pin, phone, radio, mop, hammer,
               bucket, trash_bag)
