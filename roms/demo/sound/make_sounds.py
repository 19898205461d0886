#!/usr/bin/env python3
"""Synthesises the demo machine's sound effects as 32,000 Hz 16-bit mono WAV files.

    make_sounds.py OUTPUT_FOLDER

writes coin_drop.wav, reel_spin.wav and win_jingle.wav. Everything is computed, nothing random, so the
files are the same on every build.
"""
import math
import os
import struct
import sys
import wave

RATE = 32000


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def ping(partials, seconds, decay, amplitude):
    """A struck metal sound: inharmonic partials (Hz, weight) dying away exponentially."""
    out = []
    for n in range(int(seconds * RATE)):
        t = n / RATE
        tone = sum(w * math.sin(2 * math.pi * f * t) for f, w in partials)
        out.append(amplitude * tone * math.exp(-t / decay))
    return out


def mix_at(track, sound, start_seconds):
    start = int(start_seconds * RATE)
    if len(track) < start + len(sound):
        track.extend([0.0] * (start + len(sound) - len(track)))
    for i, s in enumerate(sound):
        track[start + i] += s


def coin_drop():
    """A coin falling into a metal tray: a ringing first hit, shorter bounces, then it settles."""
    metal = [(2350, 1.0), (3710, 0.6), (5230, 0.35), (6470, 0.2)]
    track = []
    bounces = [(0.00, 1.0, 0.09), (0.13, 0.6, 0.05), (0.22, 0.4, 0.035), (0.28, 0.25, 0.025), (0.32, 0.15, 0.02)]
    for start, amplitude, decay in bounces:
        mix_at(track, ping(metal, 0.2, decay, amplitude), start)
    mix_at(track, ping([(190, 1.0), (410, 0.4)], 0.12, 0.03, 0.5), 0.35)
    return track + silence(0.05)


def noise(count, seed):
    """A fixed pseudo-random sequence in -1..1 (a linear congruential generator)."""
    out = []
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        out.append(state / 0x3FFFFFFF - 1.0)
    return out


def reel_spin():
    """The reels spinning: a motor hum under the stepper's ratchet clicks, 24 to the second."""
    seconds = 1.0
    track = []
    for n in range(int(seconds * RATE)):
        t = n / RATE
        hum = math.sin(2 * math.pi * 100 * t) + 0.3 * math.sin(2 * math.pi * 300 * t)
        track.append(0.12 * hum * min(1.0, t / 0.05, (seconds - t) / 0.05))
    click_noise = noise(int(0.012 * RATE), 7)
    click = [0.5 * s * math.exp(-i / (0.003 * RATE)) for i, s in enumerate(click_noise)]
    tick = ping([(1250, 1.0), (2900, 0.4)], 0.02, 0.004, 0.35)
    for k in range(24):
        mix_at(track, click, k / 24)
        mix_at(track, tick, k / 24)
    return track[: int(seconds * RATE)]


def note(frequency, seconds, amplitude):
    """A bright square-ish note: odd harmonics below 7 kHz, quick attack, gentle release."""
    out = []
    harmonics = [h for h in (1, 3, 5, 7) if h * frequency < 7000]
    for n in range(int(seconds * RATE)):
        t = n / RATE
        tone = sum(math.sin(2 * math.pi * h * frequency * t) / h for h in harmonics)
        envelope = min(1.0, t / 0.005) * math.exp(-t / (seconds * 0.8))
        out.append(amplitude * tone * envelope)
    return out


def win_jingle():
    """A rising arpeggio C5 E5 G5 C6, then a held C major chord."""
    track = []
    arpeggio = [523.25, 659.25, 783.99, 1046.50]
    for k, f in enumerate(arpeggio):
        mix_at(track, note(f, 0.14, 0.45), 0.12 * k)
    for f in (523.25, 659.25, 783.99, 1046.50):
        mix_at(track, note(f, 0.8, 0.18), 0.5)
    return track + silence(0.05)


def write_wav(path, track):
    peak = max(abs(s) for s in track)
    scale = 0.7 * 32767 / peak
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in track))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, make in (("coin_drop", coin_drop), ("reel_spin", reel_spin), ("win_jingle", win_jingle)):
        write_wav(os.path.join(folder, name + ".wav"), make())


if __name__ == "__main__":
    main()
