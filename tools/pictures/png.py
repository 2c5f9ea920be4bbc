"""PNG writer: 8-bit RGBA, one IDAT chunk, each row filtered with whichever
of the five standard filters leaves the smallest sum of bytes (read as
signed), the usual heuristic."""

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


def encode_png(rows):
    """rows: lists of (r, g, b, a) tuples, all of the same length."""
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    prev = bytes(width * 4)
    for row in rows:
        assert len(row) == width
        data = bytes(v for px in row for v in px)
        # every filter predicts from the unfiltered bytes of both rows
        kind, best = min(_filtered(data, prev),
                         key=lambda f: sum(v if v < 128 else 256 - v for v in f[1]))
        raw.append(kind)
        raw += best
        prev = data
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def write_png(path, rows):
    with open(path, "wb") as f:
        f.write(encode_png(rows))
