#!/usr/bin/env python3
"""Writes the game's sound: the music of the eight hotels and of the level, and every
sound effect of the audio manager's "Sounds" template, as 16-bit mono PCM WAV at
22050 Hz under content/resources/Audio/ (Music/ and Sounds/).

Everything is synthesised here from plain waveforms (sines, plucked strings, FM bells,
filtered noise), deterministically: the same script writes the same bytes. Music loops
are eight bars whose note tails wrap round to the start, so they loop without a seam.
Levels: the music is written loud (it plays at the manager's music volume, 0.3) and
every effect is scaled to sit just under the music as heard.

Run from anywhere: python3 content/tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave
from array import array

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "resources", "Audio")
RATE = 22050
TAU = 2 * math.pi

MUSIC_PEAK = 0.9        # music files, heard at volume 0.3
EFFECT_RMS = 0.035      # effects: the music's heard loudness (0.3 x its own)
EFFECT_PEAK = 0.3


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# --- a buffer of float samples -------------------------------------------------------

class Track:
    """Samples of a given length; notes are mixed in, wrapping round when looping."""

    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.data = array("f", bytes(4 * self.n))
        self.loop = loop

    def add(self, start, samples, gain=1.0):
        i0 = int(round(start * RATE))
        n, data = self.n, self.data
        for k, s in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.loop:
                    break
                i %= n
            data[i] += s * gain


def envelope(n, attack, release, hold=None):
    """Linear attack, then an exponential fall (release: seconds to fall by 60 dB)."""
    a = max(1, int(attack * RATE))
    k = math.log(1000) / max(1e-3, release * RATE)
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-k * (i - a)))
    return out


# --- instruments: each returns a list of samples ------------------------------------

def sine_tone(freq, seconds, partials=((1, 1.0),), attack=0.005, release=0.6):
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    steps = [(TAU * freq * m / RATE, amp) for m, amp in partials if freq * m < RATE / 2]
    return [env[i] * sum(amp * math.sin(w * i) for w, amp in steps) for i in range(n)]


def marimba(freq, seconds=0.7):
    return sine_tone(freq, seconds, ((1, 1.0), (3.9, 0.25), (9.2, 0.05)), 0.002, 0.45)


def bell(freq, seconds=1.2, ratio=3.5, index=2.0, release=0.9):
    """FM bell: the modulation fades faster than the tone."""
    n = int(seconds * RATE)
    env = envelope(n, 0.002, release)
    wc, wm = TAU * freq / RATE, TAU * freq * ratio / RATE
    kd = math.log(1000) / (release * 0.5 * RATE)
    return [env[i] * math.sin(wc * i + index * math.exp(-kd * i) * math.sin(wm * i)) for i in range(n)]


def steel_drum(freq, seconds=0.8):
    n = int(seconds * RATE)
    env = envelope(n, 0.003, 0.6)
    w = TAU * freq / RATE
    return [env[i] * (math.sin(w * i) + 0.45 * math.sin(2 * w * i + 0.6 * math.sin(w * i)) +
                      0.2 * math.sin(3.01 * w * i)) for i in range(n)]


def pluck(freq, seconds=1.0, damping=0.996, bright=0.5, rng=None):
    """A plucked string (Karplus-Strong): a burst of noise fed through a delay line."""
    rng = rng or random.Random(int(freq * 100))
    period = max(2, int(RATE / freq))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    # A softer pick: the burst itself smoothed.
    for _ in range(int((1 - bright) * 4)):
        line = [(line[i] + line[i - 1]) / 2 for i in range(period)]
    n = int(seconds * RATE)
    out = []
    idx = 0
    for _ in range(n):
        cur = line[idx]
        line[idx] = damping * 0.5 * (cur + line[(idx + 1) % period])
        out.append(cur)
        idx = (idx + 1) % period
    fade = min(n, int(0.02 * RATE))
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


def pad(freq, seconds, attack=0.25):
    """A soft sustained chord tone: a few detuned sines, in and out slowly."""
    n = int(seconds * RATE)
    a, r = int(attack * RATE), int(min(0.4, seconds / 2) * RATE)
    ws = [TAU * freq * d / RATE for d in (1.0, 1.003, 0.997)]
    w2 = TAU * freq * 2 / RATE
    out = []
    for i in range(n):
        e = min(1.0, i / a) * min(1.0, (n - i) / r)
        out.append(e * (sum(math.sin(w * i) for w in ws) / 3 + 0.2 * math.sin(w2 * i)))
    return out


def bass(freq, seconds):
    n = int(seconds * RATE)
    env = envelope(n, 0.004, max(0.25, seconds * 1.2))
    w = TAU * freq / RATE
    cut = min(n, int(0.03 * RATE))
    return [env[i] * (math.sin(w * i) + 0.3 * math.sin(2 * w * i)) * min(1.0, (n - i) / cut) for i in range(n)]


def noise(seconds, seed, lowpass=0.5, highpass=0.0, attack=0.001, release=0.1):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    lo = hi = 0.0
    out = []
    for i in range(n):
        x = rng.uniform(-1, 1)
        lo += lowpass * (x - lo)
        hi += highpass * (lo - hi)
        out.append(env[i] * (lo - hi))
    return out


def kick(seconds=0.3):
    n = int(seconds * RATE)
    env = envelope(n, 0.001, 0.22)
    phase, out = 0.0, []
    for i in range(n):
        f = 50 + 90 * math.exp(-i / (0.03 * RATE))
        phase += TAU * f / RATE
        out.append(env[i] * math.sin(phase))
    return out


def drum_tone(freq, seconds=0.25, bend=0.5, release=0.18):
    """A pitched hand drum: a sine that falls a little in pitch."""
    n = int(seconds * RATE)
    env = envelope(n, 0.001, release)
    phase, out = 0.0, []
    for i in range(n):
        f = freq * (1 + bend * math.exp(-i / (0.015 * RATE)))
        phase += TAU * f / RATE
        out.append(env[i] * math.sin(phase))
    return out


def click(freq=2500, seconds=0.05):
    return sine_tone(freq, seconds, ((1, 1.0),), 0.0005, 0.03)


def sweep(f0, f1, seconds, release=None, shape=1.0):
    """A glide from f0 to f1 (a swish, a slide whistle)."""
    n = int(seconds * RATE)
    env = envelope(n, 0.01, release or seconds)
    phase, out = 0.0, []
    for i in range(n):
        t = (i / n) ** shape
        f = f0 * (f1 / f0) ** t
        phase += TAU * f / RATE
        out.append(env[i] * (math.sin(phase) + 0.2 * math.sin(2 * phase)))
    return out


# --- music ----------------------------------------------------------------------------

CHORDS = {
    "maj": (0, 4, 7), "min": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10), "sus": (0, 5, 7), "add9": (0, 4, 7, 14),
}
SCALES = {
    "major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10), "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "pentatonic": (0, 2, 4, 7, 9), "harmonic": (0, 2, 3, 5, 7, 8, 11),
}

# Rhythms of a melody bar: (beat, length in beats); chosen per bar of a phrase.
RHYTHMS = [
    [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1.5), (3.5, 0.5)],
    [(0, 0.5), (0.5, 0.5), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
    [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
    [(0, 0.5), (0.5, 1), (1.5, 0.5), (2, 2)],
    [(0, 1), (1, 1), (2, 1), (3, 0.5), (3.5, 0.5)],
]


class Theme:
    def __init__(self, name, bpm, key, scale, chords, melody, comp, drums, seed, bass_style="roots"):
        self.name, self.bpm, self.key, self.scale = name, bpm, key, SCALES[scale]
        self.chords, self.melody, self.comp, self.drums = chords, melody, comp, drums
        self.seed, self.bass_style = seed, bass_style


def chord_notes(key, chord):
    root, quality = chord
    return [key + root + s for s in CHORDS[quality]]


def melody_line(theme, rng):
    """Notes of eight bars, phrase A A' B A'': chord tones on strong beats, steps between."""
    beat = 60.0 / theme.bpm
    scale_notes = [theme.key + 12 + o + 12 * k for k in (0, 1) for o in theme.scale] + [theme.key + 36]
    plan = [0, 1, 0, 2, 3, 4, 0, 5]  # which motif each bar uses (5: the closing bar)
    motifs = {}
    notes = []
    current = theme.key + 12 + theme.scale[2]
    for bar, chord in enumerate(theme.chords):
        tones = chord_notes(theme.key + 12, chord)
        tones = [t + 12 * k for t in tones for k in (0, 1)]
        allowed = [s for s in scale_notes if all(abs((s - t) % 12) not in (1, 11) for t in tones)]
        motif = plan[bar]
        if motif not in motifs:
            motifs[motif] = RHYTHMS[rng.randrange(len(RHYTHMS))] if motif != 5 else [(0, 1), (1, 1), (2, 2)]
        rhythm = motifs[motif]
        for i, (b, length) in enumerate(rhythm):
            last = bar == len(theme.chords) - 1 and i == len(rhythm) - 1
            if last:
                target = min(tones, key=lambda t: abs(t - current) + (0 if (t - theme.key) % 12 == 0 else 3))
            elif b in (0, 2) or length >= 1:
                # A near chord tone, but not the same again, and no leap past a fifth.
                target = min(tones, key=lambda t: abs(t - current) + (5 if t == current else 0) +
                             (6 if abs(t - current) > 7 else 0) + rng.random() * 3)
            else:
                step = rng.choice((-2, -1, 1, 2))
                near = sorted(allowed, key=lambda s: abs(s - (current + step)))
                target = near[0]
            current = target
            notes.append(((bar * 4 + b) * beat, length * beat, target))
    return notes


def render_theme(theme, intro=None):
    beat = 60.0 / theme.bpm
    bars = len(theme.chords)
    track = Track(bars * 4 * beat, loop=True)
    rng = random.Random(theme.seed)
    # Melody.
    for start, length, note in melody_line(theme, rng):
        tone = theme.melody(midi(note), length)
        track.add(start, tone, 0.34)
    # Chords.
    for bar, chord in enumerate(theme.chords):
        notes = chord_notes(theme.key, chord)
        t0 = bar * 4 * beat
        theme.comp(track, t0, beat, notes)
    # Bass.
    for bar, chord in enumerate(theme.chords):
        root = theme.key - 12 + chord[0]
        t0 = bar * 4 * beat
        if theme.bass_style == "walk":
            fifth = root + 7
            for b, n in enumerate((root, root + 4 if chord[1] in ("maj", "7", "maj7") else root + 3, fifth, root + 12)):
                track.add(t0 + b * beat, bass(midi(n), beat * 0.9), 0.32)
        elif theme.bass_style == "drone":
            track.add(t0, bass(midi(root), 4 * beat * 0.98), 0.3)
        else:
            track.add(t0, bass(midi(root), beat * 1.8), 0.34)
            track.add(t0 + 2 * beat, bass(midi(root + 7), beat * 0.9), 0.28)
            track.add(t0 + 3 * beat, bass(midi(root), beat * 0.9), 0.28)
    # Drums.
    for bar in range(bars):
        theme.drums(track, bar * 4 * beat, beat, bar)
    return finish(track.data, MUSIC_PEAK)


def finish(data, peak=None, rms=None):
    """Scaled to a peak (music) or to a loudness under a peak (effects)."""
    top = max(1e-9, max(abs(x) for x in data))
    if rms is not None:
        level = math.sqrt(sum(x * x for x in data) / len(data))
        scale = min(rms / max(level, 1e-9), EFFECT_PEAK / top)
    else:
        scale = peak / top
    return [x * scale for x in data]


# Accompaniment patterns: (track, bar start, beat length, chord notes).

def comp_pad(track, t0, beat, notes):
    for n in notes:
        track.add(t0, pad(midi(n), 4 * beat), 0.12)


def comp_marimba(track, t0, beat, notes):
    for b in (0.5, 1.5, 2.5, 3.5):
        for n in notes[:3]:
            track.add(t0 + b * beat, marimba(midi(n + 12), 0.4), 0.09)


def comp_strum(track, t0, beat, notes):
    for b, down in ((0, True), (1.5, False), (2, True), (3, True), (3.5, False)):
        order = notes if down else list(reversed(notes))
        for k, n in enumerate(order + [order[0] + 12]):
            track.add(t0 + b * beat + k * 0.012, pluck(midi(n + 12), 0.9, 0.995, 0.6), 0.1)


def comp_arp(track, t0, beat, notes):
    seq = notes + [notes[0] + 12] + notes[1:][::-1]
    for i in range(8):
        n = seq[i % len(seq)]
        track.add(t0 + i * beat / 2, pluck(midi(n + 12), 0.7, 0.994, 0.5), 0.11)


def comp_music_box(track, t0, beat, notes):
    for i, n in enumerate(notes[:3] * 2):
        track.add(t0 + i * beat * 4 / 6, bell(midi(n + 24), 0.9, 2.0, 1.0, 0.7), 0.06)
    comp_pad(track, t0, beat, notes)


def comp_stabs(track, t0, beat, notes):
    for b in (0.5, 1.5, 2.5, 3.0, 3.5):
        for n in notes:
            track.add(t0 + b * beat, sine_tone(midi(n + 12), beat * 0.45, ((1, 1), (2, 0.3), (3, 0.15)), 0.003, 0.18),
                      0.07)


def comp_drone(track, t0, beat, notes):
    root = notes[0]
    for b in (0, 1, 2, 3):
        for k, n in enumerate((root - 5, root, root, root - 12)):
            track.add(t0 + (b + k / 4) * beat, pluck(midi(n + 12), 1.4, 0.998, 0.3), 0.06)
    comp_pad(track, t0, beat, notes[:2])


# Drum patterns: (track, bar start, beat length, bar index).

def drums_soft(track, t0, beat, bar):
    for b in range(4):
        track.add(t0 + b * beat, noise(0.08, 100 + b, 0.9, 0.5, release=0.05), 0.06)
    track.add(t0, kick(), 0.3)
    track.add(t0 + 2 * beat, kick(), 0.22)


def drums_castanets(track, t0, beat, bar):
    for b in (0, 0.75, 1, 2, 2.5, 3, 3.5):
        track.add(t0 + b * beat, noise(0.04, int(b * 10) + bar, 0.95, 0.6, release=0.03), 0.12)
    track.add(t0, drum_tone(90, 0.3, 0.6), 0.28)
    track.add(t0 + 2 * beat, drum_tone(90, 0.3, 0.6), 0.2)


def drums_frame(track, t0, beat, bar):
    track.add(t0, drum_tone(70, 0.4, 0.4, 0.3), 0.32)
    track.add(t0 + 2.5 * beat, drum_tone(70, 0.4, 0.4, 0.3), 0.22)
    for b in (1, 3):
        track.add(t0 + b * beat, noise(0.12, 7 + b + bar, 0.6, 0.2, release=0.1), 0.12)


def drums_tabla(track, t0, beat, bar):
    for b, f, g in ((0, 110, 0.3), (0.75, 330, 0.14), (1, 330, 0.16), (1.5, 110, 0.22),
                    (2, 330, 0.18), (2.75, 330, 0.12), (3, 110, 0.26), (3.5, 420, 0.14)):
        track.add(t0 + b * beat, drum_tone(f, 0.3, 0.3 if f > 200 else 0.9, 0.14 if f > 200 else 0.35), g)


def drums_shaker(track, t0, beat, bar):
    for i in range(8):
        track.add(t0 + i * beat / 2, noise(0.07, 40 + i, 0.95, 0.7, attack=0.02, release=0.05), 0.1 if i % 2 else 0.06)
    track.add(t0, kick(), 0.25)
    track.add(t0 + 1.5 * beat, drum_tone(180, 0.25, 0.3), 0.15)
    track.add(t0 + 2 * beat, kick(), 0.2)


def drums_brush(track, t0, beat, bar):
    for b in range(4):
        track.add(t0 + b * beat, noise(0.25, 60 + b, 0.5, 0.3, attack=0.03, release=0.2), 0.05)
    track.add(t0, kick(), 0.18)


def drums_clave(track, t0, beat, bar):
    pattern = (0, 1.5, 3) if bar % 2 == 0 else (1, 2)
    for b in pattern:
        track.add(t0 + b * beat, click(2400, 0.06), 0.2)
    for b in (0, 1.5, 2, 3.5):
        track.add(t0 + b * beat, drum_tone(150 if b < 2 else 200, 0.25, 0.3), 0.16)
    track.add(t0, kick(), 0.22)


def drums_dance(track, t0, beat, bar):
    for b in range(4):
        track.add(t0 + b * beat, kick(), 0.34)
        track.add(t0 + (b + 0.5) * beat, noise(0.06, 80 + b, 0.95, 0.7, release=0.04), 0.09)
    for b in (1, 3):
        track.add(t0 + b * beat, noise(0.18, 90 + b + bar, 0.7, 0.25, release=0.12), 0.14)


def drums_busy(track, t0, beat, bar):
    for b in range(4):
        track.add(t0 + b * beat, kick() if b % 2 == 0 else noise(0.15, 70 + b + bar, 0.7, 0.25, release=0.1),
                  0.3 if b % 2 == 0 else 0.15)
    for i in range(8):
        track.add(t0 + i * beat / 2, noise(0.05, 120 + i, 0.95, 0.7, release=0.03), 0.06)


THEMES = [
    # The town hotel: warm and friendly.
    ("Hotel01Theme", Theme("zorod", 108, 60, "major", [(0, "maj"), (9, "min"), (5, "maj"), (7, "7"),
                                                      (0, "maj"), (9, "min"), (2, "min"), (7, "7")],
                           marimba, comp_pad, drums_soft, 11)),
    # Sangria and paella: a guitar over the Andalusian steps.
    ("Hotel02Theme", Theme("rozaze", 118, 57, "harmonic", [(0, "min"), (-2, "maj"), (-4, "maj"), (-5, "maj"),
                                                           (0, "min"), (-2, "maj"), (-4, "maj"), (-5, "7")],
                           lambda f, l: pluck(f, max(0.6, l * 1.5), 0.996, 0.7), comp_strum, drums_castanets, 22)),
    # The castle: a lute by the fire.
    ("Hotel03Theme", Theme("castle", 88, 62, "dorian", [(0, "min"), (-2, "maj"), (5, "maj"), (0, "min"),
                                                        (3, "maj"), (-2, "maj"), (-5, "min"), (0, "min")],
                           lambda f, l: pluck(f, max(0.8, l * 2), 0.997, 0.4), comp_arp, drums_frame, 33)),
    # Tandoor and masala tea: a plucked melody over a drone, hand drums.
    ("Hotel04Theme", Theme("rovovaraz", 100, 62, "mixolydian", [(0, "sus"), (0, "maj"), (-2, "maj"), (0, "sus"),
                                                                (0, "maj"), (5, "maj"), (-2, "maj"), (0, "maj")],
                           lambda f, l: pluck(f, max(0.7, l * 1.8), 0.998, 0.8), comp_drone, drums_tabla, 44, "drone")),
    # The island: steel drums and a shaker.
    ("Hotel05Theme", Theme("island", 112, 65, "major", [(0, "maj"), (5, "maj"), (7, "7"), (0, "maj"),
                                                        (0, "maj"), (5, "maj"), (7, "7"), (0, "maj")],
                           lambda f, l: steel_drum(f, max(0.5, l * 1.2)), comp_stabs, drums_shaker, 55)),
    # Coffee, waffles and sleep capsules: a music box by the window.
    ("Hotel06Theme", Theme("cosy", 92, 67, "major", [(0, "maj7"), (4, "min"), (9, "m7"), (5, "maj7"),
                                                     (0, "maj7"), (2, "m7"), (5, "maj"), (7, "7")],
                           lambda f, l: bell(f, max(0.8, l * 2), 2.0, 1.2, 0.8), comp_music_box, drums_brush, 66)),
    # Rum babas and batidos: a son with a clave.
    ("Hotel07Theme", Theme("havana", 116, 58, "major", [(0, "maj"), (5, "maj"), (7, "7"), (5, "maj"),
                                                        (0, "maj"), (9, "min"), (2, "min"), (7, "7")],
                           lambda f, l: sine_tone(f, max(0.4, l * 1.2), ((1, 1), (2, 0.4), (3, 0.2), (4, 0.1)),
                                                  0.003, 0.5),
                           comp_stabs, drums_clave, 77, "walk")),
    # The night terrace: a synth pluck and a steady beat.
    ("Hotel08Theme", Theme("terrace", 122, 64, "minor", [(0, "min"), (-4, "maj"), (3, "maj"), (-2, "maj"),
                                                         (0, "min"), (-4, "maj"), (-2, "maj"), (-2, "maj")],
                           lambda f, l: sine_tone(f, max(0.3, l), ((1, 1), (2, 0.5), (3, 0.33), (4, 0.25), (5, 0.2)),
                                                  0.002, 0.3),
                           comp_arp, drums_dance, 88)),
]
LEVEL_THEME = Theme("level", 132, 60, "major", [(0, "maj"), (7, "maj"), (9, "min"), (5, "maj"),
                                                (0, "maj"), (7, "maj"), (5, "maj"), (7, "7")],
                    marimba, comp_marimba, drums_busy, 99)


def level_intro():
    """The level's start: a rising call and a chord, before its loop."""
    track = Track(1.8)
    for i, n in enumerate((60, 64, 67, 72)):
        track.add(i * 0.11, bell(midi(n + 12), 0.8, 2.0, 1.5, 0.6), 0.3)
        track.add(i * 0.11, marimba(midi(n), 0.5), 0.3)
    for n in (60, 64, 67, 72):
        track.add(0.5, pad(midi(n), 1.25, 0.02), 0.18)
    track.add(0.5, kick(), 0.4)
    return finish(track.data, MUSIC_PEAK)


# --- sound effects ----------------------------------------------------------------------

def mix(seconds, parts):
    track = Track(seconds)
    for start, samples, gain in parts:
        track.add(start, samples, gain)
    return finish(track.data, rms=EFFECT_RMS)


def coin(freq=1800, at=0.0):
    return [(at, bell(freq, 0.35, 1.41, 1.2, 0.25), 0.6), (at + 0.06, bell(freq * 1.34, 0.4, 1.41, 1.0, 0.3), 0.5)]


def arpeggio(notes, step, instrument, gain=0.5):
    return [(i * step, instrument(midi(n)), gain) for i, n in enumerate(notes)]


def effects():
    fx = {}
    fx["button_click"] = mix(0.09, [(0, click(1400, 0.06), 0.6), (0, noise(0.03, 1, 0.8, 0.3, release=0.02), 0.3)])
    fx["window_opened"] = mix(0.3, [(0, sweep(400, 1200, 0.25), 0.4), (0, noise(0.25, 2, 0.5, 0.1, 0.05, 0.2), 0.3)])
    fx["window_closed"] = mix(0.26, [(0, sweep(1100, 380, 0.22), 0.4), (0, noise(0.22, 3, 0.5, 0.1, 0.02, 0.18), 0.3)])
    fx["bank_opened"] = mix(0.8, coin(1600) + coin(2100, 0.12) + [(0.2, bell(midi(84), 0.6, 3.0, 1.0, 0.5), 0.3)])
    fx["purchase"] = mix(0.7, arpeggio((72, 76, 79, 84), 0.07, lambda f: bell(f, 0.5, 2.0, 1.2, 0.4)) + coin(2000, 0.3))
    fx["check_out"] = mix(0.6, [(0, noise(0.05, 4, 0.9, 0.4, release=0.03), 0.4)] + coin(1700, 0.04) + coin(2300, 0.15))
    fx["request"] = mix(0.9, [(0, bell(midi(88), 0.9, 2.76, 1.6, 0.8), 0.7), (0, bell(midi(100), 0.6, 2.76, 0.8, 0.4), 0.2)])
    fx["request_done_1"] = mix(0.45, arpeggio((76, 83), 0.08, marimba))
    fx["request_done_2"] = mix(0.45, arpeggio((79, 84), 0.08, marimba))
    fx["request_done_3"] = mix(0.5, arpeggio((72, 76, 79), 0.06, marimba))
    fx["request_failed"] = mix(0.5, [(0, drum_tone(110, 0.4, 0.3, 0.3), 0.6), (0.08, sine_tone(midi(46), 0.35, ((1, 1), (2, 0.4)), 0.01, 0.3), 0.5)])
    fx["cant_do_it"] = mix(0.4, [(0, sine_tone(midi(55), 0.15, ((1, 1), (3, 0.3)), 0.005, 0.12), 0.5),
                                 (0.14, sine_tone(midi(50), 0.22, ((1, 1), (3, 0.3)), 0.005, 0.18), 0.5)])
    fx["level_win"] = mix(1.7, arpeggio((67, 72, 76), 0.12, lambda f: bell(f, 0.6, 2.0, 1.2, 0.5), 0.45) +
                          [(0.36, pad(midi(n), 1.3, 0.02), 0.25) for n in (72, 76, 79, 84)] +
                          [(0.36, bell(midi(91), 1.2, 3.0, 1.0, 1.0), 0.25), (0.36, kick(), 0.4)])
    fx["level_lose"] = mix(1.4, [(i * 0.28, sine_tone(midi(n), 0.5 if i < 3 else 0.9, ((1, 1), (2, 0.5), (3, 0.25)), 0.03, 0.5), 0.5)
                                 for i, n in enumerate((62, 61, 60, 59))])
    fx["sad_team"] = mix(0.9, [(0, sweep(midi(67), midi(60), 0.8, 0.7, 0.6), 0.5), (0, sweep(midi(64), midi(57), 0.8, 0.7, 0.6), 0.3)])
    fx["daily_gift"] = mix(1.0, [(i * 0.06, bell(midi(n), 0.5, 3.0, 1.0, 0.4), 0.35) for i, n in enumerate((84, 88, 91, 96, 91, 96, 100))])
    fx["hotel_earnings_collect"] = mix(0.9, sum((coin(1500 + 150 * i, i * 0.08) for i in range(6)), []))
    fx["short_fly_coin_reward"] = mix(0.16, [(0, bell(2400, 0.15, 1.41, 0.8, 0.1), 0.6)])
    fx["confetti"] = mix(0.6, [(0, noise(0.08, 5, 0.9, 0.2, release=0.06), 0.7)] +
                         [(0.05 + i * 0.04, bell(2000 + 450 * i, 0.25, 3.1, 0.8, 0.2), 0.15) for i in range(6)])
    fx["drop_item_1"] = mix(0.3, [(0, drum_tone(160, 0.25, 0.6, 0.15), 0.7), (0, noise(0.06, 6, 0.4, release=0.04), 0.3)])
    fx["drop_item_2"] = mix(0.3, [(0, drum_tone(130, 0.25, 0.8, 0.15), 0.7), (0, noise(0.06, 7, 0.4, release=0.04), 0.3)])
    fx["take_item_1"] = mix(0.25, [(0, sweep(500, 900, 0.12), 0.3), (0.06, marimba(midi(79), 0.2), 0.5)])
    fx["take_item_2"] = mix(0.25, [(0, sweep(550, 1000, 0.12), 0.3), (0.06, marimba(midi(81), 0.2), 0.5)])
    fx["take_item_3"] = mix(0.25, [(0, sweep(450, 850, 0.12), 0.3), (0.06, marimba(midi(76), 0.2), 0.5)])
    days = (72, 74, 76, 77, 79, 81, 84)
    for d, n in enumerate(days, 1):
        fx[f"daily_gift_collect_{d}"] = mix(0.6, [(0, bell(midi(n + 12), 0.55, 2.0, 1.3, 0.45), 0.5)] + coin(1800 + 80 * d, 0.1))
    fx["door_open"] = mix(0.45, [(0, noise(0.35, 8, 0.15, 0.02, 0.03, 0.3), 0.6), (0.02, drum_tone(220, 0.2, 0.2, 0.1), 0.3)])
    # Loops.
    fx["cooking_loop"] = loop_effect(2.0, lambda t: [(i * 0.047 + (i * 7919 % 13) * 0.003, noise(0.06, 200 + i, 0.9, 0.5, release=0.04), 0.25)
                                                     for i in range(42)] + [(0, noise(2.0, 9, 0.2, 0.05, 0.3, 2.0), 0.25)])
    fx["cleaning_loop"] = loop_effect(1.2, lambda t: [(i * 0.3, noise(0.25, 300 + i, 0.6, 0.15, 0.05, 0.2), 0.6) for i in range(4)] +
                                      [(i * 0.6 + 0.15, sine_tone(midi(96), 0.15, ((1, 1),), 0.01, 0.1), 0.05) for i in range(2)])
    fx["money_counter_loop"] = loop_effect(0.8, lambda t: [(i * 0.1, bell(2200 + (i % 2) * 300, 0.12, 1.41, 0.6, 0.08), 0.5) for i in range(8)])
    return fx


def loop_effect(seconds, parts):
    track = Track(seconds, loop=True)
    for start, samples, gain in parts(seconds):
        track.add(start, samples, gain)
    return finish(track.data, rms=EFFECT_RMS)


# --- files ----------------------------------------------------------------------------

def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pcm = array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    if pcm.itemsize != 2:
        raise SystemExit("16-bit samples needed")
    if struct.pack("=h", 1) != struct.pack("<h", 1):
        pcm.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main():
    written = 0
    for name, theme in THEMES:
        write_wav(os.path.join(OUT, "Music", name + ".wav"), render_theme(theme))
        written += 1
    write_wav(os.path.join(OUT, "Music", "LevelTheme.wav"), render_theme(LEVEL_THEME))
    write_wav(os.path.join(OUT, "Music", "LevelStart.wav"), level_intro())
    for name, samples in effects().items():
        write_wav(os.path.join(OUT, "Sounds", name + ".wav"), samples)
        written += 1
    print(f"make_sounds: {written + 2} clips written to {OUT}")


if __name__ == "__main__":
    main()
