"""The hand pointer: a white hand with a black outline, its index finger
pointing up, on a clear ground, 32 x 32 picture pixels.

The hand is one outlined shape: four fingers and a thumb standing side by
side, each a column with a round tip, cut at the bottom by the slanting sides
of the palm and the wrist. The gaps between the fingers are lines running
down from the tips to where the palm begins. It is drawn with pixelgrid, so
at scale 2 the tips and the palm's sides come out in finer steps.
"""

import math

from .pixelgrid import on_outline, sample

SIZE = 32
BLACK, WHITE = 0, 1

# The point of the pointer: the middle of the index fingertip's top row.
HAND_HOTSPOT = (6, 0)

# (left, right, centre x, centre y, radius): a column from left to right
# whose top is the part of a circle above its centre. The little finger's
# circle is wider and sits on its left side, so the tip leans towards the
# ring finger.
DIGITS = [
    (0, 4, 2.0, 12.0, 2.0),           # thumb
    (4, 9, 6.5, 2.5, 2.5),            # index finger
    (8, 13, 10.5, 8.5, 2.5),          # middle finger
    (12, 17, 14.5, 9.5, 2.5),         # ring finger
    (16, 20, 16.0, 13.0, 5.0),        # little finger
]

# The gaps between the digits: (x, y where the palm begins), one pixel wide
# lines from the top down to there.
GAPS = [(4, 14), (8, 12), (12, 12), (16, 13)]

WRIST_BOTTOM = 24


def in_digit(x, y, digit):
    left, right, cx, cy, r = digit
    return left <= x < right and (y >= cy or math.hypot(x - cx, y - cy) < r)


def on_hand(x, y):
    # the palm's sides slant in by half a pixel a row, then the wrist runs
    # straight down
    palm_left = min(max((y - 12) / 2, 0), 5)
    palm_right = min(max((55 - y) / 2, 17), 20)
    return (palm_left <= x < palm_right and y < WRIST_BOTTOM
            and any(in_digit(x, y, digit) for digit in DIGITS))


def hand_pixels(scale=1):
    """Rows of BLACK, WHITE or None (clear), SIZE x SIZE picture pixels
    drawn scale times finer."""
    def colour_at(x, y):
        if not on_hand(x, y):
            return None
        if on_outline(on_hand, x, y, scale):
            return BLACK
        if any(gx <= x < gx + 1 and y < palm for gx, palm in GAPS):
            return BLACK
        return WHITE

    return sample(SIZE, SIZE, scale, colour_at)
