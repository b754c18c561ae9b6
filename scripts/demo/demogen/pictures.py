"""Writers for PNG, BMP and TGA files from a Canvas."""

import struct
import zlib


def png(canvas, alpha=True, grey=False):
    """A PNG file: RGBA, RGB or 8-bit grey, no interlace, filter type chosen per row."""
    if grey:
        channels, colour_type = 1, 0
    elif alpha:
        channels, colour_type = 4, 6
    else:
        channels, colour_type = 3, 2
    w, h, src = canvas.width, canvas.height, canvas.data
    raw = bytearray()
    previous = bytes(w * channels)
    for y in range(h):
        row = bytearray()
        for x in range(w):
            i = (y * w + x) * 4
            if grey:
                row.append((src[i] * 77 + src[i + 1] * 150 + src[i + 2] * 29) >> 8)
            else:
                row += src[i:i + channels]
        # Filter 2 (up) for most rows, 1 (sub) for every fourth, so both kinds occur.
        if y % 4 == 3:
            filtered = bytes((row[k] - (row[k - channels] if k >= channels else 0)) & 255
                             for k in range(len(row)))
            raw.append(1)
        else:
            filtered = bytes((row[k] - previous[k]) & 255 for k in range(len(row)))
            raw.append(2)
        raw += filtered
        previous = bytes(row)

    def chunk(kind, body):
        crc = zlib.crc32(kind + body) & 0xFFFFFFFF
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)

    header = struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def bmp(canvas, bits=24):
    """A Windows bitmap, bottom-up: 24-bit BGR, 32-bit BGRA or 8-bit with a grey palette."""
    w, h, src = canvas.width, canvas.height, canvas.data
    bpp = bits // 8
    stride = (w * bpp + 3) & ~3
    palette = b""
    if bits == 8:
        palette = b"".join(bytes((v, v, v, 0)) for v in range(256))
    pixels = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            i = (y * w + x) * 4
            r, g, b, a = src[i:i + 4]
            if bits == 8:
                row.append((r * 77 + g * 150 + b * 29) >> 8)
            elif bits == 24:
                row += bytes((b, g, r))
            else:
                row += bytes((b, g, r, a))
        row += bytes(stride - len(row))
        pixels += row
    offset = 14 + 40 + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(pixels), 2835, 2835,
                       256 if bits == 8 else 0, 0)
    return file_header + info + palette + bytes(pixels)


def tga(canvas, bits=32, rle=False, top_down=False, grey=False, ident=b""):
    """A Truevision TGA: true colour 24/32-bit or 8-bit grey, raw or run-length encoded,
    stored bottom-up (the format's default) or top-down, with an optional image ID."""
    w, h, src = canvas.width, canvas.height, canvas.data
    if grey:
        bits = 8
        image_type = 11 if rle else 3
    else:
        image_type = 10 if rle else 2
    alpha_bits = 8 if bits == 32 else 0
    descriptor = alpha_bits | (0x20 if top_down else 0)
    header = struct.pack("<BBBHHBHHHHBB", len(ident), 0, image_type, 0, 0, 0, 0,
                         0, w, h, bits, descriptor)
    rows = range(h) if top_down else range(h - 1, -1, -1)
    body = bytearray()
    for y in rows:
        pixels = []
        for x in range(w):
            i = (y * w + x) * 4
            r, g, b, a = src[i:i + 4]
            if grey:
                pixels.append(bytes(((r * 77 + g * 150 + b * 29) >> 8,)))
            elif bits == 24:
                pixels.append(bytes((b, g, r)))
            else:
                pixels.append(bytes((b, g, r, a)))
        body += _rle_row(pixels) if rle else b"".join(pixels)
    footer = struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\x00"
    return header + ident + bytes(body) + footer


def _rle_row(pixels):
    """Run-length packets for one scan line (packets never cross lines)."""
    out = bytearray()
    i, n = 0, len(pixels)
    while i < n:
        run = 1
        while i + run < n and run < 128 and pixels[i + run] == pixels[i]:
            run += 1
        if run > 1:
            out.append(0x80 | (run - 1))
            out += pixels[i]
            i += run
            continue
        start = i
        while i < n and i - start < 128 and (i + 1 >= n or pixels[i + 1] != pixels[i]):
            i += 1
        out.append(i - start - 1)
        out += b"".join(pixels[start:i])
    return bytes(out)
