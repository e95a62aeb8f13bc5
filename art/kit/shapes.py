"""The shapes that models are made of. Each returns a Mesh centred on the origin unless its points say
otherwise, and takes `at`, `rot` and `scale` to place it."""
from math import cos, pi, radians, sin, tau

import bmesh
import bpy
from mathutils import Matrix, Vector

from .mesh import Face, Mesh, Vertex, rng, triple

FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"


def surface(points, faces, colour, smooth=False, **place):
    """Any faces, as indices of points; (b - a) x (c - a) points outwards."""
    mesh = Mesh()
    mesh.vertices = [Vertex(Vector(p), colour) for p in points]
    mesh.faces = [Face(tuple(f), smooth) for f in faces]
    return mesh.placed(**place)


def _from_bmesh(source, colour, **options):
    source.verts.index_update()
    points = [v.co.copy() for v in source.verts]
    faces = [[v.index for v in f.verts] for f in source.faces]
    source.free()
    return surface(points, faces, colour, **options)


def loft(rings, colour, smooth=True, caps=True, **place):
    """Skins rings of equal length; a ring of one point is a tip. Seen from the next ring, each
    must run the way a lathe's does: from +z to +x when the next is above."""
    points, indices, faces = [], [], []
    sides = max(map(len, rings))
    for ring in rings:
        indices.append([len(points) + i % len(ring) for i in range(sides)])
        points += ring
    for a, b in zip(indices, indices[1:]):
        for i in range(sides):
            j = (i + 1) % sides
            faces.append(tuple(dict.fromkeys((a[i], a[j], b[j], b[i]))))
    mesh = surface(points, [f for f in faces if len(f) > 2], colour, smooth)
    if caps:
        mesh += [polygon(ring, colour) for ring in (rings[0][::-1], rings[-1]) if len(ring) > 2]
    return mesh.placed(**place)


def polygon(points, colour, **place):
    return surface(points, [range(len(points))], colour, **place)


def lathe(profile, colour, sides=12, smooth=True, caps=True, crease=55, **place):
    """Turns (radius, y) points, listed from the bottom up the outside, round the y axis. A point may
    carry a third item, the colour from there on. Corners sharper than `crease` degrees stay crisp."""
    def ring(radius, y):
        angles = [tau * i / sides for i in range(sides if radius else 1)]
        return [(radius * sin(a), y, radius * cos(a)) for a in angles]

    points = [Vector(p[:2]) for p in profile]
    mesh, start = Mesh(), 0
    colour = profile[0][2] if len(profile[0]) > 2 else colour
    if caps and points[0].x:
        mesh += polygon(ring(*points[0])[::-1], colour)
    for i in range(1, len(points)):
        last, recoloured = i == len(points) - 1, len(profile[i]) > 2
        if last or recoloured or (points[i] - points[i - 1]).angle(points[i + 1] - points[i], 0) > radians(crease):
            mesh += loft([ring(*p) for p in points[start:i + 1]], colour, smooth, caps=False)
            start, colour = i, profile[i][2] if recoloured else colour
    if caps and points[-1].x:
        mesh += polygon(ring(*points[-1]), colour)
    return mesh.placed(**place)


def ellipsoid(radii, colour, sides=10, rings=6, smooth=True, **place):
    """`radii` is one number or three. Has 2 * sides * (rings - 1) triangles."""
    profile = [(round(sin(pi * i / rings), 6), -cos(pi * i / rings)) for i in range(rings + 1)]
    return lathe(profile, colour, sides, smooth, crease=180).scale(radii).placed(**place)


def cylinder(radius, height, colour, sides=10, top=None, bevel=0.0, **options):
    """Along y. `top` is the upper radius where it differs; 0 makes a cone."""
    top, half = radius if top is None else top, height / 2
    profile = [(radius, -half), (top, half)]
    if bevel:
        profile = [(radius - bevel, -half), (radius, bevel - half), (top, half - bevel), (top - bevel, half)]
    return lathe(profile, colour, sides, **options)


def torus(radius, thickness, colour, sides=12, rings=6, smooth=True, **place):
    """Lying flat; `thickness` is the radius of its cross-section."""
    profile = [(radius - thickness * cos(tau * i / rings), -thickness * sin(tau * i / rings)) for i in range(rings + 1)]
    return lathe(profile, colour, sides, smooth, caps=False, crease=180, **place)


def spline(points, steps):
    """A Catmull-Rom curve through points of any dimension, `steps` segments between each two."""
    p = [Vector(point) for point in (points[0], *points, points[-1])]
    curve = []
    for a, b, c, d in zip(p, p[1:], p[2:], p[3:]):
        for t in (i / steps for i in range(steps)):
            curve.append(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))))
    return curve + [p[-1]]


def tube(points, radius, colour, sides=6, steps=1, smooth=True, caps=True, **place):
    """Through the points: straight, or along a spline with `steps` above 1. `radius` is one number, or
    one for each point, where 0 makes a tip."""
    radii = [radius] * len(points) if isinstance(radius, (int, float)) else radius
    path = spline([(*p, r) for p, r in zip(points, radii)], steps)
    rings, across = [], None
    for i, point in enumerate(path):
        tangent = (path[min(i + 1, len(path) - 1)].xyz - path[max(i - 1, 0)].xyz).normalized()
        if across is None:
            across = Vector((0, 0, 1) if abs(tangent.y) > 0.9 else (0, 1, 0))
        across = (across - across.project(tangent)).normalized()
        angles = [tau * j / sides for j in range(sides if point.w > 1e-6 else 1)]
        rings.append([point.xyz + (across * cos(a) + tangent.cross(across) * sin(a)) * point.w for a in angles])
    return loft(rings, colour, smooth, caps, **place)


def box(size, colour, bevel=0.0, segments=1, **options):
    """12 triangles, or 44 with a bevel."""
    source = bmesh.new()
    bmesh.ops.create_cube(source, size=1)
    bmesh.ops.scale(source, vec=triple(size), verts=source.verts)
    if bevel:
        bmesh.ops.bevel(source, geom=list(source.edges), offset=bevel, segments=segments, profile=0.5,
                        affect="EDGES", clamp_overlap=True)
    return _from_bmesh(source, colour, **options)


def beam(start, end, width, height, colour, bevel=0.0):
    """A box from one point to another."""
    start, end = Vector(start), Vector(end)
    along = (end - start).normalized()
    right = Vector((0, 1, 0)).cross(along).normalized() if abs(along.y) < 0.999 else Vector((1, 0, 0))
    turn = Matrix((right, along.cross(right), along)).transposed()
    return box((width, height, (end - start).length), colour, bevel).deform(lambda p: turn @ p + (start + end) / 2)


def icosphere(radii, colour, detail=2, jitter=0.0, smooth=False, **place):
    """20, 80 or 320 triangles for `detail` 1, 2 or 3; `jitter` is a share of the radius."""
    source = bmesh.new()
    bmesh.ops.create_icosphere(source, subdivisions=detail, radius=1)
    mesh = _from_bmesh(source, colour, smooth=smooth)
    return mesh.deform(lambda p: p * (1 + rng.uniform(-jitter, jitter))).scale(radii).placed(**place)


def prism(outline, depth, colour, bevel=0.0, **place):
    """An (x, y) outline, concave or not, given a thickness along z."""
    points = [Vector(p) for p in outline]
    if sum(a.cross(b) for a, b in zip(points, points[1:] + points[:1])) < 0:
        points.reverse()

    def ring(inset, z):
        for before, point, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
            a, b = (point - before).orthogonal().normalized(), (after - point).orthogonal().normalized()
            yield (*(point + (a + b) * inset / max(1 + a.dot(b), 0.5)), z)

    half = depth / 2
    layers = [(bevel, -half), (0, bevel - half), (0, half - bevel), (bevel, half)] if bevel else [(0, -half), (0, half)]
    return loft([list(ring(*layer)) for layer in layers], colour, smooth=False, **place)


def quad(width, height, colour, **place):
    """Faces +z, with UVs that show a picture upright to someone in front of it."""
    x, y = width / 2, height / 2
    mesh = polygon([(-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0)], colour)
    return mesh.map_uv(lambda p: (0.5 - p.x / width, 0.5 + p.y / height)).placed(**place)


def disc(radius, colour, sides=12, **place):
    """Faces +y."""
    return polygon([(radius * sin(tau * i / sides), 0, radius * cos(tau * i / sides)) for i in range(sides)],
                   colour, **place)


def star(outer, inner, tips=5):
    """An outline for `prism`."""
    return [((inner if i % 2 else outer) * sin(pi * i / tips), (inner if i % 2 else outer) * cos(pi * i / tips))
            for i in range(2 * tips)]


def _evaluated(source, colour, **options):
    result = bmesh.new()
    evaluated = source.evaluated_get(bpy.context.evaluated_depsgraph_get())
    result.from_mesh(evaluated.to_mesh())
    bpy.data.objects.remove(source)
    return _from_bmesh(result, colour, **options)


def _temporary(data):
    source = bpy.data.objects.new("Temporary", data)
    bpy.context.scene.collection.objects.link(source)
    return source


def lettering(text, height, colour, **place):
    """Flat letters that face +z, about 25 triangles each."""
    curve = bpy.data.curves.new("Lettering", "FONT")
    curve.font = bpy.data.fonts.load(FONT, check_existing=True)
    curve.body, curve.size, curve.resolution_u = text, height, 1
    curve.align_x = curve.align_y = "CENTER"
    return _evaluated(_temporary(curve), colour).scale((-1, 1, 1)).placed(**place)


def fuse(mesh, colour, voxel, triangles, relax=6):
    """Melts overlapping closed shapes into one smooth skin of about that many triangles."""
    data = bpy.data.meshes.new("Fused")
    data.from_pydata([v.position for v in mesh.vertices], [], [f.corners for f in mesh.faces])
    source = _temporary(data)
    source.modifiers.new("Remesh", "REMESH").voxel_size = voxel
    source.modifiers.new("Relax", "SMOOTH").iterations = relax
    dense = source.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    ratio = triangles / (2 * len(dense.polygons))
    decimate = source.modifiers.new("Decimate", "DECIMATE")
    decimate.ratio, decimate.use_symmetry, decimate.use_collapse_triangulate = ratio, True, True
    return _evaluated(source, colour, smooth=True)
