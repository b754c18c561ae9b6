#!/usr/bin/python3
"""Makes a large synthetic simulator installation for the benchmarks.

    bench/make_installation.py DIR [--folders N] [--models N] [--textures N]

DIR/KVZ17 gets a Resourcen and a Resourcen.unp tree (about four fifths of everything in
Resourcen) with German folder and file names (umlauts included), empty .3dm files with
an .ini beside every second one, textures spread over .dds, .png, .tga and .bmp, and a
few PDF, Lua and GBS files. The same arguments always give the same tree.
"""
import argparse
import os
import random

TOP = [
    "Gleisstile", "Gleisobjekte/Gleise", "Gleisobjekte/Straßen", "Gleisobjekte/Schienen",
    "Gleisobjekte/Sonstiges", "Goods", "Immobilien", "LSElemente", "Rollmaterial", "Signale",
    "Anlagen", "Sounds", "Environment",
]
FOLDER_WORDS = [
    "Bahnhöfe", "Stellwerke", "Brücken", "Häuser", "Mühlen", "Kirchen", "Fabriken", "Höfe",
    "Straßenbahn", "Güterwagen", "Dampfloks", "Triebwagen", "Bäume", "Sträucher", "Zäune",
    "Lichtsignale", "Formsignale", "Oberleitung", "Tunnelportale", "Bahnsteige", "Ufer",
    "Kleinstadt", "Großstadt", "Dörfer", "Württemberg", "Österreich", "Schweiz", "Epoche_III",
]
FILE_WORDS = [
    "Güterschuppen", "Stellwerk", "Weiche", "Brücke", "Häuschen", "Straßenlaterne", "Zaun",
    "Mühle", "Kirche", "Scheune", "Wasserturm", "Lokschuppen", "Bahnübergang", "Prellbock",
    "Signalbrücke", "Fußgängersteg", "Bäckerei", "Gasthof", "Schrankenwärter", "Kühlwagen",
    "Kesselwagen", "Tender", "Laterne", "Bänke", "Fahrleitungsmast", "Böschung", "Felsen",
]
AUTHORS = ["AH1", "JS2", "MM1", "RK3", "ÖBB", "DB", "SBB"]
TEXTURE_EXTENSIONS = [(".dds", 50), (".png", 25), (".tga", 15), (".bmp", 10)]


def touch(path):
    os.close(os.open(path, os.O_CREAT | os.O_WRONLY, 0o644))


def file_name(rng):
    return "{}_{}_{:02d}{}".format(rng.choice(FILE_WORDS), rng.choice(AUTHORS),
                                   rng.randrange(100), rng.choice(["", "_alt", "_neu", "_groß"]))


def make_folders(rng, count):
    """Folder paths relative to a scan root, parents before children."""
    folders = []
    for top in TOP:
        folders.append(top)
    while len(folders) < count:
        parent = rng.choice(folders)
        if parent.count("/") >= 6:
            continue
        child = "{}/{}_{}".format(parent, rng.choice(FOLDER_WORDS), rng.randrange(1000))
        folders.append(child)
    return sorted(set(folders))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    parser.add_argument("--folders", type=int, default=20000)
    parser.add_argument("--models", type=int, default=200000)
    parser.add_argument("--textures", type=int, default=400000)
    args = parser.parse_args()

    rng = random.Random(17)
    base = os.path.join(args.dir, "KVZ17")
    roots = {"Resourcen": args.folders * 4 // 5, "Resourcen.unp": args.folders // 5}
    folders = []
    for root, count in roots.items():
        for folder in make_folders(rng, count):
            path = os.path.join(base, root, folder)
            os.makedirs(path, exist_ok=True)
            folders.append(path)

    weights = [w for _, w in TEXTURE_EXTENSIONS]
    extensions = [e for e, _ in TEXTURE_EXTENSIONS]
    models = textures = 0
    while models < args.models:
        folder = rng.choice(folders)
        for _ in range(min(args.models - models, rng.randrange(1, 21))):
            stem = file_name(rng)
            touch(os.path.join(folder, stem + ".3dm"))
            if rng.random() < 0.5:
                touch(os.path.join(folder, stem + ".ini"))
            models += 1
    while textures < args.textures:
        folder = rng.choice(folders)
        for _ in range(min(args.textures - textures, rng.randrange(1, 41))):
            ext = rng.choices(extensions, weights)[0]
            touch(os.path.join(folder, file_name(rng) + ext))
            textures += 1
    others = {".pdf": 1000, ".lua": 500, ".gbs": 200}
    doc_folders = [base, os.path.join(base, "Doku"), os.path.join(base, "Skripte")] + folders[:50]
    for ext, count in others.items():
        for i in range(count):
            folder = rng.choice(doc_folders)
            os.makedirs(folder, exist_ok=True)
            touch(os.path.join(folder, "{}_{}{}".format(rng.choice(FILE_WORDS), i, ext)))
    print("{}: {} folders, {} models, {} textures".format(base, len(folders), models, textures))


if __name__ == "__main__":
    main()
