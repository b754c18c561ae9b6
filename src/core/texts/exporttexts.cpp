// Column captions the export commands give the writers, per tab and command, keyed by the
// tab's export button (BMExportCSV ... BGExportExcel). The fourth caption of the models and
// textures tabs is written only while the model catalogue is in use.
#include "core/texts/windowtables.h"

namespace tallyvane::texts {

namespace {

// Short names for the column slots, so each entry fits on one line; Column1 to Column4 are the
// only slots these tables use.
constexpr What C1 = What::Column1;
constexpr What C2 = What::Column2;
constexpr What C3 = What::Column3;
constexpr What C4 = What::Column4;

// English captions, 34 entries, listed per export button in column order. The models (BM) and
// textures (BT) tabs have four columns; the documents (BD), scripts (BL) and GBS (BG) tabs have
// three, the third being a link. The CSV and Excel buttons of BM and BT carry identical captions.
// For BD, BL and BG the second column reads Resource path for CSV but File path for Excel.
constexpr Text kEnglish[] = {
    {"BMExportCSV", C1, "Model filename (3dm)"},
    {"BMExportCSV", C2, "Resource path"},
    {"BMExportCSV", C3, "File path"},
    {"BMExportCSV", C4, "Image link"},
    {"BMExportExcel", C1, "Model filename (3dm)"},
    {"BMExportExcel", C2, "Resource path"},
    {"BMExportExcel", C3, "File path"},
    {"BMExportExcel", C4, "Image link"},
    {"BTExportCSV", C1, "Texture filename (bmp - dds - tga - png)"},
    {"BTExportCSV", C2, "Resource path"},
    {"BTExportCSV", C3, "File path"},
    {"BTExportCSV", C4, "Image link"},
    {"BTExportExcel", C1, "Texture filename (bmp - dds - tga - png)"},
    {"BTExportExcel", C2, "Resource path"},
    {"BTExportExcel", C3, "File path"},
    {"BTExportExcel", C4, "Image link"},
    {"BDExportCSV", C1, "Document filename (pdf)"},
    {"BDExportCSV", C2, "Resource path"},
    {"BDExportCSV", C3, "Document link"},
    {"BDExportExcel", C1, "Document filename (pdf)"},
    {"BDExportExcel", C2, "File path"},
    {"BDExportExcel", C3, "Document link"},
    {"BLExportCSV", C1, "Script filename (LUA)"},
    {"BLExportCSV", C2, "Resource path"},
    {"BLExportCSV", C3, "Scriptfile link"},
    {"BLExportExcel", C1, "Script filename (LUA)"},
    {"BLExportExcel", C2, "File path"},
    {"BLExportExcel", C3, "Scriptfile link"},
    {"BGExportCSV", C1, "GBS-filename (GBS)"},
    {"BGExportCSV", C2, "Resource path"},
    {"BGExportCSV", C3, "GBS-file link"},
    {"BGExportExcel", C1, "GBS-filename (GBS)"},
    {"BGExportExcel", C2, "File path"},
    {"BGExportExcel", C3, "GBS-file link"},
};
// German captions with the same 34 keys in the same order as the English table; only the texts
// differ. An entry added to one language needs its counterpart here and in the French table,
// otherwise that language has no caption for it.
constexpr Text kGerman[] = {
    {"BMExportCSV", C1, "Modelldateiname (3dm)"},
    {"BMExportCSV", C2, "Ressourcenpfad"},
    {"BMExportCSV", C3, "Dateipfad"},
    {"BMExportCSV", C4, "Bildlink"},
    {"BMExportExcel", C1, "Modelldateiname (3dm)"},
    {"BMExportExcel", C2, "Ressourcenpfad"},
    {"BMExportExcel", C3, "Dateipfad"},
    {"BMExportExcel", C4, "Bildlink"},
    {"BTExportCSV", C1, "Texturdateiname (bmp - dds - tga - png)(3dm)"},
    {"BTExportCSV", C2, "Ressourcenpfad"},
    {"BTExportCSV", C3, "Dateipfad"},
    {"BTExportCSV", C4, "Bildlink"},
    {"BTExportExcel", C1, "Texturdateiname (bmp - dds - tga - png)(3dm)"},
    {"BTExportExcel", C2, "Ressourcenpfad"},
    {"BTExportExcel", C3, "Dateipfad"},
    {"BTExportExcel", C4, "Bildlink"},
    {"BDExportCSV", C1, "Dokumentdateiname (pdf)"},
    {"BDExportCSV", C2, "Ressourcenpfad"},
    {"BDExportCSV", C3, "Dokumentlink"},
    {"BDExportExcel", C1, "Dokumentdateiname (pdf)"},
    {"BDExportExcel", C2, "Dateipfad"},
    {"BDExportExcel", C3, "Dokumentlink"},
    {"BLExportCSV", C1, "Skriptdateiname (LUA)"},
    {"BLExportCSV", C2, "Ressourcenpfad"},
    {"BLExportCSV", C3, "Skriptdatei-Link"},
    {"BLExportExcel", C1, "Skriptdateiname (LUA)"},
    {"BLExportExcel", C2, "Dateipfad"},
    {"BLExportExcel", C3, "Skriptdatei-Link"},
    {"BGExportCSV", C1, "GBS-Dateiname (GBS)"},
    {"BGExportCSV", C2, "Ressourcenpfad"},
    {"BGExportCSV", C3, "GBS-Datei-Link"},
    {"BGExportExcel", C1, "GBS-Dateiname (GBS)"},
    {"BGExportExcel", C2, "Dateipfad"},
    {"BGExportExcel", C3, "GBS-Datei-Link"},
};
// French captions, again the same 34 keys, slots and order, with the same CSV and Excel split in
// the second column of the three-column tabs.
constexpr Text kFrench[] = {
    {"BMExportCSV", C1, "Nom de fichier du mod\xC3\xA8le (3dm)"},
    {"BMExportCSV", C2, "Chemin de la ressource"},
    {"BMExportCSV", C3, "Chemin du fichier"},
    {"BMExportCSV", C4, "Lien image"},
    {"BMExportExcel", C1, "Nom de fichier du mod\xC3\xA8le (3dm)"},
    {"BMExportExcel", C2, "Chemin de la ressource"},
    {"BMExportExcel", C3, "Chemin du fichier"},
    {"BMExportExcel", C4, "Lien image"},
    {"BTExportCSV", C1, "Nom de fichier de texture (bmp - dds - tga - png)"},
    {"BTExportCSV", C2, "Chemin de la ressource"},
    {"BTExportCSV", C3, "Chemin du fichier"},
    {"BTExportCSV", C4, "Lien image"},
    {"BTExportExcel", C1, "Nom de fichier de texture (bmp - dds - tga - png)"},
    {"BTExportExcel", C2, "Chemin de la ressource"},
    {"BTExportExcel", C3, "Chemin du fichier"},
    {"BTExportExcel", C4, "Lien image"},
    {"BDExportCSV", C1, "Nom de fichier du document (pdf)"},
    {"BDExportCSV", C2, "Chemin de la ressource"},
    {"BDExportCSV", C3, "Lien vers le document"},
    {"BDExportExcel", C1, "Nom de fichier du document (pdf)"},
    {"BDExportExcel", C2, "Chemin du fichier"},
    {"BDExportExcel", C3, "Lien vers le document"},
    {"BLExportCSV", C1, "Nom de fichier de script (LUA)"},
    {"BLExportCSV", C2, "Chemin de la ressource"},
    {"BLExportCSV", C3, "Lien vers le fichier de script"},
    {"BLExportExcel", C1, "Nom de fichier du document (LUA)"},
    {"BLExportExcel", C2, "Chemin du fichier"},
    {"BLExportExcel", C3, "Lien vers le fichier de script"},
    {"BGExportCSV", C1, "Nom de fichier GBS (GBS)"},
    {"BGExportCSV", C2, "Chemin de la ressource"},
    {"BGExportCSV", C3, "Lien vers le fichier GBS"},
    {"BGExportExcel", C1, "Nom de fichier GBS (GBS)"},
    {"BGExportExcel", C2, "Chemin du fichier"},
    {"BGExportExcel", C3, "Lien vers le fichier GBS"},
};

// Pairs each three-letter language code with its table; a language whose code is not listed here
// has no export captions in this file.
constexpr Block kBlocks[] = {
    {"ENG", kEnglish},
    {"GER", kGerman},
    {"FRA", kFrench},
};

} // namespace

// The only object this file exposes. Everything else sits in the unnamed namespace, so other code
// reaches these tables only through this constant, under the name ExportColumns.
const WindowTexts kExportColumnTexts = {"ExportColumns", kBlocks};

} // namespace tallyvane::texts
