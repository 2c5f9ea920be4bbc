"""The two badges of the About window: the "Donar" button, 46 x 28, and the
licence badge "CC BY NC ND", 88 x 31. The lettering uses the pixel font so
it stays sharp at this size; drawn at scale 2 each of its pixels becomes a
block of four, as sharp on a screen of twice the density."""

from .geometry import dist_segment, hex_rgb, mix, sd_circle, sd_polygon, sd_round_box
from .pixelfont import HEIGHT, text_sdf, text_width
from .raster import Layers, render, to_rgba8


# ---------------------------------------------------------------------------
# "Donar": a golden button with a red heart.
# ---------------------------------------------------------------------------

DONATE_W, DONATE_H = 46, 28
GOLD_TOP, GOLD_BOTTOM = hex_rgb("#ffe69a"), hex_rgb("#eea934")
GOLD_EDGE = hex_rgb("#8f5a10")
HEART_LIGHT, HEART_DARK = hex_rgb("#f05454"), hex_rgb("#a8182a")
BROWN_INK = hex_rgb("#4a2a06")


def heart_sdf(cx, cy, size):
    """A heart whose lobes sit above (cx, cy) and whose point is below it."""
    lobe = size * 0.56
    point = [(cx - size * 0.98, cy - size * 0.12), (cx + size * 0.98, cy - size * 0.12),
             (cx, cy + size * 1.05)]

    def sdf(x, y):
        return min(sd_circle(x, y, cx - size * 0.48, cy - size * 0.42, lobe),
                   sd_circle(x, y, cx + size * 0.48, cy - size * 0.42, lobe),
                   sd_polygon(x, y, point))

    return sdf


def donate(scale=1):
    box = (0, 0, DONATE_W, DONATE_H)
    layers = Layers()
    button = lambda x, y: sd_round_box(x, y, 0.5, 0.5, DONATE_W - 0.5, DONATE_H - 0.5, 6)
    layers.add(box, button, GOLD_EDGE)
    inner = lambda x, y: button(x, y) + 1.0
    layers.add(box, inner, lambda x, y: mix(GOLD_TOP, GOLD_BOTTOM, (y - 1) / (DONATE_H - 2)))
    # a glossy band over the upper half
    layers.add(box, lambda x, y: max(inner(x, y) + 1.0, y - DONATE_H * 0.45),
               lambda x, y: mix((255, 250, 228), GOLD_TOP, (y - 2) / 9))

    heart = heart_sdf(10.5, 14.5, 5.2)
    layers.add(box, lambda x, y: heart(x, y) - 1.0, hex_rgb("#7a1018"))
    layers.add(box, heart, lambda x, y: mix(HEART_LIGHT, HEART_DARK, (y - 10) / 10))
    layers.add(box, lambda x, y: sd_circle(x, y, 8.3, 11.6, 1.2), hex_rgb("#ffc2b8"))

    word = "Donar"
    left = 18 + (DONATE_W - 3 - 18 - text_width(word)) // 2
    top = (DONATE_H - HEIGHT) // 2
    layers.add(box, text_sdf(word, left, top), BROWN_INK)
    return to_rgba8(render(layers, DONATE_W, DONATE_H, scale))


# ---------------------------------------------------------------------------
# Licence badge: a dark rounded plate, "CC" in large letters on the left,
# and the three terms on the right, each under a small round symbol:
# BY (a person), NC (a coin struck through) and ND (an equals sign).
# ---------------------------------------------------------------------------

CC_W, CC_H = 88, 31
PLATE_TOP, PLATE_BOTTOM = hex_rgb("#41454d"), hex_rgb("#23262b")
PLATE_EDGE = hex_rgb("#0f1012")
TRIM = hex_rgb("#6b717c")
LIGHT_INK = hex_rgb("#f2f3f5")


def person(cx, cy):
    return lambda x, y: min(sd_circle(x, y, cx, cy - 2.1, 1.4),
                            sd_round_box(x, y, cx - 2.1, cy - 0.2, cx + 2.1, cy + 3.2, 1.2))


def struck_coin(cx, cy):
    return lambda x, y: min(abs(sd_circle(x, y, cx, cy, 2.6)) - 0.55,
                            dist_segment(x, y, cx - 2.8, cy + 2.8, cx + 2.8, cy - 2.8) - 0.55)


def equals(cx, cy):
    return lambda x, y: min(sd_round_box(x, y, cx - 2.8, cy - 2.1, cx + 2.8, cy - 0.8),
                            sd_round_box(x, y, cx - 2.8, cy + 0.8, cx + 2.8, cy + 2.1))


def licence_badge(scale=1):
    box = (0, 0, CC_W, CC_H)
    layers = Layers()
    plate = lambda x, y: sd_round_box(x, y, 0.5, 0.5, CC_W - 0.5, CC_H - 0.5, 4)
    layers.add(box, plate, PLATE_EDGE)
    layers.add(box, lambda x, y: plate(x, y) + 1.0,
               lambda x, y: mix(PLATE_TOP, PLATE_BOTTOM, (y - 1) / (CC_H - 2)))
    # a thin trim line just inside the edge
    layers.add(box, lambda x, y: abs(plate(x, y) + 2.5) - 0.5, TRIM)

    layers.add(box, text_sdf("CC", 7, 8, scale=2), LIGHT_INK)
    layers.add(box, lambda x, y: sd_round_box(x, y, 33, 6, 34, 25), TRIM)

    words = ("BY", person), ("NC", struck_coin), ("ND", equals)
    left = 39
    for word, symbol in words:
        width = text_width(word)
        cx, cy = left + width / 2, 10.5
        layers.add(box, lambda x, y, cx=cx, cy=cy: abs(sd_circle(x, y, cx, cy, 5.3)) - 0.6,
                   LIGHT_INK)
        layers.add(box, symbol(cx, cy), LIGHT_INK)
        layers.add(box, text_sdf(word, left, 18), LIGHT_INK)
        left += width + 4
    return to_rgba8(render(layers, CC_W, CC_H, scale))
