"""Small geometry kit: signed distances (negative inside, in pixels) and
colour arithmetic shared by all the pictures."""

import math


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


def grown(bbox, by):
    x0, y0, x1, y1 = bbox
    return (x0 - by, y0 - by, x1 + by, y1 + by)


def smoothstep(edge0, edge1, v):
    t = clamp((v - edge0) / (edge1 - edge0))
    return t * t * (3 - 2 * t)


def sd_ellipse(x, y, cx, cy, rx, ry):
    """Approximate signed distance to an axis-aligned ellipse; close enough
    near the edge, which is all the coverage needs."""
    nx, ny = (x - cx) / rx, (y - cy) / ry
    k = math.hypot(nx, ny)
    if k == 0.0:
        return -min(rx, ry)
    grad = math.hypot(nx / rx, ny / ry)
    return (k - 1.0) * k / grad
