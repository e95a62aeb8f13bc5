"""The pictures on buttons, each drawn within 50 units of its middle."""
import numpy as np

from kit.palette import *
from paint import *


def icon(pixels=176):
    return Picture(pixels, zoom=pixels / 104)


def plain(shape, colour=WHITE):
    return icon().solid(shape, colour)


def fat_arrow():
    return (polygon([(-29, 8), (29, 8), (0, 40)]) | box(22, 30).at(0, -4)).grown(4)


def jump():
    return plain(fat_arrow().at(0, 2) | line([(-11, -38), (11, -38)], 9))


def arrow():
    return plain(fat_arrow().at(0, -9).scaled(1.2).turned(-90), YELLOW)


def attack():
    def placed(shape):
        return shape.turned(-35).at(-5, -6)
    picture = icon().solid(spikes(9, 33, 21).at(14, 14), YELLOW, ink=3, lip=0)
    picture.solid(placed(box(32, 22, 6).at(0, -25)), SKY).solid(placed(box(52, 46, 18).at(1, 5)), WHITE)
    picture.fill(placed(union(line([(x, 28), (x, 13)], 3.5) for x in (-11, 1, 13))), INK)
    return picture.solid(placed(line([(-22, 2), (-16, -5), (2, -3)], 14)), WHITE, ink=3, lip=3)


def pick_up():
    fingers = [((-14, 0), (-21, 28)), ((-3, 0), (-4, 38)), ((8, 0), (13, 35)), ((16, -6), (29, 20)),
               ((-14, -22), (-35, -3))]
    palm = union(line(finger, 12.5) for finger in fingers) | box(44, 42, 17).at(1, -12)
    return plain(palm).solid(box(36, 13, 5).at(1, -38), SKY, lip=3)


def present(picture, size=1.0, up=0):
    def placed(shape):
        return shape.scaled(size).at(0, up)
    loop = ellipse(15, 9).turned(30).at(14, 30)
    picture.solid(placed(loop | loop.mirrored()), YELLOW, lip=3)
    picture.solid(placed(box(64, 50, 7).at(0, -18)), PINK).solid(placed(box(76, 20, 6).at(0, 12)), PINK, lip=3)
    return picture.solid(placed(box(14, 65).at(0, -10.5)), YELLOW, ink=2, lip=0)


def give():
    hand = line([(-28, -24), (-2, -33), (16, -31), (38, -15)], 14) | line([(-26, -20), (-12, -15), (6, -19)], 12)
    return present(icon(), 0.62, 19).solid(hand, WHITE).solid(box(13, 28, 4).at(-39, -23), SKY, lip=3)


def objectives():
    return present(icon())


def throw():
    trails = union(arc(radius, start, end, 7).at(38, -52) for radius, start, end in
                   ((78, 136, 170), (62, 140, 168), (93, 130, 150)))
    ball = circle(26).at(17, 16)
    picture = plain(trails).solid(ball, RED)
    return picture.fill(ball & circle(34).edge(10).at(40, -7), WHITE).shine(ellipse(7, 4).turned(40).at(7, 29))


def use():
    return plain(polygon([(14, 42), (-27, -5), (-4, -7), (-14, -42), (27, 8), (4, 10)]).grown(4), YELLOW)


def settings():
    teeth = union(box(18, 86, 5).turned(angle) for angle in range(0, 180, 45))
    return plain((teeth | circle(33)) - circle(14))


def quest():
    picture = icon().solid(box(68, 82, 10).at(0, -4), WOOD).fill(box(54, 64, 4).at(0, -4), WHITE)
    for y in (13, -5, -23):
        picture.fill(line([(-20, y), (-15, y - 5), (-8, y + 5)], 5), GREEN).fill(line([(1, y), (19, y)], 5), STEEL)
    return picture.solid(box(32, 14, 6).at(0, 37), SILVER, lip=3)


def ad():
    picture = icon().solid(box(82, 62, 14), PURPLE).fill(box(68, 46, 8).at(0, 2), lighter(PURPLE, 0.25))
    return picture.solid(polygon([(-8, 15), (-8, -11), (14, 2)]).grown(3), WHITE, ink=3, lip=0)


def pee():
    drop = circle(29).at(0, -14) | polygon([(-22, 0), (22, 0), (0, 41)]).grown(3)
    return plain(drop, YELLOW).shine(arc(19, 150, 215, 6).at(0, -13), 0.85)


def poop():
    picture = icon()
    for layer in (line([(0, 22), (3, 32), (-4, 39)], 13), box(44, 24, 12).at(0, 15), box(66, 26, 13).at(0, -5),
                  box(86, 28, 14).at(0, -27)):
        picture.solid(layer, mix(BROWN, WOOD, 0.4), ink=3.5)
    for x in (-13, 13):
        picture.solid(ellipse(8, 10).at(x, -4), WHITE, ink=2, lip=0).fill(circle(4.5).at(x * 0.85, -5), INK)
    return picture.fill(arc(15, 220, 320, 4.5).at(0, -16), INK)


def star_shape():
    return spikes(5, 41, 21).grown(6).at(0, -4)


def star():
    return plain(star_shape(), YELLOW).shine(ellipse(8, 4).turned(60).at(-5, 20))


def star_empty():
    return plain(star_shape(), STONE)


def sparkle():
    return icon(64).fill(star_shape(), (1, 1, 1, 1))


def tick():
    return plain(line([(-32, -2), (-10, -25), (33, 26)], 22), rgb("#5fc636"))


def close():
    return plain(union(line([(-25, -y), (25, y)], 21) for y in (-25, 25)))


def lock():
    picture = icon().solid(box(40, 60, 20).edge(11).at(0, 10), SILVER, lip=0).solid(box(70, 52, 12).at(0, -17), GOLD)
    return picture.fill(circle(7).at(0, -11) | line([(0, -12), (0, -26)], 7), INK)


def clock():
    picture = icon().solid(circle(43), BLUE).fill(circle(33).at(0, 1), WHITE)
    return picture.fill(line([(0, 23), (0, 1), (15, -9)], 7), INK)


def question():
    hook = arc(19, -60, 170, 17).at(0, 18) | line([(9.5, 1.5), (0, -5), (0, -11)], 17)
    return plain(hook | circle(9.5).at(0, -36), YELLOW)


def next_():
    return plain(line([(-12, 29), (17, 0), (-12, -29)], 22))


def previous():
    return plain(line([(12, 29), (-17, 0), (12, -29)], 22))


def play():
    return plain(polygon([(-20, 30), (-20, -30), (32, 0)]).grown(7))


def sound():
    horn = polygon([(-40, 11), (-24, 11), (-3, 30), (-3, -30), (-24, -11), (-40, -11)]).grown(4)
    return plain(horn | arc(18, -40, 40, 7) | arc(38, -42, 42, 7), SKY)


def music():
    heads = ellipse(15, 12).turned(20).at(-24, -28) | ellipse(15, 12).turned(20).at(20, -20)
    stems = line([(-13, -26), (-13, 30), (31, 38), (31, -18)], 8) | line([(-10, 24), (28, 31)], 14)
    return plain(heads | stems, PINK)


def vibration():
    buzz = line([(35, 22), (43, 11), (35, 0), (43, -11), (35, -22)], 5)
    picture = plain(box(44, 80, 10), ORANGE).solid(buzz | buzz.mirrored(), YELLOW, ink=3, lip=0)
    return picture.fill(box(32, 56, 4).at(0, 5), CREAM).fill(circle(3.5).at(0, -30), INK)


def language():
    grid = ellipse(19, 42).edge(4.5) | union(line([(-45, y), (45, y)], 4.5) for y in (-14, 14))
    return plain(circle(42), TEAL).fill(grid & circle(42), WHITE)


def mouse():
    body = box(56, 84, 28)
    picture = plain(body).fill(body & box(30, 40).at(-15, 24), ORANGE)
    return picture.fill(line([(-28, 4), (28, 4)], 5) | line([(0, 4), (0, 42)], 5), INK)


def mouse_wheel():
    return plain(box(56, 84, 28)).solid(box(16, 34, 8).at(0, 16), ORANGE, lip=0)


def hand():
    """The fingertip is 10% in from the top, and 40% from the left."""
    picture = icon(256)
    for x, top in ((26, 0), (15, 6), (3, 10)):
        picture.solid(line([(x, top), (x, -10)], 13), WHITE, ink=3, lip=0)
    body = line([(-10, 37), (-10, -10)], 14) | box(49, 36, 15).at(8, -16) | line([(-30, -3), (-10, -24)], 14)
    picture.fill((body.grown(3) - box(40, 20).at(18, 4)), INK).solid(body - box(40, 12).at(17, 1), WHITE, ink=0)
    return picture.solid(box(40, 13, 5).at(8, -39), SKY, ink=3, lip=3)


def banana():
    def placed(shape):
        return shape.at(0, 22).turned(30)
    angles = np.linspace(195, 345, 24)
    swell = np.sin(np.linspace(0.15, np.pi - 0.15, 24)) ** 0.7 * 11
    fruit = polygon([polar(38 + s, a) for a, s in zip(angles, swell)] +
                    [polar(38 - s, a) for a, s in zip(angles, swell)][::-1]).grown(2)
    picture = icon().solid(placed(line([polar(38, 340), polar(39, 358)], 8)), OLIVE, lip=0)
    picture.solid(placed(fruit), YELLOW, lip=7).fill(placed(circle(4.5).at(*polar(38, 195))), BARK)
    return picture.shine(placed(arc(33, 235, 290, 3.5)))


if __name__ == "__main__":
    save_all({"next": next_, **by_name(
        jump, arrow, attack, pick_up, give, objectives, throw, use, settings, quest, ad, pee, poop, star, star_empty,
        sparkle, tick, close, lock, clock, question, previous, play, sound, music, vibration, language, mouse,
        mouse_wheel, hand, banana)})
