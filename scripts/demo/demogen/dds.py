"""DirectDraw Surface files: uncompressed and block-compressed, with or without mip
levels, six-face cube maps, and the extended (DX10) header."""

import struct

from . import blocks

# Header flags.
CAPS, HEIGHT, WIDTH, PITCH = 0x1, 0x2, 0x4, 0x8
PIXELFORMAT, MIPMAPCOUNT, LINEARSIZE = 0x1000, 0x20000, 0x80000
# Pixel-format flags.
PF_ALPHAPIXELS, PF_FOURCC, PF_RGB = 0x1, 0x4, 0x40
# Capabilities.
CAPS_COMPLEX, CAPS_TEXTURE, CAPS_MIPMAP = 0x8, 0x1000, 0x400000
CAPS2_CUBEMAP_ALL_FACES = 0x200 | 0xFC00

# The formats this writer knows: block encoder (None: uncompressed), bytes per block
# or per pixel, old-style FourCC, DXGI format number for the extended header.
FORMATS = {
    "BGRA8": (None, 4, None, 87),
    "BGR8": (None, 3, None, None),
    "RGBA8": (None, 4, None, 28),
    "BC1": (blocks.bc1, 8, b"DXT1", 71),
    "BC1A": (blocks.bc1_alpha, 8, b"DXT1", 71),
    "BC1_SRGB": (blocks.bc1, 8, None, 72),
    "BC2": (blocks.bc2, 16, b"DXT3", 74),
    "BC3": (blocks.bc3, 16, b"DXT5", 77),
    "BC4": (blocks.bc4, 8, b"ATI1", 80),
    "BC5": (blocks.bc5, 16, b"ATI2", 83),
    "BC7": (blocks.bc7, 16, None, 98),
}


def mip_chain(canvas, levels):
    """The picture and its halvings, `levels` in all (0: down to 1 x 1)."""
    chain = [canvas]
    while (levels == 0 or len(chain) < levels) and (chain[-1].width > 1 or chain[-1].height > 1):
        chain.append(chain[-1].half())
    return chain


def _surface(canvas, fmt):
    encoder, size, _, _ = FORMATS[fmt]
    w, h, src = canvas.width, canvas.height, canvas.data
    out = bytearray()
    if encoder is None:
        for y in range(h):
            for x in range(w):
                i = (y * w + x) * 4
                r, g, b, a = src[i:i + 4]
                if fmt == "BGRA8":
                    out += bytes((b, g, r, a))
                elif fmt == "BGR8":
                    out += bytes((b, g, r))
                else:
                    out += bytes((r, g, b, a))
        return bytes(out)
    for by in range(0, h, 4):
        for bx in range(0, w, 4):
            pixels = []
            for y in range(by, by + 4):
                for x in range(bx, bx + 4):
                    i = (min(y, h - 1) * w + min(x, w - 1)) * 4
                    pixels.append(tuple(src[i:i + 4]))
            out += encoder(pixels)
    return bytes(out)


def _pixel_format(fmt, dx10):
    encoder, size, fourcc, _ = FORMATS[fmt]
    if dx10:
        return struct.pack("<II4sIIIII", 32, PF_FOURCC, b"DX10", 0, 0, 0, 0, 0)
    if encoder is not None:
        return struct.pack("<II4sIIIII", 32, PF_FOURCC, fourcc, 0, 0, 0, 0, 0)
    if fmt == "BGRA8":
        return struct.pack("<II4sIIIII", 32, PF_RGB | PF_ALPHAPIXELS, b"\0\0\0\0", 32,
                           0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    if fmt == "BGR8":
        return struct.pack("<II4sIIIII", 32, PF_RGB, b"\0\0\0\0", 24, 0x00FF0000, 0x0000FF00,
                           0x000000FF, 0)
    return struct.pack("<II4sIIIII", 32, PF_RGB | PF_ALPHAPIXELS, b"\0\0\0\0", 32,
                       0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000)


def dds(faces, fmt, mips=1, dx10=False):
    """A DDS file. `faces` is one Canvas for a plain texture or six (+X, -X, +Y, -Y,
    +Z, -Z) for a cube map; `mips` is the number of levels (0: the full chain)."""
    encoder, size, fourcc, dxgi = FORMATS[fmt]
    if dx10 and dxgi is None:
        raise ValueError(f"{fmt} has no extended-header form")
    if not dx10 and encoder is not None and fourcc is None:
        raise ValueError(f"{fmt} needs the extended header")
    first = faces[0]
    chains = [mip_chain(face, mips) for face in faces]
    levels = len(chains[0])
    flags = CAPS | HEIGHT | WIDTH | PIXELFORMAT
    if encoder is None:
        flags |= PITCH
        pitch = first.width * size
    else:
        flags |= LINEARSIZE
        pitch = max(1, (first.width + 3) // 4) * max(1, (first.height + 3) // 4) * size
    caps, caps2 = CAPS_TEXTURE, 0
    if levels > 1:
        flags |= MIPMAPCOUNT
        caps |= CAPS_COMPLEX | CAPS_MIPMAP
    if len(faces) == 6:
        caps |= CAPS_COMPLEX
        caps2 = CAPS2_CUBEMAP_ALL_FACES
    header = struct.pack("<4sIIIIIII", b"DDS ", 124, flags, first.height, first.width, pitch, 0,
                         levels if levels > 1 else 0)
    header += bytes(44) + _pixel_format(fmt, dx10)
    header += struct.pack("<IIIII", caps, caps2, 0, 0, 0)
    if dx10:
        misc = 0x4 if len(faces) == 6 else 0
        header += struct.pack("<IIIII", dxgi, 3, misc, 1, 0)
    body = b"".join(_surface(level, fmt) for chain in chains for level in chain)
    return header + body
