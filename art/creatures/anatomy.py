"""What all creatures are dressed with: markings that follow a body, limbs, and eyes that shut."""
from math import cos, sin, tau

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from kit import COCOA, Mesh, ellipsoid, loft, rng, rotation, tube
from kit.eye import Eye
from kit.poses import mix, pulse

# Shrinking the eyes sinks them into the head, which uncovers the closed lids drawn beneath them.
EYES_SHUT = {"Eyes:scale": (0.55, 0.1, 0.55)}


class Hide:
    """The surface of a mesh, for placing things on it. `yaw` and `pitch` give the side that they are
    projected from: 0 is the front, yaw 90 the right and pitch 90 the top."""
    def __init__(self, *meshes):
        mesh = Mesh(meshes)
        self._tree = BVHTree.FromPolygons([v.position for v in mesh.vertices], [f.corners for f in mesh.faces])

    def point(self, through, yaw=0, pitch=0, lift=0.0):
        """Where a line through a point meets the surface, `lift` metres proud of it."""
        outward = rotation((-pitch, yaw, 0)) @ Vector((0, 0, 1))
        at, normal, _, _ = self._tree.ray_cast(Vector(through) + outward * 10, -outward)
        if at is None:
            at, normal, _, _ = self._tree.find_nearest(Vector(through))
        return at + normal * lift

    def patch(self, through, radii, colour, yaw=0, pitch=0, sides=12, rings=2, wobble=0.0, lift=0.005):
        """An oval marking with a crisp edge; `wobble` makes it a blot."""
        turn = rotation((-pitch, yaw, 0))
        rim = [
            turn @ Vector((radii[0] * cos(tau * i / sides), radii[1] * sin(tau * i / sides), 0)) *
            (1 + rng.uniform(-wobble, wobble)) for i in range(sides)]
        circles = [[self.point(Vector(through) + spoke * ring / rings, yaw, pitch, lift) for spoke in rim]
                   for ring in range(rings, 0, -1)]
        return loft([*circles, [self.point(through, yaw, pitch, lift)]], colour, caps=False)

    def line(self, points, radius, colour, yaw=0, steps=1, sides=4):
        """A stroke through points projected onto the surface: a mouth, a brow, a wrinkle."""
        return tube([self.point(p, yaw) for p in points], radius, colour, sides, steps, caps=False)


def limb(points, radii, colour, sides=8, steps=2):
    """A tube with a rounded top, so that no rim shows when it swings out of the body."""
    top, below = Vector(points[0]), Vector(points[1])
    up = (top - below).normalized() * radii[0]
    return tube([top + up, top + up * 0.65, *points], [0, radii[0] * 0.75, *radii], colour, sides, steps, caps=False)


def pebble(radii, colour, **place):
    """The cheapest rounded shape, for toes, nostrils and the like."""
    return ellipsoid(radii, colour, 6, 3, **place)


def add_eyes(rig, hide, through, size, yaw=25, line=COCOA, **style):
    """A pair of eyes on the bone "Eyes" under "Head", the right one on a line through `through`."""
    at, turn = hide.point(through, yaw), rotation((0, yaw, 0))
    rig.bone("Eyes", "Head", (0, at.y, at.z - 3 * size))
    style.setdefault("gaze", (0, -0.5 * yaw))
    eye = Eye(at - turn @ Vector((0, 0, 0.05 * size)), (size, 1.15 * size, 0.6 * size), (0, yaw, 0), **style)
    rig.attach(eye.mesh.mirrored(), "Eyes")
    arc = [at + turn @ Vector((x, y, 0)) * size for x, y in ((-0.75, 0.1), (-0.35, -0.25), (0.35, -0.25), (0.75, 0.1))]
    rig.attach(hide.line(arc, 0.14 * size, line, yaw, sides=3).mirrored(), "Head")


def blink(phase, at, seconds):
    """The eyes through one blink at phase `at` of a clip that lasts `seconds`."""
    return mix({}, EYES_SHUT, min(1.5 * pulse(phase, at, at + 0.2 / seconds), 1))
