"""Coloured geometry as plain lists. Methods change the mesh and return it, so that calls chain;
those that say "a copy" leave it alone."""
import random
from dataclasses import dataclass, field, replace
from math import radians

from mathutils import Euler, Matrix, Vector

from .palette import mix, shade

rng = random.Random(0)  # reseeded for each model by export_all


def rotation(degrees):
    return Euler([radians(d) for d in degrees], "ZXY").to_matrix()


def triple(value):
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


@dataclass
class Vertex:
    position: Vector
    colour: tuple
    uv: tuple = (0.0, 0.0)
    tags: frozenset = field(default_factory=frozenset)

    def copy(self):
        return replace(self, position=self.position.copy())


@dataclass
class Face:
    corners: tuple  # (b - a) x (c - a) points out of the surface
    smooth: bool = False
    material: str = "Matte"


class Mesh:
    def __init__(self, *parts):
        """Joins copies of meshes, or of lists of them. `a + b` and `a += b` join too."""
        self.vertices = []
        self.faces = []
        self.add(*parts)

    def add(self, *parts):
        for part in parts:
            if not isinstance(part, Mesh):
                self.add(*part)
                continue
            first = len(self.vertices)
            self.vertices += [v.copy() for v in part.vertices]
            self.faces += [replace(f, corners=tuple(first + i for i in f.corners)) for f in part.faces]
        return self

    def __add__(self, other):
        return Mesh(self, other)

    def __iadd__(self, other):
        return self.add(other)

    def copy(self):
        return Mesh(self)

    def triangles(self):
        return sum(len(f.corners) - 2 for f in self.faces)

    def bounds(self):
        axes = list(zip(*(v.position for v in self.vertices)))
        return Vector(map(min, axes)), Vector(map(max, axes))

    def centre_of(self, face):
        return sum((self.vertices[i].position for i in face.corners), Vector()) / len(face.corners)

    # Placing

    def deform(self, function):
        """Moves each vertex to function(position)."""
        for v in self.vertices:
            v.position = Vector(function(v.position.copy()))
        return self

    def move(self, offset):
        return self.deform(lambda p: p + Vector(offset))

    def rotate(self, degrees, about=(0, 0, 0)):
        matrix, about = rotation(degrees), Vector(about)
        return self.deform(lambda p: matrix @ (p - about) + about)

    def scale(self, factors):
        matrix = Matrix.Diagonal(triple(factors))
        self.deform(lambda p: matrix @ p)
        return self.flip() if matrix.determinant() < 0 else self

    def flip(self):
        for f in self.faces:
            f.corners = f.corners[::-1]
        return self

    def placed(self, at=(0, 0, 0), rot=(0, 0, 0), scale=1):
        """A copy, scaled, turned and then moved."""
        return self.copy().scale(scale).rotate(rot).move(at)

    def mirrored(self):
        """A copy together with its mirror image across x = 0."""
        return self + self.copy().scale((-1, 1, 1))

    def around(self, count, axis=(0, 1, 0)):
        """That many copies, spread round a main axis."""
        return Mesh(self.placed(rot=Vector(axis) * 360 * i / count) for i in range(count))

    def two_sided(self):
        """A copy that can be seen from behind as well."""
        return self + self.copy().flip()

    def jitter(self, metres):
        """Roughens the shape. Vertices that coincide move together, so it stays closed."""
        offsets = {}
        return self.deform(lambda p: p + offsets.setdefault(
            p.to_tuple(4), Vector([rng.uniform(-metres, metres) for _ in range(3)])))

    def cut(self, unwanted):
        """Drops the faces for which unwanted(centre) holds: those that nobody can see, or an opening."""
        self.faces = [f for f in self.faces if not unwanted(self.centre_of(f))]
        used = sorted({i for f in self.faces for i in f.corners})
        index = {old: new for new, old in enumerate(used)}
        self.vertices = [self.vertices[i] for i in used]
        for f in self.faces:
            f.corners = tuple(index[i] for i in f.corners)
        return self

    # Colouring

    def paint(self, colour):
        """One colour, or colour(position), blended across faces; None keeps a vertex as it is."""
        for v in self.vertices:
            v.colour = (colour(v.position) if callable(colour) else colour) or v.colour
        return self

    def paint_faces(self, colour):
        """colour(centre) for each face, with crisp edges between colours; None keeps a face as it is."""
        vertices, index = [], {}
        for f in self.faces:
            chosen = colour(self.centre_of(f))
            for i in f.corners:
                if (i, chosen) not in index:
                    index[i, chosen] = len(vertices)
                    vertices.append(self.vertices[i].copy())
                    vertices[-1].colour = chosen or vertices[-1].colour
            f.corners = tuple(index[i, chosen] for i in f.corners)
        self.vertices = vertices
        return self

    def gradient(self, low, high=1.0, axis=1):
        """From the bottom to the top. Each end is a colour, or a factor on the present colour."""
        start, end = (corner[axis] for corner in self.bounds())
        for v in self.vertices:
            ends = (e if isinstance(e, tuple) else shade(v.colour, e) for e in (low, high))
            v.colour = mix(*ends, (v.position[axis] - start) / max(end - start, 1e-6))
        return self

    def vary(self, amount=0.1):
        """Makes the whole a little lighter or darker, so that a row of planks is not one plank."""
        factor = 1 + rng.uniform(-amount, amount)
        for v in self.vertices:
            v.colour = shade(v.colour, factor)
        return self

    def mottle(self, amount=0.1):
        for v in self.vertices:
            v.colour = shade(v.colour, 1 + rng.uniform(-amount, amount))
        return self

    def smooth(self, smooth=True):
        for f in self.faces:
            f.smooth = smooth
        return self

    def flat(self):
        return self.smooth(False)

    def material(self, name):
        """Matte, Glow, Glass, Water or Picture."""
        for f in self.faces:
            f.material = name
        return self

    def map_uv(self, function):
        for v in self.vertices:
            v.uv = tuple(function(v.position))
        return self

    def tag(self, *names):
        """Marks the vertices, for shape keys and bone weights to find after joining."""
        for v in self.vertices:
            v.tags = v.tags | set(names)
        return self
