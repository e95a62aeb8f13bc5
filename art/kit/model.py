"""Turns meshes into the nodes of a model and writes it under assets/models/."""
import os
from dataclasses import dataclass, field
from math import cos, pi, sin, sqrt
from pathlib import Path

import bpy
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import normal as normal_of

from .mesh import Mesh, rng, rotation
from .palette import shade

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# A reflection, since the game is left-handed: faces are reversed on the way through.
TO_BLENDER = Matrix(((-1, 0, 0), (0, 0, -1), (0, 1, 0)))


def to_blender(point):
    return TO_BLENDER @ Vector(point)


def clear_scene():
    for kind in (bpy.data.objects, bpy.data.meshes, bpy.data.armatures, bpy.data.actions, bpy.data.materials):
        for block in list(kind):
            kind.remove(block)


def bake_occlusion(meshes, strength=0.45, reach=None, ground=False, rays=24):
    """Darkens Matte vertices by how much of their sky the meshes hide within `reach` metres."""
    whole = Mesh(meshes)
    low, high = whole.bounds()
    reach = reach or min(0.25 * (high - low).length, 1.0)
    tree = BVHTree.FromPolygons([v.position for v in whole.vertices],
                                [f.corners for f in whole.faces if f.material == "Matte"])
    spiral = [(sqrt((i + 0.5) / rays), i * pi * (3 - sqrt(5))) for i in range(rays)]
    sky = [Vector((r * cos(a), r * sin(a), sqrt(1 - r * r))) for r, a in spiral]

    def hidden(origin, direction):
        if ground and origin.y + direction.y * reach < 0:
            return True
        # Back faces do not count: a vertex buried in another shape would blacken all that it spans.
        _, facing, _, _ = tree.ray_cast(origin, direction, reach)
        return facing is not None and facing.dot(direction) < 0

    for mesh in meshes:
        normals = {}
        for face in (f for f in mesh.faces if f.material == "Matte"):
            facing = normal_of([mesh.vertices[i].position for i in face.corners])
            for i in face.corners:
                normals[i] = normals.get(i, Vector()) + facing
        for i, facing in normals.items():
            vertex, turn = mesh.vertices[i], facing.to_track_quat("Z", "Y")
            origin = vertex.position + facing.normalized() * reach * 0.02
            vertex.colour = shade(vertex.colour, 1 - strength * sum(hidden(origin, turn @ d) for d in sky) / rays)


def _material(name):
    material = bpy.data.materials.get(name) or bpy.data.materials.new(name)
    material.use_backface_culling = True
    material.diffuse_color = (1, 1, 1, 1)
    return material


def make_object(name, mesh, keys=None):
    """A Blender object of the mesh, vertex for vertex; an empty if there is none. `keys` maps a shape
    key's name to a function from a Vertex to its full position, or to None if it stays."""
    result = bpy.data.objects.new(name, mesh and bpy.data.meshes.new(name))
    bpy.context.scene.collection.objects.link(result)
    if not mesh:
        return result
    data = result.data
    data.from_pydata([to_blender(v.position) for v in mesh.vertices], [], [f.corners[::-1] for f in mesh.faces])
    materials = sorted({f.material for f in mesh.faces})
    for material in materials:
        data.materials.append(_material(material))
    for polygon, face in zip(data.polygons, mesh.faces):
        polygon.use_smooth, polygon.material_index = face.smooth, materials.index(face.material)
    colours = data.color_attributes.new("Colour", "FLOAT_COLOR", "POINT")
    colours.data.foreach_set("color", [min(max(c, 0), 1) for v in mesh.vertices for c in v.colour])
    data.color_attributes.active_color = colours
    data.color_attributes.render_color_index = 0
    if {"Water", "Picture"} & set(materials):
        data.uv_layers.new().data.foreach_set("uv", [c for l in data.loops for c in mesh.vertices[l.vertex_index].uv])
    if keys:
        result.shape_key_add(name="Basis")
        for key, function in keys.items():
            for point, vertex in zip(result.shape_key_add(name=key).data, mesh.vertices):
                point.co = to_blender(function(vertex.copy()) or vertex.position)
    return result


def write_scene(path, **options):
    """Exports all that is in the Blender scene as assets/models/<path>.glb; `options` go to the exporter."""
    file = ASSETS / "models" / f"{path}.glb"
    file.parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=str(file), export_format="GLB", **options)
    meshes = [o.data for o in bpy.data.objects if o.type == "MESH"]
    print(f"{path}: {sum(len(p.vertices) - 2 for m in meshes for p in m.polygons)} triangles")


@dataclass
class Node:
    name: str
    mesh: Mesh
    pivot: Vector
    rot: tuple
    parent: str
    keys: dict = field(default_factory=dict)


class Model:
    """Meshes, pivots and empties are all given in the model's space, whatever their parents."""

    def __init__(self, path, *parts, name="Mesh", keys=None, occlusion=0.45, ground=False):
        """`parts` make the main node. `ground` lets the plane y = 0 occlude, for things that stand on it."""
        self.path, self.occlusion, self.ground = path, occlusion, ground
        self.nodes = []
        if parts:
            self.node(name, Mesh(parts), keys=keys)

    def node(self, name, mesh, pivot=(0, 0, 0), parent=None, keys=None):
        """A piece that moves or toggles on its own. For `keys`, see make_object."""
        self.nodes.append(Node(name, Mesh(mesh), Vector(pivot), (0, 0, 0), parent, keys or {}))
        return self

    def empty(self, name, at=(0, 0, 0), rot=(0, 0, 0), parent=None):
        self.nodes.append(Node(name, None, Vector(at), rot, parent))
        return self

    def build(self):
        """Replaces the Blender scene with this model, and returns its objects by name."""
        clear_scene()
        if self.occlusion:
            bake_occlusion([n.mesh for n in self.nodes if n.mesh], self.occlusion, ground=self.ground)
        objects, frames = {}, {None: Matrix()}
        for node in self.nodes:
            made = objects[node.name] = make_object(node.name, node.mesh, node.keys)
            pivot = Matrix.Translation(to_blender(node.pivot))
            if node.mesh:
                made.data.transform(pivot.inverted(), shape_keys=True)
            frames[node.name] = pivot @ (TO_BLENDER @ rotation(node.rot) @ TO_BLENDER.transposed()).to_4x4()
            made.parent = objects[node.parent] if node.parent else None
            made.matrix_basis = frames[node.parent].inverted() @ frames[node.name]
        return objects

    def export(self):
        self.build()
        write_scene(self.path)


def export_all(*makers):
    """Exports what each function returns: a model, or several. Each gets its own random sequence, so
    that changing one model leaves the others alone. $ONLY names the functions to run."""
    only = os.environ.get("ONLY")
    for maker in makers:
        if only and maker.__name__ not in only.split(","):
            continue
        rng.seed(maker.__name__)
        made = maker()
        for model in [made] if hasattr(made, "export") else made:
            model.export()
