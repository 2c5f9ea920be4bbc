#!/usr/bin/env python3
"""Draws Velnora's pictures and writes them into resources/.

  splash.gif   start-up picture, 475 x 380: a shield with a padlock and a
               ribbon carrying the maker's name "Tolvek", on a transparent
               ground (palette index 127).
  velnora.ico  window icon: a page of text, 32 x 32 and 16 x 16, 16 colours.
  hand.cur     hand pointer, 32 x 32 monochrome, hot spot on the fingertip.

Everything is drawn here and encoded by hand with the standard library
only. The output is the same, byte for byte, on every run.

Usage (from the repository root):  python3 tools/make_pictures.py
"""

import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "resources")


# ---------------------------------------------------------------------------
# Small geometry kit: signed distances (negative inside, in pixels).
# Coverage of a pixel is taken from the distance at its centre, which gives
# smooth edges without supersampling.
# ---------------------------------------------------------------------------

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """Blend two RGB colours; t = 0 gives c1, t = 1 gives c2."""
    t = clamp(t)
    return tuple(lerp(a, b, t) for a, b in zip(c1, c2))


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_round_box(x, y, x0, y0, x1, y1, r=0.0):
    qx = abs(x - (x0 + x1) / 2) - (x1 - x0) / 2 + r
    qy = abs(y - (y0 + y1) / 2) - (y1 - y0) / 2 + r
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def dist_segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = clamp(((x - ax) * dx + (y - ay) * dy) / length2) if length2 else 0.0
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def dist_arc(x, y, cx, cy, r, start, sweep):
    """Distance to a circular arc. Angles in degrees, screen orientation
    (y grows downwards, so positive sweep runs clockwise)."""
    angle = math.degrees(math.atan2(y - cy, x - cx))
    if (angle - start) % 360.0 <= sweep:
        return abs(math.hypot(x - cx, y - cy) - r)
    ends = []
    for a in (start, start + sweep):
        ex = cx + r * math.cos(math.radians(a))
        ey = cy + r * math.sin(math.radians(a))
        ends.append(math.hypot(x - ex, y - ey))
    return min(ends)


def sd_polygon(x, y, points):
    """Signed distance to a simple polygon (even-odd inside test)."""
    best = float("inf")
    inside = False
    for i, (ax, ay) in enumerate(points):
        bx, by = points[i - 1]
        best = min(best, dist_segment(x, y, ax, ay, bx, by))
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            inside = not inside
    return -best if inside else best


# ---------------------------------------------------------------------------
# Lettering: a tiny bold stroke font for the maker's name.
# Glyphs are centre lines on a grid where the cap height runs from y = 0 to
# y = 100 and the x-height starts at y = 38. Strokes are drawn with round
# ends, which gives a friendly, heavy sans-serif look.
# ---------------------------------------------------------------------------

X_TOP = 38
O_CY, O_R = 69, 31          # round letters sit between the x-height and base

GLYPHS = {
    # letter: (advance width, [("seg", ax, ay, bx, by) | ("arc", ...)])
    "T": (64, [("seg", 0, 0, 64, 0), ("seg", 32, 0, 32, 100)]),
    "o": (62, [("arc", 31, O_CY, O_R, 0, 360)]),
    "l": (0, [("seg", 0, 0, 0, 100)]),
    "v": (58, [("seg", 0, X_TOP, 29, 100), ("seg", 29, 100, 58, X_TOP)]),
    # the bowl of the "e" is open at the lower right, under the crossbar
    "e": (62, [("arc", 31, O_CY, O_R, 38, 322), ("seg", 0, O_CY, 62, O_CY)]),
    "k": (54, [("seg", 0, 0, 0, 100), ("seg", 52, X_TOP, 4, 76),
               ("seg", 22, 62, 54, 100)]),
}
STROKE = 21                 # stroke width in grid units
LETTER_GAP = 38             # distance between the centre lines of neighbours
KERNING = {("T", "o"): -20}


def layout_text(text):
    """Place the glyphs of text side by side; returns strokes and width."""
    strokes, pen = [], 0
    for i, ch in enumerate(text):
        advance, parts = GLYPHS[ch]
        if i:
            pen += KERNING.get((text[i - 1], ch), 0)
        for kind, *args in parts:
            if kind == "seg":
                ax, ay, bx, by = args
                strokes.append(("seg", ax + pen, ay, bx + pen, by))
            else:
                cx, cy, r, start, sweep = args
                strokes.append(("arc", cx + pen, cy, r, start, sweep))
        pen += advance + LETTER_GAP
    return strokes, pen - LETTER_GAP


def text_shape(text, left, top, scale):
    """Signed distance function for text whose ink box starts at (left, top)
    and whose letters are scale pixels per grid unit."""
    strokes, _ = layout_text(text)
    pad = STROKE / 2
    placed = []
    for kind, *a in strokes:
        if kind == "seg":
            placed.append(("seg", [left + (a[0] + pad) * scale,
                                   top + (a[1] + pad) * scale,
                                   left + (a[2] + pad) * scale,
                                   top + (a[3] + pad) * scale]))
        else:
            placed.append(("arc", [left + (a[0] + pad) * scale,
                                   top + (a[1] + pad) * scale,
                                   a[2] * scale, a[3], a[4]]))
    half = STROKE * scale / 2

    def sdf(x, y):
        d = float("inf")
        for kind, a in placed:
            d = min(d, dist_segment(x, y, *a) if kind == "seg"
                    else dist_arc(x, y, *a))
        return d - half

    return sdf


def text_size(text, scale):
    _, width = layout_text(text)
    return (width + STROKE) * scale, (100 + STROKE) * scale


# ---------------------------------------------------------------------------
# The splash picture
# ---------------------------------------------------------------------------

SPLASH_W, SPLASH_H = 475, 380
TRANSPARENT_INDEX = 127
TRANSPARENT_RGB = (255, 102, 255)     # stored colour of the see-through index
SAFE_BOX = (0, 2, SPLASH_W - 5, SPLASH_H - 2)   # the window crops the rest

NAVY = hex_rgb("#17203a")
GOLD_LIGHT, GOLD_DARK = hex_rgb("#f6d98a"), hex_rgb("#a9761f")
BLUE_LIGHT, BLUE_DARK = hex_rgb("#4f86d1"), hex_rgb("#1f3f7a")
STEEL_LIGHT, STEEL_DARK = hex_rgb("#f4f6fa"), hex_rgb("#98a6ba")
CREAM, CREAM_SHADE = hex_rgb("#fbf3dc"), hex_rgb("#d9c89d")
RIBBON_BACK, RIBBON_FOLD = hex_rgb("#cbb47c"), hex_rgb("#8f7743")
INK = hex_rgb("#1b2a52")

CX = 236                     # vertical axis of the emblem


class Shield:
    """Heater shield: a rounded box on top and a pointed bottom made from
    two overlapping circles, each touching one side where the box ends."""

    def __init__(self, cx, top, waist, bottom, half_width, corner):
        self.cx, self.top, self.waist, self.half = cx, top, waist, half_width
        self.corner = corner
        depth = bottom - waist
        # circle centre offset so the arc passes the side and the tip
        self.offset = (depth * depth - half_width * half_width) / (2 * half_width)
        self.radius = half_width + self.offset
        self.bbox = (cx - half_width, top, cx + half_width, bottom)

    def sdf(self, x, y):
        # The two halves overlap by 60 px so that insets drawn with
        # "distance + margin" see no seam where they meet.
        upper = max(sd_round_box(x, y, self.cx - self.half, self.top,
                                 self.cx + self.half, self.waist + 60,
                                 self.corner),
                    y - self.waist)
        lens = max(sd_circle(x, y, self.cx + self.offset, self.waist, self.radius),
                   sd_circle(x, y, self.cx - self.offset, self.waist, self.radius))
        lower = max(lens, self.waist - 60 - y)
        return min(upper, lower)


def grown(bbox, by):
    x0, y0, x1, y1 = bbox
    return (x0 - by, y0 - by, x1 + by, y1 + by)


def build_splash_layers():
    """The picture as a list of layers, back to front. Each layer is
    (bounding box, signed distance function, paint function)."""
    layers = []
    add = lambda bbox, sdf, paint: layers.append((grown(bbox, 4), sdf, paint))

    # -- shield -----------------------------------------------------------
    shield = Shield(CX, 54, 130, 294, 68, 14)
    sx0, sy0, sx1, sy1 = shield.bbox

    def gold(x, y):
        t = ((x - sx0) / (sx1 - sx0) + (y - sy0) / (sy1 - sy0)) / 2
        return mix(GOLD_LIGHT, GOLD_DARK, t * 1.2)

    def field(x, y):
        t = (y - sy0) / (sy1 - sy0)
        left = mix(BLUE_LIGHT, BLUE_DARK, t * 0.7)
        right = mix(BLUE_LIGHT, BLUE_DARK, 0.45 + t * 0.55)
        return mix(left, right, 0.5 + (x - CX))      # soft split down the middle

    add(shield.bbox, lambda x, y: shield.sdf(x, y) - 3, lambda x, y: NAVY)
    add(shield.bbox, shield.sdf, gold)
    add(shield.bbox, lambda x, y: shield.sdf(x, y) + 10, lambda x, y: NAVY)
    add(shield.bbox, lambda x, y: shield.sdf(x, y) + 12, field)

    # -- padlock on the shield ---------------------------------------------
    lock_top, lock_bottom, lock_half = 140, 198, 34
    shackle_y, shackle_r, shackle_w = 128, 21, 11

    def shackle(x, y):
        return min(dist_arc(x, y, CX, shackle_y, shackle_r, 180, 180),
                   dist_segment(x, y, CX - shackle_r, shackle_y,
                                CX - shackle_r, lock_top + 6),
                   dist_segment(x, y, CX + shackle_r, shackle_y,
                                CX + shackle_r, lock_top + 6))

    shackle_box = (CX - shackle_r - 10, shackle_y - shackle_r - 10,
                   CX + shackle_r + 10, lock_top + 10)
    steel_vertical = lambda x, y: mix(STEEL_LIGHT, STEEL_DARK,
                                      (y - lock_top + 40) / (lock_bottom - lock_top + 40))
    add(shackle_box, lambda x, y: shackle(x, y) - shackle_w / 2 - 3,
        lambda x, y: NAVY)
    add(shackle_box, lambda x, y: shackle(x, y) - shackle_w / 2,
        lambda x, y: mix(STEEL_LIGHT, STEEL_DARK,
                         0.25 + 0.5 * (x - CX + shackle_r) / (2 * shackle_r)))

    body = (CX - lock_half, lock_top, CX + lock_half, lock_bottom)
    body_sdf = lambda x, y: sd_round_box(x, y, *body, 9)
    add(body, lambda x, y: body_sdf(x, y) - 3, lambda x, y: NAVY)
    add(body, body_sdf, steel_vertical)
    # a light bevel along the top of the body
    add(body, lambda x, y: max(body_sdf(x, y) + 3, y - lock_top - 9),
        lambda x, y: (255, 255, 255))
    add(body, lambda x, y: max(body_sdf(x, y) + 3, lock_top + 9 - y),
        steel_vertical)

    hole_y = (lock_top + lock_bottom) / 2 - 4
    keyhole = [(CX - 3, hole_y + 4), (CX + 3, hole_y + 4),
               (CX + 7, hole_y + 21), (CX - 7, hole_y + 21)]
    add(body, lambda x, y: min(sd_circle(x, y, CX, hole_y, 8),
                               sd_polygon(x, y, keyhole)), lambda x, y: NAVY)

    # -- ribbon with the maker's name ---------------------------------------
    scale = 0.42                                   # 121 units -> ~51 px tall
    tw, th = text_size("Tolvek", scale)
    band_half = tw / 2 + 22
    by0, by1 = 240, 308
    bx0, bx1 = CX - band_half, CX + band_half
    drop, tail, notch, tuck = 14, 34, 14, 16

    for side in (-1, 1):
        edge = bx0 if side < 0 else bx1
        far = edge + side * tail
        inner = edge - side * tuck
        back = [(edge, by0 + drop), (far, by0 + drop),
                (far - side * notch, (by0 + by1) / 2 + drop),
                (far, by1 + drop), (edge, by1 + drop)]
        # the short piece where the ribbon turns back behind itself
        fold = [(edge, by1), (inner, by1), (edge, by1 + drop)]
        box = (min(far, inner) - 2, by0, max(far, inner) + 2, by1 + drop)
        add(box, lambda x, y, p=back: sd_polygon(x, y, p) - 3, lambda x, y: NAVY)
        add(box, lambda x, y, p=back: sd_polygon(x, y, p),
            lambda x, y: mix(RIBBON_BACK, CREAM_SHADE, (y - by0) / 120))
        add(box, lambda x, y, p=fold: sd_polygon(x, y, p) - 3, lambda x, y: NAVY)
        add(box, lambda x, y, p=fold: sd_polygon(x, y, p),
            lambda x, y: RIBBON_FOLD)

    band = (bx0, by0, bx1, by1)
    add(band, lambda x, y: sd_round_box(x, y, *band, 2) - 3, lambda x, y: NAVY)
    add(band, lambda x, y: sd_round_box(x, y, *band, 2),
        lambda x, y: mix(CREAM, CREAM_SHADE, (y - by0) / (by1 - by0) * 0.9))

    text_sdf = text_shape("Tolvek", CX - tw / 2, (by0 + by1) / 2 - th / 2,
                             scale)
    add((CX - tw / 2, by0, CX + tw / 2, by1), text_sdf, lambda x, y: INK)
    return layers


def render(layers, width, height):
    """Composite the layers; returns rows of (r, g, b, alpha)."""
    image = []
    for py in range(height):
        row = []
        y = py + 0.5
        for px in range(width):
            x = px + 0.5
            r = g = b = a = 0.0                      # premultiplied
            for (x0, y0, x1, y1), sdf, paint in layers:
                if x < x0 or x > x1 or y < y0 or y > y1:
                    continue
                cover = clamp(0.5 - sdf(x, y))
                if cover <= 0.0:
                    continue
                cr, cg, cb = paint(x, y)
                keep = 1.0 - cover
                r, g, b = cr * cover + r * keep, cg * cover + g * keep, cb * cover + b * keep
                a = cover + a * keep
            row.append((r / a, g / a, b / a, a) if a > 0 else (0, 0, 0, 0))
        image.append(row)
    return image


# ---------------------------------------------------------------------------
# Colour reduction: median cut over the colours actually used.
# ---------------------------------------------------------------------------

def median_cut(histogram, count):
    """Reduce a {rgb: pixels} histogram to at most count colours."""
    boxes = [sorted(histogram.items())]

    def widest(box):
        spans = [max(c[0][i] for c in box) - min(c[0][i] for c in box)
                 for i in range(3)]
        channel = max(range(3), key=lambda i: spans[i])
        return channel, spans[channel]

    while len(boxes) < count:
        best, best_score = None, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            channel, span = widest(box)
            score = span * sum(n for _, n in box)
            if score > best_score:
                best, best_score = (i, channel), score
        if best is None:
            break
        i, channel = best
        box = sorted(boxes[i], key=lambda c: (c[0][channel], c[0]))
        total, running, cut = sum(n for _, n in box), 0, 1
        for j, (_, n) in enumerate(box[:-1]):
            running += n
            cut = j + 1
            if running * 2 >= total:
                break
        boxes[i:i + 1] = [box[:cut], box[cut:]]

    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(round(sum(c[k] * n for c, n in box) / total)
                             for k in range(3)))
    return sorted(set(palette), key=lambda c: (0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2], c))


def nearest(palette, colour):
    r, g, b = colour
    return min(range(len(palette)),
               key=lambda i: 3 * (palette[i][0] - r) ** 2 + 4 * (palette[i][1] - g) ** 2
               + 2 * (palette[i][2] - b) ** 2)


def splash_indices():
    """Render the splash and map it onto 127 colours plus the see-through
    index. Returns (palette of 128 colours, rows of indices)."""
    image = render(build_splash_layers(), SPLASH_W, SPLASH_H)
    opaque = lambda px: px[3] >= 0.5      # GIF has on/off transparency only
    histogram = {}
    for row in image:
        for px in row:
            if opaque(px):
                rgb = tuple(int(round(clamp(v, 0, 255))) for v in px[:3])
                histogram[rgb] = histogram.get(rgb, 0) + 1
    palette = median_cut(histogram, TRANSPARENT_INDEX)
    lookup = {rgb: nearest(palette, rgb) for rgb in histogram}
    palette = palette + [palette[-1]] * (TRANSPARENT_INDEX - len(palette))
    palette.append(TRANSPARENT_RGB)
    assert (255, 0, 255) not in palette[:TRANSPARENT_INDEX]
    assert TRANSPARENT_RGB not in palette[:TRANSPARENT_INDEX]

    left, top, right, bottom = SAFE_BOX
    rows = []
    for y, row in enumerate(image):
        out = []
        for x, px in enumerate(row):
            if opaque(px):
                assert left <= x < right and top <= y < bottom, (x, y)
                out.append(lookup[tuple(int(round(clamp(v, 0, 255))) for v in px[:3])])
            else:
                out.append(TRANSPARENT_INDEX)
        rows.append(out)
    return palette, rows


# ---------------------------------------------------------------------------
# GIF writer
# ---------------------------------------------------------------------------

def lzw_encode(indices, min_code_size):
    """Variable-length GIF LZW: starts with a clear code, widens codes as the
    table grows (up to 12 bits), clears again when the table is full and
    finishes with the end code. Bits are packed least significant first."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, acc, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    table, next_code, size = {}, end + 1, min_code_size + 1
    emit(clear, size)
    prefix = indices[0]
    for k in indices[1:]:
        code = table.get((prefix, k))
        if code is not None:
            prefix = code
            continue
        emit(prefix, size)
        if next_code == 4096:
            emit(clear, size)
            table, next_code, size = {}, end + 1, min_code_size + 1
        else:
            table[(prefix, k)] = next_code
            next_code += 1
            # the decoder learns each code one step later, so widen only
            # once a code that needs the extra bit has really been assigned
            if next_code > (1 << size) and size < 12:
                size += 1
        prefix = k
    emit(prefix, size)
    emit(end, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    chunks = [bytes([len(data[i:i + 255])]) + data[i:i + 255]
              for i in range(0, len(data), 255)]
    return b"".join(chunks) + b"\x00"


def write_gif(path, palette, rows, transparent):
    height, width = len(rows), len(rows[0])
    bits = (len(palette) - 1).bit_length()             # 128 colours -> 7
    assert len(palette) == 1 << bits
    flat = [i for row in rows for i in row]
    data = b"GIF89a"
    # logical screen: global table present, 8-bit colour resolution
    data += struct.pack("<HHBBB", width, height,
                        0x80 | 0x70 | (bits - 1), transparent, 0)
    data += b"".join(bytes(c) for c in palette)
    # graphic control extension: no delay, transparent index on
    data += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x01, 0, transparent, 0)
    data += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
    data += bytes([bits]) + sub_blocks(lzw_encode(flat, bits))
    data += b"\x3B"
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# The window icon: a page of text
# ---------------------------------------------------------------------------

ICON_PALETTE = [
    (0, 0, 0),          # 0  black (also what sits under transparent pixels)
    (38, 46, 66),       # 1  outline
    (255, 255, 255),    # 2  paper
    (226, 231, 238),    # 3  paper shade
    (190, 198, 210),    # 4  folded corner
    (52, 104, 196),     # 5  heading line
    (132, 142, 158),    # 6  text line
    (112, 162, 226),    # 7  light blue
    (128, 128, 128), (192, 192, 192), (128, 0, 0), (0, 128, 0),
    (0, 0, 128), (128, 128, 0), (0, 128, 128), (128, 0, 128),
]
OUTLINE, PAPER, SHADE, FOLD, HEADING, TEXT = 1, 2, 3, 4, 5, 6


def draw_page(size, left, top, right, bottom, fold, lines):
    """A sheet with the top-right corner folded over. lines holds
    (y, x_from, x_to, colour) for the strokes of text. Returns rows of
    palette indices with None for transparent pixels."""
    def on_page(x, y):
        return (left <= x <= right and top <= y <= bottom
                and x - (right - fold) <= y - top)

    pixels = [[None] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if not on_page(x, y):
                continue
            edge = any(not on_page(x + dx, y + dy)
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if edge:
                pixels[y][x] = OUTLINE
            elif x >= right - fold and y <= top + fold:
                # the turned-over flap, outlined along its two straight sides
                at_crease = x == right - fold or y == top + fold
                pixels[y][x] = OUTLINE if at_crease else FOLD
            elif x == right - 1 or y == bottom - 1:
                pixels[y][x] = SHADE
            else:
                pixels[y][x] = PAPER
    for y, x0, x1, colour in lines:
        for x in range(x0, x1 + 1):
            pixels[y][x] = colour
    return pixels


def icon_32():
    lines = [(6, 9, 17, HEADING), (7, 9, 17, HEADING)]
    for y, end in ((12, 22), (15, 20), (18, 22), (21, 18), (24, 21)):
        lines.append((y, 9, end, TEXT))
    return draw_page(32, 5, 1, 26, 30, 8, lines)


def icon_16():
    lines = [(4, 4, 7, HEADING), (7, 4, 11, TEXT), (9, 4, 10, TEXT),
             (11, 4, 11, TEXT), (13, 4, 9, TEXT)]
    return draw_page(16, 2, 0, 13, 15, 4, lines)


# ---------------------------------------------------------------------------
# The hand pointer. "#" black, "." white, blank transparent.
# The index fingertip is the middle of the top row's three black pixels.
# ---------------------------------------------------------------------------

HAND = """
     ###
    #...#
    #...#
    #...#
    #...#
    #...#
    #...####
    #...#...####
    #...#...#...##
    #...#...#...#.##
 ## #...#...#...#..#
#..##...#...#...#..#
#...#...........#..#
 #..#..............#
 #.................#
  #................#
  #...............#
   #..............#
   #.............#
    #............#
    #...........#
     #..........#
     #..........#
     ############
"""
HAND_HOTSPOT = (6, 0)


def hand_pixels():
    art = HAND.strip("\n").split("\n")
    pixels = [[None] * 32 for _ in range(32)]
    for y, line in enumerate(art):
        for x, ch in enumerate(line):
            if ch != " ":
                pixels[y][x] = 0 if ch == "#" else 1
    return pixels


# ---------------------------------------------------------------------------
# ICO / CUR writer (Windows DIB with colour bits followed by an AND mask)
# ---------------------------------------------------------------------------

def pack_row(values, bits):
    """Pack palette indices (or mask bits) most significant first and pad
    the row to a multiple of four bytes."""
    acc, count = 0, 0
    for v in values:
        acc = (acc << bits) | v
        count += bits
    nbytes = (count + 7) // 8
    acc <<= nbytes * 8 - count
    row = acc.to_bytes(nbytes, "big")
    return row + b"\x00" * (-len(row) % 4)


def dib(pixels, palette, bits):
    """One icon image: header, palette, colour bits, AND mask, rows stored
    bottom-up. Transparent pixels get colour 0 and a set mask bit."""
    height, width = len(pixels), len(pixels[0])
    colour = b"".join(pack_row([p or 0 for p in row], bits)
                      for row in reversed(pixels))
    mask = b"".join(pack_row([1 if p is None else 0 for p in row], 1)
                    for row in reversed(pixels))
    # the height counts colour bits and mask together, hence doubled
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + table + colour + mask


def write_icon_file(path, kind, images):
    """kind 1 = icon, 2 = cursor. images: (width, height, colours, field_a,
    field_b, data); the two fields are planes/bit count for icons and the
    hot spot x/y for cursors."""
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    blobs = []
    for width, height, colours, field_a, field_b, data in images:
        out += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0,
                           field_a, field_b, len(data), offset)
        offset += len(data)
        blobs.append(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))


# ---------------------------------------------------------------------------

def main():
    os.makedirs(OUT_DIR, exist_ok=True)

    palette, rows = splash_indices()
    write_gif(os.path.join(OUT_DIR, "splash.gif"), palette, rows,
              TRANSPARENT_INDEX)
    clear = sum(row.count(TRANSPARENT_INDEX) for row in rows)
    print("splash.gif: %.1f %% transparent" % (100.0 * clear / (SPLASH_W * SPLASH_H)))

    write_icon_file(os.path.join(OUT_DIR, "velnora.ico"), 1, [
        (32, 32, 16, 1, 4, dib(icon_32(), ICON_PALETTE, 4)),
        (16, 16, 16, 1, 4, dib(icon_16(), ICON_PALETTE, 4)),
    ])

    hand = hand_pixels()
    assert hand[HAND_HOTSPOT[1]][HAND_HOTSPOT[0]] is not None
    write_icon_file(os.path.join(OUT_DIR, "hand.cur"), 2, [
        (32, 32, 2, HAND_HOTSPOT[0], HAND_HOTSPOT[1],
         dib(hand, [(0, 0, 0), (255, 255, 255)], 1)),
    ])
    print("velnora.ico, hand.cur written")


if __name__ == "__main__":
    main()
