"""The pictures of the house ads: the park's animals, dressed for business."""
from kit.palette import *
from paint import *
from title import cut_out, sticker

SIZE = 640


def puff(*balls):
    return union(circle(radius).at(x, y) for x, y, radius in balls)


def stand(picture, model, size, yaw, x, y, pitch=6, clip="Idle", moment=0):
    return picture.paste(cut_out(model, size, yaw, pitch, clip, moment), x, y)


def twinkle(picture, *stars):
    for x, y, radius in stars:
        picture.solid(spikes(4, radius, radius * 0.36).at(x, y), YELLOW, ink=0, lip=2)


def ad_wash():
    picture = stand(Picture(SIZE), "givers/elephant", 470, 38, -60, -190, clip="TakeStuff", moment=1.2)
    stand(picture, "hero/quilo", 300, -25, 150, -290, clip="Fall")
    picture.solid(polygon([(20, -185), (280, -185), (252, -292), (48, -292)]).grown(4), SILVER)
    picture.solid(box(284, 26, 13).at(150, -186), STEEL)
    jet = [(60 + 105 * t, 268 + 110 * t - 330 * t * t) for t in (i / 14 for i in range(15))]
    picture.solid(union(line(jet[i:i + 2], 16 + 2 * i) for i in range(14)), SKY, ink=3)
    foam = puff((40, -162, 30), (82, -156, 36), (150, -168, 26), (214, -156, 34), (258, -164, 28),
                (132, 10, 24), (162, 20, 28), (190, 6, 20))
    picture.solid(foam, WHITE, ink=3, lip=3)
    for x, y, radius in ((250, 60, 26), (268, 140, 16), (236, 222, 32), (-250, -230, 28), (-190, -262, 17), (-60, -250, 22)):
        picture.solid(circle(radius).at(x, y), lighter(SKY, 0.4), ink=0, lip=3)
        picture.shine(circle(radius * 0.25).at(x - radius * 0.35, y + radius * 0.35), 0.9)
    return sticker(picture)


def ad_law():
    picture = stand(Picture(SIZE), "givers/old_chicken", 520, 14, -40, -275)
    for side in (-1, 1):
        for row in (3, 2, 1, 0):
            curl = circle(27).at(-12 + side * (84 + row * 7), 150 - row * 40)
            picture.solid(curl, WHITE, ink=3, lip=5).fill(curl.grown(-15).edge(4), SILVER)
    picture.solid(polygon([(-22, -10), (-62, -100), (-28, -106)]).grown(3) |
                  polygon([(-16, -10), (-8, -106), (26, -100)]).grown(3), WHITE, ink=3, lip=2)
    picture.solid(line([(120, -90), (215, 90)], 20), TAN).solid(box(130, 72, 16).turned(-28).at(218, 100), BROWN)
    picture.fill(box(18, 76, 4).turned(-28).at(218, 100), GOLD)
    picture.solid(box(70, 60, 14).edge(13).at(185, -175), COCOA).solid(box(190, 120, 14).at(185, -232), BROWN)
    picture.solid(box(30, 26, 5).at(185, -206), GOLD, ink=3)
    return sticker(picture)


def ad_barber():
    picture, pole = Picture(SIZE), box(64, 380, 8).at(-245, -30)
    picture.solid(pole, WHITE)
    for i in range(6):
        picture.fill(pole & box(140, 26).turned(32).at(-245, -200 + i * 68), (RED, BLUE)[i % 2])
    picture.solid(circle(36).at(-245, 200) | box(88, 26, 10).at(-245, 164) | box(88, 26, 10).at(-245, -226), GOLD)
    stand(picture, "animals/sheep", 440, -32, 40, -275)
    for tilt in (17, -17):
        blade = polygon([(-190, 0), (-20, 17), (30, 6), (30, -6), (-20, -17)]).grown(2)
        handle = line([(30, 0), (62, 0)], 18) | circle(28).edge(17).at(92, 0)
        picture.solid(blade.turned(tilt + 20).at(165, 205), SILVER).solid(handle.turned(tilt + 20).at(165, 205), ORANGE)
    picture.solid(circle(8).at(165, 205), STEEL, ink=2, lip=2)
    for x, y in ((-110, 240), (245, -255)):
        picture.solid(puff((x, y, 24), (x + 24, y - 8, 18), (x - 22, y - 10, 17)), CREAM, ink=3)
    return sticker(picture)


def ad_diner():
    picture = stand(Picture(SIZE), "animals/pig", 440, 12, -20, -275)
    hat = puff((-52, 78, 48), (0, 102, 54), (52, 78, 48)) | box(124, 80, 8).at(0, 22)
    picture.solid(hat.turned(-4).at(32, 122), WHITE, lip=6).fill(box(124, 4).turned(-4).at(34, 142), SILVER)
    picture.solid(ellipse(140, 30).at(150, -262), WHITE)
    stand(picture, "items/fries", 150, 20, 205, -268)
    stand(picture, "items/watermelon", 130, 50, 90, -272)
    fork = line([(0, -150), (0, 20)], 20) | box(66, 36, 16).at(0, 34)
    fork |= union(line([(x, 40), (x, 104)], 14) for x in (-26, 0, 26))
    picture.solid(fork.turned(12).at(-240, -70), SILVER)
    twinkle(picture, (200, 150, 40), (255, 70, 24), (-190, 170, 30))
    return sticker(picture)


def ad_space():
    picture, moon = Picture(SIZE), circle(125).at(160, 160)
    picture.solid(moon, rgb("#ffe98a"), lip=10)
    for x, y, radius in ((205, 215, 26), (235, 130, 18), (140, 245, 13)):
        picture.solid(circle(radius).at(x, y), GOLD, ink=0, lip=-3)

    def aloft(shape):
        return shape.turned(12).at(20, -160)
    for length, colour in ((300, ORANGE), (255, YELLOW)):
        picture.solid(aloft(polygon([(-170, length / 7), (-length, 0), (-170, -length / 7)]).grown(6)), colour, ink=0)
    stand(picture, "animals/cow", 390, 48, -20, -200)
    hull = ellipse(250, 66) & box(440, 200).at(40, 0)
    picture.solid(aloft(polygon([(-90, 0), (-205, -70), (-170, 0), (-205, 70)]).grown(8)), RED)
    picture.solid(aloft(hull), WHITE, lip=12).solid(aloft(hull & box(140, 200).at(220, 0)), RED, ink=0, lip=10)
    for x in (-60, 50):
        picture.solid(aloft(circle(25).at(x, 4)), SKY, ink=6)
    twinkle(picture, (-230, 200, 38), (-130, 255, 22), (240, -250, 30))
    return sticker(picture)


def ad_security():
    picture = Picture(SIZE)
    flank = [(225, 215), (225, 20), (205, -80), (160, -165), (90, -232)]
    shield = polygon([(0, 265), *flank, (0, -275), *((-x, y) for x, y in reversed(flank))]).grown(12)
    picture.solid(shield, GOLD, lip=10).fill(shield.grown(-26), NAVY, top=BLUE)
    stand(picture, "animals/dog", 470, 0, 0, -280, pitch=30, clip="Sit")
    lenses = union((ellipse(52, 50) - above(14)).at(x, 0) for x in (-54, 54)) | box(220, 14, 6).at(0, 12)
    picture.solid(lenses.scaled(0.9).at(0, 142), CHARCOAL, ink=3)
    picture.shine(union(line([(x, 118), (x + 15, 138)], 6) for x in (-60, 38)), 0.5)
    for x, y, tilt in ((150, -245, 12), (240, -190, 55)):
        picture.solid(line([(-34, 0), (34, 0)], 44).turned(tilt).at(x, y), rgb("#d9604a"), lip=7)
    return sticker(picture)


if __name__ == "__main__":
    save_all(by_name(ad_wash, ad_law, ad_barber, ad_diner, ad_space, ad_security))
