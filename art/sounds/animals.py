"""The farm's animals, the elephants, the birds and the insects."""
from synth import *


def cluck(pitch, seconds=0.09):
    return struck(call((pitch * 1.25, pitch, pitch * 0.8), seconds * 1.6, "uoa", 0.75, rasp=0.25), 0.006)


def squawk(pitch, seconds):
    return call((pitch * 0.7, pitch * 1.1, pitch * 1.15, pitch, pitch * 0.85), seconds, "aaeo", 0.65, rasp=0.35)


def buzz(pitch, seconds):
    wings = band(saw(pitch * (1 + 0.12 * noise(seconds, 1, 5)), seconds), 300, 2500)
    return shaped(wings, (0, 0.8, 1, 0.5, 0.8, 0))


@sound(trim=-3, takes=2)
def chicken():
    pitch = rng.uniform(340, 420)
    return mix(series(0.17, (cluck(pitch * rng.uniform(0.95, 1.08)) for _ in range(4))),
               (0.66, 0.6 * squawk(pitch * 1.6, 0.28)))


@sound()
def chicken_attack():
    flaps = series(0.07, (0.4 * tick(700, 0.06) for _ in range(6)))
    return mix(cluck(480), (0.1, squawk(760, 0.35)), flaps, (0.12, 0.5 * wood(800, 0.05)))


@sound(trim=-3, takes=2)
def sheep():
    pitch = rng.uniform(250, 310)
    contour = curve((pitch * 0.85, pitch * 1.05, pitch, pitch, pitch * 0.9), 0.9) * wobble(10, 0.9, 0.04)
    return call(contour, 0.9, "meeaaee", 0.9, rasp=0.2) * wobble(10, 0.9, 0.55)


@sound(trim=-3, takes=2)
def cow():
    contour = np.array((0.75, 0.85, 1.15, 1.2, 1.15, 1.05, 0.75)) * rng.uniform(105, 125)
    return shaped(call(contour, 1.4, "mmuooou", 1.05, rasp=0.08), (0.3, 0.6, 1, 1, 0.8))


@sound(trim=-3, takes=2)
def pig():
    def oink(pitch):
        return call((pitch * 0.6, pitch, pitch * 1.7), 0.2, "ooi", 0.9, rasp=0.5) * wobble(42, 0.2, 0.7)

    return series(0.27, (oink(rng.uniform(130, 190)) for _ in range(2)))


@sound(trim=-2)
def dog():
    return series(0.26,
                  (struck(driven(call((260, 470, 330, 200), 0.28, "uaou", 1.1, 0.4), 2), 0.025) for _ in range(2)))


@sound(trim=-2)
def cat():
    return call((520, 780, 860, 760, 600, 460), 0.7, "mieaaou", 0.62, rasp=0.06)


@sound(trim=-1)
def elephant():
    pitch = curve((260, 520, 590, 600, 620, 560, 380), 1.1) * wobble(31, 1.1, 0.035)
    return in_room(faded(swept(driven(saw(pitch, 1.1) + 0.5 * noise(1.1), 2), (700, 1700, 1800, 1000), 1.2), 0.05,
                         0.25))


@sound(trim=-5)
def parrot():
    return mix(squawk(950, 0.25), (0.32, 0.4 * faded(tone((1200, 2400, 1300, 2100, 1100), 0.45), 0.03, 0.06)))


@sound(trim=-10)
def bird():
    return series(0.13,
                  (faded(tone((top * 0.7, top, top * 0.8), 0.08), 0.02, 0.03) for top in (3600, 3600, 4200, 3200)))


@sound(trim=-12)
def fly():
    return buzz(230, 1.0)


@sound(trim=-11)
def bee():
    return buzz(150, 1.2)


if __name__ == "__main__":
    export_all("animals")
