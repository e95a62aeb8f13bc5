"""Shapes, colours and export, shared by every model. All coordinates are the game's: metres, x right,
y up, z forward, and Euler angles in degrees as in the scene files.

    from kit import *

    def chest():
        model = Model("items/chest", box((0.5, 0.3, 0.3), WOOD, bevel=0.02).gradient(0.7))
        model.node("Lid", box((0.5, 0.1, 0.3), GOLD, at=(0, 0.2, 0)), pivot=(0, 0.15, -0.15))
        model.empty("Grip", (0, 0, -0.15))
        return model

    if __name__ == "__main__":
        export_all(chest)
"""
from .mesh import *
from .model import *
from .palette import *
from .shapes import *
