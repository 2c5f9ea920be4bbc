"""The burning torch of the About window: six frames of 65 x 128 that loop,
shown one after another every 135 ms.

A wooden handle with two iron bands carries an iron cup full of embers;
the flame rises out of the cup in four nested tongues (red, orange, yellow,
pale yellow). Everything that moves is a function of the frame's phase
that repeats once per round of six frames (sines with whole-number
frequencies, and a scrap of flame and two sparks that climb once a round),
so frame 5 runs smoothly back into frame 0.

The window puts the frames on magenta and cuts that colour out again, so
every pixel is either fully clear or fully opaque, and no colour used here
comes near magenta.
"""

import math

from .geometry import (clamp, hex_rgb, mix, sd_circle, sd_ellipse, sd_polygon,
                       sd_round_box, smoothstep)
from .raster import Layers, render, to_rgba8

WIDTH, HEIGHT = 65, 128
FRAMES = 6
KEY = (255, 0, 255)

CX = WIDTH / 2

OUTLINE = hex_rgb("#2a1c12")
WOOD_LIGHT, WOOD_DARK = hex_rgb("#c08a52"), hex_rgb("#5a3518")
GRAIN = hex_rgb("#6e4322")
IRON_LIGHT, IRON_DARK = hex_rgb("#a9adb4"), hex_rgb("#3a3d44")
EMBER_DARK, EMBER_HOT = hex_rgb("#6b1a08"), hex_rgb("#f08a1c")

# (half width, tip height, base colour, tip colour, how far it sways)
TONGUES = [
    (18.0, 6.0, hex_rgb("#e4561b"), hex_rgb("#b52a14"), 5.0),
    (13.5, 17.0, hex_rgb("#f89a22"), hex_rgb("#ee6a1a"), 4.0),
    (9.0, 29.0, hex_rgb("#ffd340"), hex_rgb("#ffb02c"), 3.0),
    (4.5, 41.0, hex_rgb("#fff6c4"), hex_rgb("#ffe27c"), 1.5),
]
# small licks of flame beside the main one: (offset from the middle, half
# width, mean tip height, how far the tip rises and falls, phase lag)
LICKS = [(-11.0, 4.5, 33.0, 10.0, 0.0), (11.0, 4.5, 35.0, 10.0, math.pi)]
FLAME_BASE = 66.0

CUP_Y, CUP_RX, CUP_RY = 60.0, 16.0, 3.5     # the cup's mouth, an ellipse
CUP_BOTTOM, CUP_FOOT = 77.0, 8.0            # depth and half width at the foot
HANDLE_TOP, HANDLE_BOTTOM = 74.0, 125.0
HANDLE_TOP_HALF, HANDLE_BOTTOM_HALF = 5.5, 4.0
BANDS = (86.0, 113.0)                       # iron rings round the handle


def tongue_sdf(half_width, tip, sway, phase, seed, cx=CX):
    """A flame tongue standing on FLAME_BASE: a round bottom that narrows to
    a tip, bending from side to side, with ripples running up its edges."""
    tip = tip + 3.0 * math.sin(phase + seed) + 1.5 * math.sin(2 * phase + 2 * seed)
    height = FLAME_BASE - tip
    belly = 0.3                                  # where the tongue is widest

    def sdf(x, y):
        t = (FLAME_BASE - y) / height
        if t <= 0.0:
            return y - FLAME_BASE
        if t >= 1.0:
            return math.hypot(x - centre(1.0), y - tip)
        if t < belly:
            width = half_width * math.sqrt(1.0 - ((belly - t) / belly) ** 2)
        else:
            s = (t - belly) / (1.0 - belly)
            width = half_width * (1.0 - s) ** 1.3
            # ripples that travel upwards as the phase grows
            width *= 1.0 + 0.22 * s * math.sin(9.0 * s - 2 * phase + seed)
        return abs(x - centre(t)) - width

    def centre(t):
        s = clamp((t - 0.1) / 0.9)
        return cx + sway * s ** 1.3 * math.sin(phase + 2.6 * s + seed)

    return sdf


def flame_paint(bottom, top, tip_y):
    def paint(x, y):
        return mix(bottom, top, smoothstep(FLAME_BASE - 10, tip_y, y))
    return paint


def add_flame(layers, phase):
    box = (0, 0, WIDTH, FLAME_BASE + 2)
    outer_base, outer_tip = TONGUES[0][2], TONGUES[0][3]
    for offset, half, tip, rise, lag in LICKS:
        tip += rise * math.sin(phase + lag)
        layers.add(box, tongue_sdf(half, tip, 2.0, phase, lag, CX + offset),
                   flame_paint(outer_base, outer_tip, tip))
    for i, (half, tip, base_colour, tip_colour, sway) in enumerate(TONGUES):
        seed = 1.3 * i
        layers.add(box, tongue_sdf(half, tip, sway, phase, seed),
                   flame_paint(base_colour, tip_colour, tip))

    # a scrap of flame that breaks off the tip, rises and burns out
    u = (phase / (2 * math.pi)) % 1.0
    radius = 2.6 * (1.0 - u / 0.6)
    if radius > 0.6:
        fx = CX + 3.0 * math.sin(phase + 0.8)
        fy = 14.0 - 22.0 * u
        layers.add((fx - 4, fy - 6, fx + 4, fy + 4),
                   lambda x, y: sd_ellipse(x, y, fx, fy, radius, radius * 1.5),
                   TONGUES[0][2])

    # sparks, each a single pixel, at staggered points of their climb
    for offset, drift in ((0.35, -9.0), (0.75, 8.0)):
        v = (u + offset) % 1.0
        if v < 0.8:
            sx = math.floor(CX + drift + 2.5 * math.sin(2 * math.pi * v * 1.5))
            sy = math.floor(40.0 - 38.0 * v)
            colour = mix(TONGUES[2][2], TONGUES[0][2], v / 0.8)
            layers.add((sx, sy, sx + 1, sy + 1),
                       lambda x, y, sx=sx, sy=sy: sd_round_box(x, y, sx, sy, sx + 1, sy + 1),
                       colour)


def handle_sdf(x, y):
    t = (y - HANDLE_TOP) / (HANDLE_BOTTOM - HANDLE_TOP)
    half = HANDLE_TOP_HALF + (HANDLE_BOTTOM_HALF - HANDLE_TOP_HALF) * clamp(t)
    side = abs(x - CX) - half
    bottom = sd_round_box(x, y, CX - HANDLE_BOTTOM_HALF, HANDLE_TOP,
                          CX + HANDLE_BOTTOM_HALF, HANDLE_BOTTOM, 3.0)
    return max(side, y - HANDLE_BOTTOM + 3.0) if y < HANDLE_BOTTOM - 3.0 else bottom


def cup_sdf(x, y):
    body = sd_polygon(x, y, [(CX - CUP_RX, CUP_Y), (CX + CUP_RX, CUP_Y),
                             (CX + CUP_FOOT, CUP_BOTTOM), (CX - CUP_FOOT, CUP_BOTTOM)])
    front_lip = max(sd_ellipse(x, y, CX, CUP_Y, CUP_RX, CUP_RY), CUP_Y - y)
    return min(body, front_lip)


def across(x, half):
    """0 at the left edge of a round piece, 1 at its right edge."""
    return clamp((x - CX + half) / (2 * half))


def wood(x, y):
    t = across(x, HANDLE_TOP_HALF)
    colour = mix(WOOD_LIGHT, WOOD_DARK, smoothstep(0.15, 1.0, t))
    grain = math.sin(2.3 * x + 0.35 * math.sin(y * 0.21) * 4.0)
    return mix(colour, GRAIN, 0.45) if grain > 0.75 else colour


def iron(x, y, half=CUP_RX):
    t = across(x, half)
    # a bright streak a third of the way across, dark towards the right
    light = 1.0 - abs(t - 0.3) * 2.2
    return mix(IRON_DARK, IRON_LIGHT, clamp(light))


def add_torch_body(layers, back):
    """The handle and cup; back=True draws only what lies behind the flame:
    the far half of the cup's rim and the embers inside it."""
    rim = (CX - CUP_RX - 2, CUP_Y - CUP_RY - 2, CX + CUP_RX + 2, CUP_Y + CUP_RY + 2)
    mouth = lambda x, y: sd_ellipse(x, y, CX, CUP_Y, CUP_RX, CUP_RY)
    if back:
        layers.add(rim, lambda x, y: mouth(x, y) - 1.0, OUTLINE)
        layers.add(rim, mouth, iron)
        layers.add(rim, lambda x, y: mouth(x, y) + 1.2,
                   lambda x, y: mix(EMBER_HOT, EMBER_DARK,
                                    clamp((CUP_Y - y + 3) / 5 + 0.4 * math.sin(x * 1.7))))
        return

    handle_box = (CX - 8, HANDLE_TOP, CX + 8, HANDLE_BOTTOM)
    layers.add(handle_box, lambda x, y: handle_sdf(x, y) - 1.0, OUTLINE)
    layers.add(handle_box, handle_sdf, wood)
    for band in BANDS:
        band_sdf = lambda x, y, b=band: max(handle_sdf(x, y) - 1.0, abs(y - b) - 2.0)
        layers.add(handle_box, lambda x, y, f=band_sdf: f(x, y) - 1.0, OUTLINE)
        layers.add(handle_box, band_sdf, lambda x, y: iron(x, y, HANDLE_TOP_HALF + 1))

    cup_box = (CX - CUP_RX - 2, CUP_Y - 1, CX + CUP_RX + 2, CUP_BOTTOM + 2)
    layers.add(cup_box, lambda x, y: cup_sdf(x, y) - 1.0, OUTLINE)
    layers.add(cup_box, cup_sdf, iron)
    # the near edge of the rim catches the light
    layers.add(cup_box, lambda x, y: max(abs(mouth(x, y)) - 0.6, CUP_Y - y),
               lambda x, y: mix(IRON_LIGHT, (255, 255, 255), 0.3))
    # a strap with rivets half-way down
    strap = lambda x, y: max(cup_sdf(x, y), abs(y - 70.0) - 1.5)
    layers.add(cup_box, lambda x, y: strap(x, y) - 0.8, OUTLINE)
    layers.add(cup_box, strap, lambda x, y: iron(x, y, 12.0))
    for rx in (-7.0, 0.0, 7.0):
        layers.add(cup_box, lambda x, y, rx=rx: sd_circle(x, y, CX + rx + 0.5, 70.5, 1.0),
                   IRON_LIGHT)


def frame(index, scale=1):
    """Frame index (0 to FRAMES - 1) as rows of 8-bit RGBA, WIDTH x HEIGHT
    times scale (2 for screens of twice the density)."""
    phase = 2 * math.pi * index / FRAMES
    layers = Layers()
    add_torch_body(layers, back=True)
    add_flame(layers, phase)
    add_torch_body(layers, back=False)
    rows = to_rgba8(render(layers, WIDTH, HEIGHT, scale), hard=True)
    for row in rows:
        for px in row:
            assert px[3] in (0, 255), "soft edge in torch frame %d" % index
            assert px[3] == 0 or px[:3] != KEY, "key colour in torch frame %d" % index
    return rows
