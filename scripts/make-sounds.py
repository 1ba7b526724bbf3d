#!/usr/bin/env python3
"""Writes the placeholder sounds of content/audio/: one WAV file for every clip
that content/assets.json declares (11025 samples a second, 8-bit, mono).
Run from the repository root; it rewrites every file. Music is a short tune
of four bars (of two beats when slow) that loops without a seam and is marked as a loop (the file's
"smpl" chunk), so the game repeats it for as long as its source plays; each
area and battle has its own key, mode, tempo, voices and melody. Effects are
short synthesised noises and tones no longer than their clip. Everything is
made from a fixed seed per clip, so a rerun writes the same bytes."""
import json
import math
import os
import random
import struct
import sys
import zlib

RATE = 11025
MUSIC_PEAK = 0.30   # tunes sit under the effects
EFFECT_PEAK = 0.75

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]
PHRYGIAN = [0, 1, 3, 5, 7, 8, 10]
MIXOLYDIAN = [0, 2, 4, 5, 7, 9, 10]
LYDIAN = [0, 2, 4, 6, 7, 9, 11]
HARMONIC = [0, 2, 3, 5, 7, 8, 11]

# name: (beats per minute, root MIDI note, scale, chord degrees one per bar,
#        lead wave, bass wave, drums, notes per beat of the melody)
TUNES = {
    "TessombTown": (112, 60, MAJOR, [0, 3, 4, 0], "square25", "tri", "soft", 2),
    "Route2": (132, 62, MIXOLYDIAN, [0, 6, 3, 4], "square", "tri", "march", 2),
    "Orlane": (120, 65, LYDIAN, [0, 1, 4, 0], "tri", "square25", "soft", 2),
    "Mart": (126, 67, MAJOR, [0, 5, 1, 4], "square25", "tri", "shuffle", 2),
    "Center": (96, 64, MAJOR, [0, 3, 0, 4], "sine", "tri", "none", 1),
    "MalvusGym": (140, 57, DORIAN, [0, 6, 5, 6], "saw", "square", "march", 2),
    "MalvusBattle": (168, 52, PHRYGIAN, [0, 1, 0, 6], "saw", "square", "battle", 4),
    "TrainerBattle": (160, 55, HARMONIC, [0, 5, 3, 4], "square", "saw", "battle", 4),
    "OrlaneForest": (104, 62, DORIAN, [0, 3, 6, 0], "tri", "sine", "shuffle", 2),
    "DurnholdCity": (118, 58, MAJOR, [0, 4, 5, 3], "square", "tri", "march", 2),
    "NetherLution": (88, 56, HARMONIC, [0, 5, 6, 4], "saw", "sine", "slow", 2),
    "Cave": (72, 50, PHRYGIAN, [0, 1, 0, 6], "sine", "tri", "drip", 1),
    "Lakmere": (100, 63, LYDIAN, [0, 4, 1, 0], "sine", "tri", "soft", 2),
    "WildBattle": (152, 57, MINOR, [0, 5, 6, 4], "square", "saw", "battle", 4),
    "Olopton": (124, 60, MIXOLYDIAN, [0, 3, 6, 0], "square25", "square", "shuffle", 2),
    "EpisodeTown": (108, 66, MAJOR, [0, 5, 3, 4], "tri", "tri", "soft", 2),
    "EpisodeBattle": (156, 59, MINOR, [0, 6, 5, 4], "saw", "square", "battle", 4),
    "PrologueTheme": (84, 53, MINOR, [0, 5, 3, 6], "saw", "sine", "slow", 2),
}


def clamp(x, lo, hi):
    return lo if x < lo else hi if x > hi else x


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def wave(kind, phase):  # phase in cycles
    p = phase - math.floor(phase)
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "square25":
        return 1.0 if p < 0.25 else -1.0
    if kind == "tri":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if kind == "saw":
        return 2 * p - 1
    return math.sin(2 * math.pi * p)


def add_note(buf, start, length, freq, kind, amp, wrap=True, attack=0.006, release=0.04, vibrato=0.0):
    n = len(buf)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    total = length + r
    step = freq / RATE
    phase = 0.0
    for i in range(total):
        env = min(1.0, i / a) * (1.0 if i < length else 1.0 - (i - length) / r) * (1.0 - 0.35 * min(1.0, i / (length + 1)))
        f = step * (1.0 + vibrato * math.sin(2 * math.pi * 5.5 * i / RATE)) if vibrato else step
        phase += f
        j = start + i
        if j >= n:
            if not wrap:
                break
            j -= n
        buf[j] += amp * env * wave(kind, phase)


def add_drum(buf, start, kind, amp, rng):
    n = len(buf)
    if kind == "kick":
        length = int(0.14 * RATE)
        phase = 0.0
        for i in range(length):
            t = i / RATE
            phase += (45 + 110 * math.exp(-t * 30)) / RATE
            buf[(start + i) % n] += amp * math.exp(-t * 22) * math.sin(2 * math.pi * phase)
    elif kind == "snare":
        length = int(0.11 * RATE)
        for i in range(length):
            t = i / RATE
            buf[(start + i) % n] += amp * 0.7 * math.exp(-t * 28) * (rng.uniform(-1, 1) + 0.4 * math.sin(2 * math.pi * 190 * t))
    elif kind == "hat":
        length = int(0.025 * RATE)
        last = 0.0
        for i in range(length):
            x = rng.uniform(-1, 1)
            buf[(start + i) % n] += amp * 0.35 * (1 - i / length) * (x - last)
            last = x
    elif kind == "drip":
        length = int(0.09 * RATE)
        phase = 0.0
        for i in range(length):
            t = i / RATE
            phase += (900 + 1400 * t / 0.09) / RATE
            buf[(start + i) % n] += amp * 0.5 * math.exp(-t * 40) * math.sin(2 * math.pi * phase)


DRUMS = {  # per beat of a bar, eight eighth notes: k kick, s snare, h hat, d drip, . rest
    "none": "........",
    "soft": "k...h...",
    "march": "k.h.s.h.",
    "shuffle": "k.hhs.h.",
    "battle": "khshkhsh",
    "slow": "k.......",
    "drip": "....d...",
}


def degree_note(root, scale, degree):
    octave, d = divmod(degree, 7)
    return root + 12 * octave + scale[d]


def tune(name, spec):
    bpm, root, scale, chords, lead, bass, drums, per_beat = spec
    rng = random.Random(zlib.crc32(name.encode()))
    beat = int(round(RATE * 60.0 / bpm))
    beats = 4 if 16 * beat <= 8 * RATE else 2  # slow tunes go in two, to keep the loop short
    bar = beats * beat
    buf = [0.0] * (4 * bar)
    # Bass and pad: the chord's root on every beat, its fifth between.
    for b, chord in enumerate(chords):
        for k in range(beats):
            note = degree_note(root - 24, scale, chord + (4 if k % 2 else 0))
            add_note(buf, b * bar + k * beat, int(beat * 0.8), midi(note), bass, 0.55)
        for d in (0, 2, 4):
            add_note(buf, b * bar, int(bar * 0.95), midi(degree_note(root - 12, scale, chord + d)), "sine", 0.12,
                     release=0.1)
    # Melody: a random walk over the scale that lands on chord tones; bars 1 and 3 share a rhythm.
    step = beat // per_beat
    notes = beats * per_beat
    rhythm = [rng.random() < 0.78 for _ in range(notes)]
    rhythm[0] = True
    pos = rng.randint(2, 5)
    for b, chord in enumerate(chords):
        pattern = rhythm if b % 2 == 0 else [rng.random() < 0.7 for _ in range(notes)]
        for k, on in enumerate(pattern):
            if not on:
                continue
            pos += rng.choice([-2, -1, -1, 0, 1, 1, 2, 3 if per_beat < 4 else -3])
            pos = clamp(pos, 0, 11)
            if k == 0:  # strong beat: the nearest chord tone
                tones = [chord + d for d in (0, 2, 4, 7)]
                pos = min(tones, key=lambda t: abs(t - pos))
            length = step  # held over the rests that follow, up to three steps
            for rest in range(k + 1, min(k + 3, len(pattern))):
                if pattern[rest]:
                    break
                length += step
            add_note(buf, b * bar + k * step, int(length * 0.85), midi(degree_note(root, scale, pos)), lead, 0.42,
                     vibrato=0.004 if lead in ("sine", "tri") else 0.0)
    # Drums, two to a beat.
    pattern = DRUMS[drums][: 2 * beats]
    for b in range(4):
        for k, c in enumerate(pattern):
            at = b * bar + k * beat // 2
            if c in "kshd":
                add_drum(buf, at, {"k": "kick", "s": "snare", "h": "hat", "d": "drip"}[c], 0.8, rng)
    return buf


def envelope_noise(length, rng, decay, lowpass=1.0):
    out, y = [], 0.0
    for i in range(length):
        y += lowpass * (rng.uniform(-1, 1) - y)
        out.append(y * math.exp(-i / RATE * decay))
    return out


def sweep(length, f0, f1, kind="sine", decay=0.0, curve=1.0):
    out, phase = [], 0.0
    for i in range(length):
        t = i / max(1, length - 1)
        phase += (f0 + (f1 - f0) * t ** curve) / RATE
        out.append(wave(kind, phase) * math.exp(-i / RATE * decay))
    return out


def mix_into(buf, part, at, amp=1.0):
    for i, x in enumerate(part):
        if 0 <= at + i < len(buf):
            buf[at + i] += amp * x


def seconds(s):
    return int(s * RATE)


def resonate(signal, freq, q):
    # A two-pole resonator (for the voices' vowels).
    r = math.exp(-math.pi * freq / q / RATE)
    c1, c2 = 2 * r * math.cos(2 * math.pi * freq / RATE), -r * r
    y1 = y2 = 0.0
    out = []
    for x in signal:
        y = (1 - r) * x + c1 * y1 + c2 * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def thump(length, f0=150, f1=45, decay=18):
    return sweep(length, f0, f1, decay=decay, curve=0.5)


def effect(name, rng):
    if name == "Hit1":
        buf = [0.0] * seconds(0.35)
        mix_into(buf, thump(seconds(0.3)), 0)
        mix_into(buf, envelope_noise(seconds(0.05), rng, 60), 0, 0.9)
        return buf
    if name == "Punch":
        buf = [0.0] * seconds(0.4)
        mix_into(buf, thump(seconds(0.35), 110, 35, 12), 0)
        mix_into(buf, envelope_noise(seconds(0.08), rng, 40, 0.3), 0, 0.8)
        return buf
    if name == "Tackle":
        buf = [0.0] * seconds(0.45)
        w = envelope_noise(seconds(0.18), rng, 0, 0.15)
        mix_into(buf, [x * math.sin(math.pi * i / len(w)) for i, x in enumerate(w)], 0, 1.4)
        mix_into(buf, thump(seconds(0.25), 130, 40, 16), seconds(0.17))
        return buf
    if name == "Scratch":
        buf = [0.0] * seconds(0.45)
        for k in range(3):
            stroke = envelope_noise(seconds(0.07), rng, 0, 0.9)
            mix_into(buf, [x * math.sin(math.pi * i / len(stroke)) for i, x in enumerate(stroke)], seconds(0.12 * k), 0.9)
        return buf
    if name == "Bite":
        buf = [0.0] * seconds(0.45)
        for at in (0.0, 0.18):
            mix_into(buf, envelope_noise(seconds(0.03), rng, 80), seconds(at), 1.0)
            mix_into(buf, thump(seconds(0.12), 220, 90, 30), seconds(at), 0.7)
        return buf
    if name == "Acid":
        buf = envelope_noise(seconds(0.5), rng, 5, 1.0)
        return [x * (0.5 + 0.5 * math.sin(2 * math.pi * 23 * i / RATE)) * min(1, i / 200) for i, x in enumerate(buf)]
    if name == "Fire":
        buf = [x * math.sin(math.pi * i / seconds(0.9)) for i, x in enumerate(envelope_noise(seconds(0.9), rng, 0, 0.12))]
        for _ in range(14):
            at = rng.randint(0, seconds(0.8))
            mix_into(buf, envelope_noise(seconds(0.01), rng, 200), at, 0.8)
        return [x * 2.0 for x in buf]
    if name == "Bubble":
        buf = [0.0] * seconds(0.9)
        for k in range(6):
            f = rng.uniform(300, 700)
            mix_into(buf, sweep(seconds(0.08), f, f * 2.2, decay=25), seconds(0.13 * k + rng.uniform(0, 0.03)))
        return buf
    if name == "SFX1":  # a chirp: the panel's click, and the bird of the first town in a loop
        buf = [0.0] * seconds(0.5)
        mix_into(buf, sweep(seconds(0.06), 2000, 3400, decay=30), 0)
        return buf
    if name == "BagNoise":
        buf = envelope_noise(seconds(0.4), rng, 4, 0.5)
        return [x * (0.3 + 0.7 * abs(math.sin(2 * math.pi * 9 * i / RATE))) for i, x in enumerate(buf)]
    if name == "PanelSlide":
        n = seconds(0.35)
        buf, y = [], 0.0
        for i in range(n):
            t = i / n
            y += (0.05 + 0.5 * t) * (rng.uniform(-1, 1) - y)
            buf.append(y * math.sin(math.pi * t) * 2.5)
        return buf
    if name == "XPUP":
        buf = [0.0] * seconds(0.9)
        for k, n in enumerate([72, 76, 79, 84, 88]):
            part = [0.0] * seconds(0.3)
            add_note(part, 0, seconds(0.1), midi(n), "square25", 0.6, wrap=False)
            mix_into(buf, part, seconds(0.1 * k))
        return buf
    if name == "PotionCollect":
        buf = [0.0] * seconds(1.0)
        for k, n in enumerate([84, 88, 91, 96]):
            part = [0.0] * seconds(0.6)
            add_note(part, 0, seconds(0.05), midi(n), "sine", 0.7, wrap=False, release=0.5)
            mix_into(buf, part, seconds(0.08 * k))
        return buf
    if name == "WaterSplash":
        buf = envelope_noise(seconds(0.9), rng, 6, 0.35)
        for k in range(5):
            f = rng.uniform(400, 900)
            mix_into(buf, sweep(seconds(0.06), f, f * 1.8, decay=30), seconds(0.25 + 0.1 * k), 0.4)
        return buf
    if name == "VashtCry":
        n = seconds(1.6)
        out, phase = [], 0.0
        for i in range(n):
            t = i / n
            f = 520 + 380 * math.sin(math.pi * min(1, t * 1.4)) - 200 * t
            phase += f * (1 + 0.02 * math.sin(2 * math.pi * 7 * i / RATE)) / RATE
            out.append((0.6 * wave("saw", phase) + 0.4 * wave("sine", phase * 2)) * math.sin(math.pi * t))
        return out
    if name == "VashtRoar":
        n = seconds(2.8)
        noise = envelope_noise(n, rng, 0, 0.2)
        out, phase = [], 0.0
        for i in range(n):
            t = i / n
            phase += (70 + 25 * math.sin(2 * math.pi * 3 * t)) / RATE
            env = min(1, t * 3) * (1 - t) ** 0.5
            out.append(env * (0.6 * wave("saw", phase) + 1.2 * noise[i]) * (0.8 + 0.2 * math.sin(2 * math.pi * 11 * i / RATE)))
        return out
    if name.startswith("Voice"):
        pitch = {"Voice1": 190, "Voice2": 250, "Voice3": 130}.get(name, 170)
        vowels = [(730, 1090), (530, 1840), (300, 2200), (570, 840), (440, 1020)]
        buf = []
        for _ in range(rng.randint(4, 6)):
            f1, f2 = rng.choice(vowels)
            n = seconds(rng.uniform(0.08, 0.14))
            src, phase = [], 0.0
            f0 = pitch * rng.uniform(0.9, 1.2)
            for i in range(n):
                phase += f0 / RATE
                src.append(wave("saw", phase) * math.sin(math.pi * i / n))
            a, b = resonate(src, f1, 6), resonate(src, f2, 8)
            buf += [x + 0.6 * y for x, y in zip(a, b)] + [0.0] * seconds(0.03)
        return buf[: seconds(0.95)]
    return None


def jingle(name, rng):
    if name == "Win":
        notes = [(67, 0.15), (72, 0.15), (76, 0.15), (79, 0.45), (76, 0.15), (79, 1.0)]
        wave_kind, total = "square25", 3.0
    elif name == "PrologueDeath":
        notes = [(62, 0.7), (61, 0.7), (60, 0.7), (58, 1.0), (57, 1.8)]
        wave_kind, total = "saw", 5.0
    elif name == "PrologueHappy":
        notes = [(60, 0.25), (64, 0.25), (67, 0.25), (72, 0.5), (71, 0.25), (72, 0.25), (76, 0.5), (74, 0.25),
                 (76, 0.25), (79, 0.75), (84, 1.25)]
        wave_kind, total = "tri", 4.75
    else:
        return None
    buf = [0.0] * seconds(total)
    at = 0
    for n, d in notes:
        add_note(buf, at, int(seconds(d) * 0.9), midi(n), wave_kind, 0.5, wrap=False, release=0.08)
        add_note(buf, at, int(seconds(d) * 0.9), midi(n - 12), "sine", 0.3, wrap=False, release=0.08)
        at += seconds(d)
    return buf


def normalise(buf, peak):
    top = max(1e-9, max(abs(x) for x in buf))
    return [x * peak / top for x in buf]


def write_wav(path, buf, loop):
    data = bytes(clamp(int(round(128 + 127 * x)), 0, 255) for x in buf)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt
    chunks += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    if loop:
        smpl = struct.pack("<9I", 0, 0, 1000000000 // RATE, 60, 0, 0, 0, 1, 0)
        smpl += struct.pack("<6I", 0, 0, 0, len(buf) - 1, 0, 0)
        chunks += b"smpl" + struct.pack("<I", len(smpl)) + smpl
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)


def fallback_tune(name):
    # A clip this script does not know yet still gets a tune of its own.
    h = zlib.crc32(name.encode())
    scales = [MAJOR, MINOR, DORIAN, MIXOLYDIAN]
    return (100 + h % 50, 55 + h % 10, scales[h % 4], [0, 3, 4, 0], "square", "tri", "soft", 2)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "content", "assets.json")) as f:
        clips = json.load(f)["clips"]
    out = os.path.join(root, "content", "audio")
    os.makedirs(out, exist_ok=True)
    for name, info in clips.items():
        length = float(info.get("length", 0) or 0)
        rng = random.Random(zlib.crc32(name.encode()) ^ 0x5EED)
        if name in TUNES or length >= 20:
            buf, loop, peak = tune(name, TUNES.get(name) or fallback_tune(name)), True, MUSIC_PEAK
        else:
            buf, loop, peak = jingle(name, rng), False, EFFECT_PEAK
            if buf is None:
                buf = effect(name, rng)
            if buf is None:  # unknown: a short blip
                print("make-sounds: no recipe for clip %s, it gets a blip" % name, file=sys.stderr)
                buf = sweep(seconds(0.2), 600, 900, decay=10)
            if length > 0:
                buf = buf[: seconds(length)]
        write_wav(os.path.join(out, name + ".wav"), normalise(buf, peak), loop)
    print("make-sounds: %d sounds in %s" % (len(clips), os.path.relpath(out, root)))


if __name__ == "__main__":
    main()
