"""Turns layered shapes into pixels.

A picture is a list of layers, back to front. Each layer is
(bounding box, signed distance function, paint function): the distance
function says where the shape is, the paint function gives its RGB colour
at a point. Coverage of a pixel is taken from the distance at its centre,
which gives smooth edges without supersampling.

Shapes are given in the picture's own pixels. Rendering at a scale above 1
samples them on a finer grid (2 gives four pixels for each one, for screens
with twice the density), so the same drawing comes out sharper rather than
enlarged; at scale 1 the samples are the pixel centres themselves.
"""

from .geometry import clamp, grown


class Layers(list):
    """A list of layers with a shorthand for adding one."""

    def add(self, bbox, sdf, paint):
        if isinstance(paint, tuple):
            colour = paint
            paint = lambda x, y: colour
        self.append((grown(bbox, 4), sdf, paint))


def render(layers, width, height, scale=1):
    """Composite the layers into width x height picture pixels, each made of
    scale x scale output pixels; returns rows of (r, g, b, alpha)."""
    image = []
    for py in range(height * scale):
        row = []
        y = (py + 0.5) / scale
        for px in range(width * scale):
            x = (px + 0.5) / scale
            r = g = b = a = 0.0                      # premultiplied
            for (x0, y0, x1, y1), sdf, paint in layers:
                if x < x0 or x > x1 or y < y0 or y > y1:
                    continue
                # the distance in output pixels decides the coverage
                cover = clamp(0.5 - sdf(x, y) * scale)
                if cover <= 0.0:
                    continue
                cr, cg, cb = paint(x, y)
                keep = 1.0 - cover
                r, g, b = cr * cover + r * keep, cg * cover + g * keep, cb * cover + b * keep
                a = cover + a * keep
            row.append((r / a, g / a, b / a, a) if a > 0 else (0, 0, 0, 0))
        image.append(row)
    return image


def to_rgba8(image, hard=False):
    """Rows of 8-bit (r, g, b, a). With hard=True every pixel ends up either
    fully opaque or fully clear (alpha cut at one half), for pictures that
    are shown through a colour key where any soft edge would fringe."""
    rows = []
    for row in image:
        out = []
        for r, g, b, a in row:
            if hard:
                a = 1.0 if a >= 0.5 else 0.0
            alpha = int(round(clamp(a) * 255))
            if alpha == 0:
                out.append((0, 0, 0, 0))
            else:
                out.append(tuple(int(round(clamp(v, 0, 255))) for v in (r, g, b))
                           + (alpha,))
        rows.append(out)
    return rows
