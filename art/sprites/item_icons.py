"""An outlined icon of each kind of item, drawn from its model."""
import bpy
import numpy as np

from kit import ASSETS, clear_scene, raster

SIZE = 192
OVERSAMPLING = 3
OUTLINE = (0.035, 0.018, 0.02, 1)
OUTLINE_PIXELS = 4
HIDDEN_NODES = ("Halo", "Stream")

# The camera's yaw, pitch and roll, and the models that look best from there.
ITEM_VIEWS = {
    (22, 14, 0): "button_food button_water camera cactus cigarette_pack fries giraffe_poop light mask poop souvenir",
    (15, 12, 14): "beer bottle egg food glasses handcuffs headphones ice_cream lighter soda_can",
    (25, 30, 0): "bowling egg_tray hat rock sink",
    (50, 14, 0): "cat cream fire_extinguisher grenade helmet horse_mask pigeon watermelon",
    (72, 10, -18): "balloon_gun bubble_gun fire_gun fist gun nail_gun rocket_launcher saw taser",
    (82, 8, -45): "axe bat baton cigarette dart harpoon katana key knife stick tool",
}
INSECT_VIEWS = {(40, 32, 0): "bee bug fly spider", (15, 65, 0): "butterfly"}


def outlined(image):
    radius = OUTLINE_PIXELS * OVERSAMPLING
    solid = image[..., 3] > 0
    grown = solid.copy()
    for angle in np.linspace(0, 2 * np.pi, 32, endpoint=False):
        for reach in (radius / 2, radius):
            grown |= np.roll(solid, (round(reach * np.sin(angle)), round(reach * np.cos(angle))), axis=(0, 1))
    # Glass gets a white ground, so that it looks the same on any panel.
    ground = np.where(solid[..., None], 1.0, grown[..., None] * OUTLINE)
    return image + ground * (1 - image[..., 3:])


def write_icon(folder, name, view):
    clear_scene()
    raster.import_model(ASSETS / "models" / folder / f"{name}.glb")
    for node in bpy.data.objects:
        node.hide_render = node.name in HIDDEN_NODES
    triangles = raster.viewed(raster.scene_triangles(), *view)
    image = raster.draw(triangles, SIZE * OVERSAMPLING, raster.framing(triangles, margin=0.05))
    file = ASSETS / "sprites" / "items" / f"{name}.png"
    file.parent.mkdir(parents=True, exist_ok=True)
    raster.write_png(file, raster.shrink(outlined(image), OVERSAMPLING))


def main():
    for folder, views in (("items", ITEM_VIEWS), ("animals", INSECT_VIEWS)):
        for view, names in views.items():
            for name in names.split():
                write_icon(folder, name, view)


if __name__ == "__main__":
    main()
