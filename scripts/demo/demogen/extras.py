"""Everything in the demo installation besides the model folders: manuals and other
PDF documents, Lua scripts, track-panel (GBS) files, hidden files and folders, folders
whose textures the texture list leaves out, and files of other kinds."""

# (path inside the version folder, title, lines); "{v}" is the version number.
DOCUMENTS = {
    15: [
        ("Dokumentation/Handbuch_KVZ15.pdf", "KVZ {v} – Handbuch",
         ["Willkommen bei KVZ {v}.", "Kapitel 1: Gleise verlegen und Züge aufgleisen.",
          "Kapitel 2: Signale, Weichen und Fahrstraßen."]),
        ("Dokumentation/Schnellstart.pdf", "Schnellstart",
         ["In fünf Schritten zur ersten Anlage.", "Öffnen Sie das Beispiel „Rundkurs“."]),
        ("Resourcen/Doc/Modellübersicht.pdf", "Modellübersicht KVZ {v}",
         ["Alle mitgelieferten Modelle nach Kategorien.", "Güter, Immobilien, Rollmaterial."]),
        ("Anlagen/Beispiele/Rundkurs_Beschreibung.pdf", "Beispielanlage Rundkurs",
         ["Ein einfacher Rundkurs mit Bahnhof und Abstellgleis."]),
    ],
    17: [
        ("Dokumentation/Handbuch_KVZ17.pdf", "KVZ {v} – Handbuch",
         ["Willkommen bei KVZ {v}.", "Kapitel 1: Gleise verlegen und Züge aufgleisen.",
          "Kapitel 2: Signale, Weichen und Fahrstraßen.", "Kapitel 3: Skripte in Lua."]),
        ("Dokumentation/Schnellstart.pdf", "Schnellstart",
         ["In fünf Schritten zur ersten Anlage.", "Öffnen Sie das Beispiel „Rundkurs“."]),
        ("Dokumentation/Tastenkürzel Übersicht.pdf", "Tastenkürzel",
         ["F1 Hilfe – F5 Ansicht wechseln – Strg+S Speichern."]),
        ("Dokumentation/Lua/Lua-Referenz.pdf", "Lua-Referenz",
         ["Funktionen für Signale, Weichen und Fahrzeuge.", "Beispiele im Ordner LUA."]),
        ("Resourcen/Doc/Modellübersicht.pdf", "Modellübersicht KVZ {v}",
         ["Alle mitgelieferten Modelle nach Kategorien.", "Güter, Immobilien, Rollmaterial."]),
        ("Resourcen/Rollmaterial/Schiene/Dampfloks/BR_01_Betriebsanleitung.pdf",
         "Dampflok BR 01 – Betriebsanleitung",
         ["Höchstgeschwindigkeit 130 km/h.", "Steuerung über Regler und Steuerbock."]),
        ("Resourcen/Gleisstile/Gleise/Gleisstile_Liste.PDF", "Gleisstile",
         ["Schotterbett A bis D, Betonschwellen, Schmalspur 750 mm."]),
        ("Resourcen.unp/Immobilien/Eigene/Bauanleitung_Stellwerk.pdf",
         "Bauanleitung: Stellwerk (Nachbau)", ["Maßstab 1:87, Bauzeit etwa zwei Abende."]),
        ("Anlagen/Beispiele/Rundkurs_Beschreibung.pdf", "Beispielanlage Rundkurs",
         ["Ein einfacher Rundkurs mit Bahnhof und Abstellgleis.",
          "Neu in KVZ {v}: Straßenbahn und Hafen."]),
    ],
}

_LUA_SIGNALS = """-- Signalsteuerung für Blockstrecken
-- Schaltet ein Signal auf Halt, sobald der folgende Abschnitt belegt ist.

local Signalsteuerung = {}

local abschnitte = {}

function Signalsteuerung.melde(abschnitt, belegt)
  abschnitte[abschnitt] = belegt
end

function Signalsteuerung.stellung(abschnitt)
  if abschnitte[abschnitt + 1] then
    return "Halt"
  end
  return "Fahrt"
end

return Signalsteuerung
"""

_LUA_TIMETABLE = """-- Fahrplan: Abfahrtszeiten je Gleis (Minuten nach der vollen Stunde)
local Fahrplan = {
  ["Gleis 1"] = { 5, 35 },
  ["Gleis 2"] = { 12, 42 },
  ["Güterzug"] = { 50 },
}

function Fahrplan.naechste(gleis, minute)
  for _, m in ipairs(Fahrplan[gleis] or {}) do
    if m >= minute then
      return m
    end
  end
  return nil
end

return Fahrplan
"""

_LUA_MAIN = """-- Hauptskript der Anlage „{name}“
-- Wird in jedem Takt aufgerufen; zählt die Takte und ruft die Module auf.

local takte = 0

function Takt()
  takte = takte + 1
  if takte % 5 == 0 then
    print("Anlage {name}: " .. takte .. " Takte")
  end
  return 1
end
"""

SCRIPTS = {
    15: [
        ("LUA/Hauptskript.lua", _LUA_MAIN.replace("{name}", "Rundkurs")),
        ("LUA/Bibliothek/Signalsteuerung.lua", _LUA_SIGNALS),
        ("Anlagen/Beispiele/Rundkurs.lua", _LUA_MAIN.replace("{name}", "Rundkurs")),
        ("Resourcen/Signale/Lichtsignale/Ampel_Steuerung.lua", _LUA_SIGNALS),
    ],
    17: [
        ("LUA/Hauptskript.lua", _LUA_MAIN.replace("{name}", "Rundkurs")),
        ("LUA/Bibliothek/Signalsteuerung.lua", _LUA_SIGNALS),
        ("LUA/Bibliothek/Fahrplan.lua", _LUA_TIMETABLE),
        ("LUA/Bibliothek/ALTLAST.LUA", "-- Veraltet, nicht mehr verwenden.\nreturn {}\n"),
        ("Anlagen/Beispiele/Rundkurs.lua", _LUA_MAIN.replace("{name}", "Rundkurs")),
        ("Anlagen/Beispiele/Bahnhof_Rübenau.lua", _LUA_MAIN.replace("{name}", "Rübenau")),
        ("Resourcen/Signale/Lichtsignale/Ampel_Steuerung.lua", _LUA_SIGNALS),
        ("Resourcen.unp/Immobilien/Eigene/Lichtschaltung.lua",
         "-- Schaltet die Beleuchtung der Gartenlaube ab 20 Uhr ein.\n"
         "function Licht(stunde)\n  return stunde >= 20 or stunde < 6\nend\n"),
    ],
}


def panel(name, rows, cols, elements):
    """A track-panel file: a grid of named elements, one per line."""
    lines = ["[GBS]", f"Name={name}", f"Raster={cols}x{rows}"]
    lines += [f"Element={r};{c};{kind}" for r, c, kind in elements]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


_STATION = [(3, c, "Gleis_gerade") for c in range(1, 12)] + \
    [(3, 4, "Weiche_links"), (2, 5, "Gleis_diagonal"), (2, 6, "Signal_Hauptsignal"),
     (4, 8, "Bahnsteig"), (1, 1, "Beschriftung_Rübenau")]
_LOOP = [(1, c, "Gleis_gerade") for c in range(2, 10)] + \
    [(5, c, "Gleis_gerade") for c in range(2, 10)] + \
    [(1, 1, "Bogen_links"), (5, 1, "Bogen_links"), (1, 10, "Bogen_rechts"),
     (5, 10, "Bogen_rechts"), (3, 1, "Gleis_senkrecht"), (3, 10, "Gleis_senkrecht")]

PANELS = {
    15: [
        ("GBS/Stellpult_Rundkurs.gbs", panel("Rundkurs", 6, 12, _LOOP)),
        ("Anlagen/Beispiele/Rundkurs.gbs", panel("Rundkurs", 6, 12, _LOOP)),
        ("Resourcen/Signale/Stellpulte/Muster_Stellpult.gbs", panel("Muster", 4, 8, _LOOP[:8])),
    ],
    17: [
        ("GBS/Stellpult_Bahnhof_Rübenau.gbs", panel("Bahnhof Rübenau", 8, 16, _STATION)),
        ("GBS/Stellpult_Rundkurs.gbs", panel("Rundkurs", 6, 12, _LOOP)),
        ("Anlagen/Beispiele/Rundkurs.gbs", panel("Rundkurs", 6, 12, _LOOP)),
        ("Resourcen/Signale/Stellpulte/Muster_Stellpult.gbs", panel("Muster", 4, 8, _LOOP[:8])),
        ("Resourcen.unp/Signale/Mein_Stellpult.GBS", panel("Eigenes Stellpult", 4, 8,
                                                           _STATION[:6])),
    ],
}

# Textures in folders whose names the texture list leaves out: (path, pattern, variant).
EXCLUDED_TEXTURES = [
    ("Resourcen/Sounds/Dampfloks/Pfeife_Wellenform.png", "stripes", "png-rgb"),
    ("Resourcen/Environment/Himmel/Himmel_Sommer.dds", "sky", "dds-bc1-cube"),
    ("Resourcen/Environment/Himmel/Wolken.tga", "sky", "tga-24"),
    ("Resourcen/Doc/Bilder/Titelbild.png", "facade", "png-rgb"),
    ("Resourcen/Bodenbilder/Wiese.dds", "grass", "dds-bc1"),
    ("Resourcen/Bodenbilder/Acker.bmp", "gravel", "bmp-24"),
    ("Resourcen/Categories/Symbole.bmp", "signal", "bmp-8"),
    ("Resourcen/MissingModels/Fehlt.png", "stripes", "png-rgb"),
    ("Resourcen.unp/HeightMaps/Höhenkarte.bmp", "height", "bmp-8"),
]

# Hidden entries: (path, kind). Kinds: model, texture:<pattern>:<variant>, pdf, lua, gbs.
HIDDEN = [
    # A hidden file is listed like any other...
    ("Resourcen/Immobilien/Gebäude/Wohnhäuser/.Entwurf_Scheune.3dm", "model"),
    ("Resourcen/LSElemente/Bäume/.Schmutz_Overlay.png", "texture:foliage:png-rgba"),
    # ...but nothing inside a folder whose name begins with a dot.
    ("Resourcen/.Sicherung/Immobilien/Bahnhof_Kopie.3dm", "model"),
    ("Resourcen/.Sicherung/Immobilien/Bahnhof_Kopie.dds", "texture:bricks:dds-bc1"),
    ("Resourcen/.Sicherung/Sicherung.pdf", "pdf"),
    ("Resourcen/.Sicherung/alt.lua", "lua"),
    ("Resourcen/Rollmaterial/.vorschau/Vorschau_Lok.png", "texture:livery:png-rgb"),
    (".Papierkorb/Handbuch_alt.pdf", "pdf"),
    (".Papierkorb/Skript_alt.lua", "lua"),
    (".Papierkorb/Stellpult_alt.gbs", "gbs"),
]

# Files that no list shows: other extensions and near-misses of the masks.
OTHER_FILES = [
    ("Resourcen/Immobilien/Industrie/Sägewerk.3dm.bak", b"Sicherungskopie\r\n"),
    ("Resourcen/Immobilien/Industrie/Notizen.txt", "Dach noch überarbeiten.\r\n".encode()),
    ("Resourcen/Immobilien/Kirchen/Vorlage.3ds", b"3DS placeholder\r\n"),
    ("Resourcen/Rollmaterial/Schiene/Dampfloks/Kessel.dds.txt", b"Notiz zur Textur\r\n"),
    ("Anlagen/Beispiele/Rundkurs.anl", "Beispielanlage Rundkurs\r\n".encode()),
    ("Programm/KVZ.exe.txt", "Platzhalter für das Simulatorprogramm.\r\n".encode()),
]
