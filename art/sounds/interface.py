"""Buttons, popups and the quests' jingles, all in the key of the park's tune."""
from synth import *


def arpeggio(instrument, notes, gap):
    return series(gap, map(instrument, notes.split()))


def sparkle(seconds):
    return 0.12 * scattered(12, seconds, lambda: bell(rng.choice(["C7", "E7", "G7", "A7", "D7"]), 0.25))


def fanfare(run, chord):
    held = mix(*(0.6 * brass(note, 0.55) for note in chord.split()))
    start = 0.11 * len(run.split())
    return in_room(mix(arpeggio(lambda note: brass(note, 0.1), run, 0.11), (start, held), (start, sparkle(0.6))))


@sound(trim=-4)
def button_click():
    return mix(bubble(520, 0.09), 0.3 * tick(2500))


@sound(trim=-4)
def toggle():
    return series(0.055, (wood(800, 0.06), wood(1200, 0.08)))


@sound(trim=-12)
def tuk_tuk():
    return struck(tone((620, 520), 0.06, (1, 0.3, 0.15)), 0.003)


@sound(trim=-3)
def popup_show():
    return mix(0.5 * whoosh((500, 2500), 0.18), (0.08, bubble(380, 0.12)), (0.13, 0.6 * marimba("G5")))


@sound(trim=-2)
def notify():
    return in_room(arpeggio(bell, "G5 C6", 0.1))


@sound(trim=-2)
def quest_can_claim():
    return in_room(mix(arpeggio(bell, "E5 G5 E5 C6", 0.11), (0.3, sparkle(0.3))))


@sound()
def reward_item():
    return in_room(mix(arpeggio(bell, "C5 E5 G5 C6 E6 G6", 0.055), (0.25, 2 * sparkle(0.5))))


@sound(trim=-4)
def level_filling():
    return arpeggio(lambda note: marimba(note, 0.2), "C5 D5 E5 F5 G5 A5 B5 C6 D6 E6", 0.06)


@sound()
def mission_complete():
    return fanfare("G4 C5 E5 G5 E5", "C4 E5 G5 C6")


@sound()
def stage_complete():
    return fanfare("C5 F5 A5", "F4 A5 C6")


@sound(trim=-1)
def bullseye():
    return in_room(arpeggio(bell, "E6 E6 A6", 0.09))


if __name__ == "__main__":
    export_all("ui")
