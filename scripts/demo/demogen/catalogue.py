"""What the demo installation holds: the model folders of the resource tree with
their models, display names in four languages, catalogue scene and textures.

A model template is (stem, German, English, French, Polish, expansions). In the texts,
{p} stands for a place name, {c} for a colour (in each language) and {n} for one of the
values listed as expansions; without {n}, expansions is the number of models made from
the template. A texture is (file name, pattern, format variant; see formats.py).
"""

PLACES = [
    "Rübenau", "Großenhain", "Kleinmühlbach", "Talgrün", "Eschenstädt", "Nordhöhe",
    "Lindenhöf", "Brückenau", "Süderfeld", "Ölmühle", "Bärwalde", "Schönbrück",
    "Tannhäusl", "Weißenfurt", "Krähenberg", "Dürrbach",
]

# German, English, French, Polish.
COLOURS = [
    ("rot", "red", "rouge", "czerwony"), ("grün", "green", "vert", "zielony"),
    ("blau", "blue", "bleu", "niebieski"), ("gelb", "yellow", "jaune", "żółty"),
    ("weiß", "white", "blanc", "biały"), ("schwarz", "black", "noir", "czarny"),
    ("braun", "brown", "brun", "brązowy"), ("grau", "grey", "gris", "szary"),
]

FOLDERS = [
    # Gleisstile: track, road and waterway styles (splines).
    ("Gleisstile/Gleise", "track", [
        ("Gleisstil_Schotter_{n}", "Schotterbett {n}", "Ballast bed {n}", "Voie ballastée {n}",
         "Podsypka {n}", ["A", "B", "C", "D"]),
        ("Gleisstil_Betonschwellen", "Betonschwellengleis", "Concrete sleeper track",
         "Voie à traverses béton", "Tor na podkładach betonowych", 1),
        ("Gleisstil_Holzschwellen_alt", "Holzschwellen, verwittert", "Weathered wooden sleepers",
         "Traverses en bois usées", "Stare podkłady drewniane", 1),
        ("Schmalspur_750mm", "Schmalspurgleis 750 mm", "Narrow gauge 750 mm",
         "Voie étroite 750 mm", "Tor wąski 750 mm", 1),
    ], [("Schotter.dds", "gravel", "dds-bc1-mips"), ("Schwellen_Holz.tga", "track", "tga-24")]),
    ("Gleisstile/Straßen", "road", [
        ("Straße_Kopfsteinpflaster", "Kopfsteinpflaster", "Cobbled street", "Rue pavée",
         "Ulica brukowana", 1),
        ("Landstraße_{n}", "Landstraße {n}", "Country road {n}", "Route de campagne {n}",
         "Droga lokalna {n}", ["B12", "L34", "K7"]),
        ("Feldweg_Schotter", "Feldweg", "Dirt track", "Chemin de terre", "Droga polna", 1),
    ], [("Pflaster.png", "cobbles", "png-rgb"), ("Asphalt_Mittellinie.dds", "asphalt",
                                                   "dds-bc1")]),
    ("Gleisstile/Wasserwege", "canal", [
        ("Fluss_breit", "Fluss, breit", "Wide river", "Rivière large", "Szeroka rzeka", 1),
        ("Kanal_schmal", "Kanal, schmal", "Narrow canal", "Canal étroit", "Wąski kanał", 1),
        ("Bach_mit_Ufer", "Bach mit Ufer", "Brook with banks", "Ruisseau avec berges",
         "Strumień z brzegiem", 1),
    ], [("Wasser_Wellen.dds", "water", "dds-bc3-mips")]),
    ("Gleisstile/Straßenbahn", "tramway", [
        ("Rillenschiene_Pflaster", "Rillenschiene im Pflaster", "Grooved rail in cobbles",
         "Rail à gorge pavé", "Szyna rowkowa w bruku", 1),
        ("Rasengleis", "Rasengleis", "Grass track", "Voie engazonnée", "Torowisko trawiaste", 1),
    ], [("Rasen.bmp", "grass", "bmp-24")]),
    # Gleisobjekte: switches, crossings and fixtures of the four spline kinds.
    ("Gleisobjekte/Gleise", "switch", [
        ("Weiche_links_{n}m", "Weiche links {n} m", "Left-hand switch {n} m",
         "Aiguillage à gauche {n} m", "Rozjazd lewy {n} m", ["190", "300", "500"]),
        ("Weiche_rechts_{n}m", "Weiche rechts {n} m", "Right-hand switch {n} m",
         "Aiguillage à droite {n} m", "Rozjazd prawy {n} m", ["190", "300"]),
        ("Doppelkreuzungsweiche", "Doppelkreuzungsweiche", "Double slip switch",
         "Traversée-jonction double", "Rozjazd krzyżowy podwójny", 1),
        ("Prellbock_{n}", "Prellbock ({n})", "Buffer stop ({n})", "Heurtoir ({n})",
         "Kozioł oporowy ({n})", ["Holz", "Stahl", "Beton"]),
        ("Drehscheibe_{n}m", "Drehscheibe {n} m", "Turntable {n} m", "Pont tournant {n} m",
         "Obrotnica {n} m", ["16", "23"]),
        ("Schiebebühne", "Schiebebühne", "Transfer table", "Chariot transbordeur",
         "Przesuwnica", 1),
    ], [("Weichenlaterne.tga", "signal", "tga-32-rle"), ("Prellbock_Warnstreifen.dds",
                                                         "stripes", "dds-bgra8")]),
    ("Gleisobjekte/Strassen", "road", [
        ("Kreuzung_{n}", "Kreuzung {n}", "Crossroads {n}", "Carrefour {n}", "Skrzyżowanie {n}",
         ["X", "T", "Y"]),
        ("Bahnübergang_Halbschranke", "Bahnübergang mit Halbschranken",
         "Level crossing with half barriers", "Passage à niveau à demi-barrières",
         "Przejazd z półrogatkami", 1),
        ("Bahnübergang_Vollschranke", "Bahnübergang mit Vollschranken",
         "Level crossing with full barriers", "Passage à niveau à barrières",
         "Przejazd z rogatkami", 1),
        ("Kreisverkehr", "Kreisverkehr", "Roundabout", "Rond-point", "Rondo", 1),
        ("Zebrastreifen", "Zebrastreifen", "Zebra crossing", "Passage piéton",
         "Przejście dla pieszych", 1),
    ], [("Fahrbahn.tga", "asphalt", "tga-24-rle-top")]),
    ("Gleisobjekte/Schienen", "tramway", [
        ("Straßenbahnweiche_{n}", "Straßenbahnweiche {n}", "Tram switch {n}",
         "Aiguillage de tram {n}", "Zwrotnica tramwajowa {n}", ["links", "rechts"]),
        ("Gleisdreieck", "Gleisdreieck", "Track triangle", "Triangle de voies",
         "Trójkąt torowy", 1),
        ("Wendeschleife", "Wendeschleife", "Turning loop", "Boucle de retournement",
         "Pętla tramwajowa", 1),
        ("Haltestelle_Kap", "Haltestellenkap", "Tram stop platform", "Quai d'arrêt de tram",
         "Przystanek tramwajowy", 1),
    ], [("Rillenschiene.dds", "track", "dds10-bc1-srgb")]),
    ("Gleisobjekte/Sonstiges", "canal", [
        ("Schleuse_{n}m", "Schleuse {n} m", "Lock {n} m", "Écluse {n} m", "Śluza {n} m",
         ["80", "120"]),
        ("Anleger_Fähre", "Fähranleger", "Ferry landing", "Embarcadère du bac",
         "Przystań promowa", 1),
        ("Wehr_mit_Fischtreppe", "Wehr mit Fischtreppe", "Weir with fish ladder",
         "Barrage avec passe à poissons", "Jaz z przepławką", 1),
        ("Kanalbrücke", "Kanalbrücke", "Canal aqueduct", "Pont-canal", "Most kanałowy", 1),
    ], [("Schleusentor.bmp", "planks", "bmp-32")]),
    # Goods: loads for wagons and lorries.
    ("Goods/Holz", "goods", [
        ("Holzstämme_Stapel_{n}", "Stapel Holzstämme {n}", "Log pile {n}", "Pile de grumes {n}",
         "Stos kłód {n}", ["1", "2", "3"]),
        ("Bretterstapel", "Bretterstapel", "Stack of boards", "Pile de planches",
         "Stos desek", 1),
    ], [("Rinde.dds", "planks", "dds-bc1")]),
    ("Goods/Container", "goods", [
        ("Container_20ft_{c}", "Container 20 Fuß, {c}", "20 ft container, {c}",
         "Conteneur 20 pieds, {c}", "Kontener 20 stóp, {c}", 4),
        ("Container_40ft_{c}", "Container 40 Fuß, {c}", "40 ft container, {c}",
         "Conteneur 40 pieds, {c}", "Kontener 40 stóp, {c}", 3),
    ], [("Wellblech.dds", "corrugated", "dds-bc3"), ("Wellblech_Rost.png", "corrugated",
                                                      "png-rgba")]),
    ("Goods/Schüttgut", "goods", [
        ("Kohleladung", "Kohleladung", "Coal load", "Chargement de charbon", "Ładunek węgla", 1),
        ("Kiesladung", "Kiesladung", "Gravel load", "Chargement de gravier", "Ładunek żwiru", 1),
        ("Rübenhaufen", "Zuckerrübenhaufen", "Heap of sugar beet", "Tas de betteraves",
         "Kopiec buraków", 1),
    ], [("Kohle.tga", "gravel", "tga-grey")]),
    ("Goods/Stückgut", "goods", [
        ("Fässer_Palette", "Fässer auf Palette", "Barrels on a pallet", "Fûts sur palette",
         "Beczki na palecie", 1),
        ("Kisten_Stapel_{n}", "Kistenstapel {n}", "Crate stack {n}", "Pile de caisses {n}",
         "Stos skrzyń {n}", ["klein", "groß"]),
        ("Milchkannen", "Milchkannen", "Milk churns", "Bidons de lait", "Bańki na mleko", 1),
    ], [("Kistenholz.dds", "planks", "dds10-bc7")]),
]

FOLDERS += [
    # Immobilien: buildings and structures.
    ("Immobilien/Bahnbauten/Bahnhöfe", "station", [
        ("Bahnhof_{p}", "Bahnhof {p}", "{p} station", "Gare de {p}", "Dworzec {p}", 6),
        ("Haltepunkt_{p}", "Haltepunkt {p}", "{p} halt", "Halte de {p}", "Przystanek {p}", 3),
    ], [("Bahnhof_Ziegel.dds", "bricks", "dds-bc1-mips"), ("Bahnhof_Dach.dds", "roof",
                                                            "dds-bc1"),
        ("Bahnsteig.png", "concrete", "png-rgb")]),
    ("Immobilien/Bahnbauten/Stellwerke", "tower", [
        ("Stellwerk_{p}", "Stellwerk {p}", "{p} signal box", "Poste d'aiguillage de {p}",
         "Nastawnia {p}", 3),
        ("Blockstelle_{n}", "Blockstelle {n}", "Block post {n}", "Poste de block {n}",
         "Posterunek odstępowy {n}", ["Nord", "Süd"]),
    ], [("Stellwerk_Fachwerk.tga", "facade", "tga-32")]),
    ("Immobilien/Bahnbauten/Lokschuppen", "factory", [
        ("Lokschuppen_{n}ständig", "Lokschuppen, {n}-ständig", "{n}-stall engine shed",
         "Remise à {n} voies", "Parowozownia na {n} stanowiska", ["2", "3", "6"]),
        ("Wasserturm_{p}", "Wasserturm {p}", "{p} water tower", "Château d'eau de {p}",
         "Wieża ciśnień {p}", 2),
    ], [("Schuppentor.dds", "planks", "dds-bc2")]),
    ("Immobilien/Gebäude/Wohnhäuser", "house", [
        ("Wohnhaus_{p}_{n}", "Wohnhaus {p} {n}", "House in {p} {n}", "Maison à {p} {n}",
         "Dom w {p} {n}", ["1", "2", "3", "4", "5", "6"]),
        ("Fachwerkhaus_{n}", "Fachwerkhaus {n}", "Half-timbered house {n}",
         "Maison à colombages {n}", "Dom z muru pruskiego {n}", ["A", "B", "C", "D"]),
        ("Haus mit Garten", "Haus mit Garten", "House with garden", "Maison avec jardin",
         "Dom z ogrodem", 1),
        ("Villa_Grünewald", "Villa Grünewald", "Grünewald villa", "Villa Grünewald",
         "Willa Grünewald", 1),
    ], [("Putz_Fassade.dds", "facade", "dds-bc1"), ("Dachziegel_rot.bmp", "roof", "bmp-24"),
        ("DACH_SCHIEFER.DDS", "roof", "dds-bc1")]),
    ("Immobilien/Gebäude/Geschäfte", "house", [
        ("Bäckerei_{p}", "Bäckerei {p}", "{p} bakery", "Boulangerie de {p}", "Piekarnia {p}", 2),
        ("Gasthof_Zum_Löwen", "Gasthof „Zum Löwen“", "The Lion inn", "Auberge du Lion",
         "Gospoda „Pod Lwem“", 1),
        ("Kiosk_{c}", "Kiosk, {c}", "Kiosk, {c}", "Kiosque, {c}", "Kiosk, {c}", 2),
        ("Apotheke_Marktplatz", "Apotheke am Marktplatz", "Market square pharmacy",
         "Pharmacie de la place", "Apteka przy rynku", 1),
    ], [("Schaufenster.tga", "facade", "tga-32-top")]),
    ("Immobilien/Gebäude/Plattenbau_Wohnblocks", "house", [
        ("Plattenbau_{n}", "Plattenbau {n}", "Prefabricated block {n}", "Immeuble préfabriqué {n}",
         "Blok z wielkiej płyty {n}", ["P2", "WBS70", "QP"]),
    ], [("Betonplatten.dds", "concrete", "dds-bc1")]),
    ("Immobilien/Industrie", "factory", [
        ("Fabrik_{p}", "Fabrik {p}", "{p} factory", "Usine de {p}", "Fabryka {p}", 2),
        ("Sägewerk", "Sägewerk", "Sawmill", "Scierie", "Tartak", 1),
        ("Ziegelei", "Ziegelei", "Brickworks", "Briqueterie", "Cegielnia", 1),
        ("Brauerei_Hopfengrün", "Brauerei Hopfengrün", "Hopfengrün brewery",
         "Brasserie Hopfengrün", "Browar Hopfengrün", 1),
        ("Kraftwerk_Kühlturm", "Kraftwerk mit Kühlturm", "Power station with cooling tower",
         "Centrale avec tour de refroidissement", "Elektrownia z chłodnią", 1),
    ], [("Industrieziegel.dds", "bricks", "dds-bc1-256"), ("Blechdach.dds", "metal",
                                                           "dds10-bc3"),
        ("Rohrleitung_Normalen.dds", "normal", "dds10-bc5")]),
    ("Immobilien/Kirchen", "church", [
        ("Kirche_{p}", "Kirche {p}", "{p} church", "Église de {p}", "Kościół {p}", 2),
        ("Kapelle_St_Ägidius", "Kapelle St. Ägidius", "St Giles chapel",
         "Chapelle Saint-Gilles", "Kaplica św. Idziego", 1),
        ("Dom_Größe_M", "Dom (Größe M)", "Cathedral (size M)", "Cathédrale (taille M)",
         "Katedra (rozmiar M)", 1),
    ], [("Sandstein.dds", "rock", "dds10-rgba8")]),
    ("Immobilien/Brücken", "bridge", [
        ("Stahlbrücke_{n}m", "Stahlbrücke {n} m", "Steel bridge {n} m", "Pont métallique {n} m",
         "Most stalowy {n} m", ["40", "80"]),
        ("Steinbogenbrücke_{n}", "Steinbogenbrücke {n}", "Stone arch bridge {n}",
         "Pont en arc de pierre {n}", "Kamienny most łukowy {n}", ["1", "2"]),
        ("Fußgängerbrücke", "Fußgängerbrücke", "Footbridge", "Passerelle", "Kładka", 1),
    ], [("Brückenstahl.tga", "metal", "tga-24"), ("Fachwerkträger.dds", "fence",
                                                  "dds-bc1a")]),
    ("Immobilien/Hafen", "factory", [
        ("Lagerhaus_Hafen", "Lagerhaus am Hafen", "Harbour warehouse", "Entrepôt du port",
         "Magazyn portowy", 1),
        ("Zollhaus", "Zollhaus", "Customs house", "Bureau de douane", "Urząd celny", 1),
    ], [("Kaimauer.png", "rock", "png-rgb")]),
    ("Immobilien/Hafen/Docks", "bridge", [
        ("Portalkran", "Portalkran", "Portal crane", "Grue portique", "Suwnica portowa", 1),
        ("Trockendock", "Trockendock", "Dry dock", "Cale sèche", "Suchy dok", 1),
    ], [("Kran_Gelb.dds", "stripes", "dds-bc1")]),
    ("Immobilien/Ausstattung", "lamp", [
        ("Laterne", "Gaslaterne", "Gas lamp", "Réverbère à gaz", "Latarnia gazowa", 1),
        ("Parkbank_{c}", "Parkbank, {c}", "Park bench, {c}", "Banc public, {c}",
         "Ławka, {c}", 2),
        ("Litfaßsäule", "Litfaßsäule", "Advertising column", "Colonne Morris",
         "Słup ogłoszeniowy", 1),
    ], [("Plakat.bmp", "stripes", "bmp-8")]),
    # LSElemente: landscape elements.
    ("LSElemente/Bäume", "tree", [
        ("Eiche_{n}", "Eiche {n}", "Oak {n}", "Chêne {n}", "Dąb {n}", ["jung", "alt", "groß"]),
        ("Fichte_{n}m", "Fichte {n} m", "Spruce {n} m", "Épicéa {n} m", "Świerk {n} m",
         ["8", "15", "25"]),
        ("Apfelbaum_blühend", "Apfelbaum, blühend", "Apple tree in blossom",
         "Pommier en fleurs", "Kwitnąca jabłoń", 1),
        ("Birke_{n}", "Birke {n}", "Birch {n}", "Bouleau {n}", "Brzoza {n}", ["1", "2"]),
        ("Trauerweide", "Trauerweide", "Weeping willow", "Saule pleureur", "Wierzba płacząca", 1),
    ], [("Laub_Eiche.dds", "foliage", "dds-bc1a"), ("Laub_Birke.tga", "foliage", "tga-32-rle"),
        ("Nadeln.png", "foliage", "png-rgba"), ("Rinde_Birke.dds", "planks",
                                                "dds10-bc1-srgb")]),
    ("LSElemente/Felsen", "rocks", [
        ("Felsen_{n}", "Felsen {n}", "Rock {n}", "Rocher {n}", "Skała {n}", ["1", "2", "3"]),
        ("Geröllhaufen", "Geröllhaufen", "Scree heap", "Tas d'éboulis", "Rumowisko", 1),
    ], [("Fels_Granit.dds", "rock", "dds-bgr8"), ("Fels_Höhen.dds", "height", "dds10-bc4")]),
    ("LSElemente/Zäune", "fence", [
        ("Jägerzaun_{n}m", "Jägerzaun {n} m", "Rustic fence {n} m", "Clôture rustique {n} m",
         "Płot myśliwski {n} m", ["5", "10"]),
        ("Lattenzaun_weiß", "Lattenzaun, weiß", "White picket fence", "Palissade blanche",
         "Biały płot sztachetowy", 1),
        ("Maschendrahtzaun", "Maschendrahtzaun", "Chain-link fence", "Grillage",
         "Ogrodzenie z siatki", 1),
    ], [("Zaunlatten.dds", "fence", "dds-bc3-mips"), ("Zaunlatten_alt.bmp", "fence",
                                                       "bmp-32")]),
    ("LSElemente/Beleuchtung", "lamp", [
        ("Laterne", "Straßenlaterne", "Street lamp", "Lampadaire", "Latarnia uliczna", 1),
        ("Bahnsteigleuchte", "Bahnsteigleuchte", "Platform light", "Lampe de quai",
         "Lampa peronowa", 1),
    ], [("Leuchte_Glas.dds", "sky", "dds10-bgra8")]),
    ("LSElemente/Horizons", "rocks", [
        ("Bergkette_Hintergrund", "Bergkette (Hintergrund)", "Mountain range (backdrop)",
         "Chaîne de montagnes (arrière-plan)", "Pasmo górskie (tło)", 1),
    ], [("Bergkette.png", "rock", "png-rgb")]),
]

FOLDERS += [
    # Rollmaterial: rolling stock of rail, road, water and air.
    ("Rollmaterial/Schiene/Dampfloks", "steam", [
        ("BR_01_{n}", "Dampflok BR 01 {n}", "Steam locomotive class 01 {n}",
         "Locomotive à vapeur série 01 {n}", "Parowóz serii 01 {n}", ["005", "118"]),
        ("BR_38_P8", "Dampflok BR 38 (P 8)", "Steam locomotive class 38 (P 8)",
         "Locomotive à vapeur série 38 (P 8)", "Parowóz serii 38 (P 8)", 1),
        ("BR_50_Kabinentender", "BR 50 mit Kabinentender", "Class 50 with cab tender",
         "Série 50 avec tender à cabine", "Seria 50 z tendrem z budką", 1),
        ("BR_64_{n}", "Tenderlok BR 64 {n}", "Tank engine class 64 {n}",
         "Locotender série 64 {n}", "Parowóz tendrzak serii 64 {n}", ["019", "250"]),
        ("BR_86_Schmalspur", "BR 86, Schmalspur", "Class 86, narrow gauge",
         "Série 86, voie étroite", "Seria 86, wąskotorowa", 1),
    ], [("Kessel_Schwarz.dds", "metal", "dds-bc1-mips"), ("Rauchkammer.tga", "metal",
                                                          "tga-24-rle")]),
    ("Rollmaterial/Schiene/E-Loks", "loco", [
        ("E_10_{c}", "E-Lok E 10, {c}", "Electric locomotive E 10, {c}",
         "Locomotive électrique E 10, {c}", "Elektrowóz E 10, {c}", 3),
        ("E_18_{n}", "E-Lok E 18 {n}", "Electric locomotive E 18 {n}",
         "Locomotive électrique E 18 {n}", "Elektrowóz E 18 {n}", ["031", "047"]),
        ("E_94_Krokodil", "E 94 „Deutsches Krokodil“", "E 94 'German crocodile'",
         "E 94 « crocodile allemand »", "E 94 „Niemiecki krokodyl”", 1),
        ("BR_103_Fernverkehr", "BR 103 Fernverkehr", "Class 103 long distance",
         "Série 103 grandes lignes", "Seria 103 dalekobieżna", 1),
    ], [("Lackierung_E10.dds", "livery", "dds-bc3"), ("Reflexion_Würfel.dds", "sky",
                                                      "dds-bc1-cube")]),
    ("Rollmaterial/Schiene/Dieselloks", "loco", [
        ("V_100_{c}", "Diesellok V 100, {c}", "Diesel locomotive V 100, {c}",
         "Locomotive diesel V 100, {c}", "Spalinowóz V 100, {c}", 2),
        ("V_200_{n}", "Diesellok V 200 {n}", "Diesel locomotive V 200 {n}",
         "Locomotive diesel V 200 {n}", "Spalinowóz V 200 {n}", ["002", "018"]),
        ("Köf_II", "Kleinlok Köf II", "Shunter Köf II", "Locotracteur Köf II",
         "Lokomotywka Köf II", 1),
        ("Lok (grün)", "Rangierlok (grün)", "Shunting engine (green)",
         "Locomotive de manœuvre (verte)", "Lokomotywa manewrowa (zielona)", 1),
    ], [("Lackierung_V200.tga", "livery", "tga-32"), ("Drehgestell.dds", "metal",
                                                       "dds-bgra8-mips")]),
    ("Rollmaterial/Schiene/Triebwagen", "tram", [
        ("VT_98_Schienenbus", "Schienenbus VT 98", "Railbus VT 98", "Autorail VT 98",
         "Szynobus VT 98", 1),
        ("ET_420_{c}", "S-Bahn ET 420, {c}", "Suburban train ET 420, {c}",
         "Train de banlieue ET 420, {c}", "Pociąg podmiejski ET 420, {c}", 2),
    ], [("Schienenbus_Normalen.dds", "normal", "dds-ati2")]),
    ("Rollmaterial/Schiene/Triebwagen/Cabins", "tram", [
        ("Führerstand_VT_98", "Führerstand VT 98", "VT 98 driver's cab",
         "Cabine de conduite VT 98", "Kabina maszynisty VT 98", 1),
    ], [("Armaturenbrett.dds", "metal", "dds-bc1")]),
    ("Rollmaterial/Schiene/Personenwagen", "wagon", [
        ("Abteilwagen_{n}_Klasse", "Abteilwagen {n}. Klasse", "{n} class compartment coach",
         "Voiture à compartiments {n}e classe", "Wagon przedziałowy {n} klasy", ["1", "2"]),
        ("Mitteleinstiegswagen_{c}", "Mitteleinstiegswagen, {c}", "Centre-entry coach, {c}",
         "Voiture à entrée centrale, {c}", "Wagon z wejściem środkowym, {c}", 3),
        ("Speisewagen_{c}", "Speisewagen, {c}", "Dining car, {c}", "Voiture-restaurant, {c}",
         "Wagon restauracyjny, {c}", 2),
        ("Gepäckwagen_Pw4ü", "Gepäckwagen Pw4ü", "Luggage van Pw4ü", "Fourgon à bagages Pw4ü",
         "Wagon bagażowy Pw4ü", 1),
        ("Schlafwagen_Nacht", "Schlafwagen", "Sleeping car", "Voiture-lits", "Wagon sypialny",
         1),
    ], [("Wagenkasten_Grün.dds", "livery", "dds-bc1"), ("Sitzbezug.png", "cobbles",
                                                        "png-grey")]),
    ("Rollmaterial/Schiene/Güterwagen", "freight", [
        ("G10_gedeckt_{n}", "Gedeckter Güterwagen G 10 ({n})", "Covered wagon G 10 ({n})",
         "Wagon couvert G 10 ({n})", "Wagon kryty G 10 ({n})", ["1", "2", "3"]),
        ("Kesselwagen_{c}", "Kesselwagen, {c}", "Tank wagon, {c}", "Wagon-citerne, {c}",
         "Cysterna, {c}", 3),
        ("Rungenwagen_{n}", "Rungenwagen {n}", "Stake wagon {n}", "Wagon à ranchers {n}",
         "Wagon platforma {n}", ["leer", "beladen"]),
        ("Schüttgutwagen_Fc", "Schüttgutwagen Fc", "Hopper wagon Fc", "Wagon trémie Fc",
         "Wagon samowyładowczy Fc", 1),
        ("GWAGEN_G10", "Güterwagen G 10 (Großbuchstaben)", "Wagon G 10 (capitals)",
         "Wagon G 10 (majuscules)", "Wagon G 10 (wielkie litery)", 1),
    ], [("Bretterwand.dds", "planks", "dds10-bc7"), ("Kesselwagen_Schmutz.tga", "metal",
                                                     "tga-32-top")]),
    ("Rollmaterial/Straße/Busse", "bus", [
        ("Stadtbus_{c}", "Stadtbus, {c}", "City bus, {c}", "Autobus urbain, {c}",
         "Autobus miejski, {c}", 2),
        ("Überlandbus_{n}", "Überlandbus {n}", "Coach {n}", "Autocar {n}", "Autokar {n}",
         ["1958", "1972"]),
    ], [("Bus_Seite.bmp", "livery", "bmp-24")]),
    ("Rollmaterial/Straße/LKW", "truck", [
        ("Kipper_{c}", "Kipper, {c}", "Dump truck, {c}", "Camion-benne, {c}",
         "Wywrotka, {c}", 2),
        ("Sattelzug_Kühlkoffer", "Sattelzug mit Kühlkoffer", "Refrigerated semi-trailer",
         "Semi-remorque frigorifique", "Naczepa chłodnia", 1),
        ("Müllwagen", "Müllwagen", "Refuse lorry", "Benne à ordures", "Śmieciarka", 1),
    ], [("Plane.dds", "corrugated", "dds-bc1")]),
    ("Rollmaterial/Straße/PKW", "truck", [
        ("Kleinwagen_{c}", "Kleinwagen, {c}", "Small car, {c}", "Petite voiture, {c}",
         "Samochód mały, {c}", 3),
    ], []),
    ("Rollmaterial/Straßenbahn", "tram", [
        ("Straßenbahn_{p}", "Straßenbahn {p}", "{p} tram", "Tramway de {p}", "Tramwaj {p}", 2),
        ("Beiwagen_{n}", "Beiwagen {n}", "Trailer car {n}", "Remorque {n}", "Doczepa {n}",
         ["1", "2"]),
    ], [("Tram_Lackierung.dds", "livery", "dds-bc1")]),
    ("Rollmaterial/Wasser", "ship", [
        ("Schubschiff_{n}", "Schubschiff {n}", "Push boat {n}", "Pousseur {n}", "Pchacz {n}",
         ["1", "2"]),
        ("Fähre_{p}", "Fähre {p}", "{p} ferry", "Bac de {p}", "Prom {p}", 1),
        ("Ruderboot", "Ruderboot", "Rowing boat", "Barque", "Łódź wiosłowa", 1),
    ], [("Rumpf.dds", "metal", "dds-bc1")]),
    ("Rollmaterial/Luft", "plane", [
        ("Doppeldecker_{c}", "Doppeldecker, {c}", "Biplane, {c}", "Biplan, {c}",
         "Dwupłatowiec, {c}", 2),
        ("Passagierflugzeug", "Passagierflugzeug", "Airliner", "Avion de ligne",
         "Samolot pasażerski", 1),
    ], [("Flügel.png", "metal", "png-rgba")]),
    # Signale: signals and signs.
    ("Signale/Formsignale", "semaphore", [
        ("Hauptsignal_{n}", "Hauptsignal, {n}", "Home signal, {n}", "Signal principal, {n}",
         "Semafor, {n}", ["einflüglig", "zweiflüglig"]),
        ("Vorsignal_Scheibe", "Vorsignal (Scheibe)", "Distant signal (disc)",
         "Signal avancé (disque)", "Tarcza ostrzegawcza", 1),
        ("Gleissperre", "Gleissperre", "Derailer", "Taquet dérailleur", "Wykolejnica", 1),
    ], [("Signalflügel.tga", "stripes", "tga-24")]),
    ("Signale/Lichtsignale", "light", [
        ("Ks_Signal_{n}", "Ks-Signal {n}", "Ks signal {n}", "Signal Ks {n}", "Sygnał Ks {n}",
         ["Hauptsignal", "Vorsignal", "Mehrabschnitt"]),
        ("Hl_Signal_{n}", "Hl-Signal {n}", "Hl signal {n}", "Signal Hl {n}", "Sygnał Hl {n}",
         ["1", "2"]),
        ("Ampel_{n}", "Verkehrsampel {n}", "Traffic light {n}", "Feu de circulation {n}",
         "Sygnalizator {n}", ["Fußgänger", "Kreuzung"]),
    ], [("Signalschirm.dds", "signal", "dds-bc1"), ("Lampen.tga", "signal", "tga-32-rle")]),
    ("Signale/Lichtsignale/Blocksignale", "light", [
        ("Blocksignal_{n}", "Blocksignal {n}", "Block signal {n}", "Signal de block {n}",
         "Semafor odstępowy {n}", ["1", "2"]),
    ], [("Blockschirm.dds", "signal", "dds-bc1")]),
    ("Signale/Schilder", "sign", [
        ("Geschwindigkeitstafel_{n}", "Geschwindigkeitstafel {n}", "Speed board {n}",
         "Tableau de vitesse {n}", "Wskaźnik prędkości {n}", ["40", "60", "100"]),
        ("Haltetafel", "Haltetafel", "Stop board", "Tableau d'arrêt", "Wskaźnik zatrzymania", 1),
        ("Pfeiftafel", "Pfeiftafel", "Whistle board", "Tableau de sifflet", "Wskaźnik W6", 1),
        ("Ortsschild_{p}", "Ortsschild {p}", "{p} place-name sign", "Panneau d'entrée {p}",
         "Tablica miejscowości {p}", 2),
    ], [("Schildblech.bmp", "metal", "bmp-24")]),
]

# Models made by the user, kept unpacked beside the installed resources.
UNPACKED_FOLDERS = [
    ("Gleisstile/Gleise", "track", [
        ("Gleisstil_Eigenbau", "Gleisstil Eigenbau", "Home-made track style",
         "Style de voie maison", "Własny styl toru", 1),
    ], [("Schotter_hell.png", "gravel", "png-rgb")]),
    ("Gleisobjekte/Gleise", "switch", [
        ("Weiche_Eigenbau_{n}", "Weiche Eigenbau {n}", "Home-made switch {n}",
         "Aiguillage maison {n}", "Własny rozjazd {n}", ["1", "2"]),
    ], [("Weichenzunge.tga", "metal", "tga-24")]),
    ("Gleisobjekte/Strassen", "road", [
        ("Feldwegkreuzung", "Feldwegkreuzung", "Farm track crossing", "Croisement de chemins",
         "Skrzyżowanie dróg polnych", 1),
    ], [("Feldweg.png", "gravel", "png-grey")]),
    ("Gleisobjekte/Schienen", "tramway", [
        ("Straßenbahn_Abzweig", "Straßenbahnabzweig", "Tram junction", "Bifurcation de tram",
         "Rozgałęzienie tramwajowe", 1),
    ], [("Rillenschiene_Rost.dds", "metal", "dds-bc3-mips")]),
    ("Gleisobjekte/Sonstiges", "canal", [
        ("Bootssteg_{c}", "Bootssteg, {c}", "Jetty, {c}", "Ponton, {c}", "Pomost, {c}", 2),
    ], [("Steg_Holz.dds", "planks", "dds-bc1")]),
    ("Goods", "goods", [
        ("Heuballen_{n}", "Heuballen {n}", "Hay bales {n}", "Balles de foin {n}",
         "Bele siana {n}", ["rund", "eckig"]),
    ], [("Heu.bmp", "grass", "bmp-24")]),
    ("Immobilien/Eigene", "house", [
        ("Gartenlaube_Müller", "Gartenlaube Müller", "Müller's summer house",
         "Tonnelle des Müller", "Altana Müllera", 1),
        ("Kleingarten_{n}", "Kleingarten {n}", "Allotment {n}", "Jardin ouvrier {n}",
         "Ogródek działkowy {n}", ["1", "2", "3"]),
        ("Stellwerk_Nachbau", "Stellwerk (Nachbau)", "Signal box (replica)",
         "Poste d'aiguillage (réplique)", "Nastawnia (replika)", 1),
    ], [("Laube_Bretter.dds", "planks", "dds-bc3"), ("Gartenzaun.tga", "fence", "tga-32"),
        ("Ziegel_Eigen.png", "bricks", "png-rgba")]),
    ("LSElemente/Hecken", "tree", [
        ("Hecke_{n}m", "Hecke {n} m", "Hedge {n} m", "Haie {n} m", "Żywopłot {n} m",
         ["2", "5"]),
    ], [("Hecke_Laub.dds", "foliage", "dds-bc1a")]),
    ("Rollmaterial/Schiene/Umbauten", "loco", [
        ("V_100_Umbau_{c}", "V 100 Umbau, {c}", "Rebuilt V 100, {c}", "V 100 transformée, {c}",
         "Przebudowany V 100, {c}", 2),
        ("Bauzugwagen", "Bauzugwagen", "Engineering train coach", "Voiture de train de travaux",
         "Wagon pociągu roboczego", 1),
    ], [("Umbau_Lack.dds", "livery", "dds10-bc7")]),
    ("Signale", "light", [
        ("Zwergsignal", "Zwergsignal", "Dwarf signal", "Signal nain", "Tarcza karłowa", 1),
    ], [("Zwerg_Optik.tga", "signal", "tga-24-rle")]),
]
