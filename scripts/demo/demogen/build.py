"""Puts the demo installation together as a map of relative paths to file bytes."""

import functools
import random

from . import catalogue, extras, formats, inifiles, jpeg, patterns, pdf, scenes

SEED = "tallyvane-demo-1"
VERSIONS = (15, 17)
SMALL_PICTURE = (192, 144)
LARGE_PICTURE = (400, 300)

# Information files of a particular shape, by model stem.
SPECIAL_INFORMATION = {
    "Sägewerk": "lower-case", "Ziegelei": "blanks", "Kreisverkehr": "bom",
    "Trauerweide": "sections", "Köf_II": "duplicate", "Zollhaus": "empty",
    "Haus mit Garten": "cp1252", "Villa_Grünewald": "utf8", "Lok (grün)": "utf8",
    "Startpunkt": "utf8", "Portalkran": "none",
}
UPPER_CASE_EXTENSION = {"GWAGEN_G10"}


def rng_for(*parts):
    """A generator of its own for every item, so adding an item changes no other."""
    return random.Random(SEED + ":" + "/".join(str(p) for p in parts))


class Model:
    def __init__(self, folder, stem, names, scene):
        self.folder, self.stem, self.names, self.scene = folder, stem, names, scene

    @property
    def file_name(self):
        return self.stem + (".3DM" if self.stem in UPPER_CASE_EXTENSION else ".3dm")


def expand(folder, scene, template):
    """The models one template stands for."""
    stem, *texts, expansions = template
    rng = rng_for("names", folder, stem)
    values = expansions if isinstance(expansions, list) else [""] * expansions
    count = len(values)
    places = rng.sample(catalogue.PLACES, count)
    colours = rng.sample(catalogue.COLOURS, count)
    for i in range(count):
        def fill(text, lang):
            return (text.replace("{p}", places[i]).replace("{n}", values[i])
                    .replace("{c}", colours[i][lang]))
        yield Model(folder, fill(stem, 0), tuple(fill(t, k) for k, t in enumerate(texts)),
                    scene)


def models_of(folders, version):
    """(folder, models, textures) of a resource tree; version 15 has about half of the
    models and textures of version 17, always the first of each folder."""
    for folder, scene, templates, textures in folders:
        models = [m for t in templates for m in expand(folder, scene, t)]
        if version == 15:
            models = [m for k, m in enumerate(models)
                      if k == 0 or rng_for("v15", folder, m.stem).random() < 0.55]
            textures = [t for k, t in enumerate(textures)
                        if k == 0 or rng_for("v15", folder, t[0]).random() < 0.5]
        yield folder, models, textures


def model_file(model):
    return (f"KVZ-Modell (Platzhalter der Tallyvane-Demo)\r\nModell: {model.stem}\r\n"
            f"Ordner: {model.folder}\r\n").encode("utf-8")


def texture_file(pattern, variant, *seed):
    """A texture, made when first asked for (see Demo). The seed leaves out the version,
    so both versions' copies of a texture are the same bytes, made once."""
    return lambda: _texture(pattern, variant, seed)


@functools.lru_cache(maxsize=None)
def _texture(pattern, variant, seed):
    rng = rng_for("texture", *seed)
    return formats.encode(variant, lambda size: patterns.PATTERNS[pattern](size, rng))


def catalogue_picture(scene, size, key):
    def make():
        picture = scenes.draw(scene, size[0], size[1], rng_for("scene", *key))
        return jpeg.jpeg(picture, 82)
    return make


class Demo:
    """The files of the demo by relative path. Pictures are kept as functions that make
    their bytes, so a check can look at the list of files without drawing them all."""

    def __init__(self):
        self.files = {}
        self.pictured = set()

    def add(self, path, data):
        if path in self.files:
            raise ValueError(f"two files at {path}")
        self.files[path] = data

    def add_model(self, base, model):
        where = f"{base}/{model.folder}" if model.folder else base
        self.add(f"{where}/{model.file_name}", model_file(model))
        info = inifiles.information_file(model.names, rng_for("info", model.folder, model.stem),
                                         SPECIAL_INFORMATION.get(model.stem))
        if info is not None:
            self.add(f"{where}/{model.stem}.ini", info)
        if base.endswith("/Resourcen"):
            self.add_pictures(model)

    def add_pictures(self, model):
        """Catalogue pictures for about half of the installed models, shared by all
        versions: ImgKlein and ImgGross + the folder below Resourcen + stem + .jpg."""
        key = (model.folder, model.stem)
        if key in self.pictured:
            return
        self.pictured.add(key)
        roll = rng_for("katalog", *key).random()
        if model.stem == "Startpunkt":
            roll = 0.0
        kinds = (["ImgKlein", "ImgGross"] if roll < 0.45 else ["ImgKlein"] if roll < 0.5 else
                 ["ImgGross"] if roll < 0.53 else [])
        sub = f"/{model.folder}" if model.folder else ""
        for kind in kinds:
            size = SMALL_PICTURE if kind == "ImgKlein" else LARGE_PICTURE
            self.add(f"Katalog/{kind}{sub}/{model.stem}.jpg",
                     catalogue_picture(model.scene, size, key))

    def add_tree(self, version, root, folders):
        base = f"KVZ{version}/{root}"
        for folder, models, textures in models_of(folders, version):
            for model in models:
                self.add_model(base, model)
            for name, pattern, variant in textures:
                self.add(f"{base}/{folder}/{name}",
                         texture_file(pattern, variant, root, folder, name))

    def add_version(self, version):
        top = f"KVZ{version}"
        self.add_tree(version, "Resourcen", catalogue.FOLDERS)
        self.add_tree(version, "Resourcen.unp", catalogue.UNPACKED_FOLDERS)
        start = Model("", "Startpunkt", ("Startpunkt", "Starting point", "Point de départ",
                                         "Punkt startowy"), "sign")
        self.add_model(f"{top}/Resourcen", start)
        self.add(f"{top}/Resourcen/Fehlertextur.png",
                 texture_file("stripes", "png-rgb", "Fehlertextur"))
        for path, title, lines in extras.DOCUMENTS[version]:
            self.add(f"{top}/{path}", document(title, lines, version))
        for path, text in extras.SCRIPTS[version]:
            self.add(f"{top}/{path}", text.encode("utf-8"))
        for path, data in extras.PANELS[version]:
            self.add(f"{top}/{path}", data)
        excluded = extras.EXCLUDED_TEXTURES if version == 17 else extras.EXCLUDED_TEXTURES[:4]
        for path, pattern, variant in excluded:
            self.add(f"{top}/{path}", texture_file(pattern, variant, path))
        hidden = extras.HIDDEN if version == 17 else extras.HIDDEN[:3]
        for path, kind in hidden:
            self.add(f"{top}/{path}", hidden_file(path, kind, version))
        for path, data in extras.OTHER_FILES:
            self.add(f"{top}/{path}", data)


def document(title, lines, version):
    colour = (0.2, 0.35, 0.6) if version == 17 else (0.45, 0.25, 0.2)
    return pdf.pdf(title.replace("{v}", str(version)),
                   [line.replace("{v}", str(version)) for line in lines], colour)


def hidden_file(path, kind, version):
    name = path.rsplit("/", 1)[-1]
    if kind == "model":
        folder, stem = path.rsplit("/", 1)[0], name[:-4]
        return model_file(Model(folder, stem, (), "house"))
    if kind.startswith("texture:"):
        _, pattern, variant = kind.split(":")
        return texture_file(pattern, variant, path)
    if kind == "pdf":
        return document(name, ["Diese Datei liegt in einem versteckten Ordner."], version)
    if kind == "lua":
        return b"-- versteckt\nreturn nil\n"
    return extras.panel("versteckt", 2, 2, [])


def build():
    """The whole demo: {relative path: bytes, or a function returning them}."""
    demo = Demo()
    for version in VERSIONS:
        demo.add_version(version)
    return demo.files
