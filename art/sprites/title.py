"""The loading screen: the logo, Quilo's portrait, and a meadow set with the park's own models."""
import bpy
import numpy as np

from kit import clear_scene, raster
from kit.palette import *
from paint import *

MODELS = FOLDER.parents[1] / "models"


def cut_out(model, size, yaw=0, pitch=8, clip=None, moment=0):
    """A model as premultiplied pixels, trimmed; `size` is its longer side."""
    clear_scene()
    raster.import_model(MODELS / f"{model}.glb")
    for node in (o for o in bpy.data.objects if o.animation_data):
        tracks = {track.name: track.strips[0].action for track in node.animation_data.nla_tracks}
        node.animation_data_clear()
        node.animation_data_create().action = tracks.get(clip)
    bpy.context.scene.frame_set(round(moment * bpy.context.scene.render.fps))
    view = raster.viewed(raster.scene_triangles(), yaw, pitch)
    pixels = raster.shrink(raster.draw(view, size * 3, raster.framing(view, 0.01)), 3)
    rows, columns = np.nonzero(pixels[..., 3])
    return pixels[rows.min():rows.max() + 1, columns.min():columns.max() + 1]


def logo():
    letters = (
        (circle(72).edge(56) | line([(28, -32), (84, -92)], 50), ORANGE, -255, 6, 7),
        (line([(-42, 38), *(polar(42, a) for a in range(180, 361, 15)), (42, 38)], 50).at(0, -22), YELLOW, -62, -6, -4),
        (line([(0, 12), (0, -62)], 50) | circle(29).at(0, 84), rgb("#5fc636"), 66, 4, 5),
        (line([(0, 88), (0, -62)], 50), TEAL, 148, -2, -4),
        (circle(47).edge(50).at(0, -16), PINK, 275, 0, 0))
    placed = [(shape.turned(tilt).at(x, y + 14), colour) for shape, colour, x, y, tilt in letters]
    word = union(shape for shape, _ in placed)
    picture = Picture(800, 310).fill(word.grown(25).at(0, -13), translucent(BLACK, 0.3), blur=8)
    picture.fill(word.grown(25), WHITE).fill(word.grown(12), INK)
    for shape, colour in placed:
        picture.solid(shape, colour, ink=0, lip=11)
        inner = shape.grown(-9)
        picture.shine(inner - inner.at(4, -7), 0.55)
    return picture


def sticker(figure):
    """A picture 640 pixels square, with an outline and a white rim."""
    def halo(radius):
        shifts = (np.rint(polar(radius, angle)).astype(int) for angle in range(0, 360, 8))
        return np.max([np.roll(figure.pixels[..., 3], tuple(shift), (0, 1)) for shift in shifts], axis=0)
    return Picture(640).blend(WHITE, halo(16)).blend(INK, halo(5)).paste(figure.pixels, 0, -320)


def portrait():
    return sticker(Picture(640).paste(cut_out("hero/quilo", 590, yaw=-28, pitch=4, clip="Carry"), 0, -296))


def backdrop():
    def hill(height, swell, wavelength, phase):
        return Shape(lambda x, y: y - height - swell * np.sin(x / wavelength + phase))

    def stand(*props):
        for model, size, yaw, x, y in props:
            pixels = cut_out(model, size, yaw, clip="Idle")
            shadow = ellipse(pixels.shape[1] * 0.5, size * 0.05).at(x, y + size * 0.03)
            picture.fill(shadow, translucent(FOREST, 0.5), blur=8).paste(pixels, x, y)

    picture = Picture(1600, 900)
    picture.fill(above(-450), rgb("#d5f3ff"), top=rgb("#3aa0f0"))
    beams = np.clip(np.sin(np.arctan2(picture.y - 150, picture.x) * 16) * 12 + 0.5, 0, 1)
    picture.blend(translucent(WHITE, 0.1), beams).fill(circle(260).at(0, 150), translucent(CREAM, 0.55), blur=520)
    for x, y, size in ((-610, 290, 1.1), (590, 320, 0.9), (700, 160, 0.6), (-420, 130, 0.5), (-330, 410, 0.6)):
        puffs = box(270, 64, 32) | circle(58).at(-38, 36) | circle(44).at(42, 30)
        picture.fill(puffs.scaled(size).at(x, y), rgb("#dcebfa"), top=(1, 1, 1, 1))

    picture.fill(hill(0, 34, 170, 4.4), rgb("#8fd6a8")).fill(hill(-45, 22, 240, 1.2), rgb("#79c96a"))
    stand(("park/pine", 220, 0, -750, -75), ("park/windmill", 270, 15, -250, -65), ("park/pine", 170, 40, 770, -95),
          ("park/silo", 250, 0, 590, -85), ("park/lime_tree", 150, 0, 230, -70))
    picture.fill(hill(-80, 12, 300, 3), LEAF, top=mix(GRASS, LIME, 0.7))
    path = Shape(lambda x, y: (np.abs(x - 420 * np.clip((y + 450) / 345, 0, 1) ** 2.6) - 30 + (y + 105) * 1.1) * 0.4)
    picture.fill(path.grown(4) - above(-112), TAN).fill(path - above(-112), SAND)
    stand(("park/barn", 300, 12, 420, -128), ("park/cherry_tree", 290, 0, -590, -130),
          ("park/maple", 270, 0, 700, -150), ("park/ice_cream_stall", 170, -20, -330, -140),
          ("givers/elephant", 270, 40, -490, -245), ("animals/cow", 170, -55, 560, -235),
          ("givers/old_chicken", 135, -35, 380, -270), ("park/rose_bush", 190, 0, -740, -290),
          ("park/hay_bale", 130, 25, 740, -280), ("park/sunflowers", 210, 0, 690, -440),
          ("park/daisies", 170, 0, -640, -420), ("park/poppies", 140, 0, -500, -450), ("park/tufts", 110, 0, 530, -420))
    return picture


if __name__ == "__main__":
    save_all(by_name(logo, portrait, backdrop))
