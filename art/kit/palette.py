"""The one palette. Colours are linear RGBA tuples."""


def rgb(code, alpha=1.0):
    """The colour of an sRGB code such as "#ff8800"."""
    channels = (int(code[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels), alpha)


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(colour, factor):
    """Darker below 1, lighter above."""
    return (*(min(c * factor, 1.0) for c in colour[:3]), colour[3])


def translucent(colour, alpha):
    return (*colour[:3], alpha)


WHITE = rgb("#fbfaf5")
CREAM = rgb("#fff0d0")
SILVER = rgb("#d3dae2")
STEEL = rgb("#9aa7b6")
SLATE = rgb("#56657c")
CHARCOAL = rgb("#3b3f4b")
BLACK = rgb("#22202a")

RED = rgb("#e8402f")
CRIMSON = rgb("#b52f2c")
ORANGE = rgb("#f78a26")
GOLD = rgb("#f5b82e")
YELLOW = rgb("#ffd93d")
LIME = rgb("#a4d93f")
GREEN = rgb("#4caf45")
FOREST = rgb("#2c7a3f")
OLIVE = rgb("#6b7f3a")
TEAL = rgb("#17b3b0")
DEEP_TEAL = rgb("#14706f")
SKY = rgb("#7ccdf5")
BLUE = rgb("#3478dc")
NAVY = rgb("#263b72")
PURPLE = rgb("#8c55cf")
PINK = rgb("#f8579b")
BLUSH = rgb("#f9aabf")

SAND = rgb("#f2d398")
STRAW = rgb("#ebc465")
TAN = rgb("#d9a566")
WOOD = rgb("#bf7d3c")
BROWN = rgb("#8d552d")
BARK = rgb("#6d4128")
COCOA = rgb("#4a2c1c")
STONE = rgb("#aaa4ab")
GRASS = rgb("#78c442")
LEAF = rgb("#56ad38")
WATER = rgb("#46b9e8")
