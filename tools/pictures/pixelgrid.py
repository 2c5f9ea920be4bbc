"""Hard-edged drawings in a few flat colours: the window icon and the hand
pointer.

Shapes are given in the picture's own pixels, as functions that say whether
a point lies inside. A drawing is sampled once at the centre of every output
pixel, so each pixel is wholly one palette colour. At scale 1 the centres
are those of the picture's pixels; at scale 2 there are four samples to each
picture pixel, and curves and slants come out in finer steps while every
line keeps its width of one picture pixel.
"""

AXES = ((1, 0), (-1, 0), (0, 1), (0, -1))


def sample(width, height, scale, colour_at):
    """Rows of colour_at(x, y) for every output pixel of a width x height
    picture drawn scale times finer; (x, y) is the pixel's centre in picture
    pixels."""
    return [[colour_at((px + 0.5) / scale, (py + 0.5) / scale)
             for px in range(width * scale)]
            for py in range(height * scale)]


def on_outline(inside, x, y, scale):
    """Whether a point inside a shape lies within one picture pixel of the
    shape's edge, looking straight left, right, up and down. At scale 1 these
    are the pixels with a neighbour outside; on a finer grid the line is as
    many output pixels wide as the scale."""
    return any(not inside(x + dx * step / scale, y + dy * step / scale)
               for step in range(1, scale + 1) for dx, dy in AXES)
