"""Lettering: a tiny bold stroke font for the maker's name.

Glyphs are centre lines on a grid where the cap height runs from y = 0 to
y = 100 and the x-height starts at y = 38. Strokes are drawn with round
ends, which gives a friendly, heavy sans-serif look.
"""

from .geometry import dist_arc, dist_segment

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
