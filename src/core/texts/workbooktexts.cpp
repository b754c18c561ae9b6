// Texts of the formatted workbook that the workbook builder ("DBExportExcel") lays out:
// the sheet title, the header line labels and values, the sort texts, the column
// titles and the footer. Texts that differ by tab carry the tab's kind letter (M, T,
// D, L, G) at the end of their key.
#include "core/texts/windowtables.h"

namespace tallyvane::texts {

namespace {

// Every workbook text is a caption. Keys name texts rather than controls, so What only keeps the
// shared Text layout.
constexpr What C = What::Caption;

// Keys ending in M, T, D, L or G have one variant per tab kind, so a lookup for those texts has to
// append the kind's letter, e.g. "TitleT". Keys without a letter, such as SearchLabel or SortPath,
// serve every tab.
constexpr Text kEnglish[] = {
    {"TitleM", C, "KVZ Model Inventory"},
    {"TitleT", C, "KVZ Texture Inventory"},
    {"TitleD", C, "KVZ Documentation Inventory"},
    {"TitleL", C, "KVZ LUA-Script Inventory"},
    {"TitleG", C, "KVZ GBS Inventory"},
    {"SearchLabel", C, "Search filter : "},
    {"NoFilter", C, "None"},
    {"CategoryLabel", C, "Category filter : "},
    {"AllCategories", C, "All categories"},
    {"SortLabel", C, "Sort order : "},
    {"SortNameM", C, "On model name"},
    {"SortNameT", C, "On texture name"},
    {"SortNameD", C, "On document name"},
    {"SortNameL", C, "On scriptfile name"},
    {"SortNameG", C, "On GBS file name"},
    {"SortPath", C, "On path"},
    {"NameTitleM", C, "Model filename (3dm)"},
    {"NameTitleT", C, "Texture filename (bmp - dds - tga - png)"},
    {"NameTitleD", C, "Document filename (pdf)"},
    {"NameTitleL", C, "Script filename (LUA)"},
    {"NameTitleG", C, "GBS-filename (GBS)"},
    {"ResourcePath", C, "Resource path"},
    {"FilePath", C, "File path"},
    {"LinkTitleM", C, "Image link"},
    {"LinkTitleT", C, "Image link"},
    {"LinkTitleD", C, "Document link"},
    {"LinkTitleL", C, "Scriptfile link"},
    {"LinkTitleG", C, "GBS-link"},
    {"Footer", C, "Created by Tallyvane -"},
};

// Each language block needs every key: lookup gives nullopt when the block for the requested
// language lacks one, and it does not fall back to the English block.
constexpr Text kGerman[] = {
    {"TitleM", C, "KVZ-Modellinventar"},
    {"TitleT", C, "KVZ-Textur-inventar"},
    {"TitleD", C, "KVZ-Dokumentationinventar"},
    {"TitleL", C, "KVZ LUA-Skriptinventar"},
    {"TitleG", C, "KVZ GBS-Inventar"},
    {"SearchLabel", C, "Suchfilter : "},
    {"NoFilter", C, "Keiner"},
    {"CategoryLabel", C, "Kategoriefilter : "},
    {"AllCategories", C, "Alle Kategorien"},
    {"SortLabel", C, "Sortierung : "},
    {"SortNameM", C, "Nach Modellname"},
    {"SortNameT", C, "Nach Texturname"},
    {"SortNameD", C, "Nach Dokumentname"},
    {"SortNameL", C, "Nach Skriptdateiname"},
    {"SortNameG", C, "Nach GBS-Dateiname"},
    {"SortPath", C, "Nach Dateipfad"},
    {"NameTitleM", C, "Modelldateiname (3dm)"},
    {"NameTitleT", C, "Texturdateiname (bmp - dds - tga - png)(3dm)"},
    {"NameTitleD", C, "Dokumentdateiname (pdf)"},
    {"NameTitleL", C, "Skriptdateiname (LUA)"},
    {"NameTitleG", C, "GBS-Dateiname (GBS)"},
    {"ResourcePath", C, "Ressourcenpfad"},
    {"FilePath", C, "Dateipfad"},
    {"LinkTitleM", C, "Bildlink"},
    {"LinkTitleT", C, "Bildlink"},
    {"LinkTitleD", C, "Dokumentlink"},
    {"LinkTitleL", C, "Skriptdatei-Link"},
    {"LinkTitleG", C, "GBS-Datei-Link"},
    {"Footer", C, "Erstellt von Tallyvane -"},
};

// Row order inside a block does not matter, because lookup scans the whole block for the key and
// What pair.
constexpr Text kFrench[] = {
    {"TitleM", C, "Inventaire du modèles KVZ"},
    {"TitleT", C, "Inventaire des textures KVZ"},
    {"TitleD", C, "Inventaire des documentation KVZ"},
    {"TitleL", C, "Inventaire de scripts LUA KVZ"},
    {"TitleG", C, "Inventaire de GBS KVZ"},
    {"SearchLabel", C, "Filtre de rechercher : "},
    {"NoFilter", C, "Rien"},
    {"CategoryLabel", C, "Filtre de catégorie : "},
    {"AllCategories", C, "Toutes catégories"},
    {"SortLabel", C, "Ordre de tri : "},
    {"SortNameM", C, "Sur le nom du modèle"},
    {"SortNameT", C, "Sur le nom de la texture"},
    {"SortNameD", C, "Sur le nom du document"},
    {"SortNameL", C, "Sur le nom du fichier de script"},
    {"SortNameG", C, "Sur le nom du fichier GBS"},
    {"SortPath", C, "Sur le chemin du fichier"},
    {"NameTitleM", C, "Nom de fichier du modèle (3dm)"},
    {"NameTitleT", C, "Nom de fichier de texture (bmp - dds - tga - png)"},
    {"NameTitleD", C, "Nom de fichier du document (pdf)"},
    {"NameTitleL", C, "Nom de fichier du document (LUA)"},
    {"NameTitleG", C, "Nom de fichier GBS (GBS)"},
    {"ResourcePath", C, "Chemin de la ressource"},
    {"FilePath", C, "Chemin du fichier"},
    {"LinkTitleM", C, "Lien image"},
    {"LinkTitleT", C, "Lien image"},
    {"LinkTitleD", C, "Lien vers le document"},
    {"LinkTitleL", C, "Lien vers le fichier de script"},
    {"LinkTitleG", C, "Lien vers le fichier GBS"},
    {"Footer", C, "Créé par Tallyvane -"},
};

// These codes are compared exactly with the language argument. A block listed twice under one code
// would hide the second one.
constexpr Block kBlocks[] = {
    {"ENG", kEnglish},
    {"GER", kGerman},
    {"FRA", kFrench},
};

} // namespace

const WindowTexts kWorkbookTexts = {"DBExportExcel", kBlocks};

} // namespace tallyvane::texts
