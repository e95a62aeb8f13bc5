"""The sprites of the particle effects: white or grey, for each effect to tint."""
import numpy as np

from kit.model import ASSETS
from kit.raster import write_png

SIZE = 64
X, Y = np.meshgrid(np.linspace(-1, 1, SIZE), np.linspace(1, -1, SIZE))
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(X, Y)


def inside(distance, softness=0.05):
    """Coverage of a shape, from the distance to its edge, which is negative within."""
    return np.clip(0.5 - distance / softness, 0, 1)


def disc(x, y, radius):
    return np.hypot(X - x, Y - y) - radius


def dot():
    return inside(RADIUS - 0.9), 1


def glow():
    return np.clip(1 - RADIUS, 0, 1) ** 1.6, 1


def puff():
    lobes = [disc(0.45 * np.sin(a), 0.45 * np.cos(a), r)
             for a, r in zip(np.linspace(0.3, 0.3 + 2 * np.pi, 7), (0.48, 0.4, 0.46, 0.38, 0.47, 0.41))]
    return inside(np.min([disc(0, 0, 0.5), *lobes], axis=0)), np.clip(0.9 + 0.25 * Y, 0, 1)


def star():
    fold = np.abs((ANGLE + np.pi / 5) % (2 * np.pi / 5) - np.pi / 5)
    return inside(np.maximum(RADIUS * np.sin(fold + 0.47) - 0.46, RADIUS - 0.92)), 1


def sparkle():
    return inside(np.abs(X) ** 0.55 + np.abs(Y) ** 0.55 - 0.97, 0.1), 1


def ring():
    return inside(np.abs(RADIUS - 0.82) - 0.1), 1


def bubble():
    film = inside(RADIUS - 0.92) * (0.15 + 0.75 * RADIUS ** 6)
    return np.maximum(film, inside(disc(-0.36, 0.4, 0.16))), 1


def teardrop(sway):
    rise = np.clip((Y + 0.35) / 1.3, 0, 1)
    width = 0.58 * np.cos(rise * np.pi / 2) ** 1.2
    return np.where(Y < -0.35, disc(0, -0.35, 0.58), np.abs(X - sway * np.sin(rise * 5) * rise) - width + 0.03 * rise)


def drop():
    return inside(teardrop(0)), 0.8 + 0.2 * inside(disc(-0.2, -0.3, 0.16))


def flame():
    return inside(teardrop(0.22), 0.1), 1


def splat():
    edge = 0.68 + 0.13 * np.sin(7 * ANGLE) + 0.07 * np.sin(4 * ANGLE + 1)
    return inside(RADIUS - edge), 1


def stroke(start, end):
    (x0, y0), (x1, y1) = start, end
    along = np.clip(((X - x0) * (x1 - x0) + (Y - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2), 0, 1)
    return np.hypot(X - x0 - along * (x1 - x0), Y - y0 - along * (y1 - y0))


def snore():
    corners = [(-0.5, 0.58), (0.5, 0.58), (-0.5, -0.58), (0.5, -0.58)]
    letter = np.min([stroke(a, b) for a, b in zip(corners, corners[1:])], axis=0)
    return inside(letter - 0.32), 0.3 + 0.7 * inside(letter - 0.19)


if __name__ == "__main__":
    folder = ASSETS / "sprites" / "particles"
    folder.mkdir(parents=True, exist_ok=True)
    for sprite in (dot, glow, puff, star, sparkle, ring, bubble, drop, flame, splat, snore):
        alpha, grey = sprite()
        write_png(folder / f"{sprite.__name__}.png", np.dstack([alpha * grey] * 3 + [alpha]))
