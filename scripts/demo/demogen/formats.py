"""Texture format variants: a short name for every file layout the demo carries,
with the picture size used for it."""

from . import dds, pictures

# name: (extension, picture size, writer taking a list of canvases)
VARIANTS = {
    "dds-bgra8": (".dds", 64, lambda f: dds.dds(f, "BGRA8")),
    "dds-bgra8-mips": (".dds", 64, lambda f: dds.dds(f, "BGRA8", mips=0)),
    "dds-bgr8": (".dds", 64, lambda f: dds.dds(f, "BGR8")),
    "dds-bc1": (".dds", 128, lambda f: dds.dds(f, "BC1")),
    "dds-bc1-mips": (".dds", 128, lambda f: dds.dds(f, "BC1", mips=0)),
    "dds-bc1-256": (".dds", 256, lambda f: dds.dds(f, "BC1", mips=0)),
    "dds-bc1a": (".dds", 128, lambda f: dds.dds(f, "BC1A", mips=0)),
    "dds-bc1-cube": (".dds", 64, lambda f: dds.dds(f, "BC1", mips=0)),
    "dds-bc2": (".dds", 128, lambda f: dds.dds(f, "BC2")),
    "dds-bc3": (".dds", 128, lambda f: dds.dds(f, "BC3")),
    "dds-bc3-mips": (".dds", 128, lambda f: dds.dds(f, "BC3", mips=0)),
    "dds-ati2": (".dds", 128, lambda f: dds.dds(f, "BC5")),
    "dds10-bc1-srgb": (".dds", 128, lambda f: dds.dds(f, "BC1_SRGB", mips=0, dx10=True)),
    "dds10-rgba8": (".dds", 64, lambda f: dds.dds(f, "RGBA8", dx10=True)),
    "dds10-bgra8": (".dds", 64, lambda f: dds.dds(f, "BGRA8", mips=0, dx10=True)),
    "dds10-bc3": (".dds", 128, lambda f: dds.dds(f, "BC3", dx10=True)),
    "dds10-bc4": (".dds", 128, lambda f: dds.dds(f, "BC4", mips=0, dx10=True)),
    "dds10-bc5": (".dds", 128, lambda f: dds.dds(f, "BC5", dx10=True)),
    "dds10-bc7": (".dds", 128, lambda f: dds.dds(f, "BC7", mips=0, dx10=True)),
    "tga-24": (".tga", 64, lambda f: pictures.tga(f[0], 24)),
    "tga-32": (".tga", 64, lambda f: pictures.tga(f[0], 32)),
    "tga-32-top": (".tga", 64, lambda f: pictures.tga(f[0], 32, top_down=True)),
    "tga-24-rle": (".tga", 96, lambda f: pictures.tga(f[0], 24, rle=True, ident=b"KVZ")),
    "tga-32-rle": (".tga", 96, lambda f: pictures.tga(f[0], 32, rle=True)),
    "tga-24-rle-top": (".tga", 96, lambda f: pictures.tga(f[0], 24, rle=True, top_down=True)),
    "tga-grey": (".tga", 64, lambda f: pictures.tga(f[0], grey=True)),
    "png-rgb": (".png", 128, lambda f: pictures.png(f[0], alpha=False)),
    "png-rgba": (".png", 128, lambda f: pictures.png(f[0])),
    "png-grey": (".png", 128, lambda f: pictures.png(f[0], grey=True)),
    "bmp-24": (".bmp", 64, lambda f: pictures.bmp(f[0], 24)),
    "bmp-32": (".bmp", 64, lambda f: pictures.bmp(f[0], 32)),
    "bmp-8": (".bmp", 128, lambda f: pictures.bmp(f[0], 8)),
}


def encode(variant, make_picture):
    """The file bytes of a texture; make_picture(size) draws one face."""
    extension, size, writer = VARIANTS[variant]
    faces = 6 if variant.endswith("-cube") else 1
    return writer([make_picture(size) for _ in range(faces)])
