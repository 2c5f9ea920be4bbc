"""The small 32 x 32 icons of the About window: a mailbox, a computer
monitor for the system information, and a globe. Soft edges; they sit on a
light grey panel."""

import math

from .geometry import (clamp, dist_segment, hex_rgb, mix, sd_circle,
                       sd_round_box, smoothstep)
from .raster import Layers, render, to_rgba8

SIZE = 32
FULL = (0, 0, SIZE, SIZE)


def outlined(layers, bbox, sdf, paint, outline, width=1.0):
    """A shape with a line of the given colour and width round it."""
    layers.add(bbox, lambda x, y: sdf(x, y) - width, outline)
    layers.add(bbox, sdf, paint)


def rotated(sdf, cx, cy, degrees):
    """The shape of sdf turned about (cx, cy), clockwise on screen."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def turned(x, y):
        dx, dy = x - cx, y - cy
        return sdf(cx + dx * c + dy * s, cy - dx * s + dy * c)

    return turned


def finish(layers, scale):
    """The icon as rows of 8-bit RGBA, SIZE x SIZE times scale."""
    return to_rgba8(render(layers, SIZE, SIZE, scale))


# ---------------------------------------------------------------------------
# Mailbox: a blue letter box with a letter half-way into the slot on top and
# its red flag raised.
# ---------------------------------------------------------------------------

MAIL_OUTLINE = hex_rgb("#1d2a44")
MAIL_LIGHT, MAIL_DARK = hex_rgb("#5d95e6"), hex_rgb("#24509a")
SLOT = hex_rgb("#111a2c")
PAPER, PAPER_SHADE = hex_rgb("#ffffff"), hex_rgb("#dfe3ea")
FLAG, FLAG_DARK = hex_rgb("#e0402a"), hex_rgb("#9e2415")


def mailbox(scale=1):
    layers = Layers()

    # the flag on its arm, behind the box
    outlined(layers, FULL, lambda x, y: dist_segment(x, y, 26.5, 22, 26.5, 6) - 0.8,
             hex_rgb("#8a929e"), MAIL_OUTLINE)
    outlined(layers, FULL, lambda x, y: sd_round_box(x, y, 26, 5, 30.5, 10.5, 0.8),
             lambda x, y: mix(FLAG, FLAG_DARK, (y - 5) / 6), MAIL_OUTLINE)

    # the letter, tilted, going into the slot
    letter = rotated(lambda x, y: sd_round_box(x, y, 7, 2, 20, 15, 0.8), 13.5, 9, -10)
    flap = rotated(lambda x, y: min(dist_segment(x, y, 7.5, 2.5, 13.5, 8.5),
                                    dist_segment(x, y, 19.5, 2.5, 13.5, 8.5)) - 0.45,
                   13.5, 9, -10)
    outlined(layers, FULL, letter,
             lambda x, y: mix(PAPER, PAPER_SHADE, (y - 2) / 12), MAIL_OUTLINE)
    layers.add(FULL, lambda x, y: max(flap(x, y), letter(x, y) + 0.5),
               hex_rgb("#9aa6b8"))

    # the box itself, with a rounded lid and the slot's dark lip in front
    body = lambda x, y: sd_round_box(x, y, 2.5, 12, 24.5, 29, 2.5)
    outlined(layers, FULL, body,
             lambda x, y: mix(MAIL_LIGHT, MAIL_DARK, smoothstep(2, 25, x) * 0.8
                              + (y - 12) / 60),
             MAIL_OUTLINE)
    lid = lambda x, y: sd_round_box(x, y, 1.5, 11, 25.5, 16, 2.0)
    outlined(layers, FULL, lid,
             lambda x, y: mix(hex_rgb("#8cb6f0"), MAIL_DARK, smoothstep(1, 26, x) * 0.7),
             MAIL_OUTLINE)
    layers.add(FULL, lambda x, y: sd_round_box(x, y, 6, 13, 21, 14.5, 0.7), SLOT)

    # a little name plate
    outlined(layers, FULL, lambda x, y: sd_round_box(x, y, 8, 19, 19, 24, 1.0),
             lambda x, y: mix(PAPER, PAPER_SHADE, (y - 19) / 5), MAIL_OUTLINE)
    layers.add(FULL, lambda x, y: sd_round_box(x, y, 10, 21, 17, 22, 0.2),
               hex_rgb("#8a96aa"))
    return finish(layers, scale)


# ---------------------------------------------------------------------------
# System: a computer monitor with an "i" on its screen.
# ---------------------------------------------------------------------------

CASE_LIGHT, CASE_DARK = hex_rgb("#d6dae1"), hex_rgb("#8d95a3")
CASE_OUTLINE = hex_rgb("#2c313b")
SCREEN_TOP, SCREEN_BOTTOM = hex_rgb("#4d93ea"), hex_rgb("#1b4a96")


def system(scale=1):
    layers = Layers()

    # stand: a neck and a foot
    outlined(layers, FULL, lambda x, y: sd_round_box(x, y, 13, 21, 19, 27, 0.5),
             lambda x, y: mix(CASE_DARK, CASE_LIGHT, 0.3), CASE_OUTLINE)
    outlined(layers, FULL, lambda x, y: sd_round_box(x, y, 7, 26, 25, 30, 1.5),
             lambda x, y: mix(CASE_LIGHT, CASE_DARK, (y - 26) / 4), CASE_OUTLINE)

    # case and screen
    outlined(layers, FULL, lambda x, y: sd_round_box(x, y, 2, 3, 30, 23, 2.5),
             lambda x, y: mix(CASE_LIGHT, CASE_DARK, (y - 3) / 20), CASE_OUTLINE)
    screen = lambda x, y: sd_round_box(x, y, 4.5, 5.5, 27.5, 19.5, 1.0)
    outlined(layers, FULL, screen,
             lambda x, y: mix(SCREEN_TOP, SCREEN_BOTTOM, (y - 5.5) / 14),
             hex_rgb("#3a4250"), 0.8)
    # a pale sheen across the upper left of the glass
    layers.add(FULL, lambda x, y: max(screen(x, y) + 0.5, x + y * 1.6 - 24),
               hex_rgb("#6aa6ef"))
    # power light
    layers.add(FULL, lambda x, y: sd_circle(x, y, 26, 21.2, 0.8), hex_rgb("#4cc35a"))

    # the "i": a dot and a stem with a foot and a small flag at the top
    white = (255, 255, 255)
    layers.add(FULL, lambda x, y: sd_circle(x, y, 16, 8.3, 1.6), white)
    stem = lambda x, y: min(sd_round_box(x, y, 14.6, 11, 17.4, 17.8, 0.3),
                            sd_round_box(x, y, 13, 11, 16, 12.3, 0.3),
                            sd_round_box(x, y, 12.8, 16.6, 19.2, 18.2, 0.3))
    layers.add(FULL, stem, white)
    return finish(layers, scale)


# ---------------------------------------------------------------------------
# Globe: a blue sphere with green land and a grid of meridians and
# parallels, lit from the upper left. The land is laid out in latitude and
# longitude and seen through a tilted axis, so the grid lines curve.
# ---------------------------------------------------------------------------

GLOBE_C, GLOBE_R = 16.0, 14.0
TILT, TURN = math.radians(22), math.radians(-20)
OCEAN_LIGHT, OCEAN_DARK = hex_rgb("#7cc0ff"), hex_rgb("#1a4a9a")
LAND_LIGHT, LAND_DARK = hex_rgb("#8bd46a"), hex_rgb("#2c7a2e")
GLOBE_OUTLINE = hex_rgb("#14305e")

# land as clusters of round patches: (latitude, longitude, radius), degrees
LAND = [
    (50, -72, 20), (36, -56, 18), (18, -46, 13), (-4, -36, 16), (-26, -30, 13),
    (-44, -24, 8),
    (48, 22, 17), (36, 44, 21), (20, 62, 15), (6, 22, 18), (-16, 28, 15),
    (-36, 76, 10),
]
LIGHT = (-0.5, -0.6, 0.62)                   # towards the viewer's upper left


def sphere_point(x, y):
    """(latitude, longitude, lighting, depth) of the globe under (x, y);
    points just off the rim are taken as on it, for the anti-aliased edge.
    Angles in radians; depth is 1 facing the viewer, 0 at the rim."""
    nx, ny = (x - GLOBE_C) / GLOBE_R, (y - GLOBE_C) / GLOBE_R
    rr = nx * nx + ny * ny
    if rr >= 1.0:
        nx, ny = nx / math.sqrt(rr) * 0.999, ny / math.sqrt(rr) * 0.999
        rr = 0.998
    nz = math.sqrt(1.0 - rr)
    light = clamp(nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2])
    # undo the tilt (about the horizontal axis), then the turn (about the pole)
    py = -ny * math.cos(TILT) + nz * math.sin(TILT)
    pz = ny * math.sin(TILT) + nz * math.cos(TILT)
    lat = math.asin(clamp(py, -1.0, 1.0))
    lon = math.atan2(nx, pz) + TURN
    return lat, lon, light, nz


def angle_between(lat1, lon1, lat2, lon2):
    c = (math.sin(lat1) * math.sin(lat2)
         + math.cos(lat1) * math.cos(lat2) * math.cos(lon1 - lon2))
    return math.acos(clamp(c, -1.0, 1.0))


def globe_paint(x, y, scale=1):
    """The globe's colour at (x, y); its land edges and grid lines blend over
    about one output pixel, so they stay as crisp at a larger scale."""
    lat, lon, light, nz = sphere_point(x, y)
    # distances on the sphere shrink towards the rim as seen from here
    px_per_radian = GLOBE_R * max(nz, 0.35)

    land = max(-(angle_between(lat, lon, math.radians(a), math.radians(b))
                 - math.radians(r)) * px_per_radian for a, b, r in LAND)
    shade = 0.15 + 0.85 * light
    colour = mix(mix(OCEAN_DARK, OCEAN_LIGHT, shade),
                 mix(LAND_DARK, LAND_LIGHT, shade), clamp(0.5 + land * scale))

    step = math.radians(30)
    to_parallel = abs((lat + step / 2) % step - step / 2) * px_per_radian
    to_meridian = (abs((lon + step / 2) % step - step / 2) * math.cos(lat)
                   * px_per_radian)
    line = clamp(0.9 - min(to_parallel, to_meridian) * scale * 1.6)
    colour = mix(colour, (235, 245, 255), 0.4 * line)

    # a soft glint up on the left
    glint = clamp(1.0 - math.hypot(x - 10.5, y - 9.5) / 4.5)
    return mix(colour, (255, 255, 255), 0.45 * glint * glint)


def globe(scale=1):
    layers = Layers()
    disc = lambda x, y: sd_circle(x, y, GLOBE_C, GLOBE_C, GLOBE_R)
    outlined(layers, FULL, disc, lambda x, y: globe_paint(x, y, scale), GLOBE_OUTLINE)
    return finish(layers, scale)
