"""A small orthographic renderer for icons and previews, which needs no display and little time."""
import struct
import zlib

import bpy
import numpy as np

from .mesh import rotation
from .model import TO_BLENDER

SUN = np.array((-0.35, 0.75, -0.56))  # in view space: above the viewer's left shoulder
SUNLIGHT = np.array((0.62, 0.57, 0.48))
AMBIENT = np.array((0.50, 0.53, 0.60))
OPAQUE = 0.99

np.bool = bool  # Blender's importer still uses this alias, which NumPy has dropped


def import_model(file):
    bpy.ops.import_scene.gltf(filepath=str(file), bone_heuristic="BLENDER", guess_original_bind_pose=False)


def scene_triangles():
    """The posed Blender scene, a row for each corner of each triangle: position, normal, RGBA, unlit."""
    graph, result = bpy.context.evaluated_depsgraph_get(), []
    for source in (o for o in bpy.context.scene.objects if o.type == "MESH" and not o.hide_render):
        data = source.evaluated_get(graph).to_mesh()
        data.calc_loop_triangles()
        data.calc_normals_split()
        place = TO_BLENDER.transposed().to_4x4() @ source.matrix_world
        colours = data.color_attributes[0]
        for triangle in data.loop_triangles:
            material = data.materials[triangle.material_index].name
            owners = triangle.vertices if colours.domain == "POINT" else triangle.loops
            result.append([(*(place @ data.vertices[v].co), *(place.to_3x3() @ data.loops[l].normal),
                            *colours.data[c].color, material.startswith("Glow"))
                           for v, l, c in zip(triangle.vertices, triangle.loops, owners)])
    return np.array(result)


def viewed(triangles, yaw, pitch, roll=0):
    """In the space of a camera that has gone `yaw` degrees round from the front, and `pitch` up."""
    turn = np.array(rotation((pitch, 180 + yaw, roll)))
    result = triangles.copy()
    result[..., 0:3] = triangles[..., 0:3] @ turn
    result[..., 3:6] = triangles[..., 3:6] @ turn
    return result


def framing(triangles, margin=0.06):
    """The centre and the width of a square round viewed triangles."""
    low, high = triangles[..., :2].min(axis=(0, 1)), triangles[..., :2].max(axis=(0, 1))
    return (low + high) / 2, (high - low).max() / (1 - 2 * margin)


def draw(triangles, size, frame):
    """Viewed triangles as premultiplied linear RGBA. Back faces are culled, as in the game."""
    centre, width = frame
    image, depth = np.zeros((size, size, 4)), np.full((size, size), np.inf)
    for triangle in triangles[np.lexsort((-triangles[..., 2].mean(axis=1), triangles[:, 0, 9] < OPAQUE))]:
        a, b, c = corners = ((triangle[:, :2] - centre) / width * (1, -1) + 0.5) * size
        area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        if area > -1e-9:
            continue
        left, top = np.clip(corners.min(axis=0).astype(int), 0, size)
        right, bottom = np.clip(corners.max(axis=0).astype(int) + 1, 0, size)
        y, x = np.mgrid[top:bottom, left:right] + 0.5
        weights = np.stack([(q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
                            for p, q in ((b, c), (c, a), (a, b))], axis=-1) / area
        window = np.s_[top:bottom, left:right]
        shown = (weights >= -1e-9).all(axis=-1) & (weights @ triangle[:, 2] < depth[window])
        points = weights[shown] @ triangle
        normals = points[:, 3:6] / (np.linalg.norm(points[:, 3:6], axis=1, keepdims=True) + 1e-9)
        light = 1 if triangle[0, 10] else AMBIENT + SUNLIGHT * np.clip(normals @ SUN, 0, 1)[:, None]
        alpha = points[:, 9:10]
        image[window][shown] = np.hstack((points[:, 6:9] * light * alpha, alpha)) + image[window][shown] * (1 - alpha)
        if triangle[0, 9] >= OPAQUE:
            depth[window][shown] = points[:, 2]
    return image


def shrink(image, factor):
    size = len(image) // factor
    return image.reshape(size, factor, size, factor, 4).mean(axis=(1, 3))


def write_png(file, image):
    """Writes premultiplied linear RGBA."""
    linear = np.clip(image[..., :3] / np.maximum(image[..., 3:], 1e-6), 0, 1)
    encoded = np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)
    rows = np.rint(np.dstack((encoded, np.clip(image[..., 3], 0, 1))) * 255).astype(np.uint8)
    chunks = ((b"IHDR", struct.pack(">IIBBBBB", rows.shape[1], rows.shape[0], 8, 6, 0, 0, 0)),
              (b"IDAT", zlib.compress(b"".join(b"\0" + row.tobytes() for row in rows), 9)),
              (b"IEND", b""))
    with open(file, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        for kind, body in chunks:
            out.write(struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body)))
