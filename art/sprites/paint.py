"""Flat pictures from signed distances. A picture's origin is its middle, and y runs up."""
import os
from functools import reduce
from pathlib import Path

import numpy as np

from kit.palette import COCOA, WHITE, mix, shade, translucent
from kit.raster import write_png

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sprites" / "ui"
INK = COCOA


class Shape:
    """Answers the distance to its edge, which is negative inside. Combine with |, & and -."""

    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return Shape(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)))

    def __and__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)))

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)))

    def grown(self, by):
        return Shape(lambda x, y: self.distance(x, y) - by)

    def edge(self, width):
        return Shape(lambda x, y: np.abs(self.distance(x, y)) - width / 2)

    def at(self, right, up):
        return Shape(lambda x, y: self.distance(x - right, y - up))

    def turned(self, degrees):
        """Anticlockwise."""
        c, s = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
        return Shape(lambda x, y: self.distance(c * x + s * y, c * y - s * x))

    def scaled(self, factor):
        return Shape(lambda x, y: self.distance(x / factor, y / factor) * factor)

    def mirrored(self):
        return Shape(lambda x, y: self.distance(-x, y))


def union(shapes):
    return reduce(Shape.__or__, shapes)


def circle(radius):
    return Shape(lambda x, y: np.hypot(x, y) - radius)


def ellipse(a, b):
    def distance(x, y):
        k = np.hypot(x / a, y / b)
        return k * (k - 1) / (np.hypot(x / a ** 2, y / b ** 2) + 1e-9) - 1e-6
    return Shape(distance)


def box(width, height, radius=0):
    def distance(x, y):
        dx, dy = np.abs(x) - width / 2 + radius, np.abs(y) - height / 2 + radius
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius
    return Shape(distance)


def above(height):
    return Shape(lambda x, y: height - y + 0 * x)


def line(points, width):
    def to_segment(x, y, a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        t = np.clip(((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy), 0, 1)
        return np.hypot(x - a[0] - t * dx, y - a[1] - t * dy)
    return Shape(lambda x, y: reduce(np.minimum, (to_segment(x, y, a, b) for a, b in zip(points, points[1:])))
                 - width / 2)


def polygon(points):
    ring = [*points, points[0]]

    def distance(x, y):
        inside = np.zeros(np.broadcast(x, y).shape, bool)
        for (ax, ay), (bx, by) in zip(ring, ring[1:]):
            if ay != by:
                inside ^= ((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay))
        return line(ring, 0).distance(x, y) * np.where(inside, -1, 1)
    return Shape(distance)


def polar(radius, degrees):
    return radius * np.cos(np.radians(degrees)), radius * np.sin(np.radians(degrees))


def arc(radius, start, end, width):
    return line([polar(radius, angle) for angle in np.linspace(start, end, 20)], width)


def spikes(count, outer, inner):
    return polygon([polar(inner if i % 2 else outer, 90 + i * 180 / count) for i in range(2 * count)])


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


class Picture:
    """`zoom` is pixels to a unit of its shapes."""

    def __init__(self, width, height=None, zoom=1):
        rows, columns = np.mgrid[:height or width, :width] + 0.5
        self.x, self.y = (columns - width / 2) / zoom, ((height or width) / 2 - rows) / zoom
        self.zoom = zoom
        self.pixels = np.zeros((*rows.shape, 4))

    def cover(self, shape, blur=0):
        t = np.clip(0.5 - shape.distance(self.x, self.y) / max(blur, 1.4 / self.zoom), 0, 1)
        return t * t * (3 - 2 * t)

    def blend(self, colour, cover):
        colour = np.broadcast_to(colour, self.pixels.shape)
        alpha = (colour[..., 3] * cover)[..., None]
        self.pixels = np.dstack((colour[..., :3] * alpha, alpha)) + self.pixels * (1 - alpha)
        return self

    def fill(self, shape, colour, top=None, blur=0):
        """With `top`, shades from `colour` at the shape's foot to that at its head."""
        cover = self.cover(shape, blur)
        if top and cover.any():
            heights = self.y[cover > 0]
            t = np.clip((self.y - heights.min()) / (np.ptp(heights) + 1e-9), 0, 1)[..., None]
            colour = np.array(colour) * (1 - t) + np.array(top) * t
        return self.blend(colour, cover)

    def solid(self, shape, colour, ink=4, lip=4):
        """Outlined, lit from above, and with a darker lip below."""
        if ink:
            self.fill(shape.grown(ink), INK)
        self.fill(shape, shade(colour, 0.62))
        return self.fill(shape & shape.at(0, lip), colour, top=lighter(colour, 0.16))

    def shine(self, shape, strength=0.6):
        return self.fill(shape, translucent(WHITE, strength))

    def paste(self, pixels, right, up):
        """Premultiplied pixels, by the middle of their lower edge."""
        height, width = self.x.shape
        left = round(width / 2 + right * self.zoom - pixels.shape[1] / 2)
        top = round(height / 2 - up * self.zoom - len(pixels))
        pixels = pixels[max(-top, 0):height - top, max(-left, 0):width - left]
        window = self.pixels[max(top, 0):, max(left, 0):][:len(pixels), :pixels.shape[1]]
        window[:] = pixels + window * (1 - pixels[..., 3:])
        return self

    def save(self, name):
        # Clear pixels take the colour of the faintest ones, so that filtering leaves no fringe.
        alpha = self.pixels[..., 3]
        faint = self.pixels[(alpha > 0) & (alpha < 0.5)].sum(axis=0)
        self.pixels[alpha == 0] = faint / max(faint[3], 1e-9) * 1e-4
        FOLDER.mkdir(parents=True, exist_ok=True)
        write_png(FOLDER / f"{name}.png", self.pixels)


def save_all(pictures):
    """Takes a function for each name, which answers its Picture."""
    only = os.environ.get("ONLY")
    for name, make in pictures.items():
        if not only or name in only.split(","):
            make().save(name)


def by_name(*functions):
    return {function.__name__: function for function in functions}
