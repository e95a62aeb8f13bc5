"""Flat regions as distance fields (negative inside), so that paths and yards melt into one another
with rounded corners, and their outlines as meshes."""
import numpy as np
from kit import spline, surface
from mathutils import Vector
from mathutils.geometry import delaunay_2d_cdt, intersect_point_line

REACH, CELL = 56, 0.4
X, Z = np.meshgrid(*[np.arange(-REACH, REACH, CELL) + 0.013] * 2, indexing="ij")


def path(width, points):
    line = spline(points, 6)
    distance = np.full(X.shape, np.inf)
    for a, b in zip(line, line[1:]):
        run = b - a
        t = np.clip(((X - a.x) * run.x + (Z - a.y) * run.y) / run.length_squared, 0, 1)
        distance = np.minimum(distance, np.hypot(X - a.x - t * run.x, Z - a.y - t * run.y))
    return distance - width / 2


def oval(centre, radii):
    return (np.hypot((X - centre[0]) / radii[0], (Z - centre[1]) / radii[1]) - 1) * min(radii)


def octagon(centre, apothem):
    x, z = abs(X - centre[0]), abs(Z - centre[1])
    return np.maximum(np.maximum(x, z), (x + z) * 0.5 ** 0.5) - apothem


def without(region, hole):
    return np.maximum(region, -hole)


def melt(regions, rounding=1.6):
    """Their union, with a fillet of about `rounding` metres in each corner."""
    whole = regions[0]
    for region in regions[1:]:
        overlap = np.maximum(rounding - abs(whole - region), 0) / rounding
        whole = np.minimum(whole, region) - overlap ** 2 * rounding / 4
    return whole


def worn(region):
    """With edges that wander a little."""
    return region + 0.1 * np.sin(X * 0.7 + Z * 0.3) + 0.1 * np.sin(Z * 0.8 - X * 0.4)


def depth_at(region, x, z):
    return -region[round((x + REACH) / CELL), round((z + REACH) / CELL)]


def _outlines(region):
    """Marching squares: closed loops of points."""
    def crossing(edge):
        a, b = edge
        return Vector((X[a], Z[a], 0)).lerp(Vector((X[b], Z[b], 0)), region[a] / (region[a] - region[b]))

    inside = (region < 0).astype(int)
    count = inside[:-1, :-1] + inside[1:, :-1] + inside[1:, 1:] + inside[:-1, 1:]
    following = {}
    for i, j in np.argwhere(count % 4):
        corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
        edges = list(zip(corners, corners[1:] + corners[:1]))
        entries = [(b, a) for a, b in edges if inside[b] > inside[a]]
        exits = [(a, b) for a, b in edges if inside[a] > inside[b]]
        following.update(zip(entries, exits))
    while following:
        edge, loop = next(iter(following)), []
        while edge in following:
            loop.append(crossing(edge))
            edge = following.pop(edge)
        yield loop


def _simplified(points, tolerance):
    """Without the last point, and without those that lie within `tolerance` of the line."""
    errors = [(p - intersect_point_line(p, points[0], points[-1])[0]).length for p in points[1:-1]]
    if max(errors, default=0) < tolerance:
        return points[:1]
    worst = errors.index(max(errors)) + 1
    return _simplified(points[:worst + 1], tolerance) + _simplified(points[worst:], tolerance)


def fill(region, colour, y):
    """A level mesh of the region, facing up."""
    points, edges = [], []
    for loop in (loop for loop in _outlines(region) if len(loop) > 8):
        half = len(loop) // 2
        corners = _simplified(loop[:half + 1], 0.085) + _simplified(loop[half:] + loop[:1], 0.085)
        edges += [(len(points) + i, len(points) + (i + 1) % len(corners)) for i in range(len(corners))]
        points += [p.xy for p in corners]

    def inside(p):
        spans = ((points[a], points[b]) for a, b in edges)
        return sum(a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x) > p.x
                   for a, b in spans if (a.y > p.y) != (b.y > p.y)) % 2

    vertices, _, triangles, *_ = delaunay_2d_cdt(points, edges, [], 0, 1e-4)
    kept = [(c, b, a) for a, b, c in triangles if inside((vertices[a] + vertices[b] + vertices[c]) / 3)]
    return surface([(p.x, y, p.y) for p in vertices], kept, colour, smooth=True)
