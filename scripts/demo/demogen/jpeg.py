"""A baseline JPEG encoder: YCbCr with 2 x 2 chroma subsampling, the usual quality
scaling of the example quantisation tables, and Huffman tables built for each
picture (two passes), so no code tables need to be carried along."""

import math
import struct

_ZIGZAG = [
    0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27,
    20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58,
    59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63
]

# The example tables of the JPEG standard, natural (row) order.
_LUMA = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69,
    56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104,
    113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99
]
_CHROMA = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99,
    99, 47, 66, 99, 99, 99, 99, 99, 99
] + [99] * 32

# Scale factors of the fast transform below, folded into the quantisation divisors.
_AAN = [1.0] + [math.cos(k * math.pi / 16) * math.sqrt(2) for k in range(1, 8)]


def _scaled(table, quality):
    scale = 5000 // quality if quality < 50 else 200 - 2 * quality
    return [min(255, max(1, (t * scale + 50) // 100)) for t in table]


def _divisors(table):
    """Per zigzag position: (column, row, divisor) for the unscaled transform output."""
    out = []
    for k in range(64):
        n = _ZIGZAG[k]
        v, u = divmod(n, 8)
        out.append((u, v, table[n] * _AAN[u] * _AAN[v] * 8))
    return out


def _fdct8(d0, d1, d2, d3, d4, d5, d6, d7):
    """One-dimensional 8-point DCT by the Arai-Agui-Nakajima factorisation (outputs
    scaled by the factors in _AAN)."""
    t0, t7, t1, t6 = d0 + d7, d0 - d7, d1 + d6, d1 - d6
    t2, t5, t3, t4 = d2 + d5, d2 - d5, d3 + d4, d3 - d4
    t10, t13, t11, t12 = t0 + t3, t0 - t3, t1 + t2, t1 - t2
    z1 = (t12 + t13) * 0.707106781186548
    t10o, t11o, t12o = t4 + t5, t5 + t6, t6 + t7
    z5 = (t10o - t12o) * 0.382683432365090
    z2 = 0.541196100146197 * t10o + z5
    z4 = 1.306562964876377 * t12o + z5
    z3 = t11o * 0.707106781186548
    z11, z13 = t7 + z3, t7 - z3
    return (t10 + t11, z11 + z4, t13 + z1, z13 - z2, t10 - t11, z13 + z2, t13 - z1, z11 - z4)


def _dct(block):
    """Two-dimensional transform of 64 level-shifted samples: result[u][v] for
    column frequency u and row frequency v."""
    rows = [_fdct8(*block[k:k + 8]) for k in range(0, 64, 8)]
    return [_fdct8(*column) for column in zip(*rows)]


def _category(value):
    return 0 if value == 0 else abs(value).bit_length()


def _bits_of(value, size):
    return value if value >= 0 else value + (1 << size) - 1


def _huffman_table(freq):
    """Code lengths limited to 16 bits by the method of the standard's annex K:
    returns (counts per length 1..16, symbols in code order)."""
    freq = list(freq) + [1]  # a reserved symbol keeps any code from being all ones
    if not any(freq[:-1]):
        freq[0] = 1
    n = len(freq)
    size = [0] * n
    others = [-1] * n
    while True:
        live = [i for i in range(n) if freq[i] > 0]
        if len(live) < 2:
            break
        v1 = min(live, key=lambda i: (freq[i], -i))
        v2 = min((i for i in live if i != v1), key=lambda i: (freq[i], -i))
        freq[v1] += freq[v2]
        freq[v2] = 0
        size[v1] += 1
        while others[v1] != -1:
            v1 = others[v1]
            size[v1] += 1
        others[v1] = v2
        size[v2] += 1
        while others[v2] != -1:
            v2 = others[v2]
            size[v2] += 1
    bits = [0] * 33
    for s in size:
        if s:
            bits[s] += 1
    for i in range(32, 16, -1):
        while bits[i] > 0:
            j = i - 2
            while bits[j] == 0:
                j -= 1
            bits[i] -= 2
            bits[i - 1] += 1
            bits[j + 1] += 2
            bits[j] -= 1
    i = 16
    while bits[i] == 0:
        i -= 1
    bits[i] -= 1
    symbols = sorted((i for i in range(n - 1) if size[i]), key=lambda i: (size[i], i))
    return bits[1:17], symbols


def _codes(counts, symbols):
    table, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            table[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return table


class _BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def write(self, value, length):
        self.acc = (self.acc << length) | (value & ((1 << length) - 1))
        self.count += length
        while self.count >= 8:
            self.count -= 8
            byte = (self.acc >> self.count) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)
        self.acc &= (1 << self.count) - 1

    def flush(self):
        if self.count:
            self.write((1 << (8 - self.count)) - 1, 8 - self.count)


def _planes(canvas):
    """Y, Cb, Cr planes padded to whole 16 x 16 units, and the chroma planes halved."""
    w, h, src = canvas.width, canvas.height, canvas.data
    pw, ph = (w + 15) // 16 * 16, (h + 15) // 16 * 16
    y_plane, cb_plane, cr_plane = [], [], []
    for y in range(ph):
        row = src[min(y, h - 1) * w * 4:(min(y, h - 1) + 1) * w * 4]
        r, g, b = list(row[0::4]), list(row[1::4]), list(row[2::4])
        pad = pw - w
        r, g, b = r + r[-1:] * pad, g + g[-1:] * pad, b + b[-1:] * pad
        y_plane += [0.299 * R + 0.587 * G + 0.114 * B - 128 for R, G, B in zip(r, g, b)]
        cb_plane += [-0.168736 * R - 0.331264 * G + 0.5 * B for R, G, B in zip(r, g, b)]
        cr_plane += [0.5 * R - 0.418688 * G - 0.081312 * B for R, G, B in zip(r, g, b)]
    cw, ch = pw // 2, ph // 2

    def halve(plane):
        out = []
        for y in range(ch):
            top = plane[2 * y * pw:(2 * y + 1) * pw]
            low = plane[(2 * y + 1) * pw:(2 * y + 2) * pw]
            out += [(a + b + c + d) / 4 for a, b, c, d in
                    zip(top[0::2], top[1::2], low[0::2], low[1::2])]
        return out

    return (y_plane, pw), (halve(cb_plane), cw), (halve(cr_plane), cw), pw // 16, ph // 16


def _block(plane, stride, bx, by):
    return [plane[(by + y) * stride + bx + x] for y in range(8) for x in range(8)]


def jpeg(canvas, quality=85):
    """A baseline JPEG file of the canvas (alpha ignored)."""
    qtables = [_scaled(_LUMA, quality), _scaled(_CHROMA, quality)]
    divisors = [_divisors(qtables[0]), _divisors(qtables[1])]
    (yp, ys), (cbp, cs), (crp, _), mx, my = _planes(canvas)
    # First pass: quantised coefficients as (table, dc category, dc bits, [ac symbols]).
    units = []
    predictors = [0, 0, 0]
    for uy in range(my):
        for ux in range(mx):
            blocks = [(0, yp, ys, ux * 16 + dx, uy * 16 + dy) for dy in (0, 8) for dx in (0, 8)]
            blocks += [(1, cbp, cs, ux * 8, uy * 8), (2, crp, cs, ux * 8, uy * 8)]
            for comp, plane, stride, bx, by in blocks:
                coeffs = _dct(_block(plane, stride, bx, by))
                zz = [round(coeffs[u][v] / d) for u, v, d in divisors[0 if comp == 0 else 1]]
                diff = zz[0] - predictors[comp]
                predictors[comp] = zz[0]
                ac, run = [], 0
                for k in range(1, 64):
                    v = zz[k]
                    if v == 0:
                        run += 1
                        continue
                    while run > 15:
                        ac.append((0xF0, 0, 0))
                        run -= 16
                    size = _category(v)
                    ac.append(((run << 4) | size, _bits_of(v, size), size))
                    run = 0
                if run:
                    ac.append((0x00, 0, 0))
                units.append((0 if comp == 0 else 1, diff, ac))
    freq = [[[0] * 256 for _ in range(2)] for _ in range(2)]  # [dc/ac][table]
    for table, diff, ac in units:
        freq[0][table][_category(diff)] += 1
        for symbol, _, _ in ac:
            freq[1][table][symbol] += 1
    specs = [[_huffman_table(freq[c][t]) for t in range(2)] for c in range(2)]
    codes = [[_codes(*specs[c][t]) for t in range(2)] for c in range(2)]
    # Second pass: the entropy-coded data.
    bw = _BitWriter()
    for table, diff, ac in units:
        size = _category(diff)
        bw.write(*codes[0][table][size])
        if size:
            bw.write(_bits_of(diff, size), size)
        for symbol, value, size in ac:
            bw.write(*codes[1][table][symbol])
            if size:
                bw.write(value, size)
    bw.flush()

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    out = b"\xff\xd8"
    out += segment(0xE0, b"JFIF\0\x01\x01\x00" + struct.pack(">HH", 1, 1) + b"\0\0")
    for t in range(2):
        out += segment(0xDB, bytes((t,)) + bytes(qtables[t][_ZIGZAG[k]] for k in range(64)))
    out += segment(0xC0, struct.pack(">BHHB", 8, canvas.height, canvas.width, 3) +
                   bytes((1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1)))
    for c in range(2):
        for t in range(2):
            counts, symbols = specs[c][t]
            out += segment(0xC4, bytes(((c << 4) | t,)) + bytes(counts) + bytes(symbols))
    out += segment(0xDA, bytes((3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0)))
    return out + bytes(bw.out) + b"\xff\xd9"
