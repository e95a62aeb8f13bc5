"""What people say, in a language of their own."""
from dataclasses import dataclass

from synth import *


@dataclass
class Speaker:
    variant: str  # espeak-ng's
    pitch: int  # espeak-ng's, 0 to 99
    hertz: float  # of the same voice when it laughs or cries
    size: float

    def say(self, phonemes, tune=(1, 1), speed=150):
        return warped(speak(phonemes, self.variant, self.pitch, speed), tune)

    def cry(self, tune, seconds, vowels, quaver=0.02):
        return call(curve(tune, seconds) * self.hertz * wobble(7, seconds, quaver), seconds, vowels, self.size)

    def laugh(self, vowel):
        def syllable(pitch):
            return mix(0.15 * faded(noise(0.06, 700, 2500), 0.03),
                       (0.04, self.cry((pitch * 1.1, pitch * 0.9), 0.11, vowel)))

        return series(0.17, (syllable(pitch) for pitch in (1.7, 1.8, 1.6, 1.45, 1.3)))

    def sob(self):
        gasps = series(0.24, (0.7 * self.cry((pitch, pitch * 0.8), 0.17, "ua") for pitch in (2, 1.9, 1.8)))
        return mix(self.cry((1.6, 2.3, 2.2, 2, 1.7), 0.9, "uaaa", 0.05), (1, gasps),
                   (1.8, self.cry((2.1, 1.9, 1.2), 0.8, "aou", 0.05)))

    def scream(self):
        return self.cry((1.8, 2.9, 3, 2.8, 2.9, 2), 1.1, "uaaaaa", 0.045)


SPEAKERS = {
    "male_1": Speaker("m3", 50, 125, 1.0),
    "male_2": Speaker("m1", 35, 100, 1.08),
    "male_3": Speaker("m7", 68, 148, 0.96),
    "female_1": Speaker("f2", 55, 215, 0.86),
    "female_2": Speaker("f4", 50, 190, 0.9),
    "female_3": Speaker("f3", 62, 240, 0.83),
}


def visitor_lines(s):
    """In the order of their numbers, from 1."""
    return [
        mix(s.cry((1.1, 1.7, 1.2), 0.4, "uo"), (0.45, s.say("l'u:ka b'a:bi:", (1.15, 1.25, 1)))),  # admiring
        s.say("h'eIba d'u:ba", (1.1, 1.2)),  # greeting
        s.say("m'A: w'Qzi:", (0.95, 1, 1.35)),  # puzzled
        mix(s.say("w'Igi: w'Igi: b'u:", (1.1, 1.3, 1.1), 165), (1.0, s.laugh("e"))),  # wiggling
        s.say("t'u:dl@ b'a:ba", (1.25, 1.2, 1)),  # leaving
        mix(s.cry((1.9, 1.4), 0.25, "um", 0.05), (0.35, s.say("n'Vba n'Vba g'oU",
                                                              (1.15, 1, 0.85), 125))),  # leaving in tears
        mix(s.say("'OI b'Vga b'Vga", (1.25, 1.1, 1.25), 165), (0.9, s.laugh("a"))),  # rattling the bars
        s.say("g'Imba g'Imba pl'i:", (1.05, 1.1, 1.4), 160),  # begging
        s.say("j'Vmi: n'Vm n'Vm", (1.25, 1.1, 1)),  # pleased
        s.cry((1.7, 2.6, 2.1, 1.3), 0.42, "aaou"),  # hit
        s.cry((2.4, 2, 1.4, 1.1, 0.7), 0.95, "aoouu", 0.07),  # knocked out
        series(0.2, (s.cry(pitch, 0.19, "mea") for pitch in (1.8, 1.8, 1.5, 2, 1.8, 1.5))),  # jeering
        s.sob(),  # crying
    ]


def whistle():
    def blast(seconds):
        return faded(tone(2500 * wobble(38, seconds, 0.04), seconds) * wobble(38, seconds, 0.5), 0.01, 0.03)

    return mix(blast(0.12), (0.17, blast(0.3)))


@sound(takes=2)
def panic_male():
    return SPEAKERS[rng.choice(["male_1", "male_3"])].scream()


@sound(takes=2)
def panic_female():
    return SPEAKERS[rng.choice(["female_1", "female_2"])].scream()


@sound(trim=-2)
def puke():
    heave = call((130, 170, 100, 85, 65), 1, "ueaaou", 1.05, rasp=0.7) * wobble(23, 1, 0.5)
    gurgle = scattered(24, 1.1, lambda: bubble(rng.uniform(180, 600), 0.08))
    return mix(0.7 * call((120, 190), 0.14, "um"), (0.35, heave), (0.6, 0.4 * gurgle))


@sound(trim=-1)
def greetings():
    return SPEAKERS["female_1"].say("h'u:lo w'Elka b'u:", (1.1, 1.3, 1.05, 1.25))


@sound()
def police_threat():
    return mix(0.35 * whistle(), (0.5, driven(SPEAKERS["male_2"].say("h'OI st'Qba d'a", (1.1, 1, 1.05), 160), 2)))


@sound(trim=-2)
def swat_chatter():
    words = driven(band(SPEAKERS["male_1"].say("t'aNgo w'Qta g'o g'o g'o", speed=200), 600, 2600), 4)
    static = 0.12 * faded(noise(length(words) + 0.15, 800, 4000))
    return mix(0.4 * faded(tone(1400, 0.07)), (0.1, static), (0.15, words),
               (length(words) + 0.2, struck(noise(0.2, 1000, 5000))))


if __name__ == "__main__":
    export_all("voices")
    for name, speaker in SPEAKERS.items():
        seed(name)
        for number, line in enumerate(visitor_lines(speaker), 1):
            write(f"voices/{name}/{number:02}", line, trim=-1)
