"""Hairstyles and the staff's hats. Each takes a Head and is relative to its centre. Buns and tails
stay low or behind, so that the hats a visitor can be given still fit."""
from math import cos, radians, sin

import numpy
from kit import *

from face import HALF_HEIGHT, strips

# Hairlines: the height at 0, 36, 54, 72, 90, 126 and 180 degrees round from the nose.
_BEARINGS = (0, 36, 54, 72, 90, 126, 180)
CROPPED = (0.124, 0.118, 0.09, 0.0, 0.03, -0.06, -0.1)
SWEPT_BACK = (0.132, 0.115, 0.08, 0.03, 0.025, -0.06, -0.1)
CHIN_LENGTH = (0.118, 0.108, 0.07, -0.12, -0.135, -0.14, -0.14)
SHOULDER_LENGTH = (0.135, 0.105, 0.06, -0.16, -0.2, -0.23, -0.25)


def _cap(head, hairline, depth=0.02, hanging=False, parting=0.0, ripple=0.0):
    """Hair from a hairline to the crown. `hanging` hair falls straight from the widest point."""
    def column(degrees):
        angle = radians(degrees)
        low = numpy.interp(abs(degrees), _BEARINGS, hairline) + parting * sin(2 * angle) * (abs(degrees) < 60)
        thick = depth + ripple * cos(10 * angle)

        def point(y, lift):
            if hanging and y < 0:
                return head.around(angle, 0, lift - 0.08 * y) + Vector((0, y, 0))
            return head.around(angle, y, lift)

        rows = [point(low + (HALF_HEIGHT - low) * share, thick) for share in (0.05, 0.38, 0.68, 0.9)]
        return [head.around(angle, max(low, -0.15), -0.004), *rows]

    rings = [list(ring) for ring in zip(*(column(d if d <= 180 else d - 360) for d in range(0, 360, 18)))]
    return loft(rings + [[(0, HALF_HEIGHT + depth, 0)]], head.hair, caps=False).gradient(0.75, 1.1)


def _puff(head, radii, at, rot=(0, 0, 0)):
    return ellipsoid(radii, head.hair, 8, 5, at=at, rot=rot).gradient(0.75, 1.15)


def cropped(head):
    return _cap(head, CROPPED, 0.01)


def side_parting(head):
    return _cap(head, CROPPED, parting=0.012) + _puff(head, (0.1, 0.036, 0.06), (0.025, 0.152, 0.075), (20, 0, -12))


def quiff(head):
    return _cap(head, SWEPT_BACK, 0.014) + _puff(head, (0.075, 0.042, 0.105), (0, 0.166, 0.08), (-14, 0, 0))


def curls(head):
    places = [(a, 0.135) for a in range(0, 360, 51)] + [(a, 0.06) for a in range(80, 300, 40)]
    places += [(a, -0.025) for a in range(120, 260, 40)] + [(0, 0.17)]
    locks = (icosphere(0.058, head.hair, 1, smooth=True, at=head.around(radians(a), y, 0.002), rot=(a, y * 900, 0))
             for a, y in places)
    return _cap(head, CROPPED, 0.014) + Mesh(lock.vary(0.15) for lock in locks)


def balding(head):
    def row(y, lift):
        return [head.around(radians(d), y - 0.03 * sin(radians(d / 2)) ** 6, lift if 75 < d < 285 else 0)
                for d in range(72, 289, 18)]
    fringe = strips([row(-0.03, -0.003), row(0.01, 0.022), row(0.06, 0.026), row(0.09, -0.003)], head.hair)
    strands = (tube([head.front(x, 0.16, 0), (x * 1.6, 0.195, 0.04), (x * 2 + 0.03, 0.2, 0.02)], [0.004, 0.004, 0],
                    head.hair, 3, caps=False) for x in (-0.018, 0, 0.018))
    return fringe.gradient(0.8) + Mesh(strands)


def bob(head):
    return _cap(head, CHIN_LENGTH, 0.024, hanging=True, parting=0.008)


def long_hair(head):
    return _cap(head, SHOULDER_LENGTH, 0.022, hanging=True, ripple=0.005)


def _gathered(head):
    """Drawn back from a parting, in a wave over each temple."""
    wave = ellipsoid((0.095, 0.04, 0.085), head.hair, 6, 4, at=(0.088, 0.118, 0.055), rot=(10, 15, -48))
    return _cap(head, SWEPT_BACK, 0.018) + wave.gradient(0.8, 1.15).mirrored()


def bun(head):
    band = torus(0.045, 0.012, GOLD, 8, 3, at=(0, 0.085, -0.155), rot=(-65, 0, 0))
    return _gathered(head) + band + _puff(head, 0.066, (0, 0.105, -0.2))


def ponytail(head):
    points = [(0, 0.08, -0.14), (0, 0.11, -0.21), (0, 0.04, -0.26), (0, -0.08, -0.24), (0, -0.18, -0.25)]
    tail = tube(points, [0.02, 0.038, 0.05, 0.036, 0], head.hair, 6, caps=False).gradient(0.8, 1.1)
    band = torus(0.03, 0.012, PINK, 6, 3, at=(0, 0.095, -0.172), rot=(-65, 0, 0))
    return _gathered(head) + tail + band


def plait(head):
    points = [(0.1, -0.06, -0.08), (0.135, -0.14, -0.02), (0.13, -0.18, 0.04), (0.125, -0.22, 0.09),
              (0.12, -0.26, 0.125), (0.115, -0.3, 0.145), (0.11, -0.36, 0.16)]
    rope = tube(points, [0.04, 0.04, 0.026, 0.036, 0.016, 0.028, 0], head.hair, 5, caps=False)
    return _gathered(head) + rope


def _under_hat(head):
    return cropped(head).cut(lambda p: p.y > 0.125)


def _peak(colour, y):
    return ellipsoid((0.125, 0.012, 0.105), colour, 8, 4, at=(0, y, 0.125), rot=(6, 0, 0))


def work_cap(head):
    dome = lathe([(0.158, 0.1), (0.148, 0.15), (0.095, 0.195), (0, 0.21)], RED, 12, caps=False)
    return _under_hat(head) + (dome + _peak(CRIMSON, 0.105)).rotate((-8, 180, 0), about=(0, 0.1, 0)).move((0, 0.01, 0))


def straw_hat(head):
    profile = [(0.12, 0.125), (0.27, 0.135), (0.275, 0.146), (0.15, 0.14, CRIMSON), (0.143, 0.178, STRAW),
               (0.12, 0.25), (0, 0.255)]
    return _under_hat(head) + lathe(profile, STRAW, 12, caps=False).rotate((-9, 0, 0))


def peaked_cap(head):
    profile = [(0.148, 0.115), (0.15, 0.15, NAVY), (0.19, 0.205), (0, 0.228)]
    badge = prism(star(0.028, 0.014), 0.006, GOLD, at=(0, 0.178, 0.178), rot=(25, 0, 0))
    return _under_hat(head) + (lathe(profile, BLACK, 12, caps=False) + _peak(BLACK, 0.12) + badge).rotate((-5, 0, 0))


def helmet(head):
    shell = _cap(head, (0.115, 0.11, 0.085, -0.06, -0.075, -0.08, -0.08), 0.032).paint(CHARCOAL).gradient(0.6, 1.2)
    goggles = ellipsoid((0.052, 0.032, 0.025), ORANGE, 8, 4, at=(0.052, 0.16, 0.128), rot=(-42, 18, 0))
    return shell + goggles.mirrored()
