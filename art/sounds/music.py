"""The park's tune and the headphones' beat.

A score is a row of eighth notes: "." rests, "-" holds, and "|" is only for the eye."""
from functools import lru_cache

from synth import *

# The root and the fifth for the bass, then the strings of the strum.
CHORDS = {
    "C": "C3 G2 G4 C4 E4 C5", "Am": "A2 E3 A4 C4 E4 A4", "F": "F2 C3 A4 C4 F4 A4", "G": "G2 D3 G4 D4 G4 B4",
    "A7": "A2 E3 G4 C#4 E4 A4", "Dm": "D3 A2 A4 D4 F4 A4", "Fm": "F2 C3 G#4 C4 F4 C5", "D7": "D3 A2 A4 D4 F#4 C5",
    "G7": "G2 B2 G4 D4 F4 B4", "E7": "E3 B2 G#4 D4 E4 B4",
}

# Each section is its melody and a chord for each half bar.
ROMP = ("""E5 . G5 E5 C5 . D#5 E5 | A5 - G5 E5 - . C5 D5 | F5 . A5 F5 C5 . E5 F5 | G5 - F5 D5 - . B4 D5 |
           E5 . G5 E5 C6 . B5 A#5 | A5 - G5 E5 C#5 . E5 G5 | F5 A5 . F5 D5 G5 . B4 | C5 - . G4 C5 . . .""",
        "C C Am Am F F G G C C A7 A7 Dm G7 C C")
STROLL = ("""A5 - - C6 - - A5 - | G#5 - - C6 - - G#5 - | G5 - E5 G5 - C6 - B5 | A5 - - - . E5 G5 A5 |
             F#5 - - A5 - - F#5 - | D5 E5 F#5 A5 - C6 - A5 | G5 . G5 . F#5 G5 A5 G5 | B5 . G5 . F5 . D5 .""",
          "F F Fm Fm C C A7 A7 D7 D7 D7 D7 G G G7 G7")
SNEAK = ("""A4 . C5 . E5 . D#5 E5 | . . C5 . A4 . . . | D5 . F5 . A5 . G#5 A5 | G#5 . E5 . B4 . . . |
            A4 . C5 . E5 . D#5 E5 | F5 . A5 . F5 . C5 . | D5 . F#5 . A5 G#5 A5 F#5 | G5 . . G4 A4 B4 C5 D5""",
         "Am Am Am Am Dm Dm E7 E7 Am Am F F D7 D7 G G7")


class Track:
    """A loop that notes are laid into, by the number of their eighth."""

    def __init__(self, tempo, swing=0.5):
        self.beat, self.swing, self.parts = 60 / tempo, swing, []

    def time(self, eighth):
        return (eighth // 2 + eighth % 2 * self.swing) * self.beat

    def add(self, eighth, signal, delay=0):
        self.parts.append((self.time(eighth) + delay, signal * rng.uniform(0.9, 1)))

    def play(self, start, score, instrument, gain):
        steps = score.replace("|", " ").split()
        for i, note in enumerate(steps):
            if note not in ".-":
                end = next((j for j in range(i + 1, len(steps)) if steps[j] != "-"), len(steps))
                self.add(start + i, gain * instrument(note, self.time(end) - self.time(i)))

    def loop(self, eighths):
        return looped(in_room(mix(*self.parts), 0.9, 0.18), self.time(eighths))


@lru_cache(maxsize=None)
def pluck(note, seconds):
    return ring(hertz(note), seconds + 0.2, [(n, abs(np.sin(n * 0.9)) / n ** 1.2) for n in range(1, 9)])


def mallets(note, seconds):
    return marimba(note, seconds + 0.35)


def mallets_and_bells(note, seconds):
    return mix(mallets(note, seconds), 0.22 * bell(f"{note[:-1]}{int(note[-1]) + 1}", 0.7))


def whistler(note, seconds):
    scoop = 1 - 0.05 * np.exp(-clock(seconds) / 0.025)
    vibrato = 1 + 0.012 * np.minimum(clock(seconds) * 2.5, 1) * tone(5.5, seconds)
    return 0.5 * faded(tone(hertz(note) * scoop * vibrato, seconds, (1, 0.12, 0.05)), 0.03, 0.07)


def tuba(note, seconds):
    return faded(shaped(tone(hertz(note), seconds, (1, 0.8, 0.5, 0.25, 0.12, 0.05)), (1, 0.75, 0.5)), 0.015, 0.07)


def accompany(track, start, chords):
    for half, chord in enumerate(chords.split()):
        root, fifth, *strings = CHORDS[chord].split()
        at = start + 4 * half
        changed = half % 2 == 0 or chord != chords.split()[half - 1]
        track.add(at, 0.3 * tuba(root if changed else fifth, 0.3))
        track.add(at, 0.25 * thump(75))
        track.add(at + 2, 0.1 * wood(900 if half % 2 else 700, 0.07))
        for i, string in enumerate(strings):
            track.add(at + 2, 0.2 * pluck(string, 0.25), delay=0.008 * i)
            if half % 2:
                track.add(at + 3, 0.12 * pluck(string, 0.1), delay=0.006 * (3 - i))
        for i in range(4):
            track.add(at + i, (0.07 if i % 2 else 0.11) * struck(noise(0.08, 5000, 10000), 0.008))


@sound(trim=-6, loop=True)
def park():
    track = Track(tempo=122, swing=0.61)
    sections = ((ROMP, mallets), (ROMP, mallets_and_bells), (STROLL, whistler), (ROMP, mallets_and_bells),
                (SNEAK, pluck), (ROMP, whistler), (STROLL, mallets))
    for i, ((melody, chords), instrument) in enumerate(sections):
        track.play(64 * i, melody, instrument, 0.7)
        accompany(track, 64 * i, chords)
    return track.loop(64 * len(sections))


@sound(trim=-3, loop=True)
def headphones():
    track = Track(tempo=128)
    track.play(0, "A2 A3 " * 4 + "F2 F3 " * 4 + "C3 C4 " * 4 + "G2 G3 " * 4,
               lambda note, seconds: struck(saw(hertz(note), seconds * 1.5, 12)), 0.5)
    track.play(0, "E5 . E5 A5 - G5 E5 . | F5 . F5 A5 - C6 A5 . | G5 . E5 G5 - E5 C5 . | D5 - B4 D5 - G5 - .",
               lambda note, seconds: faded(shaped(square(hertz(note), seconds, 7), (1, 0.4)), 0.005, 0.04), 0.3)
    for beat in range(16):
        track.add(2 * beat, thump(80, 0.2))
        track.add(2 * beat + 1, 0.3 * tick(8000, 0.09))
        if beat % 2:
            track.add(2 * beat, 0.7 * tick(1800, 0.16))
    return track.loop(32)


if __name__ == "__main__":
    export_all("music")
