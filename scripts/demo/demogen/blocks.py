"""Block-compression encoders (BC1 to BC5, BC7 mode 6) for 4 x 4 pixel blocks.

Each encoder takes a list of 16 (r, g, b, a) tuples in row order and returns the
block's bytes. Endpoints come from the extremes along the block's main colour axis;
the encoders aim at plausible pictures, not at the best possible quality.
"""

import operator
import struct


def _axis_extremes(pixels, channels):
    """The two pixels farthest apart along the block's principal axis."""
    n = len(pixels)
    planes = [[p[c] for p in pixels] for c in range(channels)]
    centred = [[v - sum(plane) / n for v in plane] for plane in planes]
    cov = [[sum(map(operator.mul, centred[i], centred[j])) for j in range(channels)]
           for i in range(channels)]
    axis = [1.0] * channels
    for _ in range(8):
        nxt = [sum(map(operator.mul, cov[i], axis)) for i in range(channels)]
        norm = max(abs(v) for v in nxt)
        if norm < 1e-9:
            break
        axis = [v / norm for v in nxt]
    proj = [sum(map(operator.mul, values, axis)) for values in zip(*centred)]
    lo = min(range(n), key=proj.__getitem__)
    hi = max(range(n), key=proj.__getitem__)
    return pixels[hi], pixels[lo]


def _to565(c):
    return ((c[0] * 31 + 127) // 255) << 11 | ((c[1] * 63 + 127) // 255) << 5 | \
        ((c[2] * 31 + 127) // 255)


def _from565(v):
    r, g, b = (v >> 11) & 31, (v >> 5) & 63, v & 31
    return ((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2))


def _nearest(colour, palette, channels=3):
    best, best_d = 0, None
    for k, p in enumerate(palette):
        if p is None:
            continue
        d = sum((colour[c] - p[c]) ** 2 for c in range(channels))
        if best_d is None or d < best_d:
            best, best_d = k, d
    return best


def colour_block(pixels, punch_through=False):
    """A BC1 colour block; with punch_through, pixels of alpha below 128 become
    transparent (the three-colour mode)."""
    opaque = [p for p in pixels if not punch_through or p[3] >= 128]
    if not opaque:
        return struct.pack("<HHI", 0, 0xFFFF, 0xFFFFFFFF)
    a, b = _axis_extremes(opaque, 3)
    c0, c1 = _to565(a), _to565(b)
    if punch_through:
        if c0 > c1:
            c0, c1 = c1, c0
        e0, e1 = _from565(c0), _from565(c1)
        palette = [e0, e1, tuple((x + y) // 2 for x, y in zip(e0, e1)), None]
    else:
        if c0 < c1:
            c0, c1 = c1, c0
        if c0 == c1:
            return struct.pack("<HHI", c0, c1, 0)
        e0, e1 = _from565(c0), _from565(c1)
        palette = [e0, e1, tuple((2 * x + y) // 3 for x, y in zip(e0, e1)),
                   tuple((x + 2 * y) // 3 for x, y in zip(e0, e1))]
    bits = 0
    for k, p in enumerate(pixels):
        index = 3 if punch_through and p[3] < 128 else _nearest(p, palette)
        bits |= index << (2 * k)
    return struct.pack("<HHI", c0, c1, bits)


def single_channel_block(values):
    """A BC4 block (also the alpha block of BC3) for 16 values 0..255, eight-value mode."""
    hi, lo = max(values), min(values)
    if hi == lo:
        return bytes((hi, lo)) + bytes(6)
    bits = 0
    for k, v in enumerate(values):
        t = round((hi - v) * 7 / (hi - lo))
        index = 0 if t == 0 else 1 if t == 7 else t + 1
        bits |= index << (3 * k)
    return bytes((hi, lo)) + bits.to_bytes(6, "little")


def bc1(pixels):
    return colour_block(pixels)


def bc1_alpha(pixels):
    return colour_block(pixels, punch_through=True)


def bc2(pixels):
    bits = 0
    for k, p in enumerate(pixels):
        bits |= ((p[3] * 15 + 127) // 255) << (4 * k)
    return bits.to_bytes(8, "little") + colour_block(pixels)


def bc3(pixels):
    return single_channel_block([p[3] for p in pixels]) + colour_block(pixels)


def bc4(pixels):
    return single_channel_block([p[0] for p in pixels])


def bc5(pixels):
    return single_channel_block([p[0] for p in pixels]) + \
        single_channel_block([p[1] for p in pixels])


_BC7_WEIGHTS = (0, 4, 9, 13, 17, 21, 26, 30, 34, 38, 43, 47, 51, 55, 60, 64)


def _bc7_endpoint(colour):
    """Seven bits a channel plus one shared bit, chosen for the least error."""
    best = None
    for p in (0, 1):
        q = [min(127, max(0, (c - p + 1) // 2)) for c in colour]
        err = sum((c - ((v << 1) | p)) ** 2 for c, v in zip(colour, q))
        if best is None or err < best[0]:
            best = (err, q, p)
    return best[1], best[2]


def bc7(pixels):
    """A BC7 block in mode 6: one subset, RGBA endpoints of 7 bits plus a p-bit each,
    four-bit indices."""
    a, b = _axis_extremes(pixels, 4)
    (q0, p0), (q1, p1) = _bc7_endpoint(a), _bc7_endpoint(b)
    e0 = [(v << 1) | p0 for v in q0]
    e1 = [(v << 1) | p1 for v in q1]
    palette = [tuple(((64 - w) * x + w * y + 32) >> 6 for x, y in zip(e0, e1))
               for w in _BC7_WEIGHTS]
    indices = [_nearest(p, palette, 4) for p in pixels]
    if indices[0] >= 8:
        q0, q1, p0, p1 = q1, q0, p1, p0
        indices = [15 - i for i in indices]
    bits, pos = 1 << 6, 7
    for c in range(4):
        for q in (q0, q1):
            bits |= q[c] << pos
            pos += 7
    bits |= p0 << pos | p1 << (pos + 1)
    pos += 2
    for k, i in enumerate(indices):
        width = 3 if k == 0 else 4
        bits |= i << pos
        pos += width
    return bits.to_bytes(16, "little")
