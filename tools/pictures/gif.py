"""GIF output: colour reduction by median cut and a GIF89a writer with its
own LZW coder."""

import struct

def median_cut(histogram, count):
    """Reduce a {rgb: pixels} histogram to at most count colours."""
    boxes = [sorted(histogram.items())]

    def widest(box):
        spans = [max(c[0][i] for c in box) - min(c[0][i] for c in box)
                 for i in range(3)]
        channel = max(range(3), key=lambda i: spans[i])
        return channel, spans[channel]

    while len(boxes) < count:
        best, best_score = None, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            channel, span = widest(box)
            score = span * sum(n for _, n in box)
            if score > best_score:
                best, best_score = (i, channel), score
        if best is None:
            break
        i, channel = best
        box = sorted(boxes[i], key=lambda c: (c[0][channel], c[0]))
        total, running, cut = sum(n for _, n in box), 0, 1
        for j, (_, n) in enumerate(box[:-1]):
            running += n
            cut = j + 1
            if running * 2 >= total:
                break
        boxes[i:i + 1] = [box[:cut], box[cut:]]

    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(round(sum(c[k] * n for c, n in box) / total)
                             for k in range(3)))
    return sorted(set(palette), key=lambda c: (0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2], c))


def nearest(palette, colour):
    r, g, b = colour
    return min(range(len(palette)),
               key=lambda i: 3 * (palette[i][0] - r) ** 2 + 4 * (palette[i][1] - g) ** 2
               + 2 * (palette[i][2] - b) ** 2)


def lzw_encode(indices, min_code_size):
    """Variable-length GIF LZW: starts with a clear code, widens codes as the
    table grows (up to 12 bits), clears again when the table is full and
    finishes with the end code. Bits are packed least significant first."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, acc, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    table, next_code, size = {}, end + 1, min_code_size + 1
    emit(clear, size)
    prefix = indices[0]
    for k in indices[1:]:
        code = table.get((prefix, k))
        if code is not None:
            prefix = code
            continue
        emit(prefix, size)
        if next_code == 4096:
            emit(clear, size)
            table, next_code, size = {}, end + 1, min_code_size + 1
        else:
            table[(prefix, k)] = next_code
            next_code += 1
            # the decoder learns each code one step later, so widen only
            # once a code that needs the extra bit has really been assigned
            if next_code > (1 << size) and size < 12:
                size += 1
        prefix = k
    emit(prefix, size)
    emit(end, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    chunks = [bytes([len(data[i:i + 255])]) + data[i:i + 255]
              for i in range(0, len(data), 255)]
    return b"".join(chunks) + b"\x00"


def write_gif(path, palette, rows, transparent):
    height, width = len(rows), len(rows[0])
    bits = (len(palette) - 1).bit_length()             # 128 colours -> 7
    assert len(palette) == 1 << bits
    flat = [i for row in rows for i in row]
    data = b"GIF89a"
    # logical screen: global table present, 8-bit colour resolution
    data += struct.pack("<HHBBB", width, height,
                        0x80 | 0x70 | (bits - 1), transparent, 0)
    data += b"".join(bytes(c) for c in palette)
    # graphic control extension: no delay, transparent index on
    data += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x01, 0, transparent, 0)
    data += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
    data += bytes([bits]) + sub_blocks(lzw_encode(flat, bits))
    data += b"\x3B"
    with open(path, "wb") as f:
        f.write(data)
