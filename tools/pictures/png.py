"""PNG writer: 8-bit RGBA or 8-bit palette indices, one IDAT chunk, each row
filtered with whichever of the five standard filters leaves the smallest sum
of bytes (read as signed), the usual heuristic."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filtered(row, prev, bpp=4):
    """The five filtered versions of one row, as (filter type, bytes)."""
    left = bytes(bpp) + row[:-bpp]
    up_left = bytes(bpp) + prev[:-bpp]
    return [
        (0, row),
        (1, bytes((x - a) & 0xFF for x, a in zip(row, left))),
        (2, bytes((x - b) & 0xFF for x, b in zip(row, prev))),
        (3, bytes((x - (a + b) // 2) & 0xFF for x, a, b in zip(row, left, prev))),
        (4, bytes((x - _paeth(a, b, c)) & 0xFF
                  for x, a, b, c in zip(row, left, prev, up_left))),
    ]


def _image_data(rows, bpp):
    """The rows (each a bytes object) filtered and compressed."""
    raw = bytearray()
    prev = bytes(len(rows[0]))
    for data in rows:
        # every filter predicts from the unfiltered bytes of both rows
        kind, best = min(_filtered(data, prev, bpp),
                         key=lambda f: sum(v if v < 128 else 256 - v for v in f[1]))
        raw.append(kind)
        raw += best
        prev = data
    return zlib.compress(bytes(raw), 9)


def encode_png(rows):
    """rows: lists of (r, g, b, a) tuples, all of the same length."""
    height, width = len(rows), len(rows[0])
    assert all(len(row) == width for row in rows)
    data = [bytes(v for px in row for v in px) for row in rows]
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", _image_data(data, 4)) + _chunk(b"IEND", b""))


def encode_indexed_png(palette, rows, transparent):
    """rows: lists of palette indices; palette: up to 256 (r, g, b); the
    index `transparent` is fully clear, every other one opaque."""
    height, width = len(rows), len(rows[0])
    assert all(len(row) == width for row in rows) and len(palette) <= 256
    header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
    alphas = bytes(0 if i == transparent else 255 for i in range(transparent + 1))
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"PLTE", b"".join(bytes(c) for c in palette))
            + _chunk(b"tRNS", alphas)
            + _chunk(b"IDAT", _image_data([bytes(row) for row in rows], 1))
            + _chunk(b"IEND", b""))


def write_png(path, rows):
    with open(path, "wb") as f:
        f.write(encode_png(rows))


def write_indexed_png(path, palette, rows, transparent):
    with open(path, "wb") as f:
        f.write(encode_indexed_png(palette, rows, transparent))
