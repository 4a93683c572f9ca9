#!/usr/bin/env python3
"""Makes every sound in assets/sounds/. Needs flite and sox; the same run gives the same bytes.

A sound is a list of samples. Effects are struck tones and filtered noise in C major, so that any
two that overlap agree; voices come from flite. All are brought to one loudness at the end.
"""

import array
import itertools
import math
import random
import subprocess
import tempfile
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"
RATE = 32000  # The terminal mixes at this rate, so it never resamples.
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
LOUDNESS_DB = -19  # Of the loudest tenth of a second.
PEAK_DB = -3
BACKGROUND_DB = -4  # Long spins and the countdown lie under the voices.

C3, G3, C4, F4, G4, A4, B4 = 48, 55, 60, 65, 67, 69, 71
C5, D5, E5, F5, G5, A5, B5 = 72, 74, 76, 77, 79, 81, 83
C6, E6, G6, A6, C7 = 84, 88, 91, 93, 96

# Timbres, as partials of (frequency ratio, strength, share of the ring time).
MALLET = [(1, 1, 1), (4, 0.22, 0.3), (9.2, 0.03, 0.12)]
BELL = [(1, 1, 1), (1.003, 0.3, 0.9), (2, 0.35, 0.7), (3, 0.12, 0.45), (4.2, 0.07, 0.25)]
HARP = [(1, 1, 1), (2, 0.5, 0.7), (3, 0.25, 0.5), (4, 0.1, 0.35), (5, 0.05, 0.25)]
WOOD = [(1, 1, 1), (1.58, 0.45, 0.7), (2.57, 0.25, 0.45)]
CLAY = [(1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.4, 0.6), (0.31, 0.5, 1.2)]
COIN = [(1, 1, 1), (1.5, 0.4, 0.8), (2.32, 0.25, 0.5), (3.1, 0.1, 0.3)]
SKIN = [(1, 1, 1), (1.59, 0.6, 0.7), (2.14, 0.4, 0.5), (2.65, 0.25, 0.4)]

chance = random.Random()


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def envelope(index, ring, attack=0.002):
    """Rises without a click and has fallen by 60 dB after `ring` seconds."""
    time = index / RATE
    return min(1, time / attack) * math.exp(-6.9 * time / ring)


def strike(timbre, note, ring):
    sound = [0.0] * samples(ring * max(share for _, _, share in timbre))
    for ratio, strength, share in timbre:
        step = math.tau * hertz(note) * ratio / RATE
        if step < 0.8 * math.pi:
            for i in range(samples(ring * share)):
                sound[i] += strength * envelope(i, ring * share) * math.sin(step * i)
    return sound


def noise(seconds, centre, width):
    """A band of noise at unit power. It is filtered round a circle, so it loops without a seam."""
    white = [chance.uniform(-1, 1) for _ in range(samples(seconds))]
    radius = math.exp(-math.pi * width / RATE)
    feedback = 2 * radius * math.cos(math.tau * centre / RATE)
    band = [0.0, 0.0]
    for value in white * 2:
        band.append(value + feedback * band[-1] - radius * radius * band[-2])
    band = band[-len(white):]
    power = math.sqrt(sum(value * value for value in band) / len(band))
    return [value / power for value in band]


def puff(ring, centre, width):
    return [value * envelope(i, ring) for i, value in enumerate(noise(ring, centre, width))]


def mix(events, seconds=None, loop=False):
    """Adds up (start, strength, sound) events. In a loop, what rings past the end wraps round."""
    size = samples(seconds) if seconds else max(samples(at) + len(s) for at, _, s in events)
    total = [0.0] * size
    for at, strength, sound in events:
        for i, value in enumerate(sound, samples(at)):
            if loop or i < size:
                total[i % size] += strength * value
    return total if loop else fade_out(total, min(0.25, size / RATE / 5))


def fade_out(sound, seconds):
    span = samples(seconds)
    return [value * min(1, (len(sound) - 1 - i) / span) for i, value in enumerate(sound)]


def run(timbre, notes, gap, ring, start=0.0, strength=1.0):
    return [(start + i * gap, strength, strike(timbre, n, ring)) for i, n in enumerate(notes)]


def chips(*hits):
    """Clay chips meeting, as (start, strength, note) each."""
    events = []
    for at, strength, note in hits:
        events.append((at, strength, strike(CLAY, note, 0.07)))
        events.append((at, strength * 0.25, puff(0.03, 3000, 1800)))
    return events


def button(note):
    return mix([(0, 1, strike(MALLET, note, 0.18)), (0, 0.5, strike(WOOD, note + 12, 0.04))])


def peg():
    """The pointer slipping over one peg of a wheel."""
    return strike(WOOD, G5 + chance.uniform(-0.4, 0.4), 0.05)


def pegs_and_tune(times, seconds, loop=False):
    tune = itertools.cycle([C5, E5, G5, A5, G5, E5, D5, G4])
    events = [(at, chance.uniform(0.75, 1), peg()) for at in times]
    events += [(at, 0.35, strike(MALLET, next(tune), 0.4)) for at in times[::2]]
    return mix(events, seconds, loop)


def steady_wheel(seconds, pegs, loop=False):
    return pegs_and_tune([seconds * i / pegs for i in range(pegs)], seconds, loop)


def slowing_wheel(seconds, pegs):
    """The pegs of a wheel that eases out quadratically."""
    return pegs_and_tune([seconds * (1 - math.sqrt(1 - i / pegs)) for i in range(pegs)], seconds)


def drum_roll(seconds, note):
    """A snare roll that swells, over a low drum that marks the beat."""
    events = []
    for i in range(int(seconds * 20)):
        at = i / 20 + chance.uniform(0, 0.004)
        strength = (0.45 + 0.55 * at / seconds) * (0.8 if i % 2 else 1) * chance.uniform(0.9, 1)
        events.append((at, strength * 0.6, strike(SKIN, note, 0.14)))
        events.append((at, strength * 0.3, puff(0.18, 2400, 2200)))
        if i % 8 == 0:
            events.append((at, strength * 0.7, strike(SKIN, note - 12, 0.5)))
    return mix(events, seconds)


def rolling_ball(seconds, laps):
    def circling(sound, depth):
        step = math.tau * laps / len(sound)
        return [value * (1 + depth * math.sin(step * i)) for i, value in enumerate(sound)]

    bands = [(260, 90, 0.8, 0.15), (hertz(G5), 130, 0.6, 0.4), (2100, 450, 0.3, 0.6)]
    events = [(0, strength, circling(noise(seconds, centre, width), depth))
              for centre, width, strength, depth in bands]
    events += [(chance.uniform(0, seconds), chance.uniform(0.3, 0.9),
                strike(CLAY, C7 + chance.uniform(-2, 2), 0.02)) for _ in range(50)]
    return mix(events, seconds, loop=True)


def dropping_ball():
    bounces = [0, 0.15, 0.26, 0.345, 0.41, 0.455, 0.49]
    events = chips(*[(at, 0.75**i, A6 + chance.uniform(-2, 2)) for i, at in enumerate(bounces)])
    return mix(events + [(0, 0.7, strike(WOOD, G4, 0.15)), (0.49, 0.4, strike(WOOD, C4, 0.2))])


def fanfare(lead_in, chord, seconds):
    """A run up to a chord, and coins falling while it rings."""
    top = 0.1 * len(lead_in)
    events = run(HARP, lead_in, 0.1, 0.6) + run(BELL, chord, 0.02, 2.4, top, 0.6)
    events += run(HARP, [C3, G3, C4], 0.01, 2, top, 0.45)
    events += [(top + 0.2 + i * 0.085, 0.3 * 0.87**i,
                strike(COIN, chance.choice([E6, G6, A6, C7]), 0.4)) for i in range(11)]
    return mix(events, seconds)


def sox(*arguments, feed=None):
    return subprocess.run(["sox", "-R", *arguments], input=feed, stdout=subprocess.PIPE,
                          check=True).stdout


def voice(words):
    trim = ["silence", "1", "0.005", "0.08%"]  # Low enough to keep a soft "f" or "th".
    with tempfile.NamedTemporaryFile(suffix=".wav") as speech:
        subprocess.run(["flite", "-voice", "slt", "--setf", "duration_stretch=1.2",
                        "-t", words, "-o", speech.name], check=True)
        raw = sox(speech.name, *RAW, "-", "gain", "-8", "highpass", "110", "treble", "5", "3000",
                  *trim, "reverse", *trim, "fade", "0.02", "reverse", "fade", "0.004")
    return list(array.array("f", raw))


EFFECTS = {
    "sfx_selectchip": lambda: mix(chips((0, 1, C7)) + [(0.01, 0.5, strike(MALLET, G5, 0.25))]),
    "sfx_chipplace": lambda: mix(chips((0, 1, A6), (0.045, 0.6, C7), (0.075, 0.25, C7))),
    "sfx_removechip": lambda: mix(chips(*[(i * 0.04, 0.85**i, C7 - 2 * i) for i in range(6)])),
    "mono_pro_timer_btnclick": lambda: button(E5),
    "clicksnd": lambda: button(C5),
    "coin_click_snd": lambda: mix(chips((0, 1, A6)) + [(0.01, 0.5, strike(COIN, E6, 0.25))]),
    "coin_sound": lambda: mix(chips((0, 1, G6), (0.04, 0.5, A6)) + run(COIN, [G6], 0, 0.18, 0, 0.3)),
    "for_lose_sound": lambda: mix(run(MALLET, [G5, E5, C5], 0.055, 0.25)),
    "got_my_ticket": lambda: mix(run(BELL, [G5, C6, E6], 0.08, 0.8), 0.8),
    "cling_sound": lambda: mix(run(BELL, [C6, G6], 0.012, 1.1), 0.9),
    "for_wheel_end": lambda: mix(run(BELL, [C5, G5, C6, E6], 0.04, 1.4), 1.2),
    "sfx_result": lambda: mix(run(HARP, [G4, B4, D5, G5], 0.11, 0.7)
                              + run(BELL, [C4, C5, E5, G5, C6], 0.025, 2.4, 0.5, 0.6), 2),
    "card_win_sound": lambda: fanfare([C5, E5, G5, C6, G5], [E5, G5, C6, E6], 2.2),
    "am_snd_win": lambda: fanfare([F4, A4, C5, F5, G5, B5], [C5, G5, C6, E6], 2.3),
    "am_snd_wheelStop": dropping_ball,
}

BACKGROUNDS = {
    "tripple_sound": lambda: mix([(0, 1, strike(WOOD, A5, 0.1)), (0, 0.6, strike(MALLET, A4, 0.2))]),
    "sfx_simplerotation": lambda: steady_wheel(6, 84),
    "sfx_wheelspin": lambda: slowing_wheel(6, 61),
    "card_wheel_sound": lambda: steady_wheel(1.25, 16, loop=True),
    "tripple_wheel": lambda: drum_roll(4, G3),
    "triple_wheel_snd": lambda: drum_roll(4.7, C4),
    "am_snd_wheel": lambda: rolling_ball(3, laps=4),
}

PHRASES = {
    "place_bet_sound": "Place your chips.",
    "sfx_last_chance": "Last chance!",
    "sfx_nomoregames": "No more play.",
    "no_more_sound": "No more play.",
    "am_snd_red": "Red.",
    "am_snd_black": "Black.",
    "am_snd_green": "Green.",
    "am_snd_37": "Double zero.",
    **{f"am_snd_{number}": f"{number}." for number in range(37)},
}


def loudness(sound):
    window = samples(0.1)
    energy = [0.0, *itertools.accumulate(value * value for value in sound + [0.0] * window)]
    return math.sqrt(max(late - early for early, late in zip(energy, energy[window:])) / window)


def write(name, sound, offset_db=0):
    scale = min(gain(LOUDNESS_DB + offset_db) / loudness(sound),
                gain(PEAK_DB) / max(map(abs, sound)))
    level = array.array("f", (value * scale for value in sound))
    sox(*RAW, "-", "-C", "2", "--comment", "", OUTPUT / f"{name}.ogg", feed=level.tobytes())
    print(f"{name:24} {len(level) / RATE:5.2f} s {20 * math.log10(loudness(sound) * scale):6.1f} dB")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for recipes, offset_db in ((EFFECTS, 0), (BACKGROUNDS, BACKGROUND_DB)):
        for name, recipe in recipes.items():
            chance.seed(name)  # Changing one sound leaves the others as they are.
            write(name, recipe(), offset_db)
    for name, words in PHRASES.items():
        write(name, voice(words))


if __name__ == "__main__":
    main()
