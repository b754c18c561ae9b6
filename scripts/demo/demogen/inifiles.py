"""Model information files: section "FileInfo" with the display names, the author and
the icon number, in UTF-8 or in the Windows Western code page, in the shapes found
among hand-written files (missing keys, other letter case, blanks, extra sections)."""

AUTHORS_UTF8 = [
    "Jörg Blümel", "Käthe Sömmer", "Björn Grünwald", "François Lefèvre", "Paweł Żmuda",
    "Małgorzata Wiśniewska", "Renée Dubois", "Jürgen Öztürk", "Anneliese Weiß",
]
# Names that the Western code page can hold.
AUTHORS_CP1252 = [
    "Jörg Blümel", "Käthe Sömmer", "Björn Grünwald", "François Lefèvre", "Renée Dubois",
    "Günther Straßer", "Åsa Lindqvist",
]

# Polish letters outside the Western code page, spelt without their marks.
_POLISH_PLAIN = str.maketrans("ąćęłńśźżĄĆĘŁŃŚŹŻ", "acelnszzACELNSZZ")


def _lines(pairs, section="FileInfo"):
    out = [f"[{section}]"]
    out += [f"{key}={value}" for key, value in pairs]
    return out


def information_file(names, rng, special=None):
    """The bytes of a model's information file, or None when the model has none.

    names: (German, English, French, Polish). special: one of the shapes below,
    or None for a shape picked by rng.
    """
    ger, eng, fra, pol = names
    roll = rng.random()
    shape = special or ("utf8" if roll < 0.5 else "utf8-partial" if roll < 0.62 else
                        "cp1252" if roll < 0.8 else "none")
    if shape == "none":
        return None
    if shape == "empty":
        return b""
    encoding = "cp1252" if shape == "cp1252" else "utf-8"
    author = rng.choice(AUTHORS_CP1252 if encoding == "cp1252" else AUTHORS_UTF8)
    if encoding == "cp1252":
        pol = pol.translate(_POLISH_PLAIN)
        fra = fra.replace("œ", "oe").replace("«", '"').replace("»", '"')
        ger = ger.replace("„", '"').replace("“", '"')
    icon_roll = rng.random()
    if icon_roll < 0.65:
        icon = str(rng.randint(0, 154))
    elif icon_roll < 0.75:
        icon = f"0x{rng.randint(0, 154):X}"
    elif icon_roll < 0.8:
        icon = rng.choice(("keins", "200", "-1", " 12 "))
    else:
        icon = None
    pairs = [("Name_GER", ger), ("Name_ENG", eng), ("Name_FRA", fra), ("Name_POL", pol),
             ("Creator_Model", author)]
    if icon is not None:
        pairs.append(("Icon", icon))
    if shape == "utf8-partial":
        drop = rng.choice((("Name_FRA",), ("Name_POL", "Icon"), ("Name_FRA", "Name_POL"),
                           ("Creator_Model",)))
        pairs = [p for p in pairs if p[0] not in drop]
    lines = _lines(pairs)
    if rng.random() < 0.4:
        lines += [f"Version=1.{rng.randint(0, 9)}{rng.randint(0, 9)}",
                  f"Datum={rng.randint(2009, 2024)}-{rng.randint(1, 12):02d}-"
                  f"{rng.randint(1, 28):02d}"]
    if shape == "lower-case":
        lines = ["[fileinfo]"] + [f"{k.lower()}={v}" for k, v in pairs]
    elif shape == "blanks":
        lines = ["[FileInfo]"] + [f"  {k} = {v}  " for k, v in pairs]
    elif shape == "bom":
        lines = ["; Modellinformationen, gespeichert mit Byte-Order-Mark"] + lines
    elif shape == "sections":
        lines = (["[Allgemein]", "Name_GER=Falscher Abschnitt", "Icon=1", ""] + lines +
                 ["", "[Texturen]", "Anzahl=3"])
    elif shape == "duplicate":
        lines = lines[:2] + [f"Name_GER={ger} (zweiter Eintrag)"] + lines[2:]
    newline = "\n" if rng.random() < 0.2 else "\r\n"
    text = newline.join(lines) + newline
    data = text.encode(encoding)
    return b"\xef\xbb\xbf" + data if shape == "bom" else data
