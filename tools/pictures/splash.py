"""The splash picture, 475 x 380: a shield with a padlock and a ribbon
carrying the maker's name "Tolvek", on a transparent ground."""

from .geometry import (clamp, dist_arc, dist_segment, grown, hex_rgb, mix,
                       sd_circle, sd_polygon, sd_round_box)
from .gif import median_cut, nearest
from .lettering import text_shape, text_size
from .raster import render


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

def splash_indices(scale=1):
    """Render the splash, SPLASH_W x SPLASH_H times scale (2 for screens of
    twice the density), and map it onto 127 colours plus the see-through
    index. Returns (palette of 128 colours, rows of indices)."""
    image = render(build_splash_layers(), SPLASH_W, SPLASH_H, scale)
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

    left, top, right, bottom = (edge * scale for edge in SAFE_BOX)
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
