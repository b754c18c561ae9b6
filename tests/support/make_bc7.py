#!/usr/bin/python3
"""Writes a BC7 test picture into a folder: source.tga (a 32-bit TGA of the picture) and
bc7.dds (the same picture through the demo generator's BC7 encoder, DX10 header).

    make_bc7.py FOLDER
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts", "demo"))

from demogen import dds, pictures  # noqa: E402
from demogen.raster import Canvas  # noqa: E402


def ramp(width, height):
    """Colour and alpha ramps along the diagonal: within a block the colours lie on one
    line, which a single-subset block can hold closely."""
    def colour(x, y):
        t = (x + y) * 255 // (width + height - 2)
        return (t, 255 - t, t // 2, 255 - t // 3)
    canvas = Canvas(width, height)
    canvas.fill_fn(colour)
    return canvas


def main():
    folder = sys.argv[1]
    canvas = ramp(18, 10)  # partial blocks at the right and bottom edges
    with open(os.path.join(folder, "source.tga"), "wb") as out:
        out.write(pictures.tga(canvas, 32, top_down=True))
    with open(os.path.join(folder, "bc7.dds"), "wb") as out:
        out.write(dds.dds([canvas], "BC7", dx10=True))


if __name__ == "__main__":
    main()
