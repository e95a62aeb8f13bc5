#!/usr/bin/env -S bash -c 'exec blender -b -t 1 --factory-startup --python-exit-code 1 -P "$0" -- "$@"'
"""Draws a labelled contact sheet of models.

    art/preview.py sheet.png assets/models/items/*.glb
    art/preview.py sheet.png hero.glb --views 30,90,180 --keys
    art/preview.py sheet.png visitor.glb --clips Walk,Run --clips-from clips.glb
"""
import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

import bpy
import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kit import clear_scene, raster


def parse_arguments():
    parser = argparse.ArgumentParser(prog="preview.py", description=__doc__)
    parser.add_argument("sheet")
    parser.add_argument("models", nargs="+")
    parser.add_argument("--size", type=int, default=240, help="of one tile, in pixels")
    parser.add_argument("--columns", type=int)
    parser.add_argument("--views", default="35", help="degrees round from the front")
    parser.add_argument("--pitch", type=float, default=18)
    parser.add_argument("--keys", action="store_true", help="add a tile for each shape key")
    parser.add_argument("--clips", help="a row of frames for each of these")
    parser.add_argument("--clips-from", help="the file that holds the clips, if not the model")
    parser.add_argument("--frames", type=int, default=8)
    parser.add_argument("--hide", default="", help="nodes to leave out")
    return parser.parse_args(sys.argv[sys.argv.index("--") + 1:])


def load(file, arguments):
    """Imports a model in its rest pose. Returns the action of each clip."""
    clear_scene()
    clips = {}
    for source in filter(None, (arguments.clips_from, file)):
        for old in list(bpy.data.objects):
            bpy.data.objects.remove(old)
        raster.import_model(source)
        for node in bpy.data.objects:
            if node.animation_data:
                clips.update({track.name: track.strips[0].action for track in node.animation_data.nla_tracks})
    for node in bpy.data.objects:
        node.hide_render = node.name in arguments.hide.split(",")
    play(None)
    return clips


def play(action):
    for armature in (o for o in bpy.data.objects if o.type == "ARMATURE"):
        armature.animation_data_clear()
        for bone in armature.pose.bones:
            bone.matrix_basis.identity()
        armature.animation_data_create().action = action


def clip_poses(name, action, count):
    play(action)
    for frame in np.linspace(*action.frame_range, count):
        bpy.context.scene.frame_set(int(frame), subframe=frame % 1)
        yield f"{name} {frame / bpy.context.scene.render.fps:.2f} s", raster.scene_triangles()


def still_poses(name, with_keys):
    rest = raster.scene_triangles()
    size = " x ".join(f"{extent:.2f}" for extent in np.ptp(rest[..., :3], axis=(0, 1)))
    yield f"{name} ({len(rest)})\n{size}", rest
    for keys in bpy.data.shape_keys if with_keys else ():
        for key in keys.key_blocks[1:] if keys.user.users else ():
            key.value = 1
            yield key.name, raster.scene_triangles()
            key.value = 0


def tiles(file, arguments):
    clips = load(file, arguments)
    if arguments.clips:
        rows = [list(clip_poses(name, clips[name], arguments.frames)) for name in arguments.clips.split(",")]
    else:
        rows = [list(still_poses(Path(file).stem, arguments.keys))]
    for poses in rows:
        for yaw in map(float, arguments.views.split(",")):
            views = [raster.viewed(triangles, yaw, arguments.pitch) for _, triangles in poses]
            frame = raster.framing(np.concatenate(views))
            for (label, _), view in zip(poses, views):
                yield label, raster.shrink(raster.draw(view, arguments.size * 2, frame), 2)


def main():
    arguments = parse_arguments()
    with tempfile.TemporaryDirectory() as folder:
        inputs = []
        for file in arguments.models:
            for label, image in tiles(file, arguments):
                inputs += ["-label", label, f"{folder}/{len(inputs)}.png"]
                raster.write_png(inputs[-1], image)
        columns = arguments.columns or (arguments.frames if arguments.clips else min(len(inputs) // 3, 7))
        subprocess.run(["montage", "-background", "#b9d6e2", *inputs, "-tile", f"{columns}x", "-geometry", "+2+2",
                        "-depth", "8", arguments.sheet], check=True)


main()
