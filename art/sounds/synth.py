"""Oscillators, filters and the levelling of every sound. A signal is a NumPy array of samples.

Wherever a function takes a `shape`, that is one number, or a tuple of numbers spread evenly over the
length of the sound, or an array with a value for each sample."""
import os
import subprocess
import zlib
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
LOUDNESS_DB = -15  # of the loudest tenth of a second
CEILING_DB = -2.5  # leaves the encoder room to overshoot

rng = np.random.RandomState()  # reseeded for each sound by export_all


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def length(signal):
    return len(signal) / RATE


def curve(shape, seconds):
    points = np.atleast_1d(shape)
    return np.interp(np.linspace(0, 1, round(seconds * RATE)), np.linspace(0, 1, len(points)), points)


def hertz(note):
    """Of a note such as "F#5"."""
    semitone = "C.D.EF.G.A.B".index(note[0]) + ("#" in note) + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def tone(pitch, seconds, harmonics=(1,)):
    pitch = curve(pitch, seconds)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(gain * np.sin(n * phase) * (n * pitch < RATE / 2.2) for n, gain in enumerate(harmonics, 1) if gain)


def saw(pitch, seconds, count=24):
    return tone(pitch, seconds, [1 / n for n in range(1, count + 1)])


def square(pitch, seconds, count=11):
    return tone(pitch, seconds, [n % 2 / n for n in range(1, count + 1)])


def wobble(rate, seconds, depth):
    """A factor that swings about 1."""
    return 1 + depth * tone(rate, seconds)


def normalised(signal):
    return signal / np.abs(signal).max()


def band(signal, low, high):
    """Filters as if the signal were a loop, so that a loop stays seamless."""
    f = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    return np.fft.irfft(np.fft.rfft(signal) / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6)), len(signal))


def noise(seconds, low=20, high=12000):
    return normalised(band(rng.standard_normal(round(seconds * RATE)), low, high))


def swept(signal, centre, resonance=2.0):
    """Through a band-pass filter whose centre moves."""
    steps = 2 * np.sin(np.pi * curve(centre, length(signal)) / RATE)
    low = middle = 0.0
    result = []
    for sample, step in zip(signal.tolist(), steps.tolist()):
        low += step * middle
        middle += step * (sample - low - middle / resonance)
        result.append(middle)
    return normalised(np.array(result))


def shaped(signal, shape):
    return signal * curve(shape, length(signal))


def faded(signal, attack=0.002, release=0.01):
    t = clock(length(signal))
    return signal * np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)


def struck(signal, attack=0.001):
    """Dies away over its length."""
    return faded(signal * np.exp(-np.linspace(0, 5.5, len(signal))), attack, length(signal) / 8)


def driven(signal, amount):
    return np.tanh(normalised(signal) * amount)


def warped(signal, speed):
    """Played at a changing speed, which bends its pitch."""
    speeds, position, positions = curve(speed, length(signal)).tolist(), 0.0, []
    while position < len(signal) - 1:
        positions.append(position)
        position += speeds[int(position)]
    return np.interp(positions, np.arange(len(signal)), signal)


def mix(*parts):
    """Each part is a signal, or (start in seconds, signal)."""
    timed = [(round(p[0] * RATE), p[1]) if isinstance(p, tuple) else (0, p) for p in parts]
    result = np.zeros(max(start + len(signal) for start, signal in timed))
    for start, signal in timed:
        result[start:start + len(signal)] += signal
    return result


def series(gap, signals):
    return mix(*((i * gap, signal) for i, signal in enumerate(signals)))


def scattered(count, seconds, make):
    """That many of make(), at random times and strengths."""
    return mix(*((rng.uniform(0, seconds), make() * rng.uniform(0.3, 1)) for _ in range(count)))


def looped(signal, seconds):
    """Exactly that long: whatever rings on past the end sounds under the start."""
    size = round(seconds * RATE)
    return np.pad(signal, (0, -len(signal) % size)).reshape(-1, size).sum(axis=0)


def in_room(signal, seconds=0.5, wet=0.2):
    response = struck(noise(seconds, 200, 5000), attack=0.015)
    size = len(signal) + len(response)
    padded = 1 << size.bit_length()
    echo = np.fft.irfft(np.fft.rfft(signal, padded) * np.fft.rfft(response, padded))[:size]
    return mix(signal, echo * wet / np.linalg.norm(response))


# Things that many sounds are made of


def ring(pitch, seconds, partials):
    """A struck body: (ratio, gain) for each mode, the higher ones dying sooner."""
    return mix(*(gain * struck(tone(pitch * ratio, seconds / ratio ** 0.6)) for ratio, gain in partials))


def bell(note, seconds=0.6):
    return ring(hertz(note), seconds, ((1, 1), (2, 0.3), (3, 0.12), (5.4, 0.06)))


def marimba(note, seconds=0.45):
    return ring(hertz(note), seconds, ((1, 1), (4, 0.3), (9.2, 0.05)))


def brass(note, seconds):
    pitch = hertz(note) * wobble(6, seconds, 0.004)
    return faded(swept(saw(pitch, seconds), (700, 2000, 1500, 1200), 0.8), 0.015, 0.05)


def wood(pitch, seconds=0.12):
    return mix(ring(pitch, seconds, ((1, 1), (1.6, 0.6), (2.7, 0.4), (4.1, 0.2))), 0.5 * tick(pitch * 4))


def metal(pitch, seconds=0.5):
    return mix(ring(pitch, seconds, ((1, 1), (1.47, 0.6), (2.32, 0.6), (3.76, 0.4), (5.2, 0.25))), tick(4000))


def tick(centre, seconds=0.02):
    return struck(noise(seconds, centre / 2, centre * 1.6), attack=0.0003)


def thump(pitch, seconds=0.15):
    """Its harmonics carry it on a phone's speaker, which has no bass."""
    return struck(tone((pitch * 2, pitch, pitch * 0.75, pitch * 0.6), seconds, (1, 0.35, 0.15)))


def bubble(pitch, seconds=0.06):
    return struck(tone((pitch, pitch * 2.2), seconds), attack=0.003)


def whoosh(centre, seconds):
    return shaped(swept(noise(seconds), centre, 2.5), (0, 0.6, 1, 0.35, 0))


VOWELS = {"a": (780, 1250, 2700), "e": (520, 1900, 2600), "i": (320, 2300, 3100), "o": (480, 850, 2600),
          "u": (330, 720, 2400), "m": (240, 330, 2100)}


def call(pitch, seconds, vowels, size=1.0, rasp=0.1):
    """A throat that glides through the vowels. A `size` above 1 is a bigger one."""
    pitch = curve(pitch, seconds) * (1 + 0.2 * rasp * noise(seconds, 4, 60))
    formants = [curve([VOWELS[v][i] / size for v in vowels], seconds) for i in range(3)]
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    voice = 0
    for n in range(1, int(5000 / pitch.min())):
        peaks = sum(gain / (1 + ((n * pitch - f) / (60 + 0.09 * f)) ** 2) for f, gain in zip(formants, (1, 0.8, 0.4)))
        voice = voice + np.sin(n * phase) * (peaks + 0.25 / n ** 1.5) / n ** 0.35
    breath = swept(noise(seconds), formants[1], 2) * rasp
    return faded(normalised(voice) + breath, min(0.03, seconds / 6), seconds / 4)


def speak(phonemes, variant, pitch=50, speed=190):
    """Gibberish in espeak-ng's phonemes."""
    wave = subprocess.run(["espeak-ng", "--stdout", "-z", "-a", "60", "-v", f"en+{variant}", "-p", str(pitch),
                           "-s", str(speed), f"[[{phonemes}]]"], capture_output=True, check=True).stdout
    raw = subprocess.run(["sox", "-R", "-V1", "-t", "wav", "-", "-t", "f64", "-r", str(RATE), "-"], input=wave,
                         capture_output=True, check=True).stdout
    signal = normalised(np.frombuffer(raw))
    heard = np.flatnonzero(np.abs(signal) > 0.02)
    return faded(signal[heard[0]:heard[-1]])


def write(name, signal, trim=0, loop=False):
    """Levels a signal, `trim` decibels off the common loudness, into assets/sounds/<name>.ogg."""
    signal = band(signal, 35, 15000) if loop else faded(band(np.pad(signal, (0, 400)), 35, 15000), 0.0005)
    window = RATE // 10
    energy = np.cumsum(np.pad(band(signal, 120, 15000), window) ** 2)
    loudness = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    gain = min(10 ** ((LOUDNESS_DB + trim) / 20) / loudness, 10 ** (CEILING_DB / 20) / np.abs(signal).max())
    file = SOUNDS / f"{name}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", "-t", "f64", "-r", str(RATE), "-c", "1", "-", "-C", "3", "--comment", "", file],
                   input=(signal * gain).tobytes(), check=True)


_makers = []


def sound(trim=0, loop=False, takes=1):
    """Marks a function as a sound. With several takes, the files are numbered from 1."""
    def register(maker):
        _makers.append((maker, trim, loop, takes))
        return maker
    return register


def seed(name):
    rng.seed(zlib.crc32(name.encode()))


def export_all(folder):
    """Writes every marked sound. $ONLY names the functions to run."""
    only = os.environ.get("ONLY")
    for maker, trim, loop, takes in _makers:
        if only and maker.__name__ not in only.split(","):
            continue
        for take in range(1, takes + 1):
            name = f"{folder}/{maker.__name__}" + (f"_{take}" if takes > 1 else "")
            seed(name)
            write(name, maker(), trim, loop)
