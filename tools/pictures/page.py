"""The window icon: a page of text with its top-right corner folded over,
as a 16-colour icon in two small sizes (the larger one also at twice the
density) and as a large smooth picture."""

import math

from .geometry import clamp, dist_segment, mix, sd_polygon, smoothstep
from .pixelgrid import on_outline, sample
from .raster import Layers, render, to_rgba8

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
UNDER_CLEAR = 0                             # the colour the clear pixels keep


def draw_page(size, left, top, right, bottom, fold, strokes, scale=1):
    """A sheet with its top-right corner folded over, on a size x size
    picture drawn scale times finer (see pixelgrid). The sheet covers the
    picture pixels left .. right and top .. bottom; the fold cuts off its
    corner along the diagonal from (right - fold, top). strokes holds
    (y, height, x_from, x_to, colour) for the lines of text, each covering
    rows y .. y + height - 1 and columns x_from .. x_to. The sheet's outer
    corners and the ends of the strokes are round, as in the large icon;
    only a finer grid has the pixels to show it. Returns rows of palette
    indices with None for transparent pixels."""
    cut = right - fold - top                # the fold runs along x - y = cut

    def on_page(x, y):
        # a box with its corners rounded by one pixel, less the folded corner
        dx = max(left + 1 - x, x - right, 0)
        dy = max(top + 1 - y, y - bottom, 0)
        return dx * dx + dy * dy < 1 and x - y <= cut

    def in_stroke(x, y, stroke):
        row, height, x_from, x_to, _ = stroke
        r = height / 2
        return dist_segment(x, y, x_from + r, row + r, x_to + 1 - r, row + r) < r

    def colour_at(x, y):
        for stroke in strokes:
            if in_stroke(x, y, stroke):
                return stroke[4]
        if not on_page(x, y):
            return None
        if on_outline(on_page, x, y, scale):
            return OUTLINE
        if x >= right - fold and y < top + fold + 1:
            # the turned-over flap, outlined along its two straight sides
            crease = x < right - fold + 1 or y >= top + fold
            return OUTLINE if crease else FOLD
        if x >= right - 1 or y >= bottom - 1:
            return SHADE
        return PAPER

    return sample(size, size, scale, colour_at)


def icon_32(scale=1):
    strokes = [(6, 2, 9, 17, HEADING)]
    for y, end in ((12, 22), (15, 20), (18, 22), (21, 18), (24, 21)):
        strokes.append((y, 1, 9, end, TEXT))
    return draw_page(32, 5, 1, 26, 30, 8, strokes, scale)


def icon_16():
    strokes = [(4, 1, 4, 7, HEADING), (7, 1, 4, 11, TEXT), (9, 1, 4, 10, TEXT),
               (11, 1, 4, 11, TEXT), (13, 1, 4, 9, TEXT)]
    return draw_page(16, 2, 0, 13, 15, 4, strokes)


def as_indices(pixels):
    """The picture as palette indices only, clear pixels as UNDER_CLEAR, for
    a PNG that keeps the icon's palette and marks that index see-through."""
    return [[UNDER_CLEAR if p is None else p for p in row] for row in pixels]


def as_rgba(pixels):
    """The palette picture as RGBA rows, transparent where it has None; the
    desktop's menu takes the small icons as PNG."""
    return [[(0, 0, 0, 0) if p is None else ICON_PALETTE[p] + (255,) for p in row]
            for row in pixels]


# ---------------------------------------------------------------------------
# The same page drawn smoothly at 256 x 256, for places that want a large
# program icon. The layout follows the 32-pixel icon scaled by eight.
# ---------------------------------------------------------------------------

BIG = 256
BIG_LEFT, BIG_TOP, BIG_RIGHT, BIG_BOTTOM = 38, 8, 218, 248
BIG_FOLD = 62
BIG_CORNER = 7                     # rounding of the page's outer corners
BIG_LINE = 7                       # width of the dark outline


def big_page_sdf():
    """The page with its corner cut off along the fold, corners rounded:
    the shrunken outline, grown again by the rounding radius."""
    r = BIG_CORNER
    left, top, right, bottom = BIG_LEFT + r, BIG_TOP + r, BIG_RIGHT - r, BIG_BOTTOM - r
    # the cut runs along x - y = c; moving it in by r means c - r * sqrt(2)
    c = BIG_RIGHT - BIG_FOLD - BIG_TOP - r * math.sqrt(2)
    inset = [(left, top), (c + top, top), (right, right - c),
             (right, bottom), (left, bottom)]
    return lambda x, y: sd_polygon(x, y, inset) - r


def big_flap_sdf():
    """The turned-over corner: a triangle under the cut, its inner corner
    rounded a little."""
    r = 5
    x0, y1 = BIG_RIGHT - BIG_FOLD, BIG_TOP + BIG_FOLD
    tri = [(x0 + r, BIG_TOP + r * (1 + math.sqrt(2))),
           (x0 + r, y1 - r), (BIG_RIGHT - r * (1 + math.sqrt(2)), y1 - r)]
    return lambda x, y: sd_polygon(x, y, tri) - r


def icon_256():
    layers = Layers()
    box = (BIG_LEFT, BIG_TOP, BIG_RIGHT, BIG_BOTTOM)
    outline = ICON_PALETTE[OUTLINE]
    paper, shade = ICON_PALETTE[PAPER], ICON_PALETTE[SHADE]
    page = big_page_sdf()
    layers.add(box, page, outline)
    inside = lambda x, y: page(x, y) + BIG_LINE
    # paper: white, greying a little towards the lower right
    layers.add(box, inside,
               lambda x, y: mix(paper, shade, smoothstep(0.55, 1.0, max(
                   (x - BIG_LEFT) / (BIG_RIGHT - BIG_LEFT),
                   (y - BIG_TOP) / (BIG_BOTTOM - BIG_TOP)))))

    # a soft shadow the flap casts on the page below and left of the crease
    x0, y1 = BIG_RIGHT - BIG_FOLD, BIG_TOP + BIG_FOLD
    flap = big_flap_sdf()
    layers.add(box, lambda x, y: max(inside(x, y), flap(x - 3, y - 4) - 2),
               lambda x, y: mix(shade, paper, 0.35))

    flap_box = (x0 - 10, BIG_TOP, BIG_RIGHT, y1 + 10)
    layers.add(flap_box, lambda x, y: flap(x, y) - BIG_LINE, outline)
    fold_colour = ICON_PALETTE[FOLD]
    layers.add(flap_box, flap,
               lambda x, y: mix(mix(fold_colour, paper, 0.55), fold_colour,
                                clamp(((x - x0) + (y1 - y)) / (1.4 * BIG_FOLD))))

    # the heading in blue, then the lines of text in grey, all round-ended
    def line(y, x_from, x_to, width, colour):
        bbox = (x_from - width, y - width, x_to + width, y + width)
        layers.add(bbox, lambda px, py: dist_segment(px, py, x_from, y, x_to, y) - width / 2,
                   colour)

    line(56, 80, 140, 15, ICON_PALETTE[HEADING])
    for y, end in ((100, 180), (124, 162), (148, 180), (172, 146), (196, 172)):
        line(y, 80, end, 9, ICON_PALETTE[TEXT])
    return to_rgba8(render(layers, BIG, BIG))
