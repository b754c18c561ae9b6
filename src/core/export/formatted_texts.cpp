/*
 * Holds the workbook's fixed texts as constant tables of three-text rows, one text per interface
 * language, and picks one entry per field for a tab and a language. Tables that vary by tab have
 * five rows indexed by page index, while shared labels are single rows. formattedTexts turns the
 * language code into a column with formattedLanguageIndex and fills a FormattedTexts with views
 * into these static tables, so the views stay valid for as long as the program runs.
 */
#include "export/formatted_texts.h"

#include <array>

namespace tallyvane {

namespace {

using Row = std::array<std::string_view, 3>; // ENG, GER, FRA

// Rows are indexed by page index (0 Models ... 4 GBS), so each per-tab table must keep five rows
// in that order, and each row three texts in ENG, GER, FRA order.
constexpr std::array<Row, 5> kTitles = {{
    {"KVZ Model Inventory", "KVZ-Modellinventar", "Inventaire du modèles KVZ"},
    {"KVZ Texture Inventory", "KVZ-Textur-inventar", "Inventaire des textures KVZ"},
    {"KVZ Documentation Inventory", "KVZ-Dokumentationinventar",
     "Inventaire des documentation KVZ"},
    {"KVZ LUA-Script Inventory", "KVZ LUA-Skriptinventar", "Inventaire de scripts LUA KVZ"},
    {"KVZ GBS Inventory", "KVZ GBS-Inventar", "Inventaire de GBS KVZ"},
}};

constexpr std::array<Row, 5> kSortOnName = {{
    {"On model name", "Nach Modellname", "Sur le nom du modèle"},
    {"On texture name", "Nach Texturname", "Sur le nom de la texture"},
    {"On document name", "Nach Dokumentname", "Sur le nom du document"},
    {"On scriptfile name", "Nach Skriptdateiname", "Sur le nom du fichier de script"},
    {"On GBS file name", "Nach GBS-Dateiname", "Sur le nom du fichier GBS"},
}};

constexpr std::array<Row, 5> kNameTitles = {{
    {"Model filename (3dm)", "Modelldateiname (3dm)", "Nom de fichier du modèle (3dm)"},
    {"Texture filename (bmp - dds - tga - png)", "Texturdateiname (bmp - dds - tga - png)(3dm)",
     "Nom de fichier de texture (bmp - dds - tga - png)"},
    {"Document filename (pdf)", "Dokumentdateiname (pdf)", "Nom de fichier du document (pdf)"},
    {"Script filename (LUA)", "Skriptdateiname (LUA)", "Nom de fichier du document (LUA)"},
    {"GBS-filename (GBS)", "GBS-Dateiname (GBS)", "Nom de fichier GBS (GBS)"},
}};

// The first two rows hold the same texts: Models and Textures both get an image link column.
constexpr std::array<Row, 5> kLinkTitles = {{
    {"Image link", "Bildlink", "Lien image"},
    {"Image link", "Bildlink", "Lien image"},
    {"Document link", "Dokumentlink", "Lien vers le document"},
    {"Scriptfile link", "Skriptdatei-Link", "Lien vers le fichier de script"},
    {"GBS-link", "GBS-Datei-Link", "Lien vers le fichier GBS"},
}};

constexpr Row kSearchLabel = {"Search filter : ", "Suchfilter : ", "Filtre de rechercher : "};
constexpr Row kNoFilter = {"None", "Keiner", "Rien"};
constexpr Row kCategoryLabel = {
    "Category filter : ", "Kategoriefilter : ", "Filtre de catégorie : "};
constexpr Row kAllCategories = {"All categories", "Alle Kategorien", "Toutes catégories"};
constexpr Row kSortLabel = {"Sort order : ", "Sortierung : ", "Ordre de tri : "};
constexpr Row kSortOnPath = {"On path", "Nach Dateipfad", "Sur le chemin du fichier"};
constexpr Row kResourcePath = {"Resource path", "Ressourcenpfad", "Chemin de la ressource"};
constexpr Row kFilePath = {"File path", "Dateipfad", "Chemin du fichier"};
constexpr Row kFooter = {"Created by Tallyvane -", "Erstellt von Tallyvane -",
                         "Créé par Tallyvane -"};

} // namespace

// The match is exact and case-sensitive, so "ger", "" or any unknown code gives 0, the English
// column.
int formattedLanguageIndex(std::string_view language) {
    if (language == "GER") {
        return 1;
    }
    if (language == "FRA") {
        return 2;
    }
    return 0;
}

FormattedTexts formattedTexts(int pageIndex, std::string_view language) {
    // An out-of-range page index such as -1 or 5 falls back to tab 0, so the per-tab lookups below
    // never go past the five rows.
    const auto tab = static_cast<std::size_t>(pageIndex >= 0 && pageIndex < 5 ? pageIndex : 0);
    const auto l = static_cast<std::size_t>(formattedLanguageIndex(language));
    // FormattedTexts is an aggregate filled by position, so this order must follow the member
    // order in the struct.
    return {kTitles[tab][l],     kSearchLabel[l],  kNoFilter[l],        kCategoryLabel[l],
            kAllCategories[l],   kSortLabel[l],    kSortOnName[tab][l], kSortOnPath[l],
            kNameTitles[tab][l], kResourcePath[l], kFilePath[l],        kLinkTitles[tab][l],
            kFooter[l]};
}

} // namespace tallyvane
