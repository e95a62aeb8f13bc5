"""Carrying, hitting, shooting, breaking, and what each item does."""
from synth import *


def varied(value):
    return value * rng.uniform(0.85, 1.15)


def bang(seconds, brightness, pitch):
    return driven(mix(struck(noise(seconds, 150, brightness)), thump(pitch, seconds), tick(3500, 0.04)), 2.5)


def drops(count, seconds, low=400, high=1400):
    return scattered(count, seconds, lambda: bubble(rng.uniform(low, high), 0.05))


def crackle(count, seconds):
    return looped(scattered(count, seconds, lambda: tick(rng.uniform(1200, 5000), 0.012)), seconds)


# Carrying


@sound(trim=-3)
def pick_up():
    return series(0.06, (0.7 * bubble(380, 0.09), bubble(600, 0.13)))


@sound(trim=-5)
def drop():
    return mix(struck(tone((620, 330, 240), 0.14, (1, 0.2))), (0.06, 0.7 * thump(140, 0.12)))


@sound(trim=-4)
def throw():
    return mix(whoosh((500, 1800, 2400, 900), 0.32), 0.15 * shaped(tone((500, 1200), 0.3), (0, 1, 0)))


@sound(trim=-3)
def give_item():
    return mix(bubble(400), (0.04, marimba("E5")), (0.13, marimba("A5")))


@sound(trim=-4)
def button_tap():
    return mix(wood(520, 0.08), thump(180, 0.08), (0.09, 0.5 * wood(780, 0.05)))


# Hitting


@sound(trim=-6, takes=2)
def swing():
    return whoosh((400, varied(1500), 500), 0.2)


@sound(takes=3)
def punch():
    return driven(mix(thump(varied(130), 0.22), 0.9 * struck(noise(0.1, 500, varied(3000))), 0.4 * wood(varied(330))),
                  3)


@sound(trim=-2, takes=3)
def normal_hit():
    return mix(wood(varied(300), 0.18), thump(varied(140)))


@sound(trim=-3, takes=2)
def metal_hit():
    return metal(varied(720))


@sound(trim=-2)
def bonk():
    return mix(wood(480, 0.2), struck(tone((700, 420, 330, 300), 0.3, (1, 0.3))))


@sound(trim=-2)
def wood_hit():
    quiver = struck(saw((170, 200), 0.4, 8) * wobble(26, 0.4, 0.9))
    return mix(wood(360), thump(150), 0.35 * quiver)


@sound(trim=-5, takes=2)
def ricochet():
    top = varied(2800)
    return mix(tick(2500, 0.05),
               0.5 * struck(tone(curve((top, top * 0.55, top * 0.4), 0.35) * wobble(60, 0.35, 0.02), 0.35)))


@sound(trim=-2, takes=2)
def splat():
    squelch = struck(swept(noise(0.3), (varied(2200), 700, 400, 900), 4))
    return mix(1.5 * squelch, 0.7 * thump(130, 0.1), (0.04, 0.3 * drops(6, 0.2, 250, 700)))


@sound(trim=-2)
def egg_crack():
    return mix(scattered(5, 0.04, lambda: tick(3200)), (0.03, 0.7 * splat()))


@sound(trim=-3)
def glass_break():
    shards = scattered(22, 0.4, lambda: metal(rng.uniform(1800, 4200), 0.15))
    return mix(1.5 * struck(noise(0.2, 1800, 9000)), 0.5 * shaped(shards, (1, 0.5, 0.2)))


@sound(trim=-3)
def splash():
    return mix(struck(noise(0.6, 500, 5000), 0.02), 0.6 * bubble(170, 0.15), (0.08, 0.25 * drops(16, 0.45)))


# Guns and blasts


@sound(trim=1)
def gun_shot():
    return in_room(bang(0.22, 4000, 150), 0.4, 0.25)


@sound(trim=-1)
def swat_shot():
    return in_room(mix(bang(0.15, 2400, 190), 0.5 * struck(square((1100, 300), 0.14))), 0.3)


@sound(trim=-1)
def nail_gun():
    return mix(wood(240), 0.5 * metal(1300, 0.1), (0.02, 0.8 * struck(noise(0.2, 2500, 8000))))


@sound(trim=-2)
def balloon_gun():
    return mix(struck(tone((950, 380, 240), 0.13, (1, 0.3))), 0.7 * tick(1500, 0.04))


@sound(trim=-4)
def bubble_gun():
    return series(0.06, (bubble(pitch, 0.1) for pitch in (300, 440, 380, 620)))


@sound(trim=-6)
def bubble_pop():
    return mix(bubble(900, 0.05), 0.3 * tick(4000))


@sound()
def rocket_launch():
    return mix(bang(0.25, 1200, 100), 1.2 * shaped(swept(noise(0.9), (500, 1800, 2600), 1.2), (0.6, 1, 0.4, 0)))


@sound(trim=-4)
def grenade_pin():
    return mix(tick(2500), (0.06, metal(2300, 0.4)))


@sound(trim=3)
def explosion():
    roar = struck(swept(noise(1.5), (1400, 350, 180, 110, 80), 0.8))
    rubble = shaped(crackle(40, 1.1), (0, 0.15, 0.08, 0))
    return in_room(mix(driven(mix(2 * roar, thump(70, 0.8), 0.6 * bang(0.2, 3000, 120)), 4), rubble), 0.6)


# Items


@sound(trim=-2)
def photo():
    motor = faded(band(saw((210, 260, 250, 200), 0.6), 500, 2500), 0.05, 0.1)
    return mix(tick(3000, 0.04), 0.5 * wood(900, 0.04), (0.08, tick(1800, 0.06)), (0.25, 0.16 * motor))


@sound(trim=-6)
def switch():
    return mix(wood(1400, 0.03), (0.05, wood(1000, 0.04)))


@sound(trim=-3)
def sword_slice():
    return mix(whoosh((1200, 5000, 2000), 0.2), (0.07, 0.22 * metal(2600, 0.55)))


@sound(trim=-3)
def squeak():
    def reed(pitch, seconds):
        return faded(tone(curve(pitch, seconds) * wobble(35, seconds, 0.015), seconds, (1, 0.6, 0.4, 0.15)), 0.02, 0.05)

    return mix(reed((900, 1500, 1650), 0.22), (0.3, 0.6 * reed((1400, 1250, 850), 0.26)))


@sound(trim=-3)
def toy_trumpet():
    return mix(brass("G5", 0.12), (0.15, warped(brass("C6", 0.35), (0.9, 1, 1, 1.04))))


@sound(trim=-5)
def lighter():
    return mix(0.4 * metal(1900, 0.15), (0.12, scattered(7, 0.06, lambda: tick(3500))), (0.19, 0.5 * whoosh(
        (300, 900), 0.3)))


@sound(trim=-5)
def soda_fizz():
    return mix(wood(1100, 0.05), (0.03, struck(noise(0.5, 3000, 9000))), (0.1, shaped(crackle(160, 1.1),
                                                                                      (0.3, 0.2, 0))))


@sound(trim=-6, loop=True)
def cream_spray():
    return noise(1.5, 1500, 5000) * (1 + 0.9 * noise(1.5, 12, 50)) + 0.2 * looped(drops(60, 1.5, 300, 900), 1.5)


@sound(trim=-5, loop=True)
def extinguisher():
    return noise(1.5, 700, 7000) + 0.5 * noise(1.5, 150, 600)


@sound(trim=-4, loop=True)
def flame_thrower():
    return noise(2, 90, 700) * (1 + 0.8 * noise(2, 5, 25)) + 0.2 * noise(2, 1500, 5000) + 0.4 * crackle(40, 2)


@sound(trim=-10, loop=True)
def fire():
    return 0.35 * noise(3, 80, 450) + crackle(55, 3)


@sound(trim=-6, loop=True)
def saw_motor():
    engine = driven(saw(110 * wobble(2, 1, 0.03), 1, 30) * wobble(55, 1, 0.6), 3)
    engine = np.roll(engine, RATE // 220)  # puts the loop's seam between two strokes
    return band(engine, 150, 3500) + 0.2 * tone(1760 * wobble(2, 1, 0.01), 1, (1, 0.4)) + 0.3 * noise(1, 2000, 6000)


@sound(trim=-6, loop=True)
def taser():
    sparks = looped(series(1 / 22, (tick(varied(3500), 0.03) for _ in range(22))), 1)
    return 1.5 * sparks + 0.35 * band(saw(120, 1, 60), 500, 6000) * (1 + noise(1, 10, 60))


@sound(trim=-3)
def zap():
    arc = driven(saw(90 * (1 + 0.5 * noise(0.6, 10, 80)), 0.6, 50), 5)
    return faded(band(arc, 400, 6000) * wobble(24, 0.6, 0.6) + crackle(40, 0.6), release=0.25)


# The park


@sound(trim=-9, loop=True)
def running_water():
    return 0.6 * noise(3, 700, 5000) + 0.4 * looped(drops(220, 3), 3)


@sound(trim=-5)
def bottle_fill():
    return series(0.11, (bubble(220 + 35 * i, 0.13) for i in range(9)))


@sound(trim=-3)
def unlock():
    jingle = scattered(5, 0.2, lambda: 0.3 * metal(varied(2600), 0.12))
    return mix(jingle, (0.35, series(0.07, (tick(2000) for _ in range(4)))),
               (0.7, mix(wood(330), 0.5 * metal(900, 0.3))))


@sound(trim=-6)
def gate_creak():
    hinge = swept(saw(curve((70, 130, 105, 190, 150), 0.8), 0.8, 40), (900, 1500, 1200), 6)
    return mix(faded(hinge, 0.08, 0.15), (0.78, 0.7 * wood(200, 0.2)))


@sound(trim=-5)
def hatch():
    return mix(series(0.04, (0.4 * wood(500 + 40 * i, 0.04) for i in range(6))), (0.27, wood(260)))


@sound(trim=-4)
def munch():
    return series(0.24,
                  (mix(scattered(9, 0.08, lambda: tick(varied(1700), 0.03)), 0.6 * thump(160, 0.1)) for _ in range(3)))


@sound()
def balloon_pop():
    return in_room(driven(mix(struck(noise(0.08, 400, 6000)), thump(300, 0.06)), 4), 0.25, 0.25)


@sound(trim=-3)
def bowling_pin():
    return in_room(
        mix(*((at, gain * wood(varied(680), 0.16)) for at, gain in ((0, 1), (0.09, 0.6), (0.2, 0.45), (0.27, 0.3)))),
        0.3)


if __name__ == "__main__":
    export_all("sfx")
