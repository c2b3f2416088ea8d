#!/usr/bin/env python3
"""Generate the two original sound files of Zubrix.

Usage (from the project root):

    python3 tools/make_sounds.py

Writes:

    assets/intro.wav   - start jingle, about 2 s, 22050 Hz, 16-bit mono PCM,
                         synthesised here (rising bell-like notes into a chord,
                         peak normalised to -3 dBFS).
    assets/Utekay.mid  - background tune, about 60 s, Standard MIDI File
                         format 1: conductor track plus melody, bass,
                         arpeggio and drum (channel 10) tracks, General MIDI
                         instruments.  Form: intro, A, A, B, A, ending.

The melody is composed procedurally by a small rule set driven by a fixed
linear congruential generator, so every run writes byte-identical files.
Only the Python standard library is used (wave, struct, math).

The generated files are committed to the repository; the game build does not
need Python.  Rerun this script only when the sounds are meant to change.
"""

import math
import os
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")


# ---------------------------------------------------------------------------
# intro.wav
# ---------------------------------------------------------------------------

WAV_RATE = 22050
WAV_SECONDS = 2.0
PEAK_DBFS = -3.0


def midi_freq(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def bell(t, freq, length):
    """One soft note: a few harmonics, short attack, exponential decay."""
    if t < 0.0 or t >= length:
        return 0.0
    attack = 0.012
    env = t / attack if t < attack else math.exp(-(t - attack) * 3.2)
    # Fade the last 60 ms to exactly zero so notes never click off.
    tail = length - t
    if tail < 0.06:
        env *= tail / 0.06
    w = 2.0 * math.pi * freq * t
    # Upper harmonics die away faster than the fundamental: a mellow bell.
    return env * (math.sin(w)
                  + 0.35 * math.exp(-t * 4.0) * math.sin(2.0 * w)
                  + 0.12 * math.exp(-t * 7.0) * math.sin(3.0 * w))


def make_intro(path):
    # (start time s, MIDI note, length s): C major rising G4 C5 E5 G5,
    # then a held C6 chord (C5 G5 C6 E6).
    notes = [
        (0.00, 67, 0.60),
        (0.14, 72, 0.60),
        (0.28, 76, 0.60),
        (0.42, 79, 0.70),
        (0.60, 72, 1.40),
        (0.60, 79, 1.40),
        (0.60, 84, 1.40),
        (0.62, 88, 1.38),
    ]
    n = int(WAV_RATE * WAV_SECONDS)
    buf = [0.0] * n
    for start, note, length in notes:
        f = midi_freq(note)
        gain = 0.55 if start >= 0.6 else 1.0
        i0 = int(round(start * WAV_RATE))
        i1 = min(n, i0 + int(length * WAV_RATE))
        for i in range(i0, i1):
            t = (i - i0) / WAV_RATE
            buf[i] += gain * bell(t, f, length)
    # Master fade over the final 0.25 s.
    fade = int(0.25 * WAV_RATE)
    for k in range(fade):
        buf[n - fade + k] *= 1.0 - k / fade
    buf[-1] = 0.0
    peak = max(abs(x) for x in buf)
    scale = (10.0 ** (PEAK_DBFS / 20.0)) * 32767.0 / peak
    frames = b"".join(struct.pack("<h", int(round(x * scale))) for x in buf)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(WAV_RATE)
        w.writeframes(frames)


# ---------------------------------------------------------------------------
# Utekay.mid
# ---------------------------------------------------------------------------

PPQ = 480
EIGHTH = PPQ // 2
SIXTEENTH = PPQ // 4
BAR = 4 * PPQ
BPM = 140

# Channels (0-based; 9 is the General MIDI drum channel, "channel 10").
CH_MELODY, CH_BASS, CH_ARP, CH_DRUMS = 0, 1, 2, 9
PROG_MELODY = 80   # Lead 1 (square)
PROG_BASS = 38     # Synth Bass 1
PROG_ARP = 81      # Lead 2 (sawtooth), played quietly

KICK, SNARE, HAT, OPEN_HAT, CRASH = 36, 38, 42, 46, 49

# Chords by root pitch class and quality, C major key.
CHORDS = {
    "C": (0, (0, 4, 7)),
    "Dm": (2, (0, 3, 7)),
    "Em": (4, (0, 3, 7)),
    "F": (5, (0, 4, 7)),
    "G": (7, (0, 4, 7)),
    "Am": (9, (0, 3, 7)),
}
SCALE_PC = (0, 2, 4, 5, 7, 9, 11)
MEL_LOW, MEL_HIGH = 64, 86          # E4 .. D6
SCALE = [p for p in range(MEL_LOW, MEL_HIGH + 1) if p % 12 in SCALE_PC]

# Two chords per bar (half-bar harmony).
PROG_A = ["C", "C", "Am", "Am", "F", "F", "G", "G",
          "C", "C", "Am", "Am", "F", "G", "C", "C"]
PROG_B = ["F", "F", "G", "G", "Em", "Em", "Am", "Am",
          "F", "F", "G", "G", "Dm", "Dm", "G", "G"]

# Bar rhythms in eighth notes (each sums to 8).
RHYTHMS_A = [(2, 1, 1, 2, 2), (1, 1, 2, 1, 1, 2), (3, 1, 2, 2)]
RHYTHMS_B = [(1, 1, 1, 1, 2, 2), (2, 2, 1, 1, 2), (3, 1, 1, 1, 2)]
CADENCE_OPEN = (2, 2, 4)
CADENCE_CLOSED = (2, 1, 1, 4)


class Lcg:
    """Tiny deterministic pseudo-random source (Numerical Recipes LCG)."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state >> 8

    def choice(self, seq):
        return seq[self.next() % len(seq)]

    def chance(self, percent):
        return self.next() % 100 < percent


def chord_tones(name):
    root, intervals = CHORDS[name]
    pcs = {(root + i) % 12 for i in intervals}
    return [p for p in SCALE if p % 12 in pcs]


def nearest_index(pitch):
    return min(range(len(SCALE)), key=lambda i: (abs(SCALE[i] - pitch), i))


def compose_phrase(rng, chords, rhythms, start_pitch, end_pcs, rising,
                   fixed=None):
    """Compose a 4-bar phrase.

    chords: 8 half-bar chord names; rhythms: 4 bar rhythms (eighths);
    end_pcs: pitch classes allowed for the last note; rising: contour of the
    first half (the second half answers in the other direction); fixed:
    notes that replace the first two bars (a repeated motif).
    Returns a list of (start tick, length ticks, pitch, velocity).
    """
    notes = []
    prev = start_pitch
    total = sum(len(r) for r in rhythms)
    count = 0
    if fixed:
        notes = list(fixed)
        prev = fixed[-1][2]
        total -= len(fixed)
    for bar, rhythm in enumerate(rhythms):
        if fixed and bar < 2:
            continue
        pos = 0
        for dur in rhythm:
            count += 1
            half = bar * 2 + (1 if pos >= 4 else 0)
            chord = chords[half]
            up = rising if bar < 2 else not rising
            last = count == total
            strong = pos in (0, 4) or dur >= 3
            if last:
                cands = [p for p in SCALE if p % 12 in end_pcs]
                pitch = min(cands, key=lambda p: (abs(p - prev), p))
            elif strong:
                tones = chord_tones(chord)
                near = [p for p in tones if 0 < abs(p - prev) <= 5]
                pref = [p for p in near if (p > prev) == up]
                pool = pref if pref and rng.chance(75) else (near or tones)
                pitch = rng.choice(sorted(pool))
            else:
                i = nearest_index(prev)
                step = rng.choice((1, 1, 1, 2))
                if not rng.chance(70):
                    up = not up
                j = i + step if up else i - step
                j = max(0, min(len(SCALE) - 1, j))
                pitch = SCALE[j]
            vel = 100 if pos == 0 else (92 if pos == 4 else 82)
            notes.append((bar * BAR + pos * EIGHTH, dur * EIGHTH, pitch, vel))
            prev = pitch
            pos += dur
    return notes


def shift(notes, ticks):
    return [(t + ticks, d, p, v) for (t, d, p, v) in notes]


def compose_melody():
    """Melody for sections A (8 bars) and B (8 bars), in ticks from 0."""
    rng = Lcg(0x5A0B)
    ra = [rng.choice(RHYTHMS_A) for _ in range(3)]
    # A: question (ends open on the G chord) and answer (repeats the first
    # two bars of the question, then closes on C).
    q = compose_phrase(rng, PROG_A[:8], ra + [CADENCE_OPEN], 72,
                       {7, 11, 2}, True)
    motif = [n for n in q if n[0] < 2 * BAR]
    ans = compose_phrase(rng, PROG_A[8:], ra + [CADENCE_CLOSED], 72,
                         {0}, True, fixed=motif)
    section_a = q + shift(ans, 4 * BAR)

    rb = [rng.choice(RHYTHMS_B) for _ in range(3)]
    b1 = compose_phrase(rng, PROG_B[:8], rb + [CADENCE_OPEN], 77,
                        {9, 0, 4}, True)
    b2 = compose_phrase(rng, PROG_B[8:], [rb[1], rb[0], rb[2], CADENCE_OPEN],
                        b1[-1][2], {7, 11, 2}, False)
    section_b = b1 + shift(b2, 4 * BAR)
    return section_a, section_b


def bass_bar(chord_names, bar_tick, vel=96):
    """Octave-jumping eighth-note bass, one chord per half bar."""
    out = []
    for half, name in enumerate(chord_names):
        root = 36 + CHORDS[name][0]          # C2 .. A2
        for k in range(4):
            t = bar_tick + half * 2 * PPQ + k * EIGHTH
            p = root + (12 if k % 2 else 0)
            out.append((t, EIGHTH - 30, p, vel if k == 0 else vel - 12))
    return out


def arp_bar(chord_names, bar_tick, vel=52):
    """Sixteenth-note chord arpeggio (root, 3rd, 5th, octave)."""
    out = []
    for half, name in enumerate(chord_names):
        root, iv = CHORDS[name]
        base = 60 + root
        if base > 66:
            base -= 12
        pattern = [base + iv[0], base + iv[1], base + iv[2], base + 12,
                   base + iv[2], base + iv[1], base + iv[0], base + iv[1]]
        for k, p in enumerate(pattern):
            t = bar_tick + half * 2 * PPQ + k * SIXTEENTH
            out.append((t, SIXTEENTH - 20, p, vel if k % 4 == 0 else vel - 8))
    return out


def drum_bar(bar_tick, fill=False, crash=False, open_hats=False):
    out = []
    if crash:
        out.append((bar_tick, EIGHTH, CRASH, 100))
    for k in range(8):
        t = bar_tick + k * EIGHTH
        if k in (0, 3, 4):
            out.append((t, EIGHTH, KICK, 110 if k != 3 else 90))
        if k in (2, 6) and not (fill and k == 6):
            out.append((t, EIGHTH, SNARE, 100))
        if open_hats and k % 2 == 1:
            out.append((t, EIGHTH, OPEN_HAT, 70))
        else:
            out.append((t, EIGHTH, HAT, 72 if k % 2 == 0 else 56))
    if fill:
        for k in range(4):
            t = bar_tick + 6 * EIGHTH + k * SIXTEENTH
            out.append((t, SIXTEENTH, SNARE, 80 + 8 * k))
    return out


def build_song():
    section_a, section_b = compose_melody()
    melody, bass, arp, drums = [], [], [], []
    plan = [("intro", 2), ("A", 8), ("A", 8), ("B", 8), ("A", 8),
            ("end", 1)]
    bar = 0
    for name, length in plan:
        t0 = bar * BAR
        if name == "A":
            prog = PROG_A
            melody += shift(section_a, t0)
        elif name == "B":
            prog = PROG_B
            melody += shift(section_b, t0)
        elif name == "intro":
            prog = ["C", "C", "G", "G"]
        else:
            prog = ["C", "C"]
        for b in range(length):
            chords = prog[2 * b:2 * b + 2]
            bt = t0 + b * BAR
            if name == "end":
                bass.append((bt, BAR - 60, 36, 100))
                bass.append((bt, BAR - 60, 48, 90))
                for p in (60, 64, 67, 72):
                    arp.append((bt, BAR - 60, p, 60))
                melody.append((bt, BAR - 60, 84, 100))
                drums.append((bt, PPQ, CRASH, 110))
                drums.append((bt, PPQ, KICK, 110))
                continue
            bass += bass_bar(chords, bt)
            arp += arp_bar(chords, bt)
            last_of_section = b == length - 1
            drums += drum_bar(bt, fill=last_of_section,
                              crash=(b == 0 and name != "intro"),
                              open_hats=(name == "B"))
        bar += length
    return bar, melody, bass, arp, drums


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def meta(kind, data):
    return bytes((0xFF, kind)) + vlq(len(data)) + data


def track_chunk(events, end_tick):
    """events: list of (tick, order, bytes); order sorts same-tick events."""
    events = sorted(events, key=lambda e: (e[0], e[1]))
    body = bytearray()
    now = 0
    for tick, _, data in events:
        body += vlq(tick - now) + data
        now = tick
    body += vlq(max(0, end_tick - now)) + meta(0x2F, b"")
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def note_track(name, channel, program, volume, pan, notes, end_tick):
    ev = [(0, 0, meta(0x03, name.encode("ascii")))]
    if program is not None:
        ev.append((0, 1, bytes((0xC0 | channel, program))))
    ev.append((0, 2, bytes((0xB0 | channel, 7, volume))))
    ev.append((0, 3, bytes((0xB0 | channel, 10, pan))))
    ev.append((0, 4, bytes((0xB0 | channel, 91, 40))))
    for t, d, p, v in notes:
        # Note-offs (order 5) come before note-ons (order 6) at one tick.
        ev.append((t, 6, bytes((0x90 | channel, p, v))))
        ev.append((t + d, 5, bytes((0x80 | channel, p, 0))))
    return track_chunk(ev, end_tick)


def make_midi(path):
    bars, melody, bass, arp, drums = build_song()
    end_tick = bars * BAR
    tempo = 60000000 // BPM
    conductor = [
        (0, 0, meta(0x03, b"Utekay")),
        (0, 1, meta(0x58, bytes((4, 2, 24, 8)))),         # 4/4
        (0, 2, meta(0x59, bytes((0, 0)))),                # C major
        (0, 3, meta(0x51, tempo.to_bytes(3, "big"))),
    ]
    tracks = [
        track_chunk(conductor, end_tick),
        note_track("Melody", CH_MELODY, PROG_MELODY, 100, 64,
                   [(t, d - 24, p, v) for (t, d, p, v) in melody], end_tick),
        note_track("Bass", CH_BASS, PROG_BASS, 100, 58, bass, end_tick),
        note_track("Arpeggio", CH_ARP, PROG_ARP, 62, 76, arp, end_tick),
        note_track("Drums", CH_DRUMS, None, 92, 64, drums, end_tick),
    ]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    with open(path, "wb") as f:
        f.write(header + b"".join(tracks))
    return bars, end_tick


def main():
    os.makedirs(ASSETS, exist_ok=True)
    wav_path = os.path.join(ASSETS, "intro.wav")
    mid_path = os.path.join(ASSETS, "Utekay.mid")
    make_intro(wav_path)
    bars, ticks = make_midi(mid_path)
    seconds = ticks / PPQ * 60.0 / BPM
    print("wrote %s (%.2f s)" % (os.path.relpath(wav_path, ROOT),
                                 WAV_SECONDS))
    print("wrote %s (%d bars, %.1f s at %d BPM)"
          % (os.path.relpath(mid_path, ROOT), bars, seconds, BPM))


if __name__ == "__main__":
    main()
