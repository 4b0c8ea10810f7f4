#!/usr/bin/env python3
"""Synthesises the game's sounds: make_sounds.py SCORES_FOLDER OUTPUT_FOLDER.

The three effects are described here; each piece of music is a .score file, played on plucked strings.
"""
import array
import functools
import math
import pathlib
import random
import sys
import wave

RATE = 22050
SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}


def struck(partials, seconds, waver=0.0):
    """A sum of fading sine waves, each (frequency, loudness, decay per second), that starts and ends without a click."""
    count = int(seconds * RATE)
    times = [i / RATE for i in range(count)]
    # A finger rocking on the string bends the pitch, more as the note goes on.
    phases = [math.tau * (t + waver * min(1.0, t) * math.sin(math.tau * 5 * t)) for t in times]
    samples = [0.0] * count
    for frequency, loudness, decay in partials:
        if frequency < RATE / 2:
            heard = min(count, int(8 / decay * RATE))
            samples[:heard] = [s + loudness * math.exp(-decay * t) * math.sin(frequency * phase)
                               for s, t, phase in zip(samples[:heard], times, phases)]
    return [s * min(1.0, i / 40, (count - i) / (0.2 * count)) for i, s in enumerate(samples)]


@functools.cache
def pluck(frequency, wavers=False):
    """A silk string plucked near its end: the higher overtones die first."""
    partials = [(frequency * n * (1 + 0.0002 * n * n), math.sin(n * math.pi / 7) / n ** 1.5, 0.7 + 0.7 * n)
                for n in range(1, 10)]
    return struck(partials, 3.5, 0.0003 if wavers else 0.0)


def bell(frequency, seconds):
    return struck([(frequency, 1, 3.5), (frequency * 2.76, 0.3, 7), (frequency * 5.4, 0.1, 12)], seconds)


def mix(track, sound, at, gain):
    """Adds a sound to a track. What passes the end comes in at the start, so a loop has no seam."""
    start = int(at * RATE) % len(track)
    while sound:
        part, sound = sound[:len(track) - start], sound[len(track) - start:]
        track[start:start + len(part)] = [a + gain * b for a, b in zip(track[start:start + len(part)], part)]
        start = 0


def pitch(note, tonic):
    return tonic * 2 ** (SEMITONES[note[0]] / 12 + note.count("'") - note.count(","))


def play(score):
    """Renders a score as one loop."""
    lines = {}
    for line in score.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            name, *words = line.replace("|", " ").split()
            lines.setdefault(name, []).extend(words)
    if len(lines["melody"]) != len(lines["bass"]):
        sys.exit(f"{score}: the two voices differ in length")
    step, tonic = 30 / float(lines["tempo"][0]), float(lines["tonic"][0])
    track = [0.0] * int(len(lines["melody"]) * step * RATE)
    hand = random.Random(1)  # no player is perfectly even
    for voice, gain in (("melody", 1.0), ("bass", 0.55)):
        for index, note in enumerate(lines[voice]):
            if note != ".":
                mix(track, pluck(pitch(note, tonic), "~" in note), index * step + 0.02 * hand.random(),
                    gain * (0.8 + 0.2 * hand.random()))
    dry = track[:]
    for delay, gain in ((0.083, 0.2), (0.191, 0.14), (0.347, 0.09)):  # the walls of a hall
        mix(track, dry, delay, gain)
    return track


def click():
    return struck([(620, 1, 70), (1180, 0.5, 110), (2300, 0.2, 180)], 0.09)


def chime():
    track = [0.0] * int(1.5 * RATE)
    mix(track, bell(880, 1.2), 0, 0.8)
    mix(track, bell(1174.7, 1.3), 0.16, 1)
    return track


def fanfare():
    track = [0.0] * int(4.8 * RATE)
    for index, note in enumerate("5, 6, 1 2 3 5 6 1' 2' 3'".split()):
        mix(track, pluck(pitch(note, 293.66)), index * 0.09, 0.6)
    for note in "1, 5, 1 5 1' 3'".split():
        mix(track, pluck(pitch(note, 293.66), True), 1.15, 0.7)
    mix(track, bell(1174.7, 2.5), 1.15, 0.4)
    return track


def write(path, samples, peak):
    gain = peak * 32767 / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", (round(s * gain) for s in samples)).tobytes())


def main():
    scores, output = map(pathlib.Path, sys.argv[1:])
    output.mkdir(parents=True, exist_ok=True)
    write(output / "bt.wav", click(), 0.5)
    write(output / "ask.wav", chime(), 0.6)
    write(output / "win.wav", fanfare(), 0.9)
    for score in sorted(scores.glob("*.score")):
        write(output / f"{score.stem}.wav", play(score), 0.7)


if __name__ == "__main__":
    main()
