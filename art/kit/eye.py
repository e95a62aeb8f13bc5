"""The cartoon eye that people and animals share."""
from math import asin, atan2, cos, pi, radians, sin

from mathutils import Matrix, Vector

from .mesh import rotation, triple
from .palette import BLACK, WHITE, shade
from .shapes import disc, lathe, loft

LID_GAP = 1.12  # far enough off the ball that a half-weighted shape key does not cut through it


def _lid_edge(droop):
    """How far down from the top of the ball the lid ends."""
    return radians(20 + 115 * droop)


class Eye:
    """The right eye of a pair: a dome that faces +z, to be sunk into a head. `mesh.mirrored()` is both.

    `radii` is one number or three. `pupil` is the iris's share of the width, and `gaze` its
    (down, outward) turn in degrees. With a `lid` colour it gets an upper lid, `droop` of the way shut
    and `slant` degrees lower toward the nose. Vertices are tagged "Eye", and "Ball" or "Lid".
    """

    def __init__(self, at, radii, rot=(0, 0, 0), iris=None, pupil=0.55, gaze=(0, 0), lid=None, droop=0.2,
                 slant=0, sides=10):
        self._frame = Matrix.LocRotScale(Vector(at), rotation(rot), triple(radii))
        self._droop, self._slant = droop, slant
        self.mesh = self._ball(iris, pupil, sides).rotate((*gaze, 0)).tag("Ball")
        if lid:
            self.mesh += self._lid(lid, sides // 2 + 1).tag("Lid")
        self.mesh.deform(lambda p: self._frame @ p).tag("Eye")

    def lid_to(self, droop, slant=0):
        """A shape key's move for the tag "Lid": 0 is wide open and 1 shut."""
        def move(p):
            p = rotation((0, 0, -self._slant)) @ p
            down = (pi / 2 - atan2(p.y, p.z)) % (2 * pi) if abs(p.x) < 0.99 * p.length else 0
            down = down if down < 1.25 * pi else down - 2 * pi
            share = _lid_edge(droop) / _lid_edge(self._droop) if down > 0 else 1
            return rotation((0, 0, slant)) @ Matrix.Rotation(down * (share - 1), 3, "X") @ p
        return self._on_either_side(move)

    def grown(self, factor):
        """A shape key's move for the tag "Eye"."""
        return self._on_either_side(lambda p: Vector((p.x * factor, p.y * factor, p.z)))

    def _on_either_side(self, move):
        def moved(point):
            flip = Matrix.Diagonal((1 if point.x > 0 else -1, 1, 1))
            return flip @ (self._frame @ move(self._frame.inverted() @ (flip @ point)))
        return moved

    @staticmethod
    def _ball(iris, pupil, sides):
        def ring(radius, *colour):
            return (radius, cos(asin(radius)), *colour)

        centre = [ring(pupil, iris), ring(pupil * 0.62, BLACK)] if iris else [ring(pupil, BLACK)]
        profile = [(0.95, -0.45), ring(0.96), *centre, (0, 1)]
        ball = lathe(profile, WHITE, sides, caps=False, crease=180)
        glint = disc(pupil * 0.27, WHITE, 5, at=(0, 1.01, 0)).rotate((-pupil * 26, 0, pupil * 20))
        return (ball + glint).rotate((90, 0, 0))

    def _lid(self, colour, columns):
        """Arcs from corner to corner, hinged on the x axis like a visor, ending in a dark lash line."""
        def arc(down, radius=LID_GAP):
            angles = [pi * i / columns for i in range(columns + 1)]
            return [Vector((cos(a), sin(a) * cos(down), sin(a) * sin(down))) * radius for a in angles]

        def band(arcs, band_colour):
            mesh = loft(arcs, band_colour, caps=False)
            # Lofts close their rings; the closing faces span the hinge, inside the ball.
            return mesh.cut(lambda centre: centre.length < 0.3)

        edge = _lid_edge(self._droop)
        skin = band([arc(radians(-35)), *(arc(edge * share) for share in (0.02, 0.25, 0.5, 0.72, 0.92))], colour)
        lash = band([arc(edge * 0.92), arc(edge, LID_GAP * 1.02), arc(edge, 0.9)], shade(colour, 0.15))
        return (skin + lash).rotate((0, 0, self._slant))
