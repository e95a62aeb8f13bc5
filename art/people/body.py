"""Bodies and what they wear. A Person is dressed one garment at a time, and exported as one skin."""
from math import cos, exp, sin, sqrt, tau

import numpy
from kit import *
from kit.rig import SIDES

from face import CENTRE, EXPRESSIONS, NEUTRAL, strips
from skeleton import ELBOW, GRIP, HAND_TILT, PROP_BONES, PROP_GROWTH, SHOULDER, WRIST, human_rig, on_hand

# The trunk's cross-sections: height, half width, depth in front, depth behind.
TRUNK_SECTIONS = ((0.8, 0.09, 0.05, 0.06), (0.86, 0.185, 0.105, 0.125), (0.94, 0.188, 0.12, 0.138),
                  (1.0, 0.18, 0.126, 0.125), (1.07, 0.176, 0.13, 0.116), (1.14, 0.178, 0.133, 0.114),
                  (1.21, 0.186, 0.137, 0.118), (1.28, 0.197, 0.137, 0.122), (1.35, 0.208, 0.124, 0.118),
                  (1.41, 0.2, 0.098, 0.102), (1.45, 0.125, 0.072, 0.078), (1.47, 0.055, 0.052, 0.052))
LEVELS = [section[0] for section in TRUNK_SECTIONS]
WAIST = 1.0
# Limbs: (height, radius) from the bottom up.
ARM = ((0.885, 0.033), (0.95, 0.038), (1.07, 0.049), (1.13, 0.047), (1.19, 0.053), (1.28, 0.061), (1.36, 0.066))
LEG = ((0.08, 0.042), (0.19, 0.047), (0.33, 0.064), (0.43, 0.062), (0.49, 0.066), (0.56, 0.072), (0.74, 0.087),
       (0.92, 0.088))
SHORT_SLEEVE, ROLLED_SLEEVE, LONG_SLEEVE = 1.22, 1.04, 0.91
SHORTS, CROPPED_LEG, LONG_LEG = 0.55, 0.26, 0.11

SKIN_TONES = [rgb(code) for code in ("#ffd7bd", "#f7bf98", "#e5a877", "#c98a58", "#a2663f", "#7a4a30")]
BLOND, GINGER, GREY = rgb("#f2c65a"), rgb("#d9662a"), rgb("#d9dbe2")
DENIM, KHAKI = rgb("#4673b8"), rgb("#cdb27c")


def _graded(*stops):
    """Weights that pass from one bone to the next between (height, bone) stops."""
    heights = [height for height, _ in stops]
    return lambda p: {bone: numpy.interp(p.y, heights, [b == bone for _, b in stops]) for _, bone in stops}


_trunk_weights = _graded((0.96, "Hips"), (1.12, "Spine"), (1.3, "Chest"))


def _skirt_weights(p):
    follows = min(max((0.97 - p.y) / 0.25, 0), 0.9)
    right = min(max(0.5 + p.x / 0.2, 0), 1)
    return {"Hips": 1 - follows, "Thigh.R": follows * right, "Thigh.L": follows * (1 - right)}


def _limb(profile, girth, hem, cloth, cuff, ease):
    """A lathe profile that is bare below `hem` and clothed, `ease` wider, above it."""
    def radius(y):
        return numpy.interp(y, *zip(*profile)) * girth

    below = [(r * girth, y) for y, r in profile if y < hem - 0.03]
    above = [(r * girth + ease, y) for y, r in profile if y > hem + 0.04]
    edge = [(radius(hem) + ease + 0.003, hem, cuff or cloth)]
    if cuff:
        edge.append((radius(hem + 0.035) + ease + 0.002, hem + 0.035, cloth))
    return (below or [(radius(hem - 0.03), hem - 0.03)]) + [(radius(hem), hem + 0.005)] + edge + above


class Person:
    def __init__(self, name, head, hairstyle, belly=0.0, girth=1.0, female=False):
        """`belly` is 0 to 1; `girth` thickens the limbs."""
        self.name, self.head, self.hairstyle = name, head, hairstyle
        self.belly, self.girth, self.female = belly, girth, female
        self._parts, self._props = [], []
        neck = lathe([(0.058 * girth, 1.44), (0.052 * girth, 1.5), (0.058, 1.57)], head.skin, 8, caps=False)
        self._bind(neck, _graded((1.44, "Chest"), (1.5, "Neck"), (1.57, "Head")))

    def section(self, y):
        """Half width, depth in front and depth behind at a height."""
        def shaped(level, width, front, back):
            def near(centre, spread):
                return exp(-((level - centre) / spread) ** 2)
            paunch = self.belly * near(1.08, 0.17)
            if self.female:
                width += 0.014 * near(0.9, 0.08) - 0.028 * near(1.1, 0.1) - 0.008 * near(1.36, 0.1)
                front += 0.028 * near(1.28, 0.07) - 0.016 * near(1.1, 0.1)
            return width + 0.085 * paunch, front + 0.15 * paunch, back + 0.04 * paunch
        return [numpy.interp(y, LEVELS, column) for column in zip(*(shaped(*s) for s in TRUNK_SECTIONS))]

    def ring(self, y, lift=0.0, sides=14):
        width, front, back = self.section(y)
        return [Vector(((width + lift) * sin(a), y, ((front if cos(a) > 0 else back) + lift) * cos(a)))
                for a in (tau * i / sides for i in range(sides))]

    def on_trunk(self, x, y, lift=0.005, behind=False):
        width, front, back = self.section(y)
        across = min(max(x / width, -1), 1)
        depth = sqrt(1 - across ** 2) * (-1 if behind else 1)
        outwards = Vector((across, max(y - 1.33, 0) * 12, depth)).normalized()
        return Vector((across * width, y, depth * (back if behind else front))) + outwards * lift

    def wear(self, *meshes):
        """Anything that moves with the trunk."""
        self._bind(Mesh(meshes), _trunk_weights)

    def top(self, colour, seat, sleeve=SHORT_SLEEVE, sleeves=None, cuff=None, stripe=None, gloves=None):
        """The trunk, `seat` coloured below the waist, with arms and hands."""
        def cloth(p):
            is_striped = stripe and sum(level < p.y for level in LEVELS) % 2
            return seat if p.y < WAIST else stripe if is_striped else colour

        rings = [[(0, 0.79, 0)]] + [self.ring(y) for y in LEVELS]
        self.wear(loft(rings, colour, caps=False).paint_faces(cloth))

        profile = _limb(ARM, self.girth, sleeve, sleeves or colour, cuff, 0.005)
        shoulder = profile[-1][0]
        cap = [(shoulder * cos(a), 1.36 + shoulder * sin(a)) for a in (0.5, 1.0)] + [(0, 1.36 + shoulder)]
        # The top of the sleeve leans into the trunk, for a sloping shoulder.
        centres = ((WRIST.y, ELBOW.y, 1.36, 1.44), (WRIST.x, ELBOW.x, SHOULDER.x - 0.002, SHOULDER.x - 0.045))
        arm = lathe(profile + cap, self.head.skin, 8, caps=False)
        arm.deform(lambda p: p + Vector((numpy.interp(p.y, *centres), 0.2 * p.x, 0)))
        self._bind_pair(arm, (1.07, "Forearm"), (1.19, "UpperArm"))
        self._hands(gloves or self.head.skin)

    def legs(self, colour, hem=LONG_LEG, cuff=None, bare=None, ease=0.008):
        profile = _limb(LEG, self.girth ** 0.5, hem, colour, cuff, ease)
        leg = lathe(profile + [(0, 0.97)], bare or self.head.skin, 8, caps=False, at=(0.1, 0, 0))
        self._bind_pair(leg, (0.43, "Shin"), (0.56, "Thigh"))

    def skirt(self, colour, trim, tights=None):
        def ring(y):
            flare = (0.94 - y) * 0.15 + 0.014
            return [Vector((p.x, y, p.z)) for p in self.ring(0.94, flare)]

        rings = [ring(0.52), ring(0.57), ring(0.72), ring(0.86), self.ring(0.94, 0.01), self.ring(WAIST, 0.004)]
        cloth = loft([[(0, 0.7, 0)]] + rings, colour, caps=False)
        self._bind(cloth.paint_faces(lambda p: trim if p.y < 0.56 else colour), _skirt_weights)
        self.legs(colour, 0.6, bare=tights, ease=0)

    def shoes(self, colour, sole=WHITE, shaft=None):
        """`shaft` is the height of a boot or a sock, and its colour."""
        def outline(y, size, reach):
            return [(0.1 + size * 0.062 * sin(a) * (1 + 0.18 * cos(a)), y, reach * (1 + cos(a)) - 0.085)
                    for a in (tau * (i + 0.5) / 10 for i in range(10))]

        half = 0.125 if self.female else 0.137
        shoe = loft([outline(0, 1, half), outline(0.024, 1.03, half)], sole, caps=False)
        shoe += polygon(outline(0, 1, half)[::-1], sole)
        shoe += loft([outline(0.024, 1, half), outline(0.07, 0.9, half - 0.018), outline(0.118, 0.85, 0.078),
                      [(0.1, 0.13, 0)]], colour, caps=False)
        self._bind_pair(shoe, (0, "Foot"))
        if shaft:
            height, shaft_colour = shaft
            radius = numpy.interp(height, *zip(*LEG)) * self.girth ** 0.5 + 0.014
            self._bind_pair(lathe([(0.053, 0.08), (radius, height), (0.04, height)], shaft_colour, 8, caps=False,
                                  at=(0.1, 0, 0)), (0, "Shin"))

    def panel(self, colour, *rows, lift=0.005, behind=False, mirrored=False):
        """Cloth laid on the trunk, through (y, left x, right x) rows from the bottom up."""
        heights, lefts, rights = zip(*rows)
        columns = 1 + int(max(right - left for _, left, right in rows) / 0.06)
        grid = [[self.on_trunk(x, y, lift, behind)
                 for x in numpy.linspace(*(numpy.interp(y, heights, edge) for edge in (lefts, rights)), columns + 1)]
                for y in sorted({*heights, *(level for level in LEVELS if heights[0] < level < heights[-1])})]
        sheet = strips(grid, colour).flip() if behind else strips(grid, colour)
        self.wear(sheet.mirrored() if mirrored else sheet)

    def motif(self, colour, x, y, outline, lift=0.008, behind=False):
        """A small flat shape on the trunk, from a clockwise outline such as `star`."""
        rim = [self.on_trunk(x + dx, y + dy, lift, behind) for dx, dy in outline]
        fan = [(len(rim), (i + 1) % len(rim), i) for i in range(len(rim))]
        shape = surface(rim + [self.on_trunk(x, y, lift, behind)], fan, colour, smooth=True)
        self.wear(shape.flip() if behind else shape)

    def buttons(self, colour, *heights, x=0.0):
        for y in heights:
            self.motif(colour, x, y, star(0.012, 0.012, 3), lift=0.012)

    def band(self, colour, low, high, lift=0.007):
        heights = [low, *(level for level in LEVELS if low < level < high), high]
        self.wear(loft([self.ring(y, lift) for y in heights], colour, caps=False))

    def belt(self, colour, buckle=GOLD):
        self.band(colour, WAIST - 0.025, WAIST + 0.02)
        self.wear(box((0.06, 0.05, 0.012), buckle, at=self.on_trunk(0, WAIST - 0.003, 0.01)))

    def straps(self, colour, front, back=WAIST):
        for low, behind in ((front, False), (back, True)):
            self.panel(colour, (low, 0.07, 0.11), (1.462, 0.08, 0.125), lift=0.008, behind=behind, mirrored=True)

    def dungarees(self, colour):
        self.panel(colour, (WAIST, -0.15, 0.15), (1.14, -0.12, 0.12), (1.31, -0.115, 0.115))
        self.panel(shade(colour, 0.7), (1.17, -0.045, 0.045), (1.25, -0.055, 0.055), lift=0.009)
        self.straps(colour, 1.3)
        for x in (-0.092, 0.092):
            self.buttons(GOLD, 1.29, x=x)

    def collar(self, colour):
        self.wear(lathe([(0.092, 1.448), (0.066 * self.girth, 1.5), (0.05, 1.49)], colour, 8, caps=False))
        self.panel(colour, (1.38, 0.06, 0.064), (1.455, 0.002, 0.09), lift=0.014, mirrored=True)

    def neckline(self, colour, thickness=0.014):
        self.wear(torus(0.06 + thickness, thickness, colour, 8, 4, at=(0, 1.455 + thickness / 2, 0.005),
                        rot=(10, 0, 0)))

    def open_jacket(self, shirt, lapel, low=WAIST):
        self.panel(shirt, (low, -0.03, 0.03), (1.3, -0.055, 0.055), (1.465, -0.06, 0.06))
        self.panel(lapel, (1.14, 0.035, 0.045), (1.36, 0.055, 0.115), (1.455, 0.06, 0.09), lift=0.009, mirrored=True)

    def tie(self, colour):
        self.panel(colour, (1.1, -0.002, 0.002), (1.15, -0.03, 0.03), (1.405, -0.01, 0.01), (1.45, -0.022, 0.022),
                   lift=0.012)

    def beads(self, colour):
        self.wear(icosphere(0.017, colour, 1, smooth=True,
                            at=self.on_trunk(0.085 * sin(i * 0.48), 1.455 - 0.085 * cos(i * 0.48), 0.008))
                  for i in range(-3, 4))

    def handbag(self, colour):
        """Worn across the body and resting on the left hip, clear of the swinging arm."""
        for behind in (False, True):
            self.panel(shade(colour, 0.6), (1.02, -0.16, -0.125), (1.458, 0.095, 0.125), lift=0.012, behind=behind)
        bag = box((0.19, 0.15, 0.065), colour, 0.025) + box((0.035, 0.03, 0.01), GOLD, at=(0, 0.02, 0.035))
        self.wear(bag.placed(at=self.on_trunk(-0.14, 0.97, 0.04), rot=(0, -35, 0)))

    def hold(self, mesh):
        """Something always in the right hand: its grip at the origin, +z where the thumb points."""
        self._bind(mesh.placed(at=on_hand(GRIP), rot=HAND_TILT), lambda _: {"Hand.R": 1})

    def props(self, *meshes):
        """What clips can bring out, in the order of PROP_BONES, each placed as for `hold`."""
        self._props = [mesh.placed(at=on_hand(GRIP), rot=HAND_TILT, scale=1 / PROP_GROWTH) for mesh in meshes]

    def export(self):
        rig = human_rig(self.name)
        hair = self.hairstyle(self.head).move(CENTRE)
        # The face is left out, or the lids and cheeks would not match the skin round them.
        bake_occlusion([hair] + [mesh for mesh, _ in self._parts], 0.3, reach=0.1)
        for mesh, weights in self._parts:
            rig.weigh(mesh, weights)
        for mesh, bone in zip(self._props, PROP_BONES):
            rig.attach(mesh, bone)
        face = self.head.build(NEUTRAL)
        rig.attach([face, hair], "Head")
        for name, expression in EXPRESSIONS.items():
            rig.sculpted_key(name, face, self.head.build(expression))
        rig.export()

    def _bind(self, mesh, weights):
        self._parts.append((mesh, weights))

    def _bind_pair(self, right, *stops):
        for side, sign in SIDES:
            self._bind(right.copy().scale((sign, 1, 1)), _graded(*((y, bone + side) for y, bone in stops)))

    def _hands(self, colour):
        def finger(z, length):
            points = [(0.002, -0.075, z), (-0.002, -0.085 - length * 0.8, z * 1.1), (-0.006, -0.088 - length, z * 1.12)]
            return tube(points, [0.018, 0.016, 0], colour, 5, caps=False)

        palm = ellipsoid((0.028, 0.06, 0.048), colour, 6, 4, at=(0, -0.043, 0))
        palm += tube([(-0.006, -0.03, 0.025), (-0.024, -0.066, 0.066), (-0.028, -0.076, 0.074)], [0.021, 0.016, 0],
                     colour, 5, caps=False)
        for part, bone in ((palm, "Hand"), (finger(0.027, 0.068), "Index"),
                           (finger(0, 0.07) + finger(-0.026, 0.058), "Fingers")):
            self._bind_pair(part.placed(at=WRIST, rot=HAND_TILT, scale=(1.2, 1, 1.15)), (0, bone))
