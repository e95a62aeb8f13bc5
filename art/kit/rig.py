"""Skeletons, skins, shape keys and clips, all in the game's coordinates.

    def nodder():
        rig = Rig("people/nodder")
        rig.bone("Hips", None, (0, 0.9, 0))
        rig.bone("Head", "Hips", (0, 1.5, 0), tip=(0, 1.8, 0))
        rig.blend(torso, ["Hips", "Head"])
        rig.attach([skull, brow.tag("Brow")], "Head")
        rig.shape_key("Surprised", {"Brow": lambda p: p + Vector((0, 0.02, 0))})
        rig.keyed("Nod", (0, {}), (0.3, {"Head": (25, 0, 0)}), (0.6, {}))
        return rig

    export_all(nodder)

Every bone rests unrotated, so a pose (see `poses`) means the same on any model.
"""

import math
from dataclasses import dataclass, field
from functools import partial

import bpy
import numpy
from mathutils import Matrix, Quaternion, Vector
from mathutils.geometry import intersect_point_line

from . import poses
from .mesh import Mesh, rotation
from .model import bake_occlusion, clear_scene, make_object, to_blender, write_scene

SIDES = ((".L", -1), (".R", 1))
MAX_BONES = 32
MAX_WEIGHTS = 4
FRAMES_PER_SECOND = 60
# Keys that straight interpolation would replace to within this are dropped.
KEY_TOLERANCE = {"rotation_quaternion": 0.004, "location": 0.001, "scale": 0.004}


def _morph(moves, vertex):
    position = vertex.position
    for tag, move in moves.items():
        if tag in vertex.tags:
            position = Vector(move(position))
    return position


def oriented(along, across):
    """The turn that takes x to `along`, and y as near to `across` as that allows."""
    along = along.normalized()
    across = (across - along * across.dot(along)).normalized()
    return Matrix((along, across, along.cross(across))).transposed().to_quaternion()


def _needed_keys(samples, tolerance):
    """The indices of the samples that linear interpolation cannot do without."""
    if len(samples) <= 2:
        return list(range(len(samples)))
    errors = numpy.abs(samples - numpy.linspace(samples[0], samples[-1], len(samples))).max(axis=1)
    worst = int(errors.argmax())
    if errors[worst] <= tolerance:
        return [0, len(samples) - 1]
    later = _needed_keys(samples[worst:], tolerance)
    return _needed_keys(samples[: worst + 1], tolerance) + [worst + i for i in later[1:]]


@dataclass
class Bone:
    parent: str
    at: Vector
    tip: Vector


@dataclass
class Skin:
    """One mesh node, with the weights of each of its vertices."""

    mesh: Mesh = field(default_factory=Mesh)
    weights: list = field(default_factory=list)


class Rig:
    """A skinned model, or with no parts a file of clips, for assets/models/`path`.glb.

    `scale` is applied to everything on export, so that one design serves several sizes.
    """

    def __init__(self, path, occlusion=0.3, scale=1.0):
        self.path, self.occlusion, self.scale = path, occlusion, scale
        self.bones = {}
        self._limbs = []
        self._skins = {}
        self._sockets = []
        self._shape_keys = {}
        self._sculpted_keys = {}
        self._clips = {}

    def bone(self, name, parent, at, tip=None):
        """Adds a joint at `at` in the model's space.

        For `blend` the bone reaches to `tip`, or else to its first child.
        """
        self.bones[name] = Bone(parent, Vector(at), Vector(tip) if tip else None)

    def pair(self, name, parent, at, tip=None):
        """Adds `name`.R at `at` and its mirror image `name`.L, each under its own side's parent."""
        for side, sign in SIDES:
            owner = parent + side if parent + side in self.bones else parent
            at_side, tip_side = (p and (p[0] * sign, p[1], p[2]) for p in (at, tip))
            self.bone(name + side, owner, at_side, tip_side)

    def chain(self, name, parent, points):
        """Adds `name`1, `name`2... from each point to the next, and returns their names."""
        names = [f"{name}{i}" for i in range(1, len(points))]
        for i, link in enumerate(names):
            self.bone(link, names[i - 1] if i else parent, points[i], points[i + 1])
        return names

    def limb(self, end, bend):
        """Lets poses place `end` by ":reach"; the joint above it juts toward `bend`.

        A name without its side declares both sides.
        """
        if end in self.bones:
            self._limbs.append((end, Vector(bend)))
        else:
            self._limbs.append((end + ".L", Vector((-bend[0], bend[1], bend[2]))))
            self._limbs.append((end + ".R", Vector(bend)))

    def socket(self, name, bone, at):
        """An empty node that rides on a bone, without counting as one."""
        self._sockets.append((name, bone, Vector(at)))

    def weigh(self, parts, weights_at, skin="Skin"):
        """Binds a copy of a mesh, or of a list of them, by a function from position to {bone: weight}.

        Each `skin` is a mesh node of that name.
        """
        target, mesh = self._skins.setdefault(skin, Skin()), Mesh(parts)
        target.mesh += mesh
        for vertex in mesh.vertices:
            ranked = sorted(weights_at(vertex.position).items(), key=lambda entry: -entry[1])
            kept = [entry for entry in ranked[:MAX_WEIGHTS] if entry[1] > 0.02 * ranked[0][1]]
            total = sum(weight for _, weight in kept)
            target.weights.append({bone: weight / total for bone, weight in kept})

    def attach(self, parts, bone, **options):
        """Binds parts rigidly to one bone. Given a pair's name, it mirrors the right side's parts."""
        self.blend(parts, [bone], **options)

    def blend(self, parts, bones, softness=0.03, **options):
        """Binds parts to the nearest of `bones`, fading over about `softness` metres at joints.

        If `bones` names a pair without its side, the parts are the right side's and are mirrored.
        """
        is_paired = any(name not in self.bones for name in bones)
        for side, sign in SIDES if is_paired else SIDES[1:]:
            names = [name if name in self.bones else name + side for name in bones]
            mesh = Mesh(parts).scale((sign, 1, 1))
            self.weigh(mesh, lambda point: self.nearness(point, names, softness), **options)

    def nearness(self, point, bones, softness):
        """The weights that `blend` would give a point."""
        distances = {name: self._distance(point, name) for name in bones}
        nearest = min(distances.values())
        return {name: math.exp(2 * (nearest - d) / softness) for name, d in distances.items()}

    def shape_key(self, name, moves):
        """A shape key from {vertex tag: function from position to position at full weight}."""
        self._shape_keys[name] = moves

    def sculpted_key(self, name, rest, changed):
        """A shape key from two builds of one bound mesh, which have their vertices in the same order."""
        self._sculpted_keys[name] = {tuple(a.position): b.position for a, b in zip(rest.vertices, changed.vertices)}

    def clip(self, name, seconds, motion):
        """A clip from a function of phase. It loops cleanly if phases 0 and 1 agree."""
        self._clips[name] = (seconds, motion)

    def keyed(self, name, *keys, layer=None):
        """A clip through `poses.timeline` keys in seconds, with the motion `layer` added on top."""
        seconds, at = keys[-1][0], poses.timeline(*keys)
        extra = layer or (lambda _: {})
        self.clip(name, seconds, lambda phase: poses.add(at(phase * seconds), extra(phase)))

    def solve(self, pose):
        """Each bone's local rotation in a pose, with its limbs reaching their targets."""
        unknown = {channel.partition(":")[0] for channel in pose} - self.bones.keys()
        if unknown:
            raise ValueError(f"The pose names bones that the rig lacks: {sorted(unknown)}")
        rotations = {name: rotation(pose.get(name, poses.ZERO)).to_quaternion() for name in self.bones}
        for end, bend in self._limbs:
            pin = min(poses.pin_of(pose, end), 1.0)
            if pin > 0:
                for name, reached in self._reach(end, bend, pose, rotations).items():
                    rotations[name] = rotations[name].slerp(reached, pin)
        return rotations

    def locate(self, bone, point, pose):
        """Where a pose takes a point that rides on a bone."""
        return self._placement(bone, pose, self.solve(pose)) @ (Vector(point) - self.bones[bone].at)

    def export(self):
        if len(self.bones) > MAX_BONES:
            raise ValueError(f"{self.path} has {len(self.bones)} bones; the limit is {MAX_BONES}")
        clear_scene()
        armature = self._build_armature()
        for name, skin in self._skins.items():
            self._build_skin(name, skin, armature)
        for socket in self._sockets:
            self._build_socket(*socket, armature)
        for name, (seconds, motion) in self._clips.items():
            self._build_clip(name, seconds, motion, armature)
        bpy.context.scene.render.fps = FRAMES_PER_SECOND
        write_scene(self.path, export_force_sampling=False, export_frame_range=False, export_morph_normal=False)

    def _distance(self, point, name):
        bone = self.bones[name]
        children = (child.at for child in self.bones.values() if child.parent == name)
        tip = bone.tip or next(children, bone.at)
        if tip == bone.at:
            return (point - tip).length
        along = min(max(intersect_point_line(point, bone.at, tip)[1], 0), 1)
        return (point - bone.at.lerp(tip, along)).length

    def _placement(self, name, pose, rotations):
        """A bone's matrix in the model's space."""
        if name is None:
            return Matrix()
        bone = self.bones[name]
        rest = bone.at - self.bones[bone.parent].at if bone.parent else bone.at
        position = rest + Vector(pose.get(name + ":move", poses.ZERO))
        local = Matrix.LocRotScale(position, rotations[name], pose.get(name + ":scale", poses.ONE))
        return self._placement(bone.parent, pose, rotations) @ local

    def _reach(self, end, bend, pose, rotations):
        """Two-bone inverse kinematics, solved in the space of the limb's parent."""
        lower = self.bones[end].parent
        upper = self.bones[lower].parent
        root, joint, tip = (self.bones[name].at for name in (upper, lower, end))
        parent = self._placement(self.bones[upper].parent, pose, rotations)
        start = self._placement(upper, pose, rotations).translation
        goal = tip + Vector(pose[end + ":reach"])
        span = parent.to_3x3().inverted() @ (goal - start)

        first, second = joint - root, tip - joint
        a, b = first.length, second.length
        length = min(max(span.length, abs(a - b) + 1e-4), a + b - 1e-4)
        along = span.normalized()
        rest_hinge = (tip - root).cross(bend)
        hinge = (tip - root).rotation_difference(along) @ rest_hinge
        reach = (a * a - b * b + length * length) / (2 * length)
        knee = along * reach + hinge.cross(along).normalized() * math.sqrt(a * a - reach * reach)

        upper_turn = oriented(knee, hinge) @ oriented(first, rest_hinge).inverted()
        lower_turn = oriented(along * length - knee, hinge) @ oriented(second, rest_hinge).inverted()
        return {
            upper: upper_turn,
            lower: upper_turn.inverted() @ lower_turn,
            end: (parent.to_quaternion() @ lower_turn).inverted() @ rotations[end],
        }

    def _build_armature(self):
        armature = bpy.data.objects.new("Armature", bpy.data.armatures.new("Armature"))
        bpy.context.scene.collection.objects.link(armature)
        bpy.context.view_layer.objects.active = armature
        bpy.ops.object.mode_set(mode="EDIT")
        for name, bone in self.bones.items():
            # A bone that points straight up exports with no rotation.
            edit = armature.data.edit_bones.new(name)
            edit.head = to_blender(bone.at * self.scale)
            edit.tail = edit.head + Vector((0, 0, 0.0625))
            edit.parent = armature.data.edit_bones[bone.parent] if bone.parent else None
        bpy.ops.object.mode_set(mode="OBJECT")
        return armature

    def _build_skin(self, name, skin, armature):
        if self.occlusion:
            bake_occlusion([skin.mesh], self.occlusion, reach=0.1 * skin.mesh.bounds()[1].length)
        tags = {tag for vertex in skin.mesh.vertices for tag in vertex.tags}
        keys = {key: partial(_morph, moves) for key, moves in self._shape_keys.items() if tags & moves.keys()}
        for key, targets in self._sculpted_keys.items():
            keys[key] = lambda vertex, targets=targets: targets.get(tuple(vertex.position))
        made = make_object(name, skin.mesh, keys)
        made.data.transform(Matrix.Scale(self.scale, 4), shape_keys=True)
        groups = {bone: made.vertex_groups.new(name=bone) for bone in self.bones}
        for vertex, weights in enumerate(skin.weights):
            for bone, weight in weights.items():
                groups[bone].add([vertex], weight, "REPLACE")
        made.parent = armature
        made.modifiers.new("Armature", "ARMATURE").object = armature

    def _build_socket(self, name, bone, at, armature):
        empty = bpy.data.objects.new(name, None)
        bpy.context.scene.collection.objects.link(empty)
        empty.parent, empty.parent_type, empty.parent_bone = armature, "BONE", bone
        bpy.context.view_layer.update()
        empty.matrix_world = Matrix.Translation(to_blender(at * self.scale))

    def _build_clip(self, name, seconds, motion, armature):
        count = max(round(seconds * FRAMES_PER_SECOND), 1)
        frames = numpy.linspace(0, seconds * FRAMES_PER_SECOND, count + 1)
        action = bpy.data.actions.new(name)
        action.id_root = "OBJECT"
        for (bone, channel), samples in self._sample(motion, count).items():
            keys = _needed_keys(samples, KEY_TOLERANCE[channel])
            for axis in range(samples.shape[1]):
                curve = action.fcurves.new(f'pose.bones["{bone}"].{channel}', index=axis)
                for key in keys:
                    point = curve.keyframe_points.insert(frames[key], samples[key, axis])
                    point.interpolation = "LINEAR"
        track = armature.animation_data_create().nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
        track.mute = True

    def _sample(self, motion, count):
        """The channels that leave rest, in the bones' own axes: the game's with x negated."""
        tracks = {}
        for frame in range(count + 1):
            pose = motion(frame / count)
            for bone, (w, x, y, z) in self.solve(pose).items():
                turns = tracks.setdefault((bone, "rotation_quaternion"), [])
                turn = Quaternion((w, x, -y, -z))
                is_flipped = turn.dot(turns[-1] if turns else Quaternion()) < 0
                turns.append(-turn if is_flipped else turn)
                x, y, z = Vector(pose.get(bone + ":move", poses.ZERO)) * self.scale
                tracks.setdefault((bone, "location"), []).append((-x, y, z))
                tracks.setdefault((bone, "scale"), []).append(pose.get(bone + ":scale", poses.ONE))
        rest = {"rotation_quaternion": (1, 0, 0, 0), "location": poses.ZERO, "scale": poses.ONE}
        tracks = {key: numpy.array(samples, dtype=float) for key, samples in tracks.items()}
        return {
            (bone, channel): samples
            for (bone, channel), samples in tracks.items()
            if not numpy.allclose(samples, rest[channel], atol=1e-4)
        }
