"""Things that are used where they stand, and the markers that lead to them. The origin is on the
ground, but for the locks and the markers."""
import bpy
from item import *
from toys import key_shape

DROP = [(0, 0.075)] + [(x, y - 0.015) for x, y in arc(0.048, 150, 390, 9)]
APPLE = [(0, 0.035), (-0.03, 0.05), (-0.055, 0.025), (-0.055, -0.02), (-0.025, -0.06), (0, -0.052), (0.025, -0.06),
         (0.055, -0.02), (0.055, 0.025), (0.03, 0.05)]


def fixture(name, *parts, **options):
    return Model(f"items/{name}", *parts, ground=True, **options)


def button_post(name, colour, sign):
    """`Button` has its pivot at its base, so that it can be squashed or pushed down."""
    post = lathe([(0.2, 0), (0.19, 0.05), (0.09, 0.09), (0.075, 0.6, YELLOW), (0.19, 0.68), (0.2, 0.75), (0.17, 0.77)],
                 DEEP_TEAL, 10)
    plate = barrel([(0.125, 0), (0.125, 0.035), (0.105, 0.036, WHITE), (0, 0.036)], colour, 10) + sign.move(
        (0, 0, 0.039))
    dome = lathe([(0.145, 0.76), (0.145, 0.82), (0.11, 0.865), (0, 0.885)], colour, 12, caps=False).gradient(0.8, 1.2)
    return fixture(name, post, plate.move((0, 0.44, 0.07))).node("Button", dome, (0, 0.76, 0))


def buttons():
    yield button_post(
        "button_food", RED,
        badge(APPLE, RED) + badge([(0, 0.04), (0.04, 0.06), (0.035, 0.085), (0.005, 0.07)], GREEN, at=(0, 0, 0.002)))
    yield button_post("button_water", BLUE, badge(DROP, BLUE))
    circle = badge(arc(0.07, 70, 350, 9) + arc(0.042, 350, 70, 9), GREEN) + badge([(0.02, -0.012), (0.092, -0.012),
                                                                                   (0.056, 0.04)], GREEN)
    yield button_post("button_reset", GREEN, circle)
    plate = lathe([(0.13, 0), (0.13, 0.03), (0.11, 0.045)], CHARCOAL, 10)
    yield fixture("button_shelf",
                  plate).node("Button",
                              lathe([(0.09, 0), (0.09, 0.085), (0.07, 0.11), (0, 0.12)], ORANGE, 10, caps=False))


def food_hatch():
    """A feeder. The shape key `Open` rolls its shutter up."""
    hopper = box(
        (0.9, 0.55, 0.6), RED, 0.04, at=(0, 0.95, 0)) + prism([(-0.54, 0), (0.54, 0),
                                                               (0, 0.3)], 0.74, DEEP_TEAL, 0.02, at=(0, 1.21, 0))
    walls = box((0.08, 0.7, 0.56), CREAM, at=(0.4, 0.35, 0)).mirrored() + box(
        (0.74, 0.7, 0.05), COCOA, at=(0, 0.35, -0.25)) + box((0.92, 0.14, 0.8), WOOD, 0.03, at=(0, 0.07, 0.1))
    sign = spot(0.18, WHITE, 12, at=(0, 0.96, 0.304)) + badge(APPLE, RED, scale=2, at=(0, 0.95, 0.308)) + badge(
        [(0, 0), (0.07, 0.03), (0.06, 0.07), (0.01, 0.05)], GREEN, at=(0, 1.03, 0.312))
    shutter = Mesh(
        box((0.73, 0.105, 0.03), GOLD if i % 2 else YELLOW, at=(0, 0.195 + 0.108 * i, 0.25)) for i in range(5))
    model = fixture("food_hatch", hopper, walls, sign).empty("Socket", (0, 0.36, 0))
    return model.node("Hatch", shutter,
                      keys={"Open": lambda v: Vector((v.position.x, 0.68 - (0.68 - v.position.y) * 0.1, v.position.z))})


def faucet(**place):
    """Rises from the origin; the water leaves at (0, 0.1, 0.22)."""
    pipe = tube([(0, 0, 0), (0, 0.17, 0), (0, 0.23, 0.06), (0, 0.23, 0.16), (0, 0.18, 0.22), (0, 0.1, 0.22)],
                [0.035] * 5 + [0.045], SILVER)
    return (pipe + cylinder(0.014, 0.07, STEEL, 5, at=(0, 0.28, 0.1)) +
            prism(star(0.075, 0.035, 4), 0.025, RED, rot=ALONG_Z, at=(0, 0.32, 0.1))).placed(**place)


def with_stream(model, spout, floor):
    """`Stream` is the running water."""
    fall = spout[1] - floor
    water = lathe([(0.11, -fall), (0.04, 0.04 - fall), (0.028, -fall / 2), (0.03, 0)], translucent(SKY, 0.75), 8,
                  caps=False, at=spout)
    return model.node("Stream",
                      water.gradient(translucent(WHITE, 0.8), translucent(WATER, 0.75)).material("Glass"),
                      spout).empty("Spout", spout)


def tap():
    tub = lathe([(0.34, 0), (0.4, 0.2), (0.35, 0.2), (0.33, 0.12, WATER), (0, 0.12)], STONE, 10, smooth=False,
                at=(0, 0, 0.25))
    return with_stream(
        fixture("tap", tub,
                box((0.16, 0.95, 0.16), WOOD, 0.025, at=(0, 0.475, -0.12)).gradient(0.7),
                faucet(at=(0, 0.75, -0.02), scale=1.25)), (0, 0.875, 0.255), 0.12)


def sink():
    basin = lathe([(0.2, 0), (0.12, 0.08), (0.1, 0.42), (0.3, 0.52), (0.37, 0.68), (0.35, 0.71), (0.3, 0.7),
                   (0.22, 0.58, SKY), (0, 0.57)], WHITE, 12, scale=(1.15, 1, 0.9))
    soap = box((0.12, 0.045, 0.075), PINK, 0.018, at=(0.22, 0.745, -0.29))
    return with_stream(
        fixture("sink", basin, box((0.7, 0.12, 0.18), WHITE, 0.025, at=(0, 0.665, -0.3)), soap,
                faucet(at=(0, 0.72, -0.28))), (0, 0.82, -0.06), 0.57)


def bed():
    """The head is at -z."""
    def board(height, z):
        return prism([(-0.48, 0.12), (0.48, 0.12)] + [(x, height + 0.35 * y) for x, y in arc(0.48, 0, 180, 7)], 0.06,
                     WOOD, 0.012, at=(0, 0, z))

    def post(height, z):
        return lathe([(0.05, 0), (0.05, height), (0.075, height + 0.06), (0, height + 0.14)], BROWN, 6, caps=False,
                     at=(0.5, 0, z)).mirrored()

    stripes = [
        prism([(-0.52, 0.18), (0.52, 0.18), (0.51, 0.39), (0.4, 0.46), (-0.4, 0.46), (-0.51, 0.39)], 0.18, colour,
              at=(0, 0, -0.25 + 0.18 * i)) for i, colour in enumerate((WHITE, TEAL, YELLOW, TEAL, YELLOW, TEAL))
    ]
    fish = badge([(0.17, 0), (0.08, 0.07), (-0.02, 0.07), (-0.1, 0.015), (-0.18, 0.07), (-0.18, -0.07), (-0.1, -0.015),
                  (-0.02, -0.07), (0.08, -0.07)], SKY, at=(0, 0.74, -0.768))
    return fixture("bed", board(0.72, -0.8), board(0.42, 0.8), post(0.78, -0.8), post(0.48, 0.8),
                   box((0.96, 0.24, 1.56), CREAM, 0.05, at=(0, 0.28, 0)), stripes, fish,
                   ellipsoid((0.33, 0.09, 0.19), WHITE, 10, 5, at=(0, 0.46, -0.55)))


def dispenser():
    """The prize floats at `Socket`, under the dome; `Display` is where the cooldown shows."""
    cabinet = lathe([(0.46, 0), (0.46, 0.08, PURPLE), (0.4, 0.1), (0.34, 0.68, GOLD), (0.43, 0.72), (0.43, 0.79),
                     (0.38, 0.8, CREAM), (0, 0.8)], GOLD, 12)
    dome = lathe([(0.38, 0.8), (0.46, 1.0), (0.45, 1.2), (0.35, 1.38), (0.2, 1.47)], translucent(rgb("#d5f3ff"), 0.25),
                 12, caps=False).material("Glass")
    top = lathe([(0.24, 1.45), (0.22, 1.51),
                 (0, 1.57)], PURPLE, 12) + prism(star(0.17, 0.085), 0.07, YELLOW, 0.018, at=(0, 1.7, 0))
    screen = box((0.34, 0.25, 0.1), WHITE, 0.03, at=(0, 0.5, 0.34)) + badge([(0.055, 0.075), (0.055, -0.075),
                                                                             (-0.075, 0)], RED, at=(0, 0.5, 0.392))
    chute = box((0.26, 0.16, 0.1), GOLD, 0.02, at=(0, 0.22, 0.37)) + quad(0.19, 0.1, BLACK, at=(0, 0.22, 0.423))
    return fixture("dispenser", cabinet, dome, top, screen, chute).empty("Socket",
                                                                         (0, 1.1, 0)).empty("Display", (0, 2.1, 0))


def pedestal():
    stand = lathe([(0.34, 0), (0.34, 0.06), (0.25, 0.1), (0.23, 0.24, GOLD), (0.33, 0.28), (0.33, 0.33),
                   (0.28, 0.335, RED), (0, 0.35)], CREAM, 8, smooth=False, rot=(0, 22.5, 0))
    return fixture("pedestal", stand,
                   badge(star(0.06, 0.028), GOLD, at=(0, 0.17, 0.23)).around(2)).empty("Socket", (0, 0.6, 0))


class KeyedLock(Model):
    """Has the clips `Closed` and `Open`, in which the key goes in and turns, and the shackle springs."""

    # For each node, keys of (seconds, offset, rotation).
    OPENING = {
        "Key": [(0, (0, 0, 0.3), (0, 0, 0)), (0.35, (0, 0, 0), (0, 0, 0)), (0.5, (0, 0, 0), (0, 0, -12)),
                (0.8, (0, 0, 0), (0, 0, 90)), (1.5, (0, 0, 0), (0, 0, 90))],
        "Shackle": [(0, (0, 0, 0), (0, 0, 0)), (0.75, (0, 0, 0), (0, 0, 0)), (0.88, (0, 0.1, 0), (0, 0, 0)),
                    (1, (0, 0.07, 0), (0, 0, 0)), (1.5, (0, 0.07, 0), (0, 150, 0))],
    }

    def build(self):
        objects = super().build()
        for name, keys in self.OPENING.items():
            self.record(objects[name], "Closed", [keys[0], (1, *keys[0][1:])])
            self.record(objects[name], "Open", keys)
        return objects

    @staticmethod
    def record(node, clip, keys):
        rest = node.location.copy()
        for seconds, offset, turn in keys:
            node.location = rest + to_blender(offset)
            node.rotation_euler = (TO_BLENDER @ rotation(turn) @ TO_BLENDER.transposed()).to_euler()
            for channel in ("location", "rotation_euler"):
                node.keyframe_insert(channel, frame=round(seconds * bpy.context.scene.render.fps))
        track = node.animation_data.nla_tracks.new()
        track.name = clip
        track.strips.new(clip, 0, node.animation_data.action).extrapolation = "NOTHING"
        node.animation_data.action = None
        node.location, node.rotation_euler = rest, (0, 0, 0)


def lock(name, colour, mark, kind=Model):
    """Its face is at +z. `Shackle` lifts, and swings about its -x leg."""
    body = box((0.3, 0.25, 0.12), colour, 0.03).gradient(0.75, 1.1)
    shackle = tube([(0.09, 0.1, 0)] + [(x, y + 0.19, 0) for x, y in arc(0.09, 0, 180, 7)] + [(-0.09, 0.04, 0)], 0.026,
                   SILVER)
    return kind(f"items/{name}", body, mark.move((0, 0, 0.062)).around(2)).node("Shackle", shackle, (-0.09, 0.12, 0))


def locks():
    def keyhole():
        return spot(0.034, BLACK, at=(0, 0.02, 0)) + badge([(0, 0.03), (-0.026, -0.07), (0.026, -0.07)], BLACK)

    yield lock("door_lock", GOLD, keyhole(), KeyedLock).node("Key",
                                                             key_shape().placed((0, 0, 0.17), (0, 180, 0)),
                                                             (0, 0, 0.06))
    yield lock("door_lock_plain", STEEL, keyhole())
    yield lock("padlock", RED, spot(0.085, GOLD, 10) + keyhole().move((0, 0.005, 0.003)))


def marker(name, mesh):
    return Model(f"items/{name}", mesh.material("Glow"), occlusion=0)


def arrow(colour):
    """Points down at the origin. It is unlit, so its rim is painted darker."""
    outline = [(0, 0), (0.3, 0.32), (0.13, 0.32), (0.13, 0.62), (-0.13, 0.62), (-0.13, 0.32), (-0.3, 0.32)]
    return prism(outline, 0.14, colour, 0.035).paint_faces(
        lambda c: colour if abs(c.z) > 0.069 else shade(mix(colour, RED, 0.25), 0.8 if abs(c.z) > 0.01 else 0.55))


def markers():
    yield marker("arrow_down", arrow(YELLOW))
    yield marker("guidance_arrow", arrow(YELLOW).move((0, -0.31, 0)).rotate((-90, 0, 0)))
    yield marker("receive_hint", arrow(LIME).scale(0.6).move((0, 0.1, 0)) + torus(0.22, 0.025, WHITE, 14, 4))


def puddles():
    def blot(radius, colour, y=0.0, at=(0, 0)):
        rim = [(at[0] + x * wave, y, at[1] - z * wave) for i, (x, z) in enumerate(arc(radius, 0, 340, 18))
               for wave in [1 + 0.14 * sin(i * tau / 6) + rng.uniform(-0.05, 0.05)]]
        return polygon(rim, colour)

    pee = translucent(GOLD, 0.85)
    yield Model(
        "items/puddle",
        Mesh(blot(0.45, pee, 0.01), blot(0.08, pee, 0.01, (0.55, 0.25)),
             blot(0.06, pee, 0.01, (-0.4, -0.48))).material("Glass"), occlusion=0)
    yield Model("items/egg_splat", blot(0.2, WHITE, 0.01), ellipsoid((0.07, 0.03, 0.07), GOLD, 8, 4,
                                                                     at=(0.02, 0.015, 0)), occlusion=0)


if __name__ == "__main__":
    export_all(buttons, food_hatch, tap, sink, bed, dispenser, pedestal, locks, markers, puddles)
