"""ICO / CUR writer (Windows DIB with colour bits followed by an AND mask)."""

import struct

def pack_row(values, bits):
    """Pack palette indices (or mask bits) most significant first and pad
    the row to a multiple of four bytes."""
    acc, count = 0, 0
    for v in values:
        acc = (acc << bits) | v
        count += bits
    nbytes = (count + 7) // 8
    acc <<= nbytes * 8 - count
    row = acc.to_bytes(nbytes, "big")
    return row + b"\x00" * (-len(row) % 4)


def dib(pixels, palette, bits):
    """One icon image: header, palette, colour bits, AND mask, rows stored
    bottom-up. Transparent pixels get colour 0 and a set mask bit."""
    height, width = len(pixels), len(pixels[0])
    colour = b"".join(pack_row([p or 0 for p in row], bits)
                      for row in reversed(pixels))
    mask = b"".join(pack_row([1 if p is None else 0 for p in row], 1)
                    for row in reversed(pixels))
    # the height counts colour bits and mask together, hence doubled
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + table + colour + mask


def write_icon_file(path, kind, images):
    """kind 1 = icon, 2 = cursor. images: (width, height, colours, field_a,
    field_b, data); the two fields are planes/bit count for icons and the
    hot spot x/y for cursors."""
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    blobs = []
    for width, height, colours, field_a, field_b, data in images:
        out += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0,
                           field_a, field_b, len(data), offset)
        offset += len(data)
        blobs.append(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))
