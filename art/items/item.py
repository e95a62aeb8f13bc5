"""What the item families share. Long things and guns point along +z; the rest stand upright."""
from math import atan2, cos, pi, sin, sqrt, tau

from kit import *

ALONG_Z = (90, 0, 0)  # turns a lathe's axis forward
ALONG_X = (0, 0, -90)


class Item(Model):
    """A loose thing, drawn wherever is handy and centred on export. All its pieces hang under the node
    `Mesh`, so that recoil and scaling take them along; only `Grip` stays outside."""
    def __init__(self, name, *parts, grip=(0, 0, 0), keys=None, **sockets):
        super().__init__(f"items/{name}", *parts, keys=keys, occlusion=0.3)
        if grip:
            self.empty("Grip", grip)
        for socket, at in sockets.items():
            self.empty(socket, at, parent="Mesh")

    def piece(self, name, *parts, pivot=(0, 0, 0)):
        return self.node(name, Mesh(parts), pivot, parent="Mesh")

    def build(self):
        low, high = self.nodes[0].mesh.bounds()
        offset = -(low + high) / 2
        for node in self.nodes[1:]:
            node.pivot += offset
        for mesh in (node.mesh for node in self.nodes if node.mesh):
            mesh.move(offset)
        return super().build()


def profile(outline, width, colour, bevel=0.0, **place):
    """A (z, y) outline, as seen from the side, given a width."""
    return prism(outline, width, colour, bevel, rot=(0, -90, 0)).placed(**place)


def barrel(points, colour, sides=8, **options):
    """A lathe of (radius, z) points."""
    return lathe(points, colour, sides, rot=ALONG_Z, **options)


def bead(radii, colour, **place):
    """The cheapest ball that still looks round."""
    return ellipsoid(radii, colour, 6, 4, **place)


def spot(radius, colour, sides=8, **place):
    """A flat mark that faces +z."""
    return disc(radius, colour, sides, rot=ALONG_Z).placed(**place)


def badge(outline, colour, **place):
    """A flat (x, y) outline that faces +z."""
    return prism(outline, 0.002, colour).cut(lambda centre: centre.z < 0.0005).placed(**place)


def eye(radius, **place):
    dome = lathe([(radius, 0), (radius * 0.85, radius * 0.45), (radius * 0.5, radius * 0.7, BLACK), (0, radius * 0.8)],
                 WHITE, 8, caps=False, rot=ALONG_Z)
    return (dome + spot(radius * 0.17, WHITE, 4, at=Vector((0.18, 0.2, 0.82)) * radius)).placed(**place)


def arc(radius, start, end, count):
    """(x, y) points, with degrees counted from +x towards +y."""
    angles = (pi / 180 * (start + (end - start) * i / (count - 1)) for i in range(count))
    return [(radius * cos(a), radius * sin(a)) for a in angles]


def sector(point, count):
    """Which of that many slices round the y axis a point is in."""
    return int(atan2(point.x, point.z) % tau / tau * count)


def swirl(radius, height, colour, sides=6, turns=2.4, points=15):
    """Piped from a nozzle, whether it is ice cream or not. Stands on y = 0."""
    shares = [i / points for i in range(points)]
    path = [(0.66 * radius * (1 - t) * sin(t * turns * tau), 0.36 * radius + 0.6 * height * t,
             0.66 * radius * (1 - t) * cos(t * turns * tau)) for t in shares]
    thickness = [radius * (0.25 if t == 0 else 0.42 - 0.21 * t) for t in shares]
    return tube(path + [(0.08 * radius, height, 0)], thickness + [0], colour, sides)


def squeeze(vertex):
    """The shape key of a rubber toy."""
    p = vertex.position
    pinch = max(0, 1 - (p.y / 0.2)**2)
    return Vector((p.x * (1 + 0.35 * pinch), p.y * 0.55, p.z * (1 + 0.3 * pinch)))
