"""Heads and their expressions. A head is built once for each expression, with the same vertices in
the same order, and the differences become the shape keys."""
from dataclasses import dataclass
from math import cos, exp, pi, sin, sqrt, tau

from kit import *

CENTRE = Vector((0, 1.68, 0.01))
RADIUS, HALF_HEIGHT = 0.15, 0.17
LEVELS = (-0.17, -0.16, -0.135, -0.1, -0.055, 0.0, 0.055, 0.1, 0.135, 0.16, 0.17)
EYE_X, EYE_Y, MOUTH_Y = 0.06, 0.018, -0.082
BEARD_DEPTH = 0.011
HIDDEN = 0.01  # the scale of tears and the like while no expression shows them

THROAT, TONGUE, SICKLY = rgb("#4d1420"), rgb("#f26a7c"), rgb("#9cc94a")


@dataclass(frozen=True)
class Expression:
    """Lengths are metres. A lid's value is the share of the eye that it covers."""
    brow: float = 0.0
    frown: float = 0.0  # lowers the brows' inner ends
    quirk: float = 0.0  # raises the right brow and lowers the left
    upper_lid: float = 0.12
    lower_lid: float = 0.04
    glare: float = 0.0  # closes the lids' inner ends
    wink: float = 0.0
    eye_size: float = 1.0
    iris_size: float = 1.0
    gaze: tuple = (0.0, 0.0)
    squint: float = 0.0  # turns both eyes towards the nose
    width: float = 0.038
    smile: float = 0.008
    smirk: float = 0.0
    wobble: float = 0.0
    up: float = 0.0
    down: float = 0.0
    teeth: float = 0.3  # their share of the opening
    tongue: float = HIDDEN
    jaw: float = 0.0
    puff: float = 0.0
    tears: float = HIDDEN
    nausea: float = HIDDEN


NEUTRAL = Expression()
EXPRESSIONS = {
    "O": Expression(brow=0.008, width=0.024, smile=0, up=0.016, down=0.016, teeth=0.1, jaw=0.008),
    "FF": Expression(brow=0.004, lower_lid=0.12, width=0.042, smile=0.006, up=0.008, down=0.006, teeth=0.95),
    "EE": Expression(brow=0.008, lower_lid=0.16, width=0.064, smile=0.014, up=0.011, down=0.013, teeth=0.9),
    "Smile": Expression(brow=0.01, lower_lid=0.24, width=0.064, smile=0.03, down=0.028, jaw=0.006, puff=0.04),
    "Surprised": Expression(brow=0.026, frown=-0.006, upper_lid=0.03, eye_size=1.18, iris_size=0.68, width=0.033,
                            smile=-0.003, up=0.016, down=0.026, teeth=0.2, jaw=0.02),
    "Eyes_Close": Expression(brow=-0.005, upper_lid=0.76, lower_lid=0.27),
    "Sad": Expression(frown=-0.026, upper_lid=0.24, glare=-0.2, width=0.045, smile=-0.026, up=0.012, down=0.004,
                      teeth=0.1, tears=1),
    "Pain": Expression(brow=-0.008, frown=-0.018, upper_lid=0.44, lower_lid=0.5, glare=0.14, width=0.064,
                       smile=-0.016, smirk=0.007, up=0.017, down=0.014, teeth=0.85, puff=0.03),
    "Vulga": Expression(quirk=0.016, frown=0.008, upper_lid=0.4, lower_lid=0.16, width=0.046, smile=-0.006,
                        smirk=0.017, up=0.011, down=0.005, teeth=0.8),
    "Angry": Expression(brow=-0.008, frown=0.03, upper_lid=0.3, lower_lid=0.14, glare=0.3, iris_size=0.8, width=0.054,
                        smile=-0.02, up=0.014, down=0.01, teeth=0.85),
    "Vomit": Expression(brow=0.008, frown=-0.018, upper_lid=0.2, lower_lid=0.2, iris_size=0.65, squint=0.013,
                        width=0.038, smile=-0.01, wobble=0.005, up=0.012, down=0.022, teeth=0.05, tongue=0.6,
                        jaw=0.012, puff=0.17, nausea=1),
    "Teasing": Expression(brow=0.006, quirk=0.014, wink=0.42, width=0.054, smile=0.022, up=0.003, down=0.016,
                          teeth=0.1, tongue=1, jaw=0.005),
    "Defeat": Expression(brow=-0.006, frown=-0.01, upper_lid=0.46, gaze=(0, -0.009), width=0.044, smile=-0.008,
                         wobble=0.004, down=0.005, teeth=0.05, jaw=0.006),
    "Eyes_Down": Expression(upper_lid=0.3, gaze=(0, -0.018)),
    "Eyes_Up": Expression(brow=0.006, upper_lid=0.05, gaze=(0, 0.019)),
    "Eyes_Right": Expression(gaze=(0.016, 0)),
    "Eyes_Left": Expression(gaze=(-0.016, 0)),
}


def strips(rows, colour):
    """A sheet that faces +z when its rows go upwards and each row runs towards +x."""
    n = len(rows[0])
    faces = [(i, i + 1, i + n + 1, i + n) for i in range(n * (len(rows) - 1)) if (i + 1) % n]
    return surface([point for row in rows for point in row], faces, colour, smooth=True)


def _across(columns):
    """(u, height) along a half circle, u from -1 to 1; the ends keep a little height to have a normal."""
    return [(-cos(pi * i / columns), max(sin(pi * i / columns), 0.05)) for i in range(columns + 1)]


@dataclass
class Head:
    """All points are relative to CENTRE until `build` puts the head on its shoulders."""
    skin: tuple
    hair: tuple
    iris: tuple = COCOA
    jowls: float = 0.0  # negative for a pointed chin
    nose: tuple = (0.024, 0.022, 0.026)
    brows: float = 0.008
    lipstick: tuple = None
    eyeshadow: tuple = None
    earrings: tuple = None
    beard: float = None  # how far it hangs below the chin
    stubble: bool = False
    moustache: str = None  # "walrus" or "handlebar"
    wrinkles: bool = False

    def radii(self, y):
        round_off = max(1 - abs(y / HALF_HEIGHT) ** 2.5, 0) ** 0.4 * RADIUS
        return round_off * (1 + self.jowls * exp(-((y + 0.1) / 0.08) ** 2)), round_off

    def around(self, angle, y, lift=0.0):
        """The point `lift` above the skin, `angle` radians round from the nose."""
        width, depth = self.radii(y)
        point = Vector((width * sin(angle), y, depth * cos(angle)))
        return point + point.normalized() * lift

    def front(self, x, y, lift):
        width, depth = self.radii(y)
        point = Vector((x, y, depth * sqrt(max(1 - (x / width) ** 2, 0))))
        return point + point.normalized() * lift

    def build(self, expression):
        def act(p):
            p.x *= 1 + expression.puff * exp(-((p.y + 0.075) / 0.05) ** 2)
            p.y -= expression.jaw * min(max((-0.06 - p.y) / 0.07, 0), 1)
            return p + CENTRE

        sides = ((self._eye(s, expression), self._brow(s, expression), self._cheek(s, expression)) for s in (-1, 1))
        return Mesh(self._skull(), self._whiskers(), self._mouth(expression), sides).deform(act)

    def _spot(self, x, y, width, height, lift, colour, sides=10):
        rim = [self.front(x + width * cos(tau * i / sides), y + height * sin(tau * i / sides), lift)
               for i in range(sides)]
        fan = [(sides, i, (i + 1) % sides) for i in range(sides)]
        return surface(rim + [self.front(x, y, lift)], fan, colour, smooth=True)

    def _skull(self):
        rings = [[self.around(tau * i / 16, y) for i in range(16 if abs(y) < HALF_HEIGHT else 1)] for y in LEVELS]
        skull = loft(rings, self.skin)
        if self.stubble:
            skull.paint(lambda p: mix(self.skin, self.hair, 0.45) if p.y < -0.06 and p.z > -0.02 else None)
        rosy = mix(self.skin, RED, 0.13)
        ear = ellipsoid((0.017, 0.034, 0.025), rosy, 6, 4, at=(0.152, -0.012, -0.005), rot=(0, -25, -10))
        if self.earrings:
            ear += icosphere(0.017, self.earrings, 1, smooth=True, at=(0.158, -0.056, 0))
        return skull + ear.mirrored() + ellipsoid(self.nose, rosy, 8, 5, at=self.front(0, -0.028, 0.007))

    def _eye(self, side, e):
        x, width, height = side * EYE_X, 0.034 * e.eye_size, 0.039 * e.eye_size
        iris_x, iris_y = x + e.gaze[0] - side * (0.003 + e.squint), EYE_Y + e.gaze[1] - 0.002
        iris = 0.02 * e.iris_size
        wink = e.wink if side < 0 else 0

        def edge(share, glare, lift, shift=0.0):
            """Across the eye, `share` of the way down it."""
            return [self.front(x + 1.12 * width * u,
                               EYE_Y + shift * (0.4 + 0.6 * h)
                               + 1.12 * height * h * (1 - 2 * max(share - glare * side * u, 0)), lift)
                    for u, h in _across(6)]

        upper, lower = e.upper_lid + wink * 0.7, 1 - e.lower_lid - wink * 1.3
        lash = 0.01 if self.lipstick else 0.006
        lid = [edge(upper, e.glare, 0.008), edge(upper / 2, e.glare / 2, 0.008), edge(0, 0, 0.007, 0.001)]
        return Mesh(
            self._spot(x, EYE_Y, width, height, 0.002, WHITE, 12),
            self._spot(iris_x, iris_y, iris, iris * 1.12, 0.004, self.iris),
            self._spot(iris_x, iris_y, iris * 0.62, iris * 0.7, 0.0047, BLACK, 8),
            self._spot(iris_x + iris * 0.35, iris_y + iris * 0.4, 0.0055, 0.0055, 0.0054, WHITE, 5),
            strips([edge(1, 0, 0.006, -0.001), edge(lower, e.glare * wink, 0.0072)], self.skin),
            strips(lid, mix(self.skin, self.eyeshadow, 0.5) if self.eyeshadow else shade(self.skin, 0.92)),
            strips([edge(upper, e.glare, 0.009, -0.001), edge(upper, e.glare, 0.009, lash)], shade(COCOA, 0.4)))

    def _brow(self, side, e):
        height = 0.074 + e.brow + e.quirk * side
        shape = ((0.024, -e.frown * 0.8), (0.045, 0.007 - e.frown * 0.35), (0.073, 0.007 + e.frown * 0.15),
                 (0.098, -0.005 + e.frown * 0.35))
        points = [self.front(side * x, height + y, 0.009) for x, y in shape]
        return tube(points, [self.brows * k for k in (0.8, 1.1, 1, 0.4)], shade(self.hair, 0.5), 4)

    def _cheek(self, side, e):
        lift = 0.002 if self.beard is None else 0.004
        cheek = self._spot(side * 0.094, -0.044, 0.022 * e.nausea + 0.0002, 0.03 * e.nausea, lift + 0.003, SICKLY, 8)
        if self.beard is None:
            blush = self._spot(side * 0.094, -0.046, 0.027, 0.022, lift, self.skin, 8)
            blush.vertices[-1].colour = mix(self.skin, RED, 0.5 if self.lipstick else 0.3)
            cheek += blush
        if self.wrinkles:
            crease = [[self.front(side * 0.066 + 0.024 * u, -0.026 - 0.009 * h + rise * h, 0.0035)
                       for u, h in _across(3)] for rise in (0, 0.003)]
            cheek += strips(crease, shade(self.skin, 0.62))
        tear = lathe([(0, -0.048), (0.012, -0.038), (0.009, -0.024), (0, 0)], SKY, 5, crease=180)
        return cheek + tear.placed(at=self.front(side * 0.082, -0.014, 0.01), scale=e.tears)

    def _mouth(self, e):
        lift = 0.004 + (0 if self.beard is None else BEARD_DEPTH)
        height = MOUTH_Y - (0.011 if self.moustache else 0)

        def line(share, layer, margin=0.0):
            """Across the mouth, `share` of the way from the lower lip to the upper."""
            def y(u, h):
                middle = height + e.smile * (u * u - 0.35) + e.smirk * u + e.wobble * cos(3 * pi * u)
                return middle + h * (share * (e.up + e.down) - e.down) + margin * (0.35 + 0.65 * h)
            return [self.front(u * (e.width + abs(margin) * 0.6), y(u, h), lift + layer * 0.0009)
                    for u, h in _across(8)]

        lip = 0.009 if self.lipstick or self.beard is not None else 0.005
        lips = self.lipstick or shade(mix(self.skin, RED, 0.25), 0.7 if self.beard is None else 1)
        tongue = ellipsoid((0.023, 0.032, 0.009), TONGUE, 6, 4, at=(0, -0.018, 0.012), rot=(-30, 0, 0))
        return Mesh(
            strips([line(0, 0, -lip), line(0.5, 0), line(1, 0, lip)], lips),
            strips([line(0, 1, -0.0025), line(0.5, 1), line(1, 1, 0.0025)], THROAT),
            strips([line(0, 2)[2:-2], line(0.4 * (1 - e.teeth), 2, 0.0001)[2:-2]], TONGUE),
            strips([line(1 - e.teeth, 3)[1:-1], line(1, 3, 0.0001)[1:-1]], WHITE),
            tongue.placed(at=self.front(0, height - 0.01, lift + 0.004), scale=e.tongue))

    def _whiskers(self):
        whiskers = Mesh()
        if self.beard is not None:
            def column(angle):
                top = -0.05 + 0.075 * abs(angle / 1.5) ** 4
                hang = Vector((0, -self.beard, self.beard * 0.9)) * (0.3 + 0.7 * cos(angle))
                return [self.around(angle, -0.17, BEARD_DEPTH) + Vector((0, -self.beard, self.beard + 0.03)),
                        self.around(angle, -0.158, BEARD_DEPTH) + hang,
                        self.around(angle, -0.13, BEARD_DEPTH), self.around(angle, -0.095, BEARD_DEPTH),
                        self.around(angle, top - 0.012, BEARD_DEPTH), self.around(angle, top, -0.002)]
            beard = strips(list(zip(*(column(i * 0.3) for i in range(-5, 6)))), self.hair).gradient(0.8)
            whiskers += beard + beard.copy().cut(lambda p: p.y > -0.12).flip()
        if self.moustache:
            shape = {"walrus": ((0, -0.054, 0.011), (0.026, -0.054, 0.015), (0.056, -0.06, 0.013), (0.08, -0.08, 0)),
                     "handlebar": ((0, -0.054, 0.008), (0.03, -0.06, 0.013), (0.066, -0.056, 0.009),
                                   (0.086, -0.034, 0))}[self.moustache]
            points = [self.front(x, y, 0.016) for x, y, _ in shape]
            whiskers += tube(points, [r for *_, r in shape], shade(self.hair, 0.7), 5, caps=False).mirrored()
        return whiskers
