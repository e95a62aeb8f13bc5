"""The otter's paws and toilet habits."""
from synth import *


def paw(pitch):
    pitch *= rng.uniform(0.94, 1.06)
    return mix(thump(pitch, 0.08), 0.7 * struck(noise(0.07, 500, 2200), 0.004), (0.025, 0.2 * tick(3000, 0.05)))


def strides(gap):
    return looped(series(gap, (paw(pitch) for pitch in (150, 175) * 4)), 8 * gap)


@sound(trim=-13, loop=True)
def walk():
    return strides(0.33)


@sound(trim=-10, loop=True)
def run():
    return strides(0.21)


@sound(trim=-11, loop=True)
def climb():
    def claws(centre):
        return mix(0.4 * paw(190), scattered(6, 0.1, lambda: tick(centre, 0.035)))

    return looped(series(0.26, (claws(centre) for centre in (1800, 2400) * 3)), 6 * 0.26)


@sound(trim=-5)
def jump():
    spring = curve((230, 420, 620, 700), 0.22) * wobble(28, 0.22, 0.04)
    return mix(shaped(faded(tone(spring, 0.22, (1, 0.3, 0.1))), (1, 0.8, 0.4, 0)), 0.4 * paw(170))


@sound(trim=-6)
def land():
    return mix(paw(110), (0.035, 0.7 * paw(140)), 0.3 * struck(noise(0.2, 300, 1500)))


@sound(trim=-2)
def knockout():
    slide = shaped(faded(tone(curve((1300, 900, 500, 260), 0.7) * wobble(9, 0.7, 0.03), 0.7)), (0.5, 0.4))
    tweets = series(0.16, (0.25 * faded(tone((2300, 3200, 2600), 0.08), 0.02, 0.03) for _ in range(4)))
    return mix(slide, (0.7, thump(110, 0.25)), (0.9, tweets))


@sound(trim=-6)
def snore():
    inhale = shaped(call((42, 55, 48), 0.8, "oa", 1.2, rasp=0.4), (0.2, 1, 0.8))
    return mix(inhale, (0.9, 0.25 * faded(tone((1500, 1350, 800), 0.7), 0.15, 0.3)))


@sound(trim=-8, loop=True)
def pee():
    drops = scattered(150, 2, lambda: bubble(rng.uniform(700, 2000), 0.035))
    return looped(drops, 2) + 0.25 * noise(2, 2000, 6000)


@sound(trim=-2)
def poop():
    flutter = curve((120, 85, 95, 62, 130), 0.42) * (1 + 0.25 * noise(0.42, 8, 70))
    return mix(faded(swept(saw(flutter, 0.42, 40), (500, 380, 800), 1.5), 0.01, 0.06), (0.47, bubble(260, 0.12)))


if __name__ == "__main__":
    export_all("hero")
