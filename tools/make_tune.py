#!/usr/bin/env python3
"""Composes Velnora's background tune and writes it as resources/velnora.xm.

The tune is a FastTracker 2 Extended Module (XM, format version 0x0104):
4 channels, 2 patterns of 64 rows, 1 instrument with a single short looping
8-bit sample, an order list of one entry (pattern 0), restart position 0,
speed 6, 125 BPM and the Amiga frequency table. Pattern 1 is left blank.

The music: four bars in A minor (Am, F, C, G), 16 rows to the bar.
  channel 0  the melody, with vibrato on its held notes;
  channel 1  the bass line;
  channel 2  a soft broken chord;
  channel 3  an echo of the melody, three rows later and quieter.
A pattern loop plays bars 1-2 twice, so one pass is Am F Am F C G. The loop
starts at row 0, so the loop row is the pattern's first row: when the pattern
comes round again it starts at row 0, whatever the player keeps of the loop.
Every note is cut half-way through the last row, so each pass starts from
silence and sounds exactly like the one before it.

The sample is a plucked tone drawn here: a few 64-byte cycles whose upper
harmonics die away, then one steady cycle that loops.

Everything is computed with the standard library only; the output is the
same, byte for byte, on every run.

Usage (from the repository root):  python3 tools/make_tune.py
"""

import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_PATH = os.path.join(ROOT, "resources", "velnora.xm")

CHANNELS = 4
ROWS = 64
SPEED = 6
BPM = 125
INSTRUMENT = 1

# ---------------------------------------------------------------------------
# Notes and effects
# ---------------------------------------------------------------------------

NOTE_NAMES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5,
              "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def note(name):
    """XM note number of a name such as "A4" or "C#5" (C-0 is 1)."""
    return 1 + 12 * int(name[-1]) + NOTE_NAMES[name[:-1]]


def volume(v):
    """Volume column entry setting the volume 0..64."""
    return 0x10 + v


def pan_column(p):
    """Volume column entry setting the panning 0..15 (coarse, 16 steps)."""
    return 0xC0 + p


FX_VIBRATO = 0x4        # 4xy: speed x, depth y
FX_PAN = 0x8            # 8xx: panning 0..255
FX_EXTENDED = 0xE       # Exy
LOOP_START = 0x60       # E60: the pattern loop starts at this row
NOTE_CUT = 0xC0         # ECx: cut the note at tick x

VIBRATO = 0x62

# ---------------------------------------------------------------------------
# The composition
# ---------------------------------------------------------------------------

# Melody of the four bars as (row, note, rows held). Rows 0-31 are bars 1-2
# (played twice by the pattern loop), rows 32-63 bars 3-4.
MELODY = [
    (0, "E5", 6), (6, "D5", 2), (8, "C5", 4), (12, "B4", 2), (14, "C5", 2),
    (16, "A4", 6), (22, "G4", 2), (24, "A4", 4), (28, "C5", 4),
    (32, "E5", 4), (36, "G5", 4), (40, "E5", 2), (42, "D5", 2), (44, "C5", 4),
    (48, "D5", 6), (54, "B4", 2), (56, "G4", 2), (58, "B4", 2), (60, "D5", 3),
]

# Each bar's chord: bass root, fifth and octave, and the broken chord on top.
BARS = [
    ("A2", "E3", "A3", ["A3", "C4", "E4", "C4"]),
    ("F2", "C3", "F3", ["F3", "A3", "C4", "A3"]),
    ("C3", "G3", "C4", ["G3", "C4", "E4", "C4"]),
    ("G2", "D3", "G3", ["G3", "B3", "D4", "B3"]),
]

# Bass rhythm within a bar: (row in bar, which note: 0 root, 1 fifth, 2 octave).
BASS_RHYTHM = [(0, 0), (3, 0), (6, 1), (8, 2), (10, 0), (12, 1), (14, 0)]

MELODY_VOLUME = 56
ECHO_VOLUME = 22
ECHO_DELAY = 3
BASS_VOLUME = 60
CHORD_VOLUME = 22

# Pan of each channel at row 0 (8xx) and of the echo (volume column).
MELODY_PAN, BASS_PAN, CHORD_PAN, ECHO_PAN = 0x68, 0x80, 0xB0, 0x3

LAST_ROW = ROWS - 1
CUT_TICK = 3            # half-way through the last row
LOOP_END_ROW = 31


class Cell:
    def __init__(self):
        self.note = 0
        self.instrument = 0
        self.volume = 0
        self.effect = 0
        self.param = 0

    def set_note(self, number, vol):
        self.note, self.instrument, self.volume = number, INSTRUMENT, volume(vol)

    def set_effect(self, effect, param):
        assert self.effect == 0 and self.param == 0, "one effect per cell"
        self.effect, self.param = effect, param


def blank_pattern():
    return [[Cell() for _ in range(CHANNELS)] for _ in range(ROWS)]


def same_section(row_a, row_b):
    """Rows 0-31 and 32-63 are played apart: an echo never crosses between them."""
    return row_a // 32 == row_b // 32


def write_melody(pattern):
    for row, name, held in MELODY:
        pattern[row][0].set_note(note(name), MELODY_VOLUME)
        # Long notes warm up with vibrato from their second row on.
        if held >= 4:
            for r in range(row + 1, row + held):
                pattern[r][0].set_effect(FX_VIBRATO, VIBRATO)
        echo_row = row + ECHO_DELAY
        if echo_row < LAST_ROW and same_section(row, echo_row):
            pattern[echo_row][3].set_note(note(name), ECHO_VOLUME)


def write_accompaniment(pattern):
    for bar, (root, fifth, octave, chord) in enumerate(BARS):
        first = bar * 16
        for offset, which in BASS_RHYTHM:
            pattern[first + offset][1].set_note(note((root, fifth, octave)[which]), BASS_VOLUME)
        for step in range(8):
            pattern[first + 2 * step][2].set_note(note(chord[step % 4]), CHORD_VOLUME)


def write_controls(pattern):
    top = pattern[0]
    top[0].set_effect(FX_PAN, MELODY_PAN)
    top[1].set_effect(FX_PAN, BASS_PAN)
    top[2].set_effect(FX_PAN, CHORD_PAN)
    top[3].volume = pan_column(ECHO_PAN)
    # The loop start and its count live on the same channel (each channel keeps its own).
    top[3].set_effect(FX_EXTENDED, LOOP_START)
    pattern[LOOP_END_ROW][3].set_effect(FX_EXTENDED, LOOP_START | 1)
    # Silence every channel before the pattern ends, so the next pass starts as the first did.
    for cell in pattern[LAST_ROW]:
        assert cell.note == 0, "the last row cuts notes, it starts none"
        cell.effect, cell.param = FX_EXTENDED, NOTE_CUT | CUT_TICK


def compose():
    pattern = blank_pattern()
    write_melody(pattern)
    write_accompaniment(pattern)
    write_controls(pattern)
    return pattern


# ---------------------------------------------------------------------------
# The instrument's sample
# ---------------------------------------------------------------------------

CYCLE = 64                      # bytes per cycle: at 8363 Hz that is C3, so the
RELATIVE_NOTE = 12              # sample is raised an octave to play C-4 as C4
ATTACK_CYCLES = 5
HARMONICS = [1.0, 0.42, 0.22, 0.12, 0.06]       # the steady tone
BRIGHTNESS = [0.0, 0.2, 0.35, 0.3, 0.25, 0.2, 0.15]  # extra, fading in the attack
PEAK = 100


def sample_value(i):
    phase = 2 * math.pi * (i % CYCLE) / CYCLE
    # The brightness fades smoothly to nothing where the loop begins, so the
    # attack runs into the loop without a step.
    fade = max(0.0, 1.0 - i / (ATTACK_CYCLES * CYCLE)) ** 2
    value = 0.0
    for h, amplitude in enumerate(HARMONICS, start=1):
        value += amplitude * math.sin(h * phase)
    for h, amplitude in enumerate(BRIGHTNESS, start=1):
        value += fade * amplitude * math.sin(h * phase + 0.5 * h)
    return value


def make_sample():
    total = (ATTACK_CYCLES + 1) * CYCLE
    raw = [sample_value(i) for i in range(total)]
    scale = PEAK / max(abs(v) for v in raw)
    return [int(round(v * scale)) for v in raw]


def delta_encode(values):
    out, previous = bytearray(), 0
    for v in values:
        out.append((v - previous) & 0xFF)
        previous = v
    return bytes(out)


# ---------------------------------------------------------------------------
# XM encoding
# ---------------------------------------------------------------------------

def text(s, size):
    return s.encode("ascii").ljust(size, b"\0")


def module_header(patterns):
    order = bytes([0]).ljust(256, b"\0")
    return (b"Extended Module: " + text("Velnora", 20) + b"\x1a" + text("tools/make_tune.py", 20)
            + struct.pack("<HI", 0x0104, 276)
            + struct.pack("<8H", 1, 0, CHANNELS, patterns, 1, 0, SPEED, BPM)
            # song length, restart, channels, patterns, instruments, flags (bit 0 clear: Amiga)
            + order)


def pack_cell(cell):
    fields = [cell.note, cell.instrument, cell.volume, cell.effect, cell.param]
    if all(fields):
        return bytes(fields)
    mask = 0x80
    out = bytearray()
    for bit, value in enumerate(fields):
        if value:
            mask |= 1 << bit
            out.append(value)
    return bytes([mask]) + bytes(out)


def pattern_chunk(pattern):
    data = b"".join(pack_cell(cell) for row in pattern for cell in row)
    return struct.pack("<IBHH", 9, 0, ROWS, len(data)) + data


# Volume envelope as (tick, volume): a quick pluck that settles to a soft tail.
ENVELOPE = [(0, 64), (3, 54), (10, 42), (28, 30), (70, 20), (160, 12)]
FADEOUT = 0x400


def instrument_chunk(sample):
    points = b"".join(struct.pack("<HH", x, y) for x, y in ENVELOPE).ljust(48, b"\0")
    header = (text("pluck", 22) + bytes([0]) + struct.pack("<H", 1) + struct.pack("<I", 40)
              + bytes(96)                      # every key plays sample 0
              + points + bytes(48)             # volume envelope, no panning envelope
              + bytes([len(ENVELOPE), 0, 0, 0, 0, 0, 0, 0])
              + bytes([1, 0])                  # volume envelope on; panning envelope off
              + bytes([0, 0, 0, 0])            # no auto-vibrato
              + struct.pack("<H", FADEOUT) + bytes(22))
    loop_start = len(sample) - CYCLE
    sample_header = (struct.pack("<III", len(sample), loop_start, CYCLE)
                     + struct.pack("<BbBBbB", 64, 0, 1, 0x80, RELATIVE_NOTE, 0)
                     + text("pluck", 22))
    return struct.pack("<I", 4 + len(header)) + header + sample_header + delta_encode(sample)


def build():
    empty = blank_pattern()
    return (module_header(2) + pattern_chunk(compose()) + pattern_chunk(empty)
            + instrument_chunk(make_sample()))


def main():
    data = build()
    with open(OUT_PATH, "wb") as f:
        f.write(data)
    print("%s: %d bytes" % (os.path.relpath(OUT_PATH, ROOT), len(data)))


if __name__ == "__main__":
    main()
